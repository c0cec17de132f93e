// The application's error box: a modal message box with the stop icon, the message and one OK
// button.
#pragma once

#include <QMessageBox>
#include <QString>

namespace vcl {

// The error box for `message`, not yet shown. It holds the whole message as its text and shows it
// in full, wrapped: within the available area of the parent's screen, scrolling where the message
// does not fit, so that the OK button stays on the screen. Laying out and showing the box takes
// time for what is in view, not for the whole of a long message.
class ErrorBox : public QMessageBox {
 public:
  ErrorBox(const QString& title, const QString& message, QWidget* parent);
};

}  // namespace vcl
