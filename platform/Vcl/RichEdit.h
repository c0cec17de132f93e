// The rich text pane. Positions and lengths count bytes of the code page 932 text, in which a
// line end (CR LF) takes two; they are mapped exactly onto the Qt document.
#pragma once

#include <QTextCharFormat>
#include <QTextEdit>
#include <optional>
#include <vector>

#include "System/AnsiString.h"
#include "Vcl/Controls.h"

namespace vcl {

class TRichEdit;

// Character attributes: those of the selected characters, or the pane's default format, which
// text written into the pane takes.
class TTextAttributes {
 public:
  enum class Kind { Selection, Default };
  TTextAttributes(TRichEdit* owner, Kind kind) : owner_(owner), kind_(kind) {}

  void SetColor(TColor color);
  // Size in points; any whole number, drawn clamped to what the pane can show.
  void SetSize(int points);

 private:
  void Merge(const QTextCharFormat& format);

  TRichEdit* owner_;
  Kind kind_;
};

class TRichEdit : public TWinControl {
 public:
  explicit TRichEdit(QWidget* parent);

  // The whole text with CR LF line ends: the bytes last assigned while the pane still holds
  // exactly them, else the pane's characters in code page 932, where a character that the code
  // page cannot hold takes UnmappableByte.
  const sys::AnsiString& Text() const;
  // Does nothing when the pane holds exactly this text; otherwise the new text takes the
  // default character format, nothing is selected and the first line is in view.
  void SetText(std::string_view text);

  int SelStart() const;
  int SelLength() const;
  sys::AnsiString SelText() const;
  // Collapses the selection to an insertion point at `start`, or, when `start` falls inside a
  // character (a line end included), at that character's start.
  void SetSelStart(int start);
  // Selects `length` bytes from the selection's start and scrolls the selection into view.
  void SetSelLength(int length);
  void SelectAll();

  // Start of the first case-matching occurrence of `word` that begins at or after `start` and
  // ends no later than `start + length`, both on boundaries of the pane's characters (a line end
  // is one); -1 when there is none. A word holding UnmappableByte matches nothing.
  int FindText(std::string_view word, int start, int length) const;

  TTextAttributes* SelAttributes() { return &selAttributes_; }
  TTextAttributes* DefAttributes() { return &defAttributes_; }

  bool WordWrap() const { return wordWrap_; }
  // A change re-creates the pane: text, character formats and focus stay; nothing is selected,
  // the insertion point is at the start, the first line is in view, and the default character
  // format is set from the font again.
  void SetWordWrap(bool wordWrap);

  TMouseEvent OnMouseUp;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  QTextEdit* Edit() const { return edit_; }
  const QTextCharFormat& DefaultFormat() const { return defaultFormat_; }

 protected:
  void ApplyLook() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TTextAttributes;

  // The code page text and, for every Qt position, the byte offset where it starts; the offsets
  // never decrease, and both halves of a surrogate pair start at the same byte.
  struct CodePageText {
    sys::AnsiString bytes;
    std::vector<int> offsets;
  };
  // Built again only after the document's characters changed.
  const CodePageText& Mapped() const;
  // The Qt position of the character that holds the byte at `byteOffset`.
  int ToPosition(int byteOffset) const;
  bool StartsCharacter(long long byteOffset) const;
  void ResetDefaultFormat();
  void ShowFromStart();
  // Gives the Qt widget the wrap mode of WordWrap, which lays the whole text out anew. A pane
  // without height shows nothing, so it takes the mode when it is shown with a height again: a
  // run that turns word wrap off and on while the pane has no height lays nothing out.
  void ApplyWordWrap();

  QTextEdit* edit_;
  QTextCharFormat defaultFormat_;
  TTextAttributes selAttributes_{this, TTextAttributes::Kind::Selection};
  TTextAttributes defAttributes_{this, TTextAttributes::Kind::Default};
  mutable CodePageText mapped_;
  mutable bool mappedValid_ = false;
  // The text last assigned, until the document's characters change.
  std::optional<sys::AnsiString> assigned_;
  bool formatting_ = false;
  bool wordWrap_ = true;
};

}  // namespace vcl
