#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureAnimation.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/GxDataReaderHelper.h"
#include "gx/base/GxAutoreleasePool.h"

namespace gx::extension::test {

// Registers exports written by the test and forgets them afterwards; objects
// autoreleased by the test are released when it ends.
class ArmatureFixture : public ::testing::Test {
 protected:
  void SetUp() override { GxArmatureDataManager::sharedArmatureDataManager()->removeAll(); }
  void TearDown() override {
    GxPoolManager::sharedPoolManager()->pop();
    GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
  }

  static void loadJson(const std::string& json) {
    GxDataReaderHelper::addDataFromJsonCache(json.data(), json.size());
  }
  static void loadXml(const std::string& xml) {
    GxDataReaderHelper::addDataFromCache(xml.data(), xml.size());
  }
  // Advances the armature by `frames` animation frames, one at a time.
  static void step(GxArmature* armature, int frames = 1) {
    for (int i = 0; i < frames; ++i) armature->update(armature->getAnimation()->getAnimationInternal());
  }
};

// Notes the animation's events as text, with the number of the update in
// which each came.
class EventLog : public GxObject {
 public:
  void listen(GxArmatureAnimation* animation) {
    animation->setMovementEventReceiver(this, static_cast<SEL_MovementEvent>(&EventLog::movement));
    animation->setFrameEventReceiver(this, static_cast<SEL_FrameEvent>(&EventLog::frame));
  }
  void movement(GxArmature*, GxMovementEventType type, const char* name) {
    static const char* const kTypes[] = {"start", "complete", "loop"};
    entries.push_back(std::to_string(tick) + " " + kTypes[type] + " " + name);
  }
  void frame(GxBone* bone, const char* event, int keyFrame, int current) {
    entries.push_back(std::to_string(tick) + " " + bone->getName() + " " + event + " " +
                      std::to_string(keyFrame) + "/" + std::to_string(current));
  }

  int tick = 0;
  std::vector<std::string> entries;
};

}  // namespace gx::extension::test
