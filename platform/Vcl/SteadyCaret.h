// The caret of a line edit that holds a long text.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

namespace vcl {

// Qt's line edit measures its whole text each time it paints itself, and a blinking caret makes
// it paint twice a second: with a text of many thousands of characters each blink takes long, and
// the window never comes to rest. While the focused widget is a line edit holding such a text,
// the caret stays on without blinking; it blinks again when the focus moves on or the text is
// short again.
class SteadyCaret : public QObject {
 public:
  explicit SteadyCaret(QObject* parent);

 private:
  void Follow(QWidget* focused);
  void Update();

  const int flashTime_;
  QPointer<QLineEdit> edit_;
  QMetaObject::Connection textChanged_;
};

}  // namespace vcl
