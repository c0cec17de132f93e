// What the screen shows of a widget: what was painted, not what a fresh rendering would give.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// The area of `part` (its whole rect if none) as the screen shows it in the window `host`.
QImage OnScreen(QWidget* host, QWidget* part, QRect area = QRect());
