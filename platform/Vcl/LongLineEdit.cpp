#include "Vcl/LongLineEdit.h"

#include <QAction>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>

#include "Vcl/LineText.h"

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
// Where the scroll puts a position of the text that is too far left of the box to be measured.
constexpr qreal FarLeft = -1e9;

// `text` laid out on one line as Qt's line edit lays its text out, with `preedit` (what an input
// method composes) shown at `preeditAt` in the formats `preeditFormats`.
std::unique_ptr<QTextLayout> OneLine(const QString& text, const QFont& font,
                                     Qt::LayoutDirection direction, QPaintDevice* device,
                                     int preeditAt = 0, const QString& preedit = QString(),
                                     const QList<QTextLayout::FormatRange>& preeditFormats = {}) {
  auto layout = std::make_unique<QTextLayout>(Shown(text), font, device);
  if (!preedit.isEmpty()) {
    layout->setPreeditArea(preeditAt, preedit);
    QList<QTextLayout::FormatRange> formats = preeditFormats;
    for (QTextLayout::FormatRange& format : formats) format.start += preeditAt;
    layout->setFormats(formats);
  }
  QTextOption option;
  option.setTextDirection(direction);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout->setTextOption(option);
  layout->beginLayout();
  layout->createLine();
  layout->endLayout();
  return layout;
}

// Qt's edit has no key to delete to the line's end in the Windows scheme of key bindings; in the
// others, a move by a character with a selection drops the selection at its end in that direction.
bool WindowsKeys() {
  return QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

}  // namespace

// Qt's edit checks each new text with its validator before it lays the text out: there this edit
// hides a text that has become long from Qt's layout, and shows one that has become short again.
class LongLineEdit::LengthWatch : public QValidator {
 public:
  explicit LengthWatch(LongLineEdit* edit) : QValidator(edit), edit_(edit) {}

  State validate(QString& text, int&) const override {
    edit_->FollowLength(text.size());
    return Acceptable;
  }

 private:
  LongLineEdit* edit_;
};

LongLineEdit::LongLineEdit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new LengthWatch(this));
}

// Qt's edit marks a hidden text's field for the input method as a password's: the hints stay those
// of a shown text.
void LongLineEdit::FollowLength(qsizetype length) {
  const bool hide = length >= LongText;
  if (hide == LaysOutItself()) return;
  const Qt::InputMethodHints hints = inputMethodHints();
  setEchoMode(hide ? QLineEdit::NoEcho : QLineEdit::Normal);
  setInputMethodHints(hints);
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  QVariant value = QLineEdit::inputMethodQuery(query);
  if (painted_ && LaysOutItself() &&
      (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)) {
    value = value.toRect().translated(caretX_ - (cursorRect().x() + CaretRectLead), 0);
  }
  return value;
}

void LongLineEdit::SelectAll() {
  setSelection(0, static_cast<int>(text().size()));
}

void LongLineEdit::Copy(QClipboard::Mode mode) const {
  const QString selected = selectedText();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!selected.isEmpty() && (mode == QClipboard::Clipboard || clipboard->supportsSelection())) {
    clipboard->setText(selected, mode);
  }
}

void LongLineEdit::Cut() {
  if (!hasSelectedText()) return;
  Copy();
  del();
}

void LongLineEdit::TakeClipboardActions(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    const QString caption = action->text().section(u'\t', 0, 0);
    const bool cut = caption == QLineEdit::tr("Cu&t");
    if (!cut && caption != QLineEdit::tr("&Copy")) continue;
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    action->setEnabled(hasSelectedText() && !(cut && isReadOnly()));
    connect(action, &QAction::triggered, this, [this, cut] { cut ? Cut() : Copy(); });
  }
}

// The line the text stands on, as Qt's edit places it in the box.
QRect LongLineEdit::LineRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(textMargins());
  const QFontMetrics metrics = fontMetrics();
  return QRect(contents.x() + HorizontalMargin,
               contents.y() + (contents.height() - metrics.height() + 1) / 2,
               contents.width() - 2 * HorizontalMargin, metrics.height());
}

