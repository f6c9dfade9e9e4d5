// One off-screen GL surface for the whole test program, opened before the
// first test and closed after the last.
#include <gtest/gtest.h>

#include <memory>

#include "extensions/tests/SkinStage.h"

namespace gx::extension::test {
namespace {

class StageEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { SkinStage::stage() = std::make_unique<GxTestStage>(SkinStage::kSize, SkinStage::kSize); }
  void TearDown() override { SkinStage::stage().reset(); }
};

[[maybe_unused]] ::testing::Environment* const g_stage =
    ::testing::AddGlobalTestEnvironment(new StageEnvironment);

}  // namespace
}  // namespace gx::extension::test
