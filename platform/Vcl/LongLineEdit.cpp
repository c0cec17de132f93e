#include "Vcl/LongLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

namespace vcl {

namespace {

// Qt's line edit keeps its text this far from the contents' left and right edges.
constexpr int HorizontalMargin = 2;
// Qt's caret rectangle starts this far left of the caret.
constexpr int CaretRectLead = 5;
// Characters laid out beyond each end of the stretch that shows, so that its ends are shaped as
// within the whole text.
constexpr int Slack = 64;

// Characters that Qt's line edit shows as spaces.
QString Shown(QString text) {
  for (QChar& c : text) {
    if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  return text;
}

}  // namespace

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  QVariant value = QLineEdit::inputMethodQuery(query);
  if (offset_ != 0 && (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)) {
    value = value.toRect().translated(-offset_, 0);
  }
  return value;
}

void LongLineEdit::paintEvent(QPaintEvent* event) {
  if (!PaintsItself()) {
    offset_ = 0;
    QLineEdit::paintEvent(event);
    return;
  }
  PaintVisiblePart();
}

void LongLineEdit::PaintVisiblePart() {
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(textMargins());
  painter.setClipRect(contents);
  const QFontMetrics metrics = fontMetrics();
  const QRect line(contents.x() + HorizontalMargin,
                   contents.y() + (contents.height() - metrics.height() + 1) / 2,
                   contents.width() - 2 * HorizontalMargin, metrics.height());

  // The caret where Qt's scroll puts it, moved by this edit's offset into the box.
  const int caretInQt = cursorRect().x() + CaretRectLead;
  int caret = caretInQt - offset_;
  if (caret > line.right()) offset_ += caret - line.right();
  if (caret < line.left()) offset_ -= line.left() - caret;
  caret = caretInQt - offset_;

  // The stretch of text that shows, and some more on either side.
  const QString text = displayText();
  const int cursor = cursorPosition();
  const int left = cursorPositionAt(QPoint(line.left() + offset_, line.center().y()));
  const int right = cursorPositionAt(QPoint(line.right() + offset_, line.center().y()));
  const int from = std::max(0, std::min({left, right, cursor}) - Slack);
  const int to = std::min(static_cast<int>(text.size()), std::max({left, right, cursor}) + Slack);

  QTextLayout layout(Shown(text.mid(from, to - from)), font(), this);
  QTextOption option;
  option.setTextDirection(layoutDirection());
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine textLine = layout.createLine();
  layout.endLayout();
  const QPointF origin(caret - qRound(textLine.cursorToX(cursor - from)),
                       line.y() - (qRound(textLine.ascent()) - metrics.ascent()));

  QList<QTextLayout::FormatRange> selections;
  const int start = std::clamp(selectionStart(), from, to);
  const int end = std::clamp(selectionEnd(), from, to);
  if (hasSelectedText() && start < end) {
    QTextLayout::FormatRange selection;
    selection.start = start - from;
    selection.length = end - start;
    selection.format.setBackground(palette().brush(QPalette::Highlight));
    selection.format.setForeground(palette().brush(QPalette::HighlightedText));
    selections.append(selection);
  }
  painter.setPen(palette().text().color());
  layout.draw(&painter, origin, selections, contents);

  // Qt shows the caret beside a selection as the style says, and otherwise while the edit has the
  // focus.
  const bool caretShows =
      !isReadOnly() &&
      (hasSelectedText() ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this)
                         : hasFocus());
  if (caretShows) {
    layout.drawCursor(&painter, origin, cursor - from,
                      style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
  }
}

void LongLineEdit::keyPressEvent(QKeyEvent* event) {
  if (!PaintsItself()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const int cursor = cursorPosition();
  int anchor = cursor;
  if (hasSelectedText()) {
    anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
  }
  if (!MoveWithoutSelecting(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  setSelection(anchor, cursorPosition() - anchor);
  // As Qt's edit does after each key it handles, the selection becomes the primary selection.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection() && hasSelectedText()) {
    clipboard->setText(selectedText(), QClipboard::Selection);
  }
  event->accept();
}

// Moves the caret, without selecting, as the selecting key `event` would move it, if it is one.
bool LongLineEdit::MoveWithoutSelecting(const QKeyEvent& event) {
  const bool leftToRight = layoutDirection() == Qt::LeftToRight;
  if (event.matches(QKeySequence::SelectNextChar)) {
    cursorForward(false, leftToRight ? 1 : -1);
  } else if (event.matches(QKeySequence::SelectPreviousChar)) {
    cursorForward(false, leftToRight ? -1 : 1);
  } else if (event.matches(QKeySequence::SelectStartOfLine) ||
             event.matches(QKeySequence::SelectStartOfBlock)) {
    home(false);
  } else if (event.matches(QKeySequence::SelectEndOfLine) ||
             event.matches(QKeySequence::SelectEndOfBlock)) {
    end(false);
  } else if (event.matches(QKeySequence::SelectNextWord)) {
    leftToRight ? cursorWordForward(false) : cursorWordBackward(false);
  } else if (event.matches(QKeySequence::SelectPreviousWord)) {
    leftToRight ? cursorWordBackward(false) : cursorWordForward(false);
  } else {
    return false;
  }
  return true;
}

QMouseEvent LongLineEdit::Shifted(const QMouseEvent& event) const {
  const QPointF by(offset_, 0);
  return QMouseEvent(event.type(), event.position() + by, event.scenePosition() + by,
                     event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                     event.pointingDevice());
}

void LongLineEdit::mousePressEvent(QMouseEvent* event) {
  QMouseEvent shifted = Shifted(*event);
  QLineEdit::mousePressEvent(&shifted);
}

void LongLineEdit::mouseMoveEvent(QMouseEvent* event) {
  QMouseEvent shifted = Shifted(*event);
  QLineEdit::mouseMoveEvent(&shifted);
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QMouseEvent shifted = Shifted(*event);
  QLineEdit::mouseDoubleClickEvent(&shifted);
}

void LongLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  composing_ = !event->preeditString().isEmpty();
  QLineEdit::inputMethodEvent(event);
}

}  // namespace vcl
