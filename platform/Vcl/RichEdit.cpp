#include "Vcl/RichEdit.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"

namespace vcl {

namespace {

// Pixel height of a character of `points` points, within what the pane can draw.
int DrawnPixelSize(long long points) {
  constexpr long long MaxPoints = 1638;  // the largest size a rich edit keeps
  const long long clamped = std::clamp(points, 1LL, MaxPoints);
  return static_cast<int>((clamped * PixelsPerInch + 36) / 72);
}

// Whether `assigned` holds, character for character, what `encoded` holds: the same single bytes,
// and a double-byte character wherever `encoded` has one (the code page gives some characters two
// codes, and encoding picks one of them).
bool SameCharacters(std::string_view assigned, std::string_view encoded) {
  if (assigned.size() != encoded.size()) return false;
  for (std::size_t i = 0; i < encoded.size();) {
    if (sys::IsLeadByte(static_cast<unsigned char>(encoded[i]))) {
      if (!sys::IsLeadByte(static_cast<unsigned char>(assigned[i]))) return false;
      i += 2;
    } else {
      if (assigned[i] != encoded[i]) return false;
      i += 1;
    }
  }
  return true;
}

// The Qt widget with the pane's scroll bar rule and paste guard. Text written while the pane has
// no height would show the vertical scroll bar, and showing or hiding it changes the text's width,
// which lays the whole text out again, once on the way down and again on the way back. So while the
// pane has no height the bar stays as it was, and it follows the text again only once the pane has
// its height back and the text's height has been measured against it.
class PaneEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::Resize) return QTextEdit::event(event);
    if (height() == 0 && verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded) {
      setVerticalScrollBarPolicy(verticalScrollBar()->isVisibleTo(this) ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
    }
    const bool handled = QTextEdit::event(event);
    if (height() > 0 && verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) {
      setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    return handled;
  }

  // A paste or a middle click with no clipboard content (empty, or no owner of the selection)
  // brings data without any format, which Qt's text control cannot take: it inserts nothing.
  void insertFromMimeData(const QMimeData* source) override {
    if (!source || source->formats().isEmpty()) return;
    QTextEdit::insertFromMimeData(source);
  }
};

}  // namespace

void TTextAttributes::SetColor(TColor color) {
  QTextCharFormat format;
  format.setForeground(ColorToQColor(color));
  Merge(format);
}

void TTextAttributes::SetSize(int points) {
  QTextCharFormat format;
  format.setProperty(QTextFormat::FontPixelSize, DrawnPixelSize(points));
  Merge(format);
}

void TTextAttributes::Merge(const QTextCharFormat& format) {
  if (kind_ == Kind::Default) {
    owner_->defaultFormat_.merge(format);
    return;
  }
  // Applies to the selected characters, or to the typing format at an insertion point.
  QTextDocument* document = owner_->edit_->document();
  owner_->formatting_ = true;
  document->setUndoRedoEnabled(false);
  owner_->edit_->mergeCurrentCharFormat(format);
  document->setUndoRedoEnabled(true);
  owner_->formatting_ = false;
}

TRichEdit::TRichEdit(QWidget* parent) : TWinControl(new PaneEdit(parent)) {
  edit_ = static_cast<QTextEdit*>(Widget());
  edit_->setAcceptRichText(false);
  edit_->setReadOnly(false);
  edit_->setTabChangesFocus(true);
  edit_->setContextMenuPolicy(Qt::NoContextMenu);
  edit_->setLineWrapMode(QTextEdit::WidgetWidth);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit_->viewport()->installEventFilter(this);
  QObject::connect(edit_->document(), &QTextDocument::contentsChange, this, [this] {
    if (formatting_) return;
    mappedValid_ = false;
    assigned_.reset();
  });
}

