#include <cstddef>
#include <cstring>
#include <string_view>

#include "System/AnsiString.h"

namespace vcl {

namespace {

// Tells whether byte positions of one text start a character: a position does when the run of
// lead-byte values directly before it has even length. A trail byte may itself carry a lead-byte
// value, which is why the whole run, not the single byte before, decides.
//
// Positions must be asked in increasing order. The last position asked and its run are kept, so
// that candidates inside one long run of lead-byte values cost one backward pass in all.
class BoundaryTest {
 public:
  explicit BoundaryTest(std::string_view text)
      : bytes_(reinterpret_cast<const unsigned char*>(text.data())) {}

  bool StartsCharacter(std::size_t at) {
    std::size_t run = 0;
    while (run < at && IsLeadByte(bytes_[at - 1 - run])) {
      ++run;
      if (at - run == known_) {
        run += known_run_;
        break;
      }
    }
    known_ = at;
    known_run_ = run;
    return run % 2 == 0;
  }

 private:
  const unsigned char* bytes_;
  std::size_t known_ = 0;
  std::size_t known_run_ = 0;
};

}  // namespace

// Candidates are found by the word's last byte. Japanese text uses few lead-byte values, and one
// of them stands in front of nearly every character, so the first byte of a double-byte word
// would stop the scan over and over; trail bytes and single-byte characters vary far more.
int AnsiPos(std::string_view sub, std::string_view s) {
  if (sub.empty() || sub.size() > s.size()) return 0;
  const char* const text = s.data();
  const std::size_t last = sub.size() - 1;
  BoundaryTest boundary(s);
  for (std::size_t end = last; end < s.size(); ++end) {
    const void* found = std::memchr(text + end, sub[last], s.size() - end);
    if (found == nullptr) return 0;
    end = static_cast<std::size_t>(static_cast<const char*>(found) - text);
    const std::size_t at = end - last;
    if (last != 0 && std::memcmp(text + at, sub.data(), last) != 0) continue;
    if (boundary.StartsCharacter(at)) return static_cast<int>(at) + 1;
  }
  return 0;
}

}  // namespace vcl
