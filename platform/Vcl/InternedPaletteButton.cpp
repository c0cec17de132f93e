/*
 * Paints the tool button as the style would, but with its palette swapped for an equal one kept
 * from earlier paints; at most eight are kept, the oldest dropped first.
 */
#include "Vcl/InternedPaletteButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace vcl {

void InternedPaletteButton::paintEvent(QPaintEvent*) {
  // As the tool button draws itself, with the kept palette.
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // Saved because assigning the kept palette also brings that palette's current colour group,
  // which may belong to another state.
  const QPalette::ColorGroup group = option.palette.currentColorGroup();
  option.palette = Interned(option.palette);
  option.palette.setCurrentColorGroup(group);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

const QPalette& InternedPaletteButton::Interned(const QPalette& palette) {
  for (const QPalette& look : looks_) {
    if (look == palette) return look;
  }
  if (looks_.size() == LooksKept) looks_.removeFirst();
  looks_.append(palette);
  return looks_.last();
}

}  // namespace vcl
