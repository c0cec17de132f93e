// The last resort for an error that nothing caught: one that escaped the main block while the
// window was being built, or escaped the message loop outside any handler.
#pragma once

namespace vcl {

// From now on an uncaught error is reported in a message box of its own ("Application Error",
// the error's message, also written to stderr) and ends the process with exit code 1. The
// process ends at once: no window is shown or closed, and no destructor runs.
void InstallLastResortHandler();

}  // namespace vcl
