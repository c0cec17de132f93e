// The lines of the occupation index as the program image holds them: end to end in one block of
// bytes, each found by the offset where it starts. Offsets rather than a view of each line keep
// the table free of addresses, which the loader would otherwise fix up, line by line, every time
// the program starts.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

// One occupation: code, one blank, name, "/", reading.
using IndexLine = std::string_view;

class IndexLines {
 public:
  // `starts` holds one offset more than there are lines: line i takes the bytes from starts[i]
  // up to starts[i + 1].
  constexpr IndexLines(const char* bytes, std::span<const std::uint32_t> starts)
      : bytes_(bytes), starts_(starts) {}

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = IndexLine;
    using difference_type = std::ptrdiff_t;
    using reference = IndexLine;

    Iterator() = default;
    Iterator(const IndexLines* lines, std::size_t at) : lines_(lines), at_(at) {}

    IndexLine operator*() const { return (*lines_)[at_]; }
    IndexLine operator[](difference_type n) const { return (*lines_)[at_ + n]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    Iterator& operator--() {
      --at_;
      return *this;
    }
    Iterator operator--(int) {
      Iterator before = *this;
      --at_;
      return before;
    }
    Iterator& operator+=(difference_type n) {
      at_ += n;
      return *this;
    }
    Iterator& operator-=(difference_type n) {
      at_ -= n;
      return *this;
    }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(Iterator a, Iterator b) {
      return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
    }
    friend bool operator==(Iterator a, Iterator b) { return a.at_ == b.at_; }
    friend auto operator<=>(Iterator a, Iterator b) { return a.at_ <=> b.at_; }

   private:
    const IndexLines* lines_ = nullptr;
    std::size_t at_ = 0;
  };

  std::size_t size() const { return starts_.size() - 1; }
  bool empty() const { return size() == 0; }
  IndexLine operator[](std::size_t i) const {
    return {bytes_ + starts_[i], starts_[i + 1] - starts_[i]};
  }
  IndexLine front() const { return (*this)[0]; }
  IndexLine back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  const char* bytes_;
  std::span<const std::uint32_t> starts_;
};
