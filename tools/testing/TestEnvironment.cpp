// Linked into every test program: the environment the tests expect, set
// before main unless the caller already chose otherwise. No sound device;
// llvmpipe draws on the calling thread (no rasteriser threads left at exit);
// no shader disk cache (its writer thread, and one folder shared by tests
// running side by side).
#include <cstdlib>

namespace {

const bool g_TestEnvironmentSet = [] {
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

}  // namespace
