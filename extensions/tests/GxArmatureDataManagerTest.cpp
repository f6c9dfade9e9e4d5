/*
 * Checks that the shared store of armature records gives null for unknown names and balances its
 * references when a record is replaced or removed. The store outlives each test, so the fixture
 * empties it before and after.
 */
#include "extensions/armature/GxArmatureDataManager.h"

#include <gtest/gtest.h>

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxMovementData.h"

namespace gx::extension {
namespace {

class GxArmatureDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { manager->removeAll(); }
  void TearDown() override { manager->removeAll(); }
  GxArmatureDataManager* manager = GxArmatureDataManager::sharedArmatureDataManager();
};

TEST_F(GxArmatureDataManagerTest, UnknownNamesGiveNull) {
  EXPECT_EQ(manager->getArmatureData("nobody"), nullptr);
  EXPECT_EQ(manager->getAnimationData("nobody"), nullptr);
  EXPECT_EQ(manager->getTextureData("nobody"), nullptr);
}

TEST_F(GxArmatureDataManagerTest, ANewRecordReplacesAndReleasesTheOld) {
  auto* first = new GxAnimationData();
  auto* second = new GxAnimationData();
  // Creation leaves a count of 1 and the manager's own reference makes it 2. Replacing or removing
  // the record takes that one away, so the test still owns both objects and releases them itself.
  manager->addAnimationData("hero", first);
  EXPECT_EQ(first->retainCount(), 2u);
  manager->addAnimationData("hero", second);
  EXPECT_EQ(first->retainCount(), 1u);
  EXPECT_EQ(manager->getAnimationData("hero"), second);
  manager->removeAll();
  EXPECT_EQ(second->retainCount(), 1u);
  EXPECT_EQ(manager->getAnimationData("hero"), nullptr);
  first->release();
  second->release();
}

}  // namespace
}  // namespace gx::extension
