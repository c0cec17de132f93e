#include "Vcl/LongLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <optional>

namespace vcl {

namespace {

// Qt's line edit keeps its text this far from the contents' left and right edges.
constexpr int HorizontalMargin = 2;
// Qt's caret rectangle starts this far left of the caret.
constexpr int CaretRectLead = 5;
// Characters laid out beyond each end of the stretch that shows, so that its ends are shaped as
// within the whole text. (The stretch is taken as a box's width in pixels of characters on either
// side of the caret: only a long run of characters without width would show less than a boxful.)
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
  if (painted_ && PaintsItself() &&
      (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)) {
    value = value.toRect().translated(caretX_ - (cursorRect().x() + CaretRectLead), 0);
  }
  return value;
}

void LongLineEdit::SelectAll() {
  setSelection(0, static_cast<int>(text().size()));
}

void LongLineEdit::paintEvent(QPaintEvent* event) {
  if (!PaintsItself()) {
    painted_.reset();
    paintedText_.clear();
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

  // The text around the caret, as far on either side as a box's width of characters a pixel wide,
  // and some more.
  const QString whole = text();
  const QString shown = displayText();
  const int size = static_cast<int>(shown.size());
  const int cursor = cursorPosition();
  const int reach = line.width() + Slack;
  const int from = std::max(0, cursor - reach);
  const int to = std::min(size, cursor + reach);
  auto layout = std::make_unique<QTextLayout>(Shown(shown.mid(from, to - from)), font(), this);
  QTextOption option;
  option.setTextDirection(layoutDirection());
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout->setTextOption(option);
  layout->beginLayout();
  const QTextLine textLine = layout->createLine();
  layout->endLayout();
  const auto xOf = [&](int position) { return textLine.cursorToX(position - from); };

  // Where the caret comes with the scroll as it stands (before this edit's first paint, Qt's).
  int caret = 0;
  if (!painted_) {
    caret = cursorRect().x() + CaretRectLead;
  } else if (leftPosition_ < from) {
    caret = line.right() + 1;
  } else if (leftPosition_ > to) {
    caret = line.left() - 1;
  } else {
    caret = qRound(leftX_ + xOf(cursor) - xOf(leftPosition_));
  }
  // The scroll follows the caret out of the box, or keeps the text's end against the right edge.
  if (caret > line.right()) {
    caret = line.right();
  } else if (caret < line.left()) {
    caret = line.left();
  } else if (to == size) {
    const int textEnd = caret + qRound(xOf(size) - xOf(cursor));
    if (textEnd < line.right() - 1) caret += line.right() - 1 - textEnd;
  }
  const QPointF origin(caret - qRound(xOf(cursor)),
                       line.y() - (qRound(textLine.ascent()) - metrics.ascent()));
  leftPosition_ = from + textLine.xToCursor(line.left() - origin.x(), QTextLine::CursorOnCharacter);
  leftX_ = origin.x() + xOf(leftPosition_);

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
  layout->draw(&painter, origin, selections, contents);

  // Qt shows the caret beside a selection as the style says, and otherwise while the edit has the
  // focus.
  const bool caretShows =
      !isReadOnly() &&
      (hasSelectedText() ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this)
                         : hasFocus());
  if (caretShows) {
    layout->drawCursor(&painter, origin, cursor - from,
                       style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
  }

  paintedText_ = whole;
  paintedFrom_ = from;
  painted_ = std::move(layout);
  paintedOrigin_ = origin;
  caretX_ = caret;
}

// The other end of the selection, or the caret if nothing is selected.
int LongLineEdit::Anchor() const {
  if (!hasSelectedText()) return cursorPosition();
  return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

// The position between characters nearest to `x` in the stretch painted last, if that stretch
// still stands as painted.
std::optional<int> LongLineEdit::PositionAt(qreal x) const {
  const QString whole = text();
  if (!painted_ || !PaintsItself() || whole.constData() != paintedText_.constData() ||
      whole.size() != paintedText_.size()) {
    return std::nullopt;
  }
  return paintedFrom_ + painted_->lineAt(0).xToCursor(x - paintedOrigin_.x());
}

void LongLineEdit::keyPressEvent(QKeyEvent* event) {
  if (!PaintsItself()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
  } else {
    const int anchor = Anchor();
    if (!MoveWithoutSelecting(*event)) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    setSelection(anchor, cursorPosition() - anchor);
  }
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

void LongLineEdit::mousePressEvent(QMouseEvent* event) {
  const std::optional<int> position = PositionAt(event->position().x());
  if (!position || event->button() == Qt::RightButton) {
    QLineEdit::mousePressEvent(event);
    return;
  }
  // Qt is given the press without Shift, so that it moves the caret without selecting, which
  // would lay the whole text out again.
  if (event->button() == Qt::LeftButton && tripleClick_.isValid() &&
      !tripleClick_.hasExpired(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
      (event->position().toPoint() - tripleClickAt_).manhattanLength() <
          QGuiApplication::styleHints()->startDragDistance()) {
    tripleClick_.invalidate();
    SelectAll();
    return;
  }
  const bool extends = event->modifiers() & Qt::ShiftModifier;
  const int anchor = Anchor();
  QMouseEvent press(event->type(), event->position(), event->scenePosition(),
                    event->globalPosition(), event->button(), event->buttons(),
                    event->modifiers() & ~Qt::ShiftModifier, event->pointingDevice());
  QLineEdit::mousePressEvent(&press);
  if (extends) {
    setSelection(anchor, *position - anchor);
  } else {
    setCursorPosition(*position);
  }
}

void LongLineEdit::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<int> position = PositionAt(event->position().x());
  if (!position || !(event->buttons() & Qt::LeftButton) || dragEnabled()) {
    QLineEdit::mouseMoveEvent(event);
    return;
  }
  const int anchor = Anchor();
  setSelection(anchor, *position - anchor);
}

// Qt's edit would select the word by a move that lays the whole text out again; a third click
// soon after and near by selects the whole text, as in Qt's edit.
void LongLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  const std::optional<int> position = PositionAt(event->position().x());
  if (!position || event->button() != Qt::LeftButton) {
    QLineEdit::mouseDoubleClickEvent(event);
    return;
  }
  SelectWordAt(*position);
  tripleClick_.start();
  tripleClickAt_ = event->position().toPoint();
}

// Selects the word at `position` as Qt does on a double click: from the start of the word that the
// character after the position belongs to, up to the next word's start, less the blanks before it.
void LongLineEdit::SelectWordAt(int position) {
  const QString whole = text();
  setCursorPosition(std::min(position + 1, static_cast<int>(whole.size())));
  cursorWordBackward(false);
  const int start = cursorPosition();
  cursorWordForward(false);
  int end = cursorPosition();
  while (end > position && whole.at(end - 1).isSpace()) --end;
  setSelection(start, end - start);
}

void LongLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  composing_ = !event->preeditString().isEmpty();
  QLineEdit::inputMethodEvent(event);
}

}  // namespace vcl
