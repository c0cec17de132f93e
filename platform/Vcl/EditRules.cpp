#include "Vcl/EditRules.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace vcl {

EditRules::EditRules(QLineEdit* field, QWidget* forwarder) : QObject(field), field_(field) {
  field->installEventFilter(this);
  if (forwarder) forwarder->installEventFilter(this);
}

bool EditRules::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
      QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty()) {
    return true;
  }
  if (StartsEdit(event)) ForgetEarlierEdits();
  return false;
}

// A key that brings a character or deletes may edit (undo, redo, copy and select all never do);
// so may an input method's string taken over, a middle-button paste and a drop.
bool EditRules::StartsEdit(const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      for (const auto keeps :
           {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy, QKeySequence::SelectAll}) {
        if (key->matches(keeps)) return false;
      }
      return !key->text().isEmpty() || key->key() == Qt::Key_Backspace ||
             key->key() == Qt::Key_Delete;
    }
    case QEvent::InputMethod: {
      const auto* method = static_cast<const QInputMethodEvent*>(event);
      return method->preeditString().isEmpty() && !method->commitString().isEmpty();
    }
    case QEvent::MouseButtonRelease:
      return static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton;
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// Qt's field clears its history only when a text is assigned: the same text is assigned again,
// unseen by the field's signals, and the cursor and selection are put back.
void EditRules::ForgetEarlierEdits() {
  if (!field_->isUndoAvailable() && !field_->isRedoAvailable()) return;
  const int cursor = field_->cursorPosition();
  const int start = field_->selectionStart();
  const int length = field_->selectionLength();
  const bool modified = field_->isModified();
  const QSignalBlocker blocker(field_);
  field_->setText(field_->text());
  if (length == 0) {
    field_->setCursorPosition(cursor);
  } else if (cursor == start) {
    field_->setSelection(start + length, -length);
  } else {
    field_->setSelection(start, length);
  }
  field_->setModified(modified);
}

QWidget* WithEditRules(QWidget* editor) {
  if (auto* field = qobject_cast<QLineEdit*>(editor)) new EditRules(field, nullptr);
  return editor;
}

}  // namespace vcl