void LongLineEdit::paintEvent(QPaintEvent* event) {
  if (LaysOutItself()) {
    PaintVisiblePart();
    return;
  }
  painted_.reset();
  paintedText_.clear();
  QLineEdit::paintEvent(event);
  // Where Qt's scroll has put the caret, which this edit's scroll starts from once the text is
  // long.
  if (preedit_.isEmpty()) {
    scrollText_ = text();
    scrollPosition_ = cursorPosition();
    scrollX_ = cursorRect().x() + CaretRectLead - LineRect().x();
  }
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
  const QRect line = LineRect();

  // The text around the caret, as far on either side as a box's width of characters a pixel wide,
  // and some more, with what an input method composes at the caret.
  const QString whole = text();
  FollowChangeBeforeScroll(whole);
  const int size = static_cast<int>(whole.size());
  const int cursor = cursorPosition();
  const int reach = line.width() + Slack;
  const int from = std::max(0, cursor - reach);
  const int to = std::min(size, cursor + reach);
  const int composed = static_cast<int>(preedit_.size());
  std::unique_ptr<QTextLayout> layout =
      OneLine(whole.mid(from, to - from), font(), layoutDirection(), this, cursor - from, preedit_,
              preeditFormats_);
  const QTextLine textLine = layout->lineAt(0);
  // Where a position of the text stands in the layout, and where the caret does (Qt's edit shows
  // the caret where the input method puts it in what it composes).
  const auto indexOf = [&](int position) {
    return position - from + (position > cursor ? composed : 0);
  };
  const auto xOf = [&](int position) { return textLine.cursorToX(indexOf(position)); };
  const int caretIndex = cursor - from + preeditCursor_;
  const qreal caretX = textLine.cursorToX(caretIndex);

  // Where the caret comes with the scroll as it stands.
  int caret = 0;
  if (scrollPosition_ < from) {
    caret = line.right() + 1;
  } else if (scrollPosition_ > to) {
    caret = line.left() - 1;
  } else {
    caret = qRound(std::max(FarLeft, line.left() + scrollX_ + caretX - xOf(scrollPosition_)));
  }
  // The scroll follows the caret out of the box, or keeps the text's end against the right edge.
  if (caret > line.right()) {
    caret = line.right();
  } else if (caret < line.left()) {
    caret = line.left();
  } else if (to == size) {
    const int textEnd = caret + qRound(xOf(size) - caretX);
    if (textEnd < line.right() - 1) caret += line.right() - 1 - textEnd;
  }
  const QPointF origin(caret - qRound(caretX),
                       line.y() - (qRound(textLine.ascent()) - metrics.ascent()));
  scrollText_ = whole;
  scrollPosition_ = cursor;
  scrollX_ = origin.x() + xOf(cursor) - line.left();

  QList<QTextLayout::FormatRange> selections;
  const int start = std::clamp(selectionStart(), from, to);
  const int end = std::clamp(selectionEnd(), from, to);
  if (hasSelectedText() && start < end) {
    QTextLayout::FormatRange selection;
    selection.start = indexOf(start);
    selection.length = indexOf(end) - indexOf(start);
    selection.format.setBackground(palette().brush(QPalette::Highlight));
    selection.format.setForeground(palette().brush(QPalette::HighlightedText));
    selections.append(selection);
  }
  painter.setPen(palette().text().color());
  layout->draw(&painter, origin, selections, contents);

  // Qt shows the caret beside a selection as the style says, and otherwise while the edit has the
  // focus, unless the input method hides it.
  const bool caretShows =
      !isReadOnly() && preeditCaretShows_ &&
      (hasSelectedText() ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this)
                         : hasFocus());
  if (caretShows) {
    layout->drawCursor(&painter, origin, caretIndex,
                       style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
  }

  paintedText_ = whole;
  paintedFrom_ = from;
  painted_ = std::move(layout);
  paintedOrigin_ = origin;
  caretX_ = caret;
}

// The text has changed since the scroll was taken. Qt's scroll keeps the text's start where it
// was: a change before the position whose place is known moves that place by the width of what
// stood between the change and the position, which is measured in the text as it stood.
void LongLineEdit::FollowChangeBeforeScroll(const QString& whole) {
  if (whole.constData() == scrollText_.constData() && whole.size() == scrollText_.size()) return;
  const qsizetype shorter = std::min(whole.size(), scrollText_.size());
  const int changed = static_cast<int>(
      std::mismatch(whole.begin(), whole.begin() + shorter, scrollText_.begin()).first -
      whole.begin());
  if (scrollPosition_ > changed) {
    if (scrollPosition_ - changed > LongText) {
      scrollX_ = FarLeft;
    } else {
      const int from = std::max(0, changed - Slack);
      const int to = std::min(static_cast<int>(scrollText_.size()), scrollPosition_ + Slack);
      const std::unique_ptr<QTextLayout> before =
          OneLine(scrollText_.mid(from, to - from), font(), layoutDirection(), this);
      const QTextLine line = before->lineAt(0);
      scrollX_ -= line.cursorToX(scrollPosition_ - from) - line.cursorToX(changed - from);
    }
    scrollPosition_ = changed;
  }
  scrollText_ = whole;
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
  if (!painted_ || !LaysOutItself() || whole.constData() != paintedText_.constData() ||
      whole.size() != paintedText_.size()) {
    return std::nullopt;
  }
  return paintedFrom_ + painted_->lineAt(0).xToCursor(x - paintedOrigin_.x());
}

