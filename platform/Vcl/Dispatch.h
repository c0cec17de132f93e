// The one place where the platform runs a handler of the program.
#pragma once

#include "System/SysUtils.h"

namespace vcl {

// Shows the error box for an exception that escaped a handler.
void HandleException(const sys::AnsiString& message);

// Runs a handler; an exception that escapes it is shown in the application's error box and the
// program goes on.
template <class Handler>
void Dispatch(Handler&& handler) {
  try {
    handler();
  } catch (const sys::Exception& e) {
    HandleException(e.Message());
  } catch (const std::exception& e) {
    HandleException(e.what());
  }
}

}  // namespace vcl
