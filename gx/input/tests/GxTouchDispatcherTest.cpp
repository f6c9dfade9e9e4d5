/*
 * Drives the dispatcher with hand-made touch sets and compares a log of callbacks with the
 * expected order. Test delegates write their name, the phase and a touch id or set size, so one
 * log shows who was served, when and with what. The fixture owns the dispatcher, two touches and
 * the delegates from make(), and send() delivers one phase through touches(). A delegate's during
 * action runs inside a callback, which lets tests change registrations while the dispatcher is
 * locked.
 */
#include "gx/input/GxTouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxSet.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDelegate.h"
#include "gx/input/GxTouchHandler.h"

namespace {

using gx::GxEvent;
using gx::GxSet;
using gx::GxTouch;
using gx::GxTouchDelegate;
using gx::GxTouchDispatcher;

using Log = std::vector<std::string>;

// A touch delegate that logs what it receives ("name began 0", "name moves 2"
// for a set of two) and claims began touches when told to.
class Delegate : public gx::GxObject, public GxTouchDelegate {
 public:
  Delegate(Log* log, std::string name, bool claims = true)
      : m_log(log), m_name(std::move(name)), m_claims(claims) {}

  bool gxTouchBegan(GxTouch* touch, GxEvent*) override {
    // Logging also runs the during action, so whatever it changes is in place before the
    // dispatcher sees the answer.
    note("began", touch);
    return m_claims;
  }
  void gxTouchMoved(GxTouch* touch, GxEvent*) override { note("moved", touch); }
  void gxTouchEnded(GxTouch* touch, GxEvent*) override { note("ended", touch); }
  void gxTouchCancelled(GxTouch* touch, GxEvent*) override { note("cancelled", touch); }
  void gxTouchesBegan(GxSet* touches, GxEvent*) override { noteSet("began", touches); }
  void gxTouchesMoved(GxSet* touches, GxEvent*) override { noteSet("moved", touches); }
  void gxTouchesEnded(GxSet* touches, GxEvent*) override { noteSet("ended", touches); }
  void gxTouchesCancelled(GxSet* touches, GxEvent*) override { noteSet("cancelled", touches); }

  // Runs once, inside the next call this delegate receives.
  std::function<void()> during;

 private:
  void note(const char* what, GxTouch* touch) {
    m_log->push_back(m_name + " " + what + " " + std::to_string(touch->getID()));
    runDuring();
  }
  void noteSet(const char* what, GxSet* touches) {
    // The plural is a bare "s", so a began set of two reads "begans 2".
    m_log->push_back(m_name + " " + what + "s " + std::to_string(touches->count()));
    runDuring();
  }
  void runDuring() {
    if (during) {
      // The action is moved out and the member cleared before the call, so a nested callback
      // cannot run it again. Clearing by hand is needed because a moved-from std::function is left
      // in an unspecified state.
      auto once = std::move(during);
      during = nullptr;
      once();
    }
  }
  Log* m_log;
  std::string m_name;
  bool m_claims;
};

class GxTouchDispatcherTest : public testing::Test {
 protected:
  GxTouchDispatcherTest() {
    dispatcher->init();
    touches[0] = new GxTouch();
    touches[1] = new GxTouch();
    // A touch set iterates in address order: give the lower address id 0 so the
    // expected logs below list touches by id.
    if (std::less<GxTouch*>()(touches[1], touches[0])) {
      std::swap(touches[0], touches[1]);
    }
    // Ids are given after the swap, so touches[i] has id i.
    for (int i = 0; i < 2; ++i) {
      touches[i]->setTouchInfo(i, 10.0f * i, 5.0f);
    }
  }
  // Gives back the references the fixture got from new. The log is a member and outlives this
  // body, so delegates can still hold their pointer to it here.
  ~GxTouchDispatcherTest() override {
    dispatcher->release();
    for (GxTouch* touch : touches) {
      touch->release();
    }
    for (Delegate* delegate : delegates) {
      delegate->release();
    }
  }

  // The reference from new belongs to the delegates list and is released by the fixture's
  // destructor; tests must not release it themselves.
  Delegate* make(const std::string& name, bool claims = true) {
    delegates.push_back(new Delegate(&log, name, claims));
    return delegates.back();
  }
  // Sends one event with the given touches (0, 1 or both).
  void send(unsigned kind, std::initializer_list<int> which) {
    GxSet* set = new GxSet();
    for (int i : which) {
      set->addObject(touches[i]);
    }
    // Calls touches() directly, so the on/off switch is not consulted. The event is null, which
    // the test delegates never look at.
    dispatcher->touches(set, nullptr, kind);
    set->release();
  }

