#include "ErrorBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <utility>

ErrorBoxes::ErrorBoxes(QWidget* window) : window_(window) {
  // A box runs its own event loop; a timer due at once fires in it.
  QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBoxes(); });
  timer_.start(0);
}

std::vector<ErrorBoxes::Box> ErrorBoxes::Take() {
  return std::exchange(boxes_, {});
}

void ErrorBoxes::CloseOpenBoxes() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (!box || !box->isVisible()) continue;
    boxes_.push_back({box->windowTitle(), box->text(), box->icon()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
    // What the desktop does when a modal box closes; Qt's offscreen platform leaves no window
    // active instead, and so no keyboard focus.
    window_->activateWindow();
  }
}
