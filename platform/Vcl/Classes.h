// The roots of the class tree and the event types that handlers are bound to.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <variant>

#include "System/AnsiString.h"

namespace vcl {

class TObject : public QObject {
 public:
  ~TObject() override = default;
};

class TComponent : public TObject {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

class TTreeNode;
class TListItem;

enum class TMouseButton { mbLeft = 0, mbRight = 1, mbMiddle = 2 };
using enum TMouseButton;

// Keys and mouse buttons held during an event.
struct TShiftState {
  bool Shift = false, Alt = false, Ctrl = false, Left = false, Right = false, Middle = false;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// A published method that takes one string, such as a word to work on; no event has this type.
using TStringMethod = std::function<void(sys::AnsiString)>;

// A method as a form publishes it: a handler ready to be bound to an event of the matching type,
// or a method that the form's own code calls.
using TMethod = std::variant<std::monostate, TNotifyEvent, TTVChangedEvent, TLVSelectItemEvent,
                             TMouseEvent, TStringMethod>;

// Sets `event` from `method` when the types match.
template <class Event>
bool BindMethod(Event& event, const TMethod& method) {
  if (const Event* handler = std::get_if<Event>(&method)) {
    event = *handler;
    return true;
  }
  return false;
}

}  // namespace vcl
