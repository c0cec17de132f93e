// The heap use of a stretch of the program: the heap allocations made in it (malloc, calloc,
// realloc, the aligned ones and so operator new), the bytes they asked for, and how much more of
// the heap is in use at its end than at its start.
#pragma once

#include <cstddef>

struct HeapUse {
  std::size_t allocations = 0;
  std::size_t bytes = 0;
  long long bytesKept = 0;  // growth of the heap in use (glibc's count; 0 elsewhere)
};

// Counts from construction until Stop().
class HeapCount {
 public:
  HeapCount();
  HeapCount(const HeapCount&) = delete;
  HeapCount& operator=(const HeapCount&) = delete;
  ~HeapCount();

  HeapUse Stop();

 private:
  long long inUseAtStart_;
  bool counting_ = true;
};
