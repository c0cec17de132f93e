// Closes every message box the program raises, as soon as it is up, with its OK button, and
// keeps what each showed, so that a run of input events never blocks on one and can tell which
// boxes came. The given window is active again afterwards, as it is on a desktop when a box
// over it closes.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <vector>

class ErrorBoxes {
 public:
  struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
  };

  explicit ErrorBoxes(QWidget* window);

  // The boxes closed since the last call, oldest first.
  std::vector<Box> Take();

 private:
  void CloseOpenBoxes();

  QWidget* window_;
  QTimer timer_;
  std::vector<Box> boxes_;
};
