/*
 * Lets the user drag a thin widget to resize the visible left-aligned sibling whose right edge
 * touches it, taking the width from the client-aligned sibling. A press grabs the keyboard and
 * shows a rubber-band line, each move recomputes the width and moves the line, and release or
 * Escape ends the drag. Only release applies the width and realigns the parent.
 */
#include "Vcl/Splitter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "Vcl/FormLayout.h"

namespace vcl {

TSplitter::TSplitter(QWidget* parent) : TControl(new QWidget(parent)) {
  Widget()->setCursor(Qt::SplitHCursor);
  Widget()->setFocusPolicy(Qt::NoFocus);
  Widget()->installEventFilter(this);
}

void TSplitter::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TControl::Configure(layout, color, font);
  minSize_ = layout.MinSize;
}

TControl* TSplitter::ResizedControl() const {
  if (!Parent()) return nullptr;
  for (TControl* c : Parent()->Controls()) {
    // The control is found by adjacency on every call; when none touches the splitter, presses are
    // ignored.
    if (c != this && c->Visible() && c->Align() == alLeft && c->Left() + c->Width() == Left()) {
      return c;
    }
  }
  return nullptr;
}

TControl* TSplitter::OppositeControl() const {
  if (!Parent()) return nullptr;
  for (TControl* c : Parent()->Controls()) {
    if (c != this && c->Visible() && c->Align() == alClient) return c;
  }
  return nullptr;
}

int TSplitter::NewWidth(int globalX) const {
  const TControl* resized = ResizedControl();
  const int parentX = Parent()->Widget()->mapFromGlobal(QPoint(globalX, 0)).x();
  // Subtracting the press offset keeps the grabbed point of the splitter under the mouse: pressed
  // 3 px into it, at parent x 250, with the control at Left 0, gives 247.
  int width = parentX - pressOffset_ - resized->Left();
  int maxWidth = resized->Width();
  // The opposite side may shrink down to MinSize: resized 200 wide, opposite 400, MinSize 30 caps
  // the width at 570. With no opposite control the width cannot grow.
  if (const TControl* opposite = OppositeControl()) maxWidth += opposite->Width() - minSize_;
  width = std::min(width, maxWidth);
  // At or below MinSize the control closes to width 0 instead of keeping a sliver.
  return width <= minSize_ ? 0 : width;
}

void TSplitter::EndDrag(bool apply) {
  dragging_ = false;
  // The keyboard was grabbed on press so that Escape reaches this filter although the splitter
  // never takes the focus.
  Widget()->releaseKeyboard();
  if (line_) line_->hide();
  TControl* resized = ResizedControl();
  // A cancelled drag, a vanished control or an unchanged width leaves the layout alone.
  if (apply && resized && dragWidth_ != resized->Width()) {
    resized->SetWidth(dragWidth_);
    Parent()->AlignControls();
  }
}

bool TSplitter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Widget()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !ResizedControl()) return false;
      dragging_ = true;
      pressOffset_ = mouse->position().toPoint().x();
      dragWidth_ = ResizedControl()->Width();
      Widget()->grabKeyboard();
      // Created once as a child of the parent's widget, so it is placed in parent coordinates, and
      // reused by later drags.
      if (!line_) line_ = new QRubberBand(QRubberBand::Line, Parent()->Widget());
      line_->setGeometry(Left(), Top(), Width(), Height());
      line_->show();
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      dragWidth_ = NewWidth(mouse->globalPosition().toPoint().x());
      // The line stands where the splitter would sit once the width is applied.
      line_->setGeometry(ResizedControl()->Left() + dragWidth_, Top(), Width(), Height());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!dragging_) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      dragWidth_ = NewWidth(mouse->globalPosition().toPoint().x());
      EndDrag(true);
      return true;
    }
    case QEvent::KeyPress:
      if (dragging_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        EndDrag(false);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace vcl
