// Linked into every test program: the environment the tests expect, set
// before main unless the caller already chose otherwise. No sound device;
// llvmpipe draws on the calling thread (no rasteriser threads left at exit);
// no shader disk cache (its writer thread, and one folder shared by tests
// running side by side).
#include <cstdlib>

// The address sanitizer's tracking of dynamic TLS blocks (libraries loaded at
// run time, as the GL driver's are) can record a garbage range, and the leak
// check at exit then crashes reading it, depending only on the stack layout
// (the length of the program's path). Heap, stack and static TLS are still
// scanned for leaks.
// A quarantine of 64 MB instead of 256 keeps freed memory poisoned for the
// last 64 MB of frees: the tests, which allocate whole frames and textures,
// then reuse memory sooner instead of faulting in fresh pages (a third fewer
// page faults, a seventh less CPU time).
// Freed memory stays with the allocator instead of going back to the system
// every few seconds: a test process is short, and each return cost a system
// call and the page faults of taking the memory again (a fifteenth of a road
// client's CPU time). What the sanitizer checks is the same.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0:quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1";
}

// OpenAL Soft is not built with ThreadSanitizer: its mixer thread and the
// context's teardown hand over through atomics that ThreadSanitizer cannot see,
// so it reports their copies of the mixing buffers as races.
extern "C" const char* __tsan_default_suppressions() { return "race:libopenal.so.1\n"; }

namespace {

const bool g_TestEnvironmentSet = [] {
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

}  // namespace
