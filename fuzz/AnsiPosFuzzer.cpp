// AnsiPos against the reference written from its definition, on any bytes. The first input byte
// gives the length of the word (modulo the bytes that follow); the word comes next, then the
// text searched.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "AnsiPosReference.h"
#include "System/AnsiString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t wordLength = rest.empty() ? 0 : data[0] % (rest.size() + 1);
  const std::string_view word = rest.substr(0, wordLength);
  const std::string_view text = rest.substr(wordLength);

  const int found = sys::AnsiPos(word, text);
  const int expected = reference::AnsiPos(word, text);
  if (found != expected) {
    std::fprintf(stderr, "AnsiPos gives %d, the definition %d (word %zu bytes, text %zu bytes)\n",
                 found, expected, word.size(), text.size());
    std::abort();
  }
  return 0;
}