const TRichEdit::CodePageText& TRichEdit::Mapped() const {
  if (mappedValid_) return mapped_;
  // Paragraph and line separators become CR LF; every other character is encoded as it stands.
  const QString raw = edit_->document()->toRawText();
  QString text;
  text.reserve(raw.size() + raw.size() / 16 + 2);
  std::vector<int> textAt(raw.size() + 1);
  for (qsizetype q = 0; q < raw.size(); ++q) {
    textAt[q] = static_cast<int>(text.size());
    const QChar c = raw[q];
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      text += QStringLiteral("\r\n");
    } else {
      text += c;
    }
  }
  textAt[raw.size()] = static_cast<int>(text.size());
  sys::AnsiString bytes = sys::ToCodePage(text);

  // Every character takes one byte, or two when it starts with a lead byte; a character that the
  // code page cannot hold (a surrogate pair included) takes the one byte that stands for it.
  std::vector<int> byteAt(text.size() + 1);
  int b = 0;
  for (qsizetype k = 0; k < text.size();) {
    byteAt[k] = b;
    if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
      byteAt[k + 1] = b;
      k += 2;
    } else {
      k += 1;
    }
    const bool pair =
        b < static_cast<int>(bytes.size()) && sys::IsLeadByte(static_cast<unsigned char>(bytes[b]));
    b = std::min<int>(b + (pair ? 2 : 1), static_cast<int>(bytes.size()));
  }
  byteAt[text.size()] = b;

  mapped_.offsets.resize(raw.size() + 1);
  for (qsizetype q = 0; q <= raw.size(); ++q) mapped_.offsets[q] = byteAt[textAt[q]];
  // The assigned bytes, so that assigning them again changes nothing.
  const bool unchanged = assigned_ && SameCharacters(*assigned_, bytes);
  mapped_.bytes = unchanged ? *assigned_ : std::move(bytes);
  mappedValid_ = true;
  return mapped_;
}

int TRichEdit::ToPosition(int byteOffset) const {
  const std::vector<int>& offsets = Mapped().offsets;
  auto it = std::upper_bound(offsets.begin(), offsets.end(), byteOffset);
  if (it == offsets.begin()) return 0;
  // The first position of that start, which is the high half of a surrogate pair.
  it = std::lower_bound(offsets.begin(), it, *(it - 1));
  return static_cast<int>(it - offsets.begin());
}

bool TRichEdit::StartsCharacter(long long byteOffset) const {
  const std::vector<int>& offsets = Mapped().offsets;
  return std::binary_search(offsets.begin(), offsets.end(), byteOffset,
                            [](long long a, long long b) { return a < b; });
}

const sys::AnsiString& TRichEdit::Text() const {
  return Mapped().bytes;
}

void TRichEdit::SetText(std::string_view text) {
  if (text == Text()) return;
  QString unicode = sys::ToUnicode(text);
  unicode.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QTextDocument* document = edit_->document();
  document->setUndoRedoEnabled(false);
  QTextCursor cursor(document);
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  cursor.setBlockCharFormat(defaultFormat_);
  cursor.insertText(unicode, defaultFormat_);
  document->setUndoRedoEnabled(true);
  assigned_.emplace(text);
  ShowFromStart();
}

int TRichEdit::SelStart() const {
  const QTextCursor cursor = edit_->textCursor();
  return Mapped().offsets[cursor.selectionStart()];
}

int TRichEdit::SelLength() const {
  const QTextCursor cursor = edit_->textCursor();
  const std::vector<int>& offsets = Mapped().offsets;
  return offsets[cursor.selectionEnd()] - offsets[cursor.selectionStart()];
}

sys::AnsiString TRichEdit::SelText() const {
  const CodePageText& mapped = Mapped();
  const QTextCursor cursor = edit_->textCursor();
  const int start = mapped.offsets[cursor.selectionStart()];
  const int end = mapped.offsets[cursor.selectionEnd()];
  return mapped.bytes.substr(start, end - start);
}

void TRichEdit::SetSelStart(int start) {
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(ToPosition(std::max(start, 0)));
  edit_->setTextCursor(cursor);
}

void TRichEdit::SetSelLength(int length) {
  QTextCursor cursor = edit_->textCursor();
  const int start = cursor.selectionStart();
  const long long endByte = static_cast<long long>(Mapped().offsets[start]) + std::max(length, 0);
  const int end = ToPosition(static_cast<int>(std::min<long long>(endByte, Text().size())));
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
  edit_->ensureCursorVisible();
}