  Log log;
  GxTouchDispatcher* dispatcher = new GxTouchDispatcher();
  GxTouch* touches[2] = {};
  std::vector<Delegate*> delegates;
};

// No priority is below -128 when b is added, so b goes in at index 0, before a. It claims and
// swallows touch 0, and a hears nothing of any phase.
TEST_F(GxTouchDispatcherTest, LaterDelegateOfEqualPriorityIsServedFirstAndSwallows) {
  Delegate* first = make("a");
  Delegate* second = make("b");
  dispatcher->addTargetedDelegate(first, -128, true);
  dispatcher->addTargetedDelegate(second, -128, true);
  send(gx::kGxTouchBegan, {0});
  send(gx::kGxTouchMoved, {0});
  send(gx::kGxTouchEnded, {0});
  EXPECT_EQ(log, (Log{"b began 0", "b moved 0", "b ended 0"}));
}

// The list becomes [early -5, late 5]. early is registered as swallowing, but swallowing needs a
// claim; it answers false, so the touch goes on to late, which alone hears the end.
TEST_F(GxTouchDispatcherTest, LowerPriorityIsServedFirstAndAnUnclaimedTouchGoesOn) {
  Delegate* late = make("late");
  Delegate* early = make("early", false);
  dispatcher->addTargetedDelegate(late, 5, true);
  dispatcher->addTargetedDelegate(early, -5, true);
  send(gx::kGxTouchBegan, {0});
  send(gx::kGxTouchEnded, {0});
  EXPECT_EQ(log, (Log{"early began 0", "late began 0", "late ended 0"}));
}

// The child's false answer leaves its claimed set empty. The father still hears began, because
// that call does not depend on the answer, but the move and the end find no claim and reach
// neither of them.
TEST_F(GxTouchDispatcherTest, FatherHearsBeganAlwaysButMovesAndEndsOnlyOfClaimedTouches) {
  Delegate* father = make("father", false);
  Delegate* child = make("child", false);
  child->SetFather(father);
  dispatcher->addTargetedDelegate(child, 0, true);
  send(gx::kGxTouchBegan, {0});
  send(gx::kGxTouchMoved, {0});
  send(gx::kGxTouchEnded, {0});
  EXPECT_EQ(log, (Log{"child began 0", "father began 0"}));
}

// The father is not registered and is reached only through the child. Touch 0 goes through began
// for both before touch 1 starts, which gives the alternating log.
TEST_F(GxTouchDispatcherTest, FatherMovesAndEndsBeforeTheChildAndIsNotToldOfCancels) {
  Delegate* father = make("father", false);
  Delegate* child = make("child");
  child->SetFather(father);
  EXPECT_TRUE(child->IsHaveFather());
  dispatcher->addTargetedDelegate(child, 0, true);
  send(gx::kGxTouchBegan, {0, 1});
  send(gx::kGxTouchMoved, {0});
  send(gx::kGxTouchEnded, {0});
  // Touch 1 is still claimed from began, so the child hears the cancel.
  send(gx::kGxTouchCancelled, {1});
  EXPECT_EQ(log, (Log{"child began 0", "father began 0", "child began 1", "father began 1",
                      "father moved 0", "child moved 0", "father ended 0", "child ended 0",
                      "child cancelled 1"}));
}

// The child has no father when the dispatch starts. Its during action names one inside
// gxTouchBegan, and the dispatcher asks only after that call returns, so the father hears the same
// began.
TEST_F(GxTouchDispatcherTest, AFatherNamedWhileTheDelegateTakesTheTouchHearsItsBegin) {
  Delegate* father = make("father", false);
  Delegate* child = make("child");
  child->during = [child, father] { child->SetFather(father); };
  dispatcher->addTargetedDelegate(child, 0, true);
  send(gx::kGxTouchBegan, {0});
  send(gx::kGxTouchEnded, {0});
  EXPECT_EQ(log, (Log{"child began 0", "father began 0", "father ended 0", "child ended 0"}));
}

// Logs each time it is asked for its father.
class AskedDelegate : public Delegate {
 public:
  using Delegate::Delegate;
  // Must be set before the first dispatch, since IsHaveFather() uses it unchecked.
  Log* asked = nullptr;
  bool IsHaveFather() override {
    asked->push_back("asked");
    return Delegate::IsHaveFather();
  }
};

// The began asks once, the unclaimed touch 1 not at all, the move of touch 0 once before the child
// is told, and the cancel not at all: two "asked" entries in total.
TEST_F(GxTouchDispatcherTest, TheFatherIsAskedForOnlyWhereItIsTold) {
  auto* child = new AskedDelegate(&log, "child");
  child->asked = &log;
  dispatcher->addTargetedDelegate(child, 0, true);
  send(gx::kGxTouchBegan, {0});
  send(gx::kGxTouchMoved, {1});  // never began: nobody claimed it
  send(gx::kGxTouchMoved, {0});
  send(gx::kGxTouchCancelled, {0});
  EXPECT_EQ(log, (Log{"child began 0", "asked", "asked", "child moved 0", "child cancelled 0"}));
  // This delegate was not made by make(), so the test gives back its own reference after taking it
  // out of the dispatcher.
  dispatcher->removeDelegate(child);
  child->release();
}

TEST_F(GxTouchDispatcherTest, SwallowedTouchesNeverReachStandardDelegates) {
  Delegate* swallower = make("swallower");
  Delegate* sharer = make("sharer");
  Delegate* later = make("later");
  Delegate* standard = make("standard");
  dispatcher->addStandardDelegate(standard, 0);
  dispatcher->addTargetedDelegate(later, 10, false);
  dispatcher->addTargetedDelegate(sharer, 0, false);
  send(gx::kGxTouchBegan, {0});
  // Claimed without swallowing: later targeted and standard delegates get it.
  EXPECT_EQ(log, (Log{"sharer began 0", "later began 0", "standard begans 1"}));

  // Priority -1 puts it in front of sharer at 0. It takes touch 1 out of the copied set, which is
  // then empty, so the standard delegate is not called for began or ended.
  dispatcher->addTargetedDelegate(swallower, -1, true);
  log.clear();
  send(gx::kGxTouchBegan, {1});
  send(gx::kGxTouchEnded, {1});
  EXPECT_EQ(log, (Log{"swallower began 1", "swallower ended 1"}));
}

TEST_F(GxTouchDispatcherTest, StandardDelegatesGetTheTouchesLeftAsASet) {
  Delegate* swallower = make("swallower");
  Delegate* standard = make("standard");
  dispatcher->addStandardDelegate(standard, 0);
  // With no targeted handler registered yet, the standard delegate gets the original set of two.
  send(gx::kGxTouchBegan, {0, 1});
  dispatcher->addTargetedDelegate(swallower, 0, true);
  send(gx::kGxTouchMoved, {0, 1});  // nobody claimed these: all are left
  EXPECT_EQ(log, (Log{"standard begans 2", "standard moveds 2"}));
}

TEST_F(GxTouchDispatcherTest, TellsWhetherATouchIsBeingHandedOut) {
  Delegate* first = make("a");
  dispatcher->addTargetedDelegate(first, 0, false);
  bool during = false;
  // The callback reads the flag while touches() holds the lock; the checks before and after show
  // that it is set only for the dispatch.
  first->during = [this, &during] { during = dispatcher->isDispatching(); };
  EXPECT_FALSE(dispatcher->isDispatching());
  send(gx::kGxTouchBegan, {0});
  EXPECT_TRUE(during);
  EXPECT_FALSE(dispatcher->isDispatching());
}

TEST_F(GxTouchDispatcherTest, RemovalInsideAHandlerTakesEffectAfterTheDispatch) {
  Delegate* first = make("a");
  Delegate* second = make("b");
  dispatcher->addTargetedDelegate(first, 0, false);
  dispatcher->addTargetedDelegate(second, 1, false);
  send(gx::kGxTouchBegan, {0});
  // Set after the began, so it runs inside a's ended callback. a stays in the list until that
  // dispatch is over, and b still gets its end.
  first->during = [this, first] { dispatcher->removeDelegate(first); };
  send(gx::kGxTouchEnded, {0});
  EXPECT_NE(dispatcher->findHandler(second), nullptr);
  EXPECT_EQ(dispatcher->findHandler(first), nullptr);
  send(gx::kGxTouchBegan, {1});
  EXPECT_EQ(log, (Log{"a began 0", "b began 0", "a ended 0", "b ended 0", "b began 1"}));
}

// At priority -1 the new delegate would come before a, but it waits in the queue, so touch 1 of
// the same event goes to a alone. In the second event it is first and swallows touch 0, so a logs
// nothing more.
TEST_F(GxTouchDispatcherTest, DelegateAddedDuringADispatchGetsOnlyLaterTouches) {
  Delegate* first = make("a", false);
  Delegate* added = make("new");
  dispatcher->addTargetedDelegate(first, 0, false);
  first->during = [this, added] { dispatcher->addTargetedDelegate(added, -1, true); };
  send(gx::kGxTouchBegan, {0, 1});
  send(gx::kGxTouchBegan, {0});
  EXPECT_EQ(log, (Log{"a began 0", "a began 1", "new began 0"}));
}

TEST_F(GxTouchDispatcherTest, AddingAndRemovingInsideOneDispatchCancelOut) {
  Delegate* first = make("a");
  Delegate* other = make("b");
  dispatcher->addTargetedDelegate(first, 0, false);
  first->during = [this, first, other] {
    dispatcher->removeDelegate(first);  // queued removal, cancelled by the add
    dispatcher->addTargetedDelegate(first, 9, false);
    dispatcher->addTargetedDelegate(other, 0, false);  // queued addition, dropped by the removal
    dispatcher->removeDelegate(other);
  };
  send(gx::kGxTouchBegan, {0});
  // An assertion that stops the test, because the next line uses the handler.
  ASSERT_NE(dispatcher->findHandler(first), nullptr);
  // Still 0, not 9: the add only cancelled the queued removal, and the handler it came with was
  // dropped.
  EXPECT_EQ(dispatcher->findHandler(first)->getPriority(), 0);
  EXPECT_EQ(dispatcher->findHandler(other), nullptr);
}

// Only a flag is set while the lists are in use. The targeted delegate does not swallow, so the
// standard one still gets its set of one from the same event before both lists are emptied.
TEST_F(GxTouchDispatcherTest, RemoveAllDuringADispatchEmptiesBothListsAfterIt) {
  Delegate* first = make("a");
  Delegate* standard = make("s");
  dispatcher->addTargetedDelegate(first, 0, false);
  dispatcher->addStandardDelegate(standard, 0);
  first->during = [this] { dispatcher->removeAllDelegates(); };
  send(gx::kGxTouchBegan, {0});
  EXPECT_EQ(log, (Log{"a began 0", "s begans 1"}));
  EXPECT_EQ(dispatcher->findHandler(first), nullptr);
  EXPECT_EQ(dispatcher->findHandler(standard), nullptr);
}

TEST_F(GxTouchDispatcherTest, SecondRegistrationOfADelegateIsIgnored) {
  Delegate* first = make("a");
  dispatcher->addTargetedDelegate(first, 3, true);
  dispatcher->addTargetedDelegate(first, -3, false);
  // The cast holds because the delegate was only ever registered as targeted.
  auto* handler = static_cast<gx::GxTargetedTouchHandler*>(dispatcher->findHandler(first));
  EXPECT_EQ(handler->getPriority(), 3);
  EXPECT_TRUE(handler->isSwallowsTouches());
}

TEST_F(GxTouchDispatcherTest, SetPriorityReordersTheDelegates) {
  Delegate* first = make("a", false);
  Delegate* second = make("b", false);
  dispatcher->addTargetedDelegate(first, 0, false);
  dispatcher->addTargetedDelegate(second, 1, false);
  // Priorities 0 and 1 become 2 and 1, so the sort puts b before a. Neither claims the touch, so
  // both are served and the log shows the new order.
  dispatcher->setPriority(2, first);
  send(gx::kGxTouchBegan, {0});
  EXPECT_EQ(log, (Log{"b began 0", "a began 0"}));
}

// Uses the touchesBegan and touchesEnded callbacks instead of send(), because the switch is tested
// there. The events sent while it is off are not delivered later: the final log holds only the
// began sent after switching on.
TEST_F(GxTouchDispatcherTest, NothingIsDispatchedWhileEventsAreOff) {
  Delegate* first = make("a");
  Delegate* standard = make("s");
  dispatcher->addTargetedDelegate(first, 0, false);
  dispatcher->addStandardDelegate(standard, 0);
  dispatcher->setDispatchEvents(false);
  GxSet* set = new GxSet();
  set->addObject(touches[0]);
  dispatcher->touchesBegan(set, nullptr);
  dispatcher->touchesEnded(set, nullptr);
  EXPECT_TRUE(log.empty());
  dispatcher->setDispatchEvents(true);
  dispatcher->touchesBegan(set, nullptr);
  set->release();
  EXPECT_EQ(log, (Log{"a began 0", "s begans 1"}));
}

TEST_F(GxTouchDispatcherTest, HandlersKeepTheirDelegatesAlive) {
  Delegate* first = make("a");
  const unsigned before = first->retainCount();
  dispatcher->addTargetedDelegate(first, 0, false);
  EXPECT_EQ(first->retainCount(), before + 1);
  // Takes the handler out of the list, but its autoreleased reference is still pending, so the
  // delegate's count is compared only after the pool has been popped.
  dispatcher->removeDelegate(first);
  gx::GxPoolManager::sharedPoolManager()->pop();  // the handler was autoreleased
  EXPECT_EQ(first->retainCount(), before);
}

}  // namespace
