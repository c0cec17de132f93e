// Counts every heap allocation made while a HeapCount runs: the C library's allocation functions
// are replaced by ones that count and then call glibc's own, so operator new (which calls malloc)
// and Qt's containers and strings (malloc and realloc) are all counted.
#include "HeapCount.h"

#include <atomic>
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytes{0};

long long HeapInUse() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
#else
  return 0;
#endif
}

[[maybe_unused]] void Count(std::size_t size) noexcept {
  if (counting.load(std::memory_order_relaxed)) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
  }
}

}  // namespace

// The sanitizers replace the same functions; under them nothing is counted.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
  Count(size);
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  Count(count * size);
  return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) {
  Count(size);
  return __libc_realloc(p, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** p, std::size_t alignment, std::size_t size) {
  Count(size);
  *p = __libc_memalign(alignment, size);
  return *p ? 0 : 12;  // ENOMEM
}

}  // extern "C"

#endif

HeapCount::HeapCount() : inUseAtStart_(HeapInUse()) {
  allocations = 0;
  bytes = 0;
  counting = true;
}

HeapCount::~HeapCount() {
  if (counting_) Stop();
}

HeapUse HeapCount::Stop() {
  counting = false;
  counting_ = false;
  return {allocations.load(), bytes.load(), HeapInUse() - inUseAtStart_};
}
