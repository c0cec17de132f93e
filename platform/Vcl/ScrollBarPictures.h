// The pictures a scroll bar is drawn from while it rests: no mouse over it or pressing it.
#pragma once

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QStyleOptionSlider>

class QScrollBar;

namespace vcl {

// A resting scroll bar looks the same as long as its size, range, position, page step, state,
// palette and style do. Its paint, when it looks as it did before, draws the picture kept of
// that look; otherwise Qt paints it, into a new picture that is kept. While the mouse is over it
// or pressing it, Qt paints it as always. A result list shows its scroll bars again on every
// keystroke, and the style's drawing of them costs more than drawing a picture.
class ScrollBarPictures : public QObject {
 public:
  // Watches the paints of the bar, whose child it becomes.
  explicit ScrollBarPictures(QScrollBar* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What tells two resting looks apart.
  struct Look {
    QSize size;
    int minimum;
    int maximum;
    int position;
    int value;
    int pageStep;
    int singleStep;
    int orientation;
    bool inverted;
    int state;
    int direction;
    qint64 palette;
    const QStyle* style;
    qreal pixelRatio;
    friend bool operator==(const Look&, const Look&) = default;
    friend size_t qHash(const Look& look, size_t seed) {
      return qHashMulti(seed, look.size.width(), look.size.height(), look.minimum, look.maximum,
                        look.position, look.value, look.pageStep, look.singleStep, look.orientation,
                        look.inverted, look.state, look.direction, look.palette, look.style,
                        look.pixelRatio);
    }
  };

  bool Resting() const;
  QStyleOptionSlider RestingOption() const;
  // Draws the bar from the picture of its look, drawn by the style first if none is kept.
  void PaintFromPicture();

  QScrollBar* bar_;
  bool pressed_ = false;
  QCache<Look, QPixmap> pictures_;
};

}  // namespace vcl
