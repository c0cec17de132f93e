#include "Vcl/EditRules.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Vcl/LongLineEdit.h"

namespace vcl {

namespace {

// The field's history may grow to this many steps beyond twice its text's length before it is
// forgotten, so that a short text forgets it rarely too.
constexpr qsizetype HistorySlack = 10000;

}  // namespace

EditRules::EditRules(QLineEdit* field, QWidget* forwarder)
    : QObject(field), field_(field), last_(Current()) {
  field->installEventFilter(this);
  if (forwarder) forwarder->installEventFilter(this);
  connect(field, &QLineEdit::cursorPositionChanged, this, &EditRules::Follow);
  connect(field, &QLineEdit::selectionChanged, this, &EditRules::Follow);
  connect(field, &QLineEdit::textEdited, this, &EditRules::Edited);
  connect(field, &QLineEdit::textChanged, this, &EditRules::Changed);
}

bool EditRules::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste) &&
        QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty()) {
      return true;
    }
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
      if (field_->isReadOnly()) return true;
      if (key->matches(QKeySequence::Undo)) {
        Restore(undo_, redo_);
      } else {
        Restore(redo_, undo_);
      }
      return true;
    }
  }
  if (watched == field_ && event->type() == QEvent::ContextMenu) {
    ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  if (StartsEdit(event) && historySteps_ > 2 * field_->text().size() + HistorySlack) {
    ForgetEarlierEdits();
  }
  return false;
}

// A key that brings a character or deletes may edit (copy and select all never do); so may an
// input method's string taken over, a middle-button paste and a drop.
bool EditRules::StartsEdit(const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      for (const auto keeps : {QKeySequence::Copy, QKeySequence::SelectAll}) {
        if (key->matches(keeps)) return false;
      }
      return !key->text().isEmpty() || key->key() == Qt::Key_Backspace ||
             key->key() == Qt::Key_Delete || key->matches(QKeySequence::Paste);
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

EditRules::State EditRules::Current() const {
  const int cursor = field_->cursorPosition();
  int anchor = cursor;
  if (field_->hasSelectedText()) {
    const int start = field_->selectionStart();
    anchor = cursor == start ? start + field_->selectionLength() : start;
  }
  return State{field_->text(), cursor, anchor};
}

// The caret or the selection has moved. While an edit is under way the field may report its new
// caret before its new text: only a move over the text as it last stood is taken. (The field
// copies its text before it changes it while last_ shares it, so an unchanged text is the same
// string.)
void EditRules::Follow() {
  const QString text = field_->text();
  if (text.constData() == last_.text.constData() && text.size() == last_.text.size()) {
    last_ = Current();
  }
}

void EditRules::Edited() {
  edited_ = true;
}

// An edit by the user becomes the one to undo; a text assigned by the program leaves nothing to
// undo, and the field has forgotten its history.
void EditRules::Changed() {
  const State now = Current();
  if (std::exchange(edited_, false)) {
    const qsizetype selected = std::abs(last_.cursor - last_.anchor);
    historySteps_ += 2 * selected + std::abs(now.text.size() - last_.text.size()) + 2;
    if (!restoring_) {
      undo_ = last_;
      redo_.reset();
    }
  } else {
    undo_.reset();
    redo_.reset();
    historySteps_ = 0;
  }
  last_ = now;
}

// Brings back the state in `from`, if any, as one edit of the field (the stretch that differs is
// replaced), and keeps the state it leaves in `to`.
void EditRules::Restore(std::optional<State>& from, std::optional<State>& to) {
  if (!from) return;
  const State target = *std::exchange(from, std::nullopt);
  State left = Current();
  const QString& now = left.text;
  const QString& then = target.text;
  const qsizetype shorter = std::min(now.size(), then.size());
  const qsizetype head =
      std::mismatch(now.begin(), now.begin() + shorter, then.begin()).first - now.begin();
  const qsizetype tail =
      std::mismatch(now.rbegin(), now.rbegin() + (shorter - head), then.rbegin()).first -
      now.rbegin();
  if (now.size() != then.size() || head != now.size()) {
    restoring_ = true;
    field_->setSelection(static_cast<int>(head), static_cast<int>(now.size() - head - tail));
    field_->insert(then.mid(head, then.size() - head - tail));
    restoring_ = false;
  }
  field_->setSelection(target.anchor, target.cursor - target.anchor);
  last_ = Current();
  to = std::move(left);
}

// Qt's own menu, whose undo and redo are this field's, and whose copy and cut are those of an edit
// for long texts. Qt names its actions only by their captions (the shortcut follows a tab).
void EditRules::ShowContextMenu(const QPoint& at) {
  QMenu* menu = field_->createStandardContextMenu();
  if (auto* edit = dynamic_cast<LongLineEdit*>(field_)) edit->TakeClipboardActions(menu);
  for (QAction* action : menu->actions()) {
    const QString caption = action->text().section(u'\t', 0, 0);
    const bool undo = caption == QLineEdit::tr("&Undo");
    if (!undo && caption != QLineEdit::tr("&Redo")) continue;
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    action->setEnabled(undo ? undo_.has_value() : redo_.has_value());
    connect(action, &QAction::triggered, this,
            [this, undo] { undo ? Restore(undo_, redo_) : Restore(redo_, undo_); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(at);
}

// Qt's field clears its history only when a text is assigned: the same text is assigned again,
// unseen by the field's signals, and the caret and selection are put back.
void EditRules::ForgetEarlierEdits() {
  const State state = Current();
  const bool modified = field_->isModified();
  const QSignalBlocker blocker(field_);
  field_->setText(state.text);
  field_->setSelection(state.anchor, state.cursor - state.anchor);
  field_->setModified(modified);
  historySteps_ = 0;
}

QWidget* WithEditRules(QWidget* editor) {
  if (auto* field = qobject_cast<QLineEdit*>(editor)) new EditRules(field, nullptr);
  return editor;
}

}  // namespace vcl
