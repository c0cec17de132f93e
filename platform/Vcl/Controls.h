// The control base: one real Qt widget, with the settings that every control shares (place,
// alignment, anchors, visibility, colour, font, hint, focus).
#pragma once

#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "Vcl/Classes.h"
#include "Vcl/Graphics.h"

namespace vcl {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;

struct TAnchors {
  bool Left = true, Top = true, Right = false, Bottom = false;
};

class TWinControl;
struct ControlLayout;
struct FontLayout;

class TControl : public TComponent {
 public:
  ~TControl() override;

  QWidget* Widget() const { return widget_; }
  TWinControl* Parent() const { return parent_; }

  bool Visible() const { return !widget_->isHidden(); }
  void SetVisible(bool visible);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  int Left() const { return widget_->x(); }
  int Top() const { return widget_->y(); }
  int Width() const { return widget_->width(); }
  int Height() const { return widget_->height(); }
  void SetBounds(int left, int top, int width, int height);
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont* Font() { return &font_; }

  void SetHint(const std::string& utf8Hint);

  // Takes the layout's settings; the loader calls it once, before any handler is bound.
  // `color` and `font` are the layout's, resolved against the parent where the layout says so.
  virtual void Configure(const ControlLayout& layout, TColor color, const FontLayout& font);
  // Binds a handler to the named event; false when the control has no such event or the types
  // differ.
  virtual bool BindEvent(std::string_view event, const TMethod& method);

  bool Focused() const;
  void SetFocus();

 protected:
  // Takes over `widget`, whose parent the form loader sets.
  explicit TControl(QWidget* widget);

  // Applies colour and font to the widget; classes whose widgets draw text in other palette
  // roles extend it.
  virtual void ApplyLook();

 private:
  friend class TWinControl;

  QWidget* widget_;
  TWinControl* parent_ = nullptr;
  TAlign align_ = alNone;
  TAnchors anchors_;
  int alignOrder_ = 0;  // its place among the controls of its side at the last alignment
  TColor color_ = clBtnFace;
  TFont font_{"", -12, clWindowText};
};

// A control that holds and aligns others.
class TWinControl : public TControl {
 public:
  void InsertControl(TControl* control);
  const std::vector<TControl*>& Controls() const { return controls_; }

  // Places the aligned children in the client area, in the order top, bottom, left, right,
  // client; hidden children take no room. Children of one side keep the order of their places,
  // ties that of the last alignment. Anchored children keep their distances.
  void AlignControls();

 protected:
  explicit TWinControl(QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<TControl*> controls_;
  QSize lastSize_;
};

}  // namespace vcl