void LongLineEdit::keyPressEvent(QKeyEvent* event) {
  if (LaysOutItself() && TakeKey(*event)) {
    event->accept();
  } else {
    QLineEdit::keyPressEvent(event);
  }
  // As Qt's edit does after each key it handles, the selection becomes the primary selection.
  if (LaysOutItself() && event->isAccepted()) Copy(QClipboard::Selection);
}

// Does what Qt's edit does for `event` where it would take its layout's steps, or refuse a hidden
// text, and tells whether it did. The keys are matched in the order Qt's edit matches them; those
// that Qt's edit handles without its layout are left to it.
bool LongLineEdit::TakeKey(const QKeyEvent& event) {
  using Key = QKeySequence;
  const auto matches = [&](std::initializer_list<Key::StandardKey> keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](Key::StandardKey key) { return event.matches(key); });
  };
  const QString whole = text();
  const int cursor = cursorPosition();
  const bool leftToRight = layoutDirection() == Qt::LeftToRight;
  // Where the caret steps to, found only for a key that steps: a word step may walk far through
  // a long text.
  const auto right = [&] {
    return leftToRight ? NextCharacter(whole, cursor) : PreviousCharacter(whole, cursor);
  };
  const auto left = [&] {
    return leftToRight ? PreviousCharacter(whole, cursor) : NextCharacter(whole, cursor);
  };
  const auto rightWord = [&] {
    return leftToRight ? NextWord(whole, cursor) : PreviousWord(whole, cursor);
  };
  const auto leftWord = [&] {
    return leftToRight ? PreviousWord(whole, cursor) : NextWord(whole, cursor);
  };
  const bool editable = !isReadOnly();

  if (event.key() == Qt::Key_Enter || event.key() == Qt::Key_Return ||
      matches({Key::Undo, Key::Redo, Key::SelectAll})) {
    return false;
  }
  if (matches({Key::Copy})) {
    Copy();
  } else if (matches({Key::Paste})) {
    return false;
  } else if (matches({Key::Cut})) {
    if (editable) Cut();
  } else if (matches({Key::DeleteEndOfLine})) {
    if (editable) {
      setSelection(cursor, static_cast<int>(whole.size()));
      Copy();
      del();
    }
  } else if (matches({Key::MoveToStartOfLine, Key::MoveToStartOfBlock, Key::MoveToEndOfLine,
                      Key::MoveToEndOfBlock, Key::SelectStartOfLine, Key::SelectStartOfBlock,
                      Key::SelectEndOfLine, Key::SelectEndOfBlock})) {
    return false;
  } else if (matches({Key::MoveToNextChar})) {
    MoveTo(hasSelectedText() && !WindowsKeys() ? selectionEnd() : right(), false);
  } else if (matches({Key::SelectNextChar})) {
    MoveTo(right(), true);
  } else if (matches({Key::MoveToPreviousChar})) {
    MoveTo(hasSelectedText() && !WindowsKeys() ? selectionStart() : left(), false);
  } else if (matches({Key::SelectPreviousChar})) {
    MoveTo(left(), true);
  } else if (matches({Key::MoveToNextWord})) {
    MoveTo(rightWord(), false);
  } else if (matches({Key::MoveToPreviousWord})) {
    MoveTo(leftWord(), false);
  } else if (matches({Key::SelectNextWord})) {
    MoveTo(rightWord(), true);
  } else if (matches({Key::SelectPreviousWord})) {
    MoveTo(leftWord(), true);
  } else if (matches({Key::Delete})) {
    if (editable) DeleteNext();
  } else if (matches({Key::DeleteEndOfWord, Key::DeleteStartOfWord}) ||
             ((event.modifiers() & Qt::ControlModifier) && event.key() == Qt::Key_Backspace)) {
    // Qt's edit selects from the selection's other end (or the caret) to the word's end or start,
    // and deletes what it selected; so does Ctrl with Backspace under other modifiers too.
    if (editable) {
      MoveTo(
          matches({Key::DeleteEndOfWord}) ? NextWord(whole, cursor) : PreviousWord(whole, cursor),
          true);
      del();
    }
  } else if (matches({Key::DeleteCompleteLine})) {
    if (editable) {
      setSelection(0, static_cast<int>(whole.size()));
      Copy();
      del();
    }
  } else {
    return false;
  }
  return true;
}

// Moves the caret to `position`, selecting from the selection's other end (or the caret) if
// `mark`, as Qt's edit moves it.
void LongLineEdit::MoveTo(int position, bool mark) {
  if (mark) {
    const int anchor = Anchor();
    setSelection(anchor, position - anchor);
  } else {
    setCursorPosition(position);
  }
}

