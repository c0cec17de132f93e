// What the platform's single-line edit controls do that Qt's line edit does otherwise.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <optional>

namespace vcl {

// Watches an edit field's input, and for a combo box also the box that hands its keys on. A
// paste with nothing to paste changes nothing (Qt's field would delete the selection). Undo holds
// the last edit only: undoing it (by key or from the context menu) brings back the text, the
// caret and the selection as they stood before that edit, and redoing it takes them back; a text
// assigned by the program leaves nothing to undo.
//
// The field's own history is never undone. It records a step per character, so it is forgotten
// now and then to keep its memory in proportion to the text; forgetting costs a new layout of the
// whole text, and so it waits until the history has grown by about twice the text's length.
class EditRules : public QObject {
 public:
  EditRules(QLineEdit* field, QWidget* forwarder);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The text, the caret and the other end of the selection (the caret if none).
  struct State {
    QString text;
    int cursor;
    int anchor;
  };

  static bool StartsEdit(const QEvent* event);
  State Current() const;
  void Follow();
  void Edited();
  void Changed();
  void Restore(std::optional<State>& from, std::optional<State>& to);
  void ShowContextMenu(const QPoint& at);
  void ForgetEarlierEdits();

  QLineEdit* field_;
  State last_;
  std::optional<State> undo_;
  std::optional<State> redo_;
  bool edited_ = false;
  bool restoring_ = false;
  // About how many steps the field's own history holds: at least as many as it does.
  qsizetype historySteps_ = 0;
};

// An item view's in-place editor as the delegate made it, a line edit given the rules above.
QWidget* WithEditRules(QWidget* editor);

}  // namespace vcl
