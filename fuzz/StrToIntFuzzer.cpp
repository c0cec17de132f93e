// StrToInt against the reference written from its grammar, on any bytes: the same value, or
// both fail with the same message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "StrToIntReference.h"
#include "System/SysUtils.h"

namespace {

// Only the text's length is printed; aborting makes the fuzzer keep the input as a crash.
[[noreturn]] void Differ(const char* what, std::size_t textLength) {
  std::fprintf(stderr, "StrToInt and its grammar differ on a text of %zu bytes: %s\n", textLength,
               what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const reference::Conversion expected = reference::StrToInt(text);
  std::optional<int> value;
  std::string message;
  try {
    // Only EConvertError is caught, and its message is kept for comparison with the reference's
    // message.
    value = sys::StrToInt(text);
  } catch (const sys::EConvertError& error) {
    message = error.Message();
  }
  // The two must first agree on accepting the text; then on the value when both accept, or on the
  // message when both reject.
  if (value.has_value() != expected.value.has_value()) {
    Differ(value ? "StrToInt accepts it, the grammar does not"
                 : "the grammar accepts it, StrToInt does not",
           size);
  }
  if (value && *value != *expected.value) Differ("the values differ", size);
  if (!value && message != expected.message) Differ("the messages differ", size);
  return 0;
}
