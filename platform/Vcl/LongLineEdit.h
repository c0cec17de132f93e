// A single-line edit that stays quick with a very long text.
#pragma once

#include <QElapsedTimer>
#include <QLineEdit>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>

namespace vcl {

// Qt's line edit measures and draws its whole text each time it paints itself (the text's bounding
// box is shaped afresh on every paint), so with a text of many thousands of characters every
// repaint takes long. While the text is that long, this edit paints only the stretch of text that
// shows: laid out on its own, scrolled so that the caret stays inside the box.
//
// This edit keeps its own horizontal scroll, as the character at the box's left edge and where it
// stands, and moves it as Qt moves its own: when the caret leaves the box, the caret is put at
// the edge it left by; when the text's end comes inside the box, the text is put against the
// right edge. Qt's positions in its whole text stop growing beyond about 8.4 million pixels, so
// clicks, drags and the caret's rectangle given to input methods are taken from this edit's own
// layout: Qt handles a press as ever (focus, the primary selection), and then the caret or the
// selection is put where this edit shows the pointer; a double click selects the word there and a
// third click the whole text, as in Qt's edit. While an input method
// composes, Qt paints as ever, so that the text being composed shows.
//
// Qt's line edit also lays its whole text out again for each move of the caret that selects, so
// that its layout draws the selection. While this edit paints itself, a key that extends the
// selection moves the caret as Qt moves it without selecting, and then selects from the anchor to
// the caret, which lays nothing out; so does selecting all.
class LongLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // Characters from which a paint of the whole text takes long enough to be felt.
  static constexpr qsizetype LongText = 10000;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // Selects the whole text, the caret at its end. (Qt's selectAll lays the whole text out again.)
  void SelectAll();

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
  int Anchor() const;
  bool MoveWithoutSelecting(const QKeyEvent& event);
  std::optional<int> PositionAt(qreal x) const;
  void SelectWordAt(int position);

  bool composing_ = false;
  // The stretch of text painted last (the whole text it was taken from, where the stretch starts
  // in it, its layout and where the layout was drawn) and the caret's x then.
  QString paintedText_;
  int paintedFrom_ = 0;
  std::unique_ptr<QTextLayout> painted_;
  QPointF paintedOrigin_;
  int caretX_ = 0;
  // Since and where the last double click, which a third click near by turns into selecting all.
  QElapsedTimer tripleClick_;
  QPoint tripleClickAt_;
  // The scroll: the position at the box's left edge (at or before it) and that position's x.
  int leftPosition_ = 0;
  qreal leftX_ = 0;
};

}  // namespace vcl
