// A single-line edit that stays quick with a very long text.
#pragma once

#include <QLineEdit>

namespace vcl {

// Qt's line edit measures and draws its whole text each time it paints itself (the text's bounding
// box is shaped afresh on every paint), so with a text of many thousands of characters every
// repaint takes long. While the text is that long, this edit paints only the stretch of text that
// shows: laid out on its own, scrolled so that the caret stays inside the box.
//
// Qt keeps its own horizontal scroll, which only its own painting moves; while this edit paints,
// Qt's scroll stands still and this edit's view lies offset_ pixels further right. Mouse positions
// given to Qt and the caret's rectangle reported to input methods are moved by that offset, so
// that clicks, drags and the input method's window meet the text where it shows. While an input
// method composes, Qt paints as ever, so that the text being composed shows.
//
// Qt's line edit also lays its whole text out again for each move of the caret that selects, so
// that its layout draws the selection. While this edit paints itself, a key that extends the
// selection moves the caret as Qt moves it without selecting, and then selects from the anchor to
// the caret, which lays nothing out.
class LongLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // Characters from which a paint of the whole text takes long enough to be felt.
  static constexpr qsizetype LongText = 10000;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  bool PaintsItself() const { return text().size() >= LongText && !composing_; }
  void PaintVisiblePart();
  bool MoveWithoutSelecting(const QKeyEvent& event);
  QMouseEvent Shifted(const QMouseEvent& event) const;

  int offset_ = 0;
  bool composing_ = false;
};

}  // namespace vcl
