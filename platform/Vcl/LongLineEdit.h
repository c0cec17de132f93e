// A single-line edit that stays quick with a very long text.
#pragma once

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>

namespace vcl {

// Qt's line edit lays its whole text out again after every change of it (and for each move of the
// caret that selects), and measures and draws the whole text each time it paints itself, so that
// with a text of many thousands of characters every edit and every repaint takes long. While the
// text is that long, this edit has Qt's edit hold it hidden (Qt's echo mode NoEcho): Qt then edits,
// selects, keeps its history and reports its changes as ever, but lays out an empty text, and this
// edit does what Qt does by its layout:
//
// - It paints only the stretch of text that shows: laid out on its own, scrolled so that the caret
//   stays inside the box. It keeps its own horizontal scroll, as where a position of the text
//   stands, and moves it as Qt moves its own: when the caret leaves the box, the caret is put at
//   the edge it left by; when the text's end comes inside the box, the text is put against the
//   right edge.
// - Clicks, drags and the caret's rectangle given to input methods are taken from this edit's own
//   layout: Qt handles a press as ever (focus, the primary selection), and then the caret or the
//   selection is put where this edit shows the pointer; a double click selects the word there and
//   a third click the whole text, as in Qt's edit. A text dropped goes where the pointer shows.
// - The keys that move the caret by a character or a word (also selecting), Delete, and deleting
//   to a word's start or end step as Qt's layout steps (LineText.h).
// - Copying, cutting, Ctrl+K and the primary selection after selecting keys and clicks copy the
//   text, which Qt refuses for a hidden text.
// - The input method's hints stay those of a shown text (Qt would mark the field as a password's).
// - What an input method composes shows at the caret, as in Qt's edit; a click on it goes to the
//   input method, and a click elsewhere has the input method take it over first.
//
// Assistive tools are told of a hidden text's field as Qt tells of a password's.
class LongLineEdit : public QLineEdit {
 public:
  explicit LongLineEdit(QWidget* parent = nullptr);

  // Characters from which laying out the whole text takes long enough to be felt.
  static constexpr qsizetype LongText = 10000;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // Selects the whole text, the caret at its end.
  void SelectAll();
  // Qt's copy and cut of the selected text, also while the text is hidden from Qt's layout.
  void Copy(QClipboard::Mode mode = QClipboard::Clipboard) const;
  void Cut();
  // Gives Qt's context menu `menu` for this edit this edit's copy and cut.
  void TakeClipboardActions(QMenu* menu);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  class LengthWatch;

  bool LaysOutItself() const { return echoMode() == QLineEdit::NoEcho; }
  void FollowLength(qsizetype length);
  QRect LineRect() const;
  void PaintVisiblePart();
  void FollowChangeBeforeScroll(const QString& whole);
  int Anchor() const;
  bool TakeKey(const QKeyEvent& event);
  void MoveTo(int position, bool mark);
  void DeleteNext();
  std::optional<int> PositionAt(qreal x) const;
  std::optional<int> ComposedAt(qreal x) const;
  void TakeOverComposition();
  void SelectWordAt(int position);

  // What the input method composes at the caret: the text, the caret in it (shown or not) and its
  // formats.
  QString preedit_;
  int preeditCursor_ = 0;
  bool preeditCaretShows_ = true;
  QList<QTextLayout::FormatRange> preeditFormats_;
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
  // The scroll: in the text `scrollText_`, the position `scrollPosition_` stands this far right of
  // the line's left edge (Qt's edit starts with the text's start there).
  QString scrollText_;
  int scrollPosition_ = 0;
  qreal scrollX_ = 0;
};

}  // namespace vcl
