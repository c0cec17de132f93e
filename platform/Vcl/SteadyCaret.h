// The caret of a line edit that holds a long text.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

namespace vcl {

// A line edit holding a long text (LongLineEdit) paints its caret itself, always on: it cannot
// follow the blink of Qt's caret, whose repaints cover only where Qt's own scroll puts the caret.
// While the focused widget is a line edit holding such a text, the caret stays on without
// blinking; it blinks again when the focus moves on or the text is short again.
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
