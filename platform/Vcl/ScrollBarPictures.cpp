#include "Vcl/ScrollBarPictures.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace vcl {

namespace {

// Room for the pictures of a few looks of a list's scroll bar, in bytes.
constexpr qsizetype PictureCacheBytes = 256 * 1024;

}  // namespace

ScrollBarPictures::ScrollBarPictures(QScrollBar* bar)
    : QObject(bar), bar_(bar), pictures_(PictureCacheBytes) {
  bar->installEventFilter(this);
}

bool ScrollBarPictures::eventFilter(QObject* watched, QEvent* event) {
  if (watched != bar_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      pressed_ = true;
      return false;
    case QEvent::MouseButtonRelease:
      pressed_ = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
      return false;
    case QEvent::Paint:
      if (!Resting()) return false;
      PaintFromPicture();
      return true;
    default:
      return false;
  }
}

bool ScrollBarPictures::Resting() const {
  // A style whose scroll bars fade in and out changes their look over time.
  return !pressed_ && !bar_->underMouse() && !bar_->isSliderDown() &&
         !bar_->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar_);
}

QStyleOptionSlider ScrollBarPictures::RestingOption() const {
  // As the bar gives it to the style, with no part under the mouse or pressed.
  QStyleOptionSlider option;
  option.initFrom(bar_);
  option.subControls = QStyle::SC_All;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = bar_->orientation();
  option.minimum = bar_->minimum();
  option.maximum = bar_->maximum();
  option.sliderPosition = bar_->sliderPosition();
  option.sliderValue = bar_->value();
  option.singleStep = bar_->singleStep();
  option.pageStep = bar_->pageStep();
  option.upsideDown = bar_->invertedAppearance();
  if (option.orientation == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return option;
}

void ScrollBarPictures::PaintFromPicture() {
  const QStyleOptionSlider option = RestingOption();
  const Look look{option.rect.size(), option.minimum,
                  option.maximum,     option.sliderPosition,
                  option.sliderValue, option.pageStep,
                  option.singleStep,  option.orientation,
                  option.upsideDown,  static_cast<int>(option.state),
                  option.direction,   option.palette.cacheKey(),
                  bar_->style(),      bar_->devicePixelRatio()};
  QPainter painter(bar_);
  if (const QPixmap* kept = pictures_.object(look)) {
    painter.drawPixmap(0, 0, *kept);
    return;
  }
  // What the style leaves undrawn shows the bar's parent, as it does under Qt's own paint.
  QPixmap picture(look.size * look.pixelRatio);
  picture.setDevicePixelRatio(look.pixelRatio);
  picture.fill(Qt::transparent);
  QPainter drawing(&picture);
  drawing.setFont(painter.font());
  drawing.setPen(painter.pen());
  drawing.setBackground(painter.background());
  bar_->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &drawing, bar_);
  drawing.end();
  painter.drawPixmap(0, 0, picture);
  const qsizetype bytes = qsizetype(picture.width()) * picture.height() * 4;
  pictures_.insert(look, new QPixmap(picture), bytes);
}

}  // namespace vcl
