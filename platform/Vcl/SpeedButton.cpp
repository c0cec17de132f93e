/*
 * Wraps a tool button as a speed button. Layout sets its caption and down state, and a nonzero
 * group index joins it to an exclusive group shared with sibling buttons. Clicks reach OnClick
 * through Dispatch.
 */
#include "Vcl/SpeedButton.h"

#include <QButtonGroup>

#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"
#include "Vcl/InternedPaletteButton.h"

namespace vcl {

TSpeedButton::TSpeedButton(QWidget* parent) : TControl(new InternedPaletteButton(parent)) {
  button_ = static_cast<QToolButton*>(Widget());
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setAutoRaise(false);
  button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The click handler runs only when one is bound, and is always handed to Dispatch.
  QObject::connect(button_, &QToolButton::clicked, this, [this] {
    if (OnClick) Dispatch([this] { OnClick(this); });
  });
}

void TSpeedButton::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TControl::Configure(layout, color, font);
  button_->setText(QString::fromUtf8(layout.Text.data(), layout.Text.size()));
  if (layout.GroupIndex != 0) {
    // The group lives under the parent widget, named by its index.
    QWidget* parent = button_->parentWidget();
    const QString groupName = QStringLiteral("GroupIndex%1").arg(layout.GroupIndex);
    // Only direct children of the parent are searched, so equal indexes under different parents
    // make separate groups; the first button of an index creates the group and later ones find it
    // by name.
    auto* group = parent->findChild<QButtonGroup*>(groupName, Qt::FindDirectChildrenOnly);
    if (!group) {
      group = new QButtonGroup(parent);
      group->setObjectName(groupName);
      group->setExclusive(true);
    }
    button_->setCheckable(true);
    group->addButton(button_);
  }
  // Runs for grouped and ungrouped buttons alike; in an exclusive group, checking this button
  // unchecks the one that was down.
  button_->setChecked(layout.Down);
}

bool TSpeedButton::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnClick" && BindMethod(OnClick, method);
}

}  // namespace vcl
