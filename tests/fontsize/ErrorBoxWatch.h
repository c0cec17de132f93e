// Closes every modal message box that comes up while it is alive, with a click on its OK button,
// and keeps what the box showed, so a test can block on the error box and inspect it afterwards.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

class ErrorBoxWatch {
 public:
  struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modal;
  };

  // `whileShown` runs while each box is up, before it is closed.
  explicit ErrorBoxWatch(std::function<void()> whileShown = {})
      : whileShown_(std::move(whileShown)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseBox(); });
    timer_.start(10);
  }

  // The boxes shown since the last call, oldest first.
  std::vector<Box> Take() { return std::exchange(boxes_, {}); }

 private:
  void CloseBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    boxes_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                      box->windowModality() == Qt::ApplicationModal});
    if (whileShown_) whileShown_();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->reject();
    }
  }

  std::function<void()> whileShown_;
  std::vector<Box> boxes_;
  QTimer timer_;
};