void TRichEdit::SelectAll() {
  edit_->selectAll();
}

int TRichEdit::FindText(std::string_view word, int start, int length) const {
  // The byte that stands for characters the code page cannot hold stands for no one of them.
  if (word.empty() || word.find(sys::UnmappableByte) != std::string_view::npos) return -1;
  const CodePageText& mapped = Mapped();
  const std::string_view text = mapped.bytes;
  const std::vector<int>& offsets = mapped.offsets;
  const long long size = static_cast<long long>(text.size());
  const long long first = std::clamp<long long>(start, 0, size);
  const long long to = std::clamp<long long>(first + length, first, size);

  // Each scan starts on a character of the pane, where the substring test's boundaries are the
  // pane's too. It finds matches on boundaries of code page characters; a match that begins or
  // ends inside a line end is passed over.
  auto from = std::lower_bound(offsets.begin(), offsets.end(), first);
  while (from != offsets.end() && *from < to) {
    const int found = sys::AnsiPos(word, text.substr(*from, to - *from));
    if (found == 0) return -1;
    const long long at = *from + found - 1;
    if (StartsCharacter(at) && StartsCharacter(at + static_cast<long long>(word.size()))) {
      return static_cast<int>(at);
    }
    from = std::upper_bound(offsets.begin(), offsets.end(), at);
  }
  return -1;
}

void TRichEdit::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  ApplyWordWrap();
  ResetDefaultFormat();
  ShowFromStart();
}

void TRichEdit::ApplyWordWrap() {
  if (!edit_->isVisible() || edit_->height() == 0) return;
  const QTextEdit::LineWrapMode mode = wordWrap_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap;
  if (edit_->lineWrapMode() != mode) edit_->setLineWrapMode(mode);
}

void TRichEdit::ShowFromStart() {
  edit_->setTextCursor(QTextCursor(edit_->document()));
  edit_->verticalScrollBar()->setValue(0);
  edit_->horizontalScrollBar()->setValue(0);
}

void TRichEdit::ResetDefaultFormat() {
  defaultFormat_ = QTextCharFormat();
  defaultFormat_.setFontFamilies(QStringList{QtFamily(Font()->Name())});
  // The font's size in points, drawn as the characters' sizes are.
  defaultFormat_.setProperty(QTextFormat::FontPixelSize, DrawnPixelSize(Font()->Size()));
  defaultFormat_.setForeground(ColorToQColor(Font()->Color()));
}

void TRichEdit::ApplyLook() {
  TWinControl::ApplyLook();
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
  edit_->setPalette(palette);
  QFont font = Font()->ToQFont();
  font.setPixelSize(DrawnPixelSize(Font()->Size()));
  edit_->document()->setDefaultFont(font);
  ResetDefaultFormat();
}

void TRichEdit::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  SetText(sys::ToCodePage(QString::fromUtf8(layout.Text.data(), layout.Text.size())));
}

bool TRichEdit::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnMouseUp" && BindMethod(OnMouseUp, method);
}

bool TRichEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    ApplyWordWrap();
  }
  if (watched == edit_->viewport() && event->type() == QEvent::MouseButtonRelease && OnMouseUp) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    TMouseButton button = mbLeft;
    if (mouse->button() == Qt::RightButton) button = mbRight;
    if (mouse->button() == Qt::MiddleButton) button = mbMiddle;
    const Qt::KeyboardModifiers keys = mouse->modifiers();
    const Qt::MouseButtons held = mouse->buttons();
    const TShiftState shift{.Shift = keys.testFlag(Qt::ShiftModifier),
                            .Alt = keys.testFlag(Qt::AltModifier),
                            .Ctrl = keys.testFlag(Qt::ControlModifier),
                            .Left = held.testFlag(Qt::LeftButton),
                            .Right = held.testFlag(Qt::RightButton),
                            .Middle = held.testFlag(Qt::MiddleButton)};
    const QPoint at = edit_->viewport()->mapTo(edit_, mouse->position().toPoint());
    Dispatch([&] { OnMouseUp(this, button, shift, at.x(), at.y()); });
  }
  return TWinControl::eventFilter(watched, event);
}

}  // namespace vcl
