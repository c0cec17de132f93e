#include "Vcl/ComboBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <limits>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"
#include "Vcl/LongLineEdit.h"

namespace vcl {

TComboBox::TComboBox(QWidget* parent) : TWinControl(new QComboBox(parent)) {
  combo_ = static_cast<QComboBox*>(Widget());
  // When the edit field takes Return or loses the focus (also to the opening list), Qt chooses the
  // item that the text names and reports it as activated; that is no choice of the user's. The
  // two guards are connected before and after the box's own handling of the signal, which runs in
  // between.
  auto* edit = new LongLineEdit;
  edit->setMaxLength(std::numeric_limits<int>::max());  // no limit of its own
  QObject::connect(edit, &QLineEdit::editingFinished, this, [this] { leaving_ = true; });
  combo_->setLineEdit(edit);
  QObject::connect(edit, &QLineEdit::editingFinished, this, [this] { leaving_ = false; });
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCompleter(nullptr);
  edit->installEventFilter(this);
  QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
    if (!forwarding_) Change();
  });
  QObject::connect(combo_, &QComboBox::activated, this, [this] {
    if (!leaving_) Change();
  });
}

AnsiString TComboBox::Text() const {
  return ToCodePage(combo_->currentText());
}

void TComboBox::Change() {
  if (OnChange) Dispatch([this] { OnChange(this); });
}

void TComboBox::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  for (std::string_view item : layout.Items) {
    combo_->addItem(QString::fromUtf8(item.data(), item.size()));
  }
  combo_->setMaxVisibleItems(layout.DropDownCount);
  combo_->setCurrentIndex(-1);
  combo_->setEditText(QString::fromUtf8(layout.Text.data(), layout.Text.size()));
}

bool TComboBox::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnChange" && BindMethod(OnChange, method);
}

bool TComboBox::InputMethod(QInputMethodEvent* event) {
  // While the input method composes, the edit field changes in steps (a selected text goes when
  // composing begins); the user's change is the string taken over when composing ends, so the
  // handler runs once then, when a string was taken over or the text differs.
  QLineEdit* edit = combo_->lineEdit();
  if (!composingFrom_) composingFrom_ = edit->text();
  taken_ = taken_ || !event->commitString().isEmpty();
  forwarding_ = true;
  QApplication::sendEvent(edit, event);
  forwarding_ = false;
  if (!event->preeditString().isEmpty()) return true;
  const bool changed = taken_ || edit->text() != *composingFrom_;
  composingFrom_.reset();
  taken_ = false;
  if (changed) Change();
  return true;
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == combo_->lineEdit() && !forwarding_) {
    switch (event->type()) {
      case QEvent::InputMethod:
        return InputMethod(static_cast<QInputMethodEvent*>(event));
      case QEvent::FocusOut:
        // Composing ends with the focus; the next string starts afresh.
        composingFrom_.reset();
        taken_ = false;
        break;
      default:
        break;
    }
  }
  return TWinControl::eventFilter(watched, event);
}

}  // namespace vcl
