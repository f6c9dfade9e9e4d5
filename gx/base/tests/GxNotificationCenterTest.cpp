/*
 * Checks how observers are registered, found and removed, without posting a notification. All
 * tests work on the one shared center, so the fixture purges it after each test and the next one
 * counts from zero. The cases show that a registration is identified by its target and name
 * together, while the selector and object are only carried along.
 */
#include "gx/base/GxNotificationCenter.h"

#include <gtest/gtest.h>

namespace gx {
namespace {

// The handlers stay empty because nothing calls them; there are two so that a test can tell which
// selector was kept.
class Listener : public GxObject {
 public:
  void onForeground(GxObject*) {}
  void onBackground(GxObject*) {}
};

const SEL_OBJECTFUNC kForeground = gxSelector(&Listener::onForeground);
const SEL_OBJECTFUNC kBackground = gxSelector(&Listener::onBackground);

class GxNotificationCenterTest : public testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the center goes while both listeners still
  // exist.
  void TearDown() override { GxNotificationCenter::purgeNotificationCenter(); }
  GxNotificationCenter* center() { return GxNotificationCenter::sharedNotificationCenter(); }

  Listener m_listener;
  Listener m_other;
};

TEST_F(GxNotificationCenterTest, ATargetObservesANameOnceWithItsFirstSelector) {
  center()->addObserver(&m_listener, kForeground, "event_come_to_foreground", nullptr);
  // Same target and name as the line above, so this call is ignored although its selector and
  // object differ. The count of 2 comes from the two targets.
  center()->addObserver(&m_listener, kBackground, "event_come_to_foreground", &m_other);
  center()->addObserver(&m_other, kForeground, "event_come_to_foreground", nullptr);
  EXPECT_EQ(center()->getObserverCount(), 2u);
  GxNotificationObserver* observer = center()->findObserver(&m_listener, "event_come_to_foreground");
  ASSERT_NE(observer, nullptr);
  EXPECT_EQ(observer->getSelector(), kForeground);
  EXPECT_EQ(observer->getObject(), nullptr);
}

TEST_F(GxNotificationCenterTest, RemovingOneNameLeavesTheOthers) {
  center()->addObserver(&m_listener, kForeground, "event_come_to_foreground", nullptr);
  center()->addObserver(&m_listener, kBackground, "event_come_to_background", nullptr);
  center()->removeObserver(&m_listener, "event_come_to_foreground");
  EXPECT_EQ(center()->findObserver(&m_listener, "event_come_to_foreground"), nullptr);
  ASSERT_NE(center()->findObserver(&m_listener, "event_come_to_background"), nullptr);
  EXPECT_EQ(center()->getObserverCount(), 1u);
}

// Each removal matches only half of the existing registration, first the name and then the target,
// so neither may touch it.
TEST_F(GxNotificationCenterTest, RemovingWhatWasNeverAddedDoesNothing) {
  center()->addObserver(&m_listener, kForeground, "event_come_to_foreground", nullptr);
  center()->removeObserver(&m_other, "event_come_to_foreground");
  center()->removeObserver(&m_listener, "event_come_to_background");
  EXPECT_EQ(center()->getObserverCount(), 1u);
}

TEST_F(GxNotificationCenterTest, TheObserverKeepsItsOwnCopyOfTheName) {
  char name[] = "event_come_to_background";
  center()->addObserver(&m_listener, kBackground, name, nullptr);
  // Changing the caller's buffer would break the lookup below if the observer had stored only the
  // pointer.
  name[0] = 'X';
  EXPECT_NE(center()->findObserver(&m_listener, "event_come_to_background"), nullptr);
}

}  // namespace
}  // namespace gx
