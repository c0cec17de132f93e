#include "Vcl/Composition.h"

#include <QApplication>
#include <QInputMethodEvent>

namespace vcl {

Composition::Composition(QLineEdit* field, QWidget* forwarder, std::function<void()> taken)
    : QObject(field), field_(field), taken_(std::move(taken)) {
  field->installEventFilter(this);
  if (forwarder) forwarder->installEventFilter(this);
}

bool Composition::eventFilter(QObject*, QEvent* event) {
  if (delivering_) return false;
  switch (event->type()) {
    case QEvent::InputMethod:
      Deliver(static_cast<QInputMethodEvent*>(event));
      return true;
    case QEvent::FocusOut:
      // Composing ends with the focus; the next composition starts afresh.
      composing_ = false;
      held_.reset();
      return false;
    default:
      return false;
  }
}

void Composition::Deliver(QInputMethodEvent* event) {
  const bool takesOver = !event->commitString().isEmpty() || event->replacementLength() > 0;
  const bool composes = !event->preeditString().isEmpty();
  // The field would drop its selection as soon as a composition shows; it keeps it back instead.
  if (!composing_ && composes && !takesOver && field_->hasSelectedText()) {
    held_ = Span{field_->selectionStart(), field_->selectionLength()};
    field_->deselect();
  }
  if (takesOver && held_) field_->setSelection(held_->start, held_->length);
  delivering_ = true;
  QApplication::sendEvent(field_, event);
  delivering_ = false;
  composing_ = composes;
  if (takesOver) {
    held_.reset();
    if (taken_) taken_();
  } else if (!composes && held_) {
    field_->setSelection(held_->start, held_->length);  // cancelled
    held_.reset();
  }
}

}  // namespace vcl
