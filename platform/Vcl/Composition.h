// What an input method does to a single-line edit field, as the platform's edit controls see it.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <functional>
#include <optional>

namespace vcl {

// Watches the input method's events for an edit field. While the input method composes, the
// field keeps its text: a selected text stays (no longer shown selected) with the composition
// beside it. Taking over a string replaces that selection and is one change, after which
// `taken` runs once; a composition cancelled leaves the text and the selection as they were and
// runs nothing. The events reach the field itself or, for a combo box, the box that forwards them.
class Composition : public QObject {
 public:
  Composition(QLineEdit* field, QWidget* forwarder, std::function<void()> taken);

  // True while an input method event is being handed to the field: the changes the field then
  // reports are not the user's.
  bool Delivering() const { return delivering_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Span {
    int start, length;
  };
  void Deliver(QInputMethodEvent* event);

  QLineEdit* field_;
  std::function<void()> taken_;
  bool delivering_ = false;
  bool composing_ = false;
  // The selection the composition began over, held back until a string is taken over.
  std::optional<Span> held_;
};

}  // namespace vcl