// Qt's Delete: the selection, or else up to the next position the caret can take, as one change.
void LongLineEdit::DeleteNext() {
  if (!hasSelectedText()) {
    const int cursor = cursorPosition();
    const int next = NextCharacter(text(), cursor);
    if (next == cursor) return;
    const QSignalBlocker blocker(this);
    setSelection(cursor, next - cursor);
  }
  del();
}

// Where in what the input method composes the pointer at `x` is, if it composes and the pointer is
// on it.
std::optional<int> LongLineEdit::ComposedAt(qreal x) const {
  const std::optional<int> position = PositionAt(x);
  if (preedit_.isEmpty() || !position) return std::nullopt;
  const int composed = *position - cursorPosition();
  if (composed < 0 || composed > preedit_.size()) return std::nullopt;
  return composed;
}

// Before a click moves the caret, Qt's edit has the input method take over what it composes, and
// drops what is still composed then.
void LongLineEdit::TakeOverComposition() {
  QGuiApplication::inputMethod()->commit();
  preedit_.clear();
  preeditCursor_ = 0;
  preeditCaretShows_ = true;
  preeditFormats_.clear();
}

void LongLineEdit::mousePressEvent(QMouseEvent* event) {
  // Qt's edit leaves a press on what the input method composes to the input method.
  if (ComposedAt(event->position().x())) return;
  const std::optional<int> position = PositionAt(event->position().x());
  if (!position || event->button() == Qt::RightButton) {
    QLineEdit::mousePressEvent(event);
    return;
  }
  if (!preedit_.isEmpty()) TakeOverComposition();
  if (event->button() == Qt::LeftButton && tripleClick_.isValid() &&
      !tripleClick_.hasExpired(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
      (event->position().toPoint() - tripleClickAt_).manhattanLength() <
          QGuiApplication::styleHints()->startDragDistance()) {
    tripleClick_.invalidate();
    SelectAll();
    return;
  }
  // Qt is given the press without Shift, so that it only moves the caret; then the caret or the
  // selection is put where this edit shows the pointer.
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

// A release on what the input method composes is handed to the input method, as a click there.
void LongLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (const std::optional<int> composed = ComposedAt(event->position().x())) {
    QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, *composed);
    return;
  }
  // As Qt's edit does, a release of the left button makes the selection the primary selection.
  QLineEdit::mouseReleaseEvent(event);
  if (LaysOutItself() && event->button() == Qt::LeftButton) Copy(QClipboard::Selection);
}

// A double click selects the word there; a third click soon after and near by selects the whole
// text, as in Qt's edit.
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
  const int start = PreviousWord(whole, std::min(position + 1, static_cast<int>(whole.size())));
  int end = NextWord(whole, start);
  while (end > position && whole.at(end - 1).isSpace()) --end;
  setSelection(start, end - start);
}

void LongLineEdit::dragEnterEvent(QDragEnterEvent* event) {
  dragMoveEvent(event);
}

// Qt's edit moves the caret to where a text would be dropped; this edit puts it where it shows the
// pointer.
void LongLineEdit::dragMoveEvent(QDragMoveEvent* event) {
  QLineEdit::dragMoveEvent(event);
  const std::optional<int> position = PositionAt(event->position().x());
  if (position && event->isAccepted()) setCursorPosition(*position);
}

// A text dropped is inserted where this edit shows the pointer, and selected if it came from this
// edit, as Qt's edit does.
void LongLineEdit::dropEvent(QDropEvent* event) {
  const std::optional<int> position = PositionAt(event->position().x());
  const QString dropped = event->mimeData()->text();
  if (!position || dropped.isNull() || isReadOnly()) {
    QLineEdit::dropEvent(event);
    return;
  }
  const bool ownText = event->source() == this;
  if (ownText && event->dropAction() == Qt::CopyAction) deselect();
  const int start = selectionStart();
  const int end = selectionEnd();
  const int length = static_cast<int>(dropped.size());
  setCursorPosition(*position);
  event->acceptProposedAction();
  insert(dropped);
  if (!ownText) return;
  if (event->dropAction() != Qt::MoveAction || *position <= start) {
    setSelection(*position, length);
  } else if (*position <= end) {
    setSelection(start, length);
  } else {
    setSelection(*position - length, length);
  }
}

// Qt's edit shows what an input method composes only in a shown text: this edit keeps it, with the
// caret and the formats the input method gives, to paint it.
void LongLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  QLineEdit::inputMethodEvent(event);
  preedit_ = event->preeditString();
  preeditCursor_ = static_cast<int>(preedit_.size());
  preeditCaretShows_ = true;
  preeditFormats_.clear();
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preeditCursor_ = attribute.start;
      preeditCaretShows_ = attribute.length != 0;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
      if (format.isValid()) preeditFormats_.append({attribute.start, attribute.length, format});
    }
  }
  if (preedit_.isEmpty()) preeditCursor_ = 0;
  update();
}

}  // namespace vcl
