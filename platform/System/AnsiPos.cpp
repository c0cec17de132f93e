#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "System/AnsiString.h"

namespace sys {

namespace {

constexpr std::size_t BlockSize = 16;
constexpr std::size_t StretchSize = 64;

// Two facts about the 16 bytes of a block, as bit i for byte i: which equal a byte value, and
// which have lead-byte values.
#if defined(__SSE2__) || defined(_M_X64)

class BlockTest {
 public:
  explicit BlockTest(unsigned char value) : value_(_mm_set1_epi8(static_cast<char>(value))) {}

  std::uint64_t Equal(const unsigned char* block) const {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(block), value_)));
  }

  // A byte lies in [low, low + span] when, less low, it is at most span (without sign).
  static std::uint32_t LeadBytes(const unsigned char* block) {
    const __m128i bytes = Load(block);
    const __m128i a = _mm_sub_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x81)));
    const __m128i b = _mm_sub_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xE0)));
    const __m128i inA = _mm_cmpeq_epi8(_mm_min_epu8(a, _mm_set1_epi8(0x9F - 0x81)), a);
    const __m128i inB = _mm_cmpeq_epi8(_mm_min_epu8(b, _mm_set1_epi8(0xFC - 0xE0)), b);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(inA, inB)));
  }

 private:
  static __m128i Load(const unsigned char* block) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
  }

  __m128i value_;
};

#else

class BlockTest {
 public:
  explicit BlockTest(unsigned char value) : value_(value) {}

  std::uint64_t Equal(const unsigned char* block) const {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < BlockSize; ++i) bits |= std::uint64_t{block[i] == value_} << i;
    return bits;
  }

  static std::uint32_t LeadBytes(const unsigned char* block) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < BlockSize; ++i) bits |= std::uint32_t{IsLeadByte(block[i])} << i;
    return bits;
  }

 private:
  unsigned char value_;
};

#endif

// Tells whether byte positions of one text start a character: a position does when the run of
// lead-byte values directly before it has even length. A trail byte may itself carry a lead-byte
// value, which is why the whole run, not the single byte before, decides.
//
// A run of up to 15 bytes is read from one block with no branch on its bytes: where a match
// fails on the boundary, as an ASCII letter that is the trail byte of a kanji does, the run's
// length would otherwise be a branch mispredicted now and then. Longer runs are walked back
// byte by byte; the last position walked to and its run are kept, so that candidates inside one
// long run of lead-byte values (asked in increasing order) cost one backward pass in all.
class BoundaryTest {
 public:
  BoundaryTest(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  bool StartsCharacter(std::size_t at) {
    if (at == 0 || !IsLeadByte(bytes_[at - 1])) return true;
    if (size_ >= BlockSize) {
      // The block that ends at `at`, or the text's first when `at` is nearer its start; its
      // bytes from `at` on are shifted out, so the run counts from the top bit down.
      const std::size_t from = at >= BlockSize ? at - BlockSize : 0;
      const std::size_t before = at - from;
      const std::uint32_t lead = BlockTest::LeadBytes(bytes_ + from) << (BlockSize - before) << 16;
      const std::size_t run = static_cast<std::size_t>(std::countl_one(lead));
      if (run < before || from == 0) return run % 2 == 0;
    }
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
  std::size_t size_;
  std::size_t known_ = 0;
  std::size_t known_run_ = 0;
};

// Whether the word's bytes before its last stand at `at`; the word's last byte is known to match
// and `last` is at least 1. The first byte turns most candidates away, and for a double-byte word,
// the commonest, it is the only one to compare.
bool StartMatches(const unsigned char* at, const unsigned char* word, std::size_t last) {
  return at[0] == word[0] && (last == 1 || std::memcmp(at, word, last) == 0);
}

}  // namespace

// Candidates are found by the word's last byte. Japanese text uses few lead-byte values, and one
// of them stands in front of nearly every character, so the first byte of a double-byte word
// would stop the scan over and over; trail bytes and single-byte characters vary far more.
//
// The candidates of 64 bytes at a time are gathered into one mask by four comparisons of 16
// bytes, with no branch on the text's length or bytes, and then taken in order. Most texts
// searched are index lines of about 40 bytes, in which a candidate that fails the boundary test
// is common; a search that stopped at each candidate and resumed after it would pay a
// mispredicted branch or a library call for it.
int AnsiPos(std::string_view sub, std::string_view s) {
  const std::size_t size = s.size();
  if (sub.empty() || sub.size() > size) return 0;
  const auto* text = reinterpret_cast<const unsigned char*>(s.data());
  const auto* word = reinterpret_cast<const unsigned char*>(sub.data());
  const std::size_t last = sub.size() - 1;
  BoundaryTest boundary(text, size);

  // A match ends at `last` at the earliest; bit i of `candidates` marks position from + i.
  for (std::size_t from = last; from < size; from += StretchSize) {
    std::uint64_t candidates = 0;
    if (size >= BlockSize) {
      // Blocks that would run past the text end with it instead, and the first starts early
      // enough to be whole; bytes found twice change nothing.
      const BlockTest test(word[last]);
      const std::size_t lastBlock = size - BlockSize;
      const std::size_t base = std::min(from, lastBlock);
      for (std::size_t b = 0; b < StretchSize; b += BlockSize) {
        const std::size_t at = std::min(base + b, lastBlock);
        candidates |= test.Equal(text + at) << (at - base);
      }
      candidates >>= from - base;
    } else {
      for (std::size_t i = from; i < size; ++i) {
        candidates |= std::uint64_t{text[i] == word[last]} << (i - from);
      }
    }
    if (size - from < StretchSize) candidates &= (std::uint64_t{1} << (size - from)) - 1;

    for (; candidates != 0; candidates &= candidates - 1) {
      const std::size_t at = from + std::countr_zero(candidates) - last;
      if (last != 0 && !StartMatches(text + at, word, last)) continue;
      if (boundary.StartsCharacter(at)) return static_cast<int>(at) + 1;
    }
  }
  return 0;
}

}  // namespace sys
