/*
 * Checks two registries of delegates: who holds text input and hears keyboard news, and how often
 * a keypad delegate is registered. The text-input tests compare a log in which each field writes
 * its name and the callback it got, so order counts as well as content. They use one shared
 * dispatcher, so each test has to end without a holder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/input/GxIMEDelegate.h"
#include "gx/input/GxIMEDispatcher.h"
#include "gx/input/GxKeypadDelegate.h"
#include "gx/input/GxKeypadDispatcher.h"

namespace {

using gx::GxIMEDispatcher;

// A text-input delegate that can be told whether it may attach and detach.
class TextField : public gx::GxIMEDelegate {
 public:
  TextField(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  bool canAttach = true;
  bool canDetach = true;

 protected:
  bool canAttachWithIME() override { return canAttach; }
  bool canDetachWithIME() override { return canDetach; }
  void didAttachWithIME() override { m_log->push_back(m_name + " attached"); }
  void didDetachWithIME() override { m_log->push_back(m_name + " detached"); }
  void insertText(const char* text, int length) override {
    // Takes exactly length characters, so text needs no terminating zero but must not be null when
    // length is above 0.
    m_log->push_back(m_name + " text " + std::string(text, length));
  }
  void deleteBackward() override { m_log->push_back(m_name + " backspace"); }
  void keyboardWillShow(gx::GxIMEKeyboardNotificationInfo&) override {
    m_log->push_back(m_name + " will show");
  }

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
};

TEST(GxIMEDispatcher, OnlyTheHolderGetsTextAndItKeepsTheKeyboardUnlessItCanDetach) {
  std::vector<std::string> log;
  GxIMEDispatcher* ime = GxIMEDispatcher::sharedDispatcher();
  TextField first(&log, "a");
  TextField second(&log, "b");
  EXPECT_TRUE(first.attachWithIME());
  first.canDetach = false;
  EXPECT_FALSE(second.attachWithIME());
  EXPECT_EQ(ime->getHolder(), &first);
  ime->dispatchInsertText("hi", 2);
  // Neither a zero length nor a null text reaches the holder: the log below has a single text
  // entry.
  ime->dispatchInsertText("", 0);
  ime->dispatchInsertText(nullptr, 3);
  ime->dispatchDeleteBackward();
  first.canDetach = true;
  EXPECT_TRUE(second.attachWithIME());
  EXPECT_FALSE(first.detachWithIME());  // no longer the holder
  EXPECT_EQ(log, (std::vector<std::string>{"a attached", "a text hi", "a backspace", "a detached",
                                           "b attached"}));
  EXPECT_TRUE(second.detachWithIME());
  EXPECT_EQ(ime->getHolder(), nullptr);
}

TEST(GxIMEDispatcher, DestroyedHolderLeavesNoHolderAndKeyboardNewsReachesEveryone) {
  std::vector<std::string> log;
  GxIMEDispatcher* ime = GxIMEDispatcher::sharedDispatcher();
  TextField stays(&log, "stays");
  {
    TextField gone(&log, "gone");
    ASSERT_TRUE(gone.attachWithIME());
    gx::GxIMEKeyboardNotificationInfo info;
    ime->dispatchKeyboardWillShow(info);
  }
  // The holder was destroyed with the block above. The expected log has no "gone detached", so the
  // holder is cleared without that callback being logged.
  EXPECT_EQ(ime->getHolder(), nullptr);
  ime->dispatchInsertText("lost", 4);
  EXPECT_EQ(log, (std::vector<std::string>{"gone attached", "stays will show", "gone will show"}));
}

struct Keys : gx::GxObject, gx::GxKeypadDelegate {};

// Two adds and one remove leave a count of 1, which goes when the dispatcher is released. Popping
// the pool lets autoreleased objects go before the check, so the final 1 is the reference from
// new.
TEST(GxKeypadDispatcher, EachAddRegistersOnceMoreAndEachRemoveTakesOneAway) {
  gx::GxKeypadDispatcher* keypad = new gx::GxKeypadDispatcher();
  Keys* keys = new Keys();
  keypad->addDelegate(keys);
  keypad->addDelegate(keys);
  keypad->addDelegate(nullptr);
  EXPECT_EQ(keypad->countOf(keys), 2u);
  keypad->removeDelegate(keys);
  EXPECT_EQ(keypad->countOf(keys), 1u);
  keypad->release();
  gx::GxPoolManager::sharedPoolManager()->pop();
  EXPECT_EQ(keys->retainCount(), 1u);
  keys->release();
}

}  // namespace
