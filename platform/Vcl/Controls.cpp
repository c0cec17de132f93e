/*
 * Gives each control one Qt widget and sets its place, visibility, colour, font and hint.
 * Configure takes a layout's settings once. Every colour or font change, including one made
 * through the TFont, ends in ApplyLook. Containers register children with InsertControl and watch
 * their own widget's resizes: anchored, unaligned children move first, then AlignControls shares
 * the client area among the aligned ones. Showing or hiding an aligned child, or changing any
 * child's alignment, re-aligns its parent.
 */
#include "Vcl/Controls.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

#include "Vcl/FormLayout.h"

namespace vcl {

TControl::TControl(QWidget* widget) : widget_(widget) {
  // The font calls back on every change, so the widget's palette and font follow it.
  font_.OnChange = [this] { ApplyLook(); };
}

TControl::~TControl() = default;

void TControl::SetVisible(bool visible) {
  // An unchanged visibility does nothing and never re-aligns the parent.
  if (visible == Visible()) return;
  // A control that is hidden while it holds the keyboard focus leaves it to the window, not to
  // the next control.
  QWidget* focused = QApplication::focusWidget();
  if (!visible && focused && (focused == widget_ || widget_->isAncestorOf(focused))) {
    focused->clearFocus();
  }
  widget_->setVisible(visible);
  if (parent_ && align_ != alNone) parent_->AlignControls();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->AlignControls();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become 0, as when aligned strips leave less room than a control needs.
  widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ApplyLook();
}

void TControl::SetHint(const std::string& utf8Hint) {
  widget_->setToolTip(QString::fromStdString(utf8Hint));
  // Hidden again after two and a half seconds, as the platform does.
  widget_->setToolTipDuration(2500);
}

void TControl::ApplyLook() {
  // Starts from the widget's current palette, so roles not set here keep their colours.
  QPalette palette = widget_->palette();
  const QColor background = ColorToQColor(color_);
  const QColor text = ColorToQColor(font_.Color());
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    palette.setColor(role, background);
  }
  // Text colours are set only for active and inactive widgets, so disabled text keeps the style's
  // own colour.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, text);
    }
  }
  widget_->setPalette(palette);
  // Without this the Window colour would not be painted behind the widget.
  widget_->setAutoFillBackground(true);
  widget_->setFont(font_.ToQFont());
}

void TControl::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  color_ = color;
  font_ = TFont(std::string(font.Name), font.Height, font.Color);
  // Set again after the assignment, so the new font also reports its changes.
  font_.OnChange = [this] { ApplyLook(); };
  ApplyLook();
  align_ = layout.Align;
  anchors_ = layout.Anchors;
  SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
  if (!layout.Hint.empty()) SetHint(std::string(layout.Hint));
  // Sets the widget directly, so loading does not re-align the parent.
  widget_->setVisible(layout.Visible);
}

bool TControl::BindEvent(std::string_view, const TMethod&) {
  return false;
}

bool TControl::Focused() const {
  return widget_->hasFocus();
}

void TControl::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}

TWinControl::TWinControl(QWidget* widget) : TControl(widget) {
  widget->installEventFilter(this);
}

void TWinControl::InsertControl(TControl* control) {
  // Links only this tree; the Qt parent of the widget is set elsewhere.
  control->parent_ = this;
  controls_.push_back(control);
}

void TWinControl::AlignControls() {
  // Each side's strips are cut from this rectangle in turn, and client controls take what is left.
  QRect rest = Widget()->contentsRect();

  auto aligned = [&](TAlign align) {
    std::vector<TControl*> found;
    for (TControl* c : controls_) {
      if (c->align_ == align && c->Visible()) found.push_back(c);
    }
    return found;
  };
  auto byTop = [](TControl* a, TControl* b) { return a->Top() < b->Top(); };
  auto byLeft = [](TControl* a, TControl* b) { return a->Left() < b->Left(); };
  // The controls of one side stand in the order of their places. Where two stand at the same
  // place, as a pane closed to width 0 and the splitter beside it do, they keep the order of the
  // last alignment, so that the splitter stays on the pane's far side.
  auto ordered = [&](TAlign align, auto before) {
    std::vector<TControl*> found = aligned(align);
    std::stable_sort(found.begin(), found.end(), [&](TControl* a, TControl* b) {
      // For example, a pane at left 0 and width 0 and a splitter also at left 0: neither comes
      // first by place, so the earlier order decides.
      if (before(a, b) != before(b, a)) return before(a, b);
      return a->alignOrder_ < b->alignOrder_;
    });
    for (std::size_t i = 0; i < found.size(); ++i) found[i]->alignOrder_ = static_cast<int>(i);
    return found;
  };

  auto tops = ordered(alTop, byTop);
  for (TControl* c : tops) {
    // With contents from y 0 and top controls 20 and 30 high, they land at y 0 and 20, and the
    // rest starts at 50.
    c->SetBounds(rest.left(), rest.top(), rest.width(), c->Height());
    rest.setTop(rest.top() + c->Height());
  }
  auto bottoms = ordered(alBottom, [&](TControl* a, TControl* b) { return byTop(b, a); });
  for (TControl* c : bottoms) {
    // QRect's bottom is inclusive: with bottom 299 and height 25 the control lands at y 275 and
    // the rest ends at 274.
    c->SetBounds(rest.left(), rest.bottom() + 1 - c->Height(), rest.width(), c->Height());
    rest.setBottom(rest.bottom() - c->Height());
  }
  auto lefts = ordered(alLeft, byLeft);
  for (TControl* c : lefts) {
    c->SetBounds(rest.left(), rest.top(), c->Width(), rest.height());
    rest.setLeft(rest.left() + c->Width());
  }
  auto rights = ordered(alRight, [&](TControl* a, TControl* b) { return byLeft(b, a); });
  for (TControl* c : rights) {
    c->SetBounds(rest.right() + 1 - c->Width(), rest.top(), c->Width(), rest.height());
    rest.setRight(rest.right() - c->Width());
  }
  for (TControl* c : aligned(alClient)) {
    c->SetBounds(rest.left(), rest.top(), rest.width(), rest.height());
  }
}

bool TWinControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Widget() && event->type() == QEvent::Resize) {
    const QSize size = Widget()->size();
    // The first resize only records the size.
    if (lastSize_.isValid()) {
      const int dx = size.width() - lastSize_.width();
      const int dy = size.height() - lastSize_.height();
      for (TControl* c : controls_) {
        if (c->align_ != alNone) continue;
        const TAnchors a = c->anchors_;
        int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
        // Anchored both left and right, a control widens; anchored right only, it moves. For
        // example, dx 40 moves left 10 to 50.
        if (a.Right) (a.Left ? width : left) += dx;
        if (a.Bottom) (a.Top ? height : top) += dy;
        if (left != c->Left() || top != c->Top() || width != c->Width() || height != c->Height()) {
          c->SetBounds(left, top, width, height);
        }
      }
    }
    lastSize_ = size;
    // Aligned children are placed after the anchored ones have moved.
    AlignControls();
  }
  // The widget still handles the resize itself.
  return false;
}

}  // namespace vcl
