#include "Vcl/ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"

namespace vcl {

TComboBox::TComboBox(QWidget* parent) : TWinControl(new QComboBox(parent)) {
  combo_ = static_cast<QComboBox*>(Widget());
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCompleter(nullptr);
  combo_->lineEdit()->installEventFilter(this);
  QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this] { Change(); });
  QObject::connect(combo_, &QComboBox::activated, this, [this] { Change(); });
}

AnsiString TComboBox::Text() const { return ToCodePage(combo_->currentText()); }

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

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the edit field chooses nothing: the text has not changed, so nothing runs.
  if (watched == combo_->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return TWinControl::eventFilter(watched, event);
}

}  // namespace vcl
