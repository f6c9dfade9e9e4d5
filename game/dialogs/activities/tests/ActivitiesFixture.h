#pragma once

// The dynamic activity dialogs' tests: the shops' dialog world with the
// activity layouts and an item store. The game state's activities are
// emptied before and after.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/activities/tests/ActivityLayouts.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "gx/scene/GxScene.h"

namespace activitiestest {

using shopstest::Log;

// The shops' dialog world (stage, own player, send recorder, message box
// and top bar log) with the activity layouts and an item store.
class ActivitiesTest : public shopstest::ShopsTest {
 protected:
  void SetUp() override {
    shopstest::ShopsTest::SetUp();
    WriteActivityLayouts(m_Stage.Resources());
    ClearActivities();
  }
  void TearDown() override {
    ClearActivities();
    shopstest::ShopsTest::TearDown();
  }
  static void ClearActivities() {
    g_GameData.m_sDynamicActivityGroup.clear();
    g_GameData.m_sDynamicActivityPlayerDataMng.Clear();
  }

  CCItemCenter m_Items;
};

}  // namespace activitiestest
