// What the platform's single-line edit controls do that Qt's line edit does otherwise.
#pragma once

#include <QLineEdit>
#include <QObject>

namespace vcl {

// Watches an edit field's input, and for a combo box also the box that hands its keys on. A
// paste with nothing to paste changes nothing (Qt's field would delete the selection). Undo holds
// the last edit only: before each new edit the field forgets the edits before it, so that its
// history stays as small as one edit however long the field is used.
class EditRules : public QObject {
 public:
  EditRules(QLineEdit* field, QWidget* forwarder);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool StartsEdit(const QEvent* event);
  void ForgetEarlierEdits();

  QLineEdit* field_;
};

// An item view's in-place editor as the delegate made it, a line edit given the rules above.
QWidget* WithEditRules(QWidget* editor);

}  // namespace vcl
