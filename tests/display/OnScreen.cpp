/*
 * Grabs from the screen what an area of a widget shows in its host window, so tests see what was
 * actually painted.
 */
#include "OnScreen.h"

#include <QPixmap>
#include <QScreen>

QImage OnScreen(QWidget* host, QWidget* part, QRect area) {
  if (area.isNull()) area = part->rect();
  const QRect onHost(part->mapTo(host, area.topLeft()), area.size());
  return host->screen()
      ->grabWindow(host->winId(), onHost.x(), onHost.y(), onHost.width(), onHost.height())
      .toImage();
}
