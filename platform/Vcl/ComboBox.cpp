#include "Vcl/ComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/EditRules.h"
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
  // The box hands the input method's events on to its edit field.
  composition_ = new Composition(edit, combo_, [this] { Change(); });
  new EditRules(edit, combo_);
  QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
    if (!composition_->Delivering()) Change();
  });
  QObject::connect(combo_, &QComboBox::activated, this, [this] {
    if (!leaving_) Change();
  });
  list_ = combo_->view();
  list_->installEventFilter(this);
}

sys::AnsiString TComboBox::Text() const {
  return sys::ToCodePage(combo_->currentText());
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

bool TComboBox::ChooseByArrowKey(int key) {
  const int current = list_->currentIndex().row();
  const int row = key == Qt::Key_Down ? current + 1 : current < 0 ? -1 : current - 1;
  if (row < 0 || row >= combo_->count()) return true;
  list_->setCurrentIndex(combo_->model()->index(row, combo_->modelColumn()));
  combo_->setCurrentIndex(row);
  Change();
  return true;
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
        key->modifiers() == Qt::NoModifier) {
      return ChooseByArrowKey(key->key());
    }
  }
  return TWinControl::eventFilter(watched, event);
}

}  // namespace vcl
