// The splitter between two aligned controls.
#pragma once

#include <QRubberBand>

#include "Vcl/Controls.h"

namespace vcl {

// Sets the width of the control aligned before it by a drag: a line follows the mouse and the
// width applies when the button is released; Esc cancels. Each side keeps at least MinSize
// pixels, and a drag that would leave the left control MinSize pixels or less closes it.
class TSplitter : public TControl {
 public:
  explicit TSplitter(QWidget* parent);

  int MinSize() const { return minSize_; }

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TControl* ResizedControl() const;
  TControl* OppositeControl() const;
  int NewWidth(int globalX) const;
  void EndDrag(bool apply);

  int minSize_ = 30;
  bool dragging_ = false;
  int pressOffset_ = 0;
  int dragWidth_ = 0;
  QRubberBand* line_ = nullptr;
};

}  // namespace vcl
