/*
 * Replaces the program's allocation functions with ones that add to a counter and then pass the
 * request on. There are two counters, one for operator new and one for the malloc family, and the
 * two readers at the end of each branch return them so that no allocation shows up in both. Both
 * builds share the operators at the bottom, which get their memory through the RawAllocate of the
 * chosen branch.
 */
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

// Under AddressSanitizer, whose allocator serves malloc, the C library's
// calls are counted through its hook (every allocation it serves, operator
// new's too, which are taken off); elsewhere the program's own malloc family
// counts them and hands them to the C library's allocator, and operator new
// goes to that allocator straight, so that it is not counted twice.
#if defined(__SANITIZE_ADDRESS__)
#define ORLYX_COUNT_THROUGH_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORLYX_COUNT_THROUGH_SANITIZER 1
#endif
#endif

#ifdef ORLYX_COUNT_THROUGH_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// Constant-initialized, so allocations made by other static initializers already find working
// counters. Relaxed order is enough, as no other data is published through them.
std::atomic<long> g_AllocationCount{0};
std::atomic<long> g_MallocCount{0};

void CountMalloc() { g_MallocCount.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

#ifdef ORLYX_COUNT_THROUGH_SANITIZER

namespace {

void* RawAllocate(std::size_t size) { return std::malloc(size); }

// Called from inside the allocator, so it must not allocate itself.
void OnSanitizerMalloc(const volatile void*, std::size_t) { CountMalloc(); }
void OnSanitizerFree(const volatile void*) {}

// Exists for its initializer, which installs the hooks before main.
const int g_HooksInstalled = __sanitizer_install_malloc_and_free_hooks(&OnSanitizerMalloc, &OnSanitizerFree);

}  // namespace

long AllocationCount() { return g_AllocationCount.load(std::memory_order_relaxed); }
long MallocCount() {
  // The hook sees operator new's requests too: 10 hook calls with 4 from operator new leave 6.
  return g_MallocCount.load(std::memory_order_relaxed) - g_AllocationCount.load(std::memory_order_relaxed);
}

#else

extern "C" {
// glibc's own entry points. Calling malloc from the replacements below would recurse without end.
// free is not replaced, since this memory comes from glibc's heap anyway.
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* p, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;

void* malloc(std::size_t size) noexcept {
  CountMalloc();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  CountMalloc();
  return __libc_calloc(count, size);
}
// Counts each call, even one that shrinks the block or leaves it in place.
void* realloc(void* p, std::size_t size) noexcept {
  CountMalloc();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  CountMalloc();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  CountMalloc();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  // The alignment must be a multiple of the pointer size and a power of two: 24 passes the first
  // test but not the second, as 24 & 23 is 16. A refused request is not counted, and on either
  // error *out stays untouched.
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  CountMalloc();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}

namespace {

void* RawAllocate(std::size_t size) { return __libc_malloc(size); }

}  // namespace

long AllocationCount() { return g_AllocationCount.load(std::memory_order_relaxed); }
long MallocCount() { return g_MallocCount.load(std::memory_order_relaxed); }

#endif

void* operator new(std::size_t size) {
  g_AllocationCount.fetch_add(1, std::memory_order_relaxed);
  // A request for 0 bytes asks for 1, because malloc(0) may return null, which would be taken for
  // a failure here.
  if (void* p = RawAllocate(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_AllocationCount.fetch_add(1, std::memory_order_relaxed);
  return RawAllocate(size ? size : 1);
}
// The array forms forward to the single ones, so an array is counted once, there.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
