// The rich text pane. Positions and lengths count bytes of the code page 932 text, in which a
// line end (CR LF) takes two; they are mapped exactly onto the Qt document.
#pragma once

#include <QTextCharFormat>
#include <QTextEdit>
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

  // The whole text with CR LF line ends.
  const AnsiString& Text() const;
  // Does nothing when the pane holds exactly this text; otherwise the new text takes the
  // default character format, nothing is selected and the first line is in view.
  void SetText(std::string_view text);

  int SelStart() const;
  int SelLength() const;
  AnsiString SelText() const;
  // Collapses the selection to an insertion point at `start`.
  void SetSelStart(int start);
  // Selects `length` bytes from the selection's start and scrolls the selection into view.
  void SetSelLength(int length);
  void SelectAll();

  // Start of the first case-matching occurrence of `word` that begins at or after `start` and
  // ends no later than `start + length`, both on character boundaries; -1 when there is none.
  int FindText(std::string_view word, int start, int length) const;

  TTextAttributes* SelAttributes() { return &selAttributes_; }
  TTextAttributes* DefAttributes() { return &defAttributes_; }

  bool WordWrap() const;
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

  // The code page text and, for every Qt position, the byte offset where it starts.
  struct CodePageText {
    AnsiString bytes;
    std::vector<int> offsets;
  };
  const CodePageText& Mapped() const;
  int ToPosition(int byteOffset) const;
  void ResetDefaultFormat();
  void ShowFromStart();

  QTextEdit* edit_;
  QTextCharFormat defaultFormat_;
  TTextAttributes selAttributes_{this, TTextAttributes::Kind::Selection};
  TTextAttributes defAttributes_{this, TTextAttributes::Kind::Default};
  mutable CodePageText mapped_;
  mutable bool mappedValid_ = false;
  bool formatting_ = false;
};

}  // namespace vcl
