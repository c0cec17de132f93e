/*
 * Sets the application-wide caret flash time to zero while the focused line edit, or a combo box's
 * edit field, holds at least LongLineEdit::LongText characters, and restores the time read at
 * construction otherwise; each focus change and each text change of that edit re-evaluates it.
 */
#include "Vcl/SteadyCaret.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleHints>

#include "Vcl/LongLineEdit.h"

namespace vcl {

SteadyCaret::SteadyCaret(QObject* parent)
    : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* focused) { Follow(focused); });
}

void SteadyCaret::Follow(QWidget* focused) {
  // Drops the previous edit's watch so that its text no longer counts.
  disconnect(textChanged_);
  edit_ = qobject_cast<QLineEdit*>(focused);
  // A combo box keeps the focus for its edit field.
  if (auto* combo = qobject_cast<QComboBox*>(focused)) edit_ = combo->lineEdit();
  if (edit_) textChanged_ = connect(edit_, &QLineEdit::textChanged, this, [this] { Update(); });
  Update();
}

void SteadyCaret::Update() {
  const bool steady = edit_ && edit_->text().size() >= LongLineEdit::LongText;
  const int flashTime = steady ? 0 : flashTime_;
  if (QGuiApplication::styleHints()->cursorFlashTime() != flashTime) {
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
  }
}

}  // namespace vcl
