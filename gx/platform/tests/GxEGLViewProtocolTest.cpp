/*
 * Checks the view's arithmetic between window pixels and design units, its name, and its
 * bookkeeping of touches, using a View whose platform functions do nothing. In the touch tests,
 * platform ids and pixel points go into the handleTouches functions; the view maps each id to a
 * small slot number and each point to design units, then hands a set of touches to the delegate.
 * The delegate is a recorder that turns each delivery into a line of text, and the tests compare
 * these lines. Frame size, design size and delegate are set before the first touch.
 */
#include "gx/platform/GxEGLViewProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/base/GxSet.h"
#include "gx/input/EGLTouchDelegate.h"
#include "gx/input/GxTouch.h"

namespace {

using gx::GxEGLViewProtocol;
using gx::GxSet;
using gx::GxTouch;

// The view without a platform: nothing to swap or end.
class View : public GxEGLViewProtocol {
 public:
  void end() override {}
  bool isOpenGLReady() override { return false; }
  void swapBuffers() override {}
  void setIMEKeyboardState(bool) override {}
};

// Logs every delivery: "began 0@12,50 1@..." (slot id and point per touch).
class TouchRecorder : public gx::EGLTouchDelegate {
 public:
  std::vector<std::string> log;
  std::vector<GxTouch*> lastTouches;
  void touchesBegan(GxSet* touches, gx::GxEvent*) override { note("began", touches); }
  void touchesMoved(GxSet* touches, gx::GxEvent*) override { note("moved", touches); }
  void touchesEnded(GxSet* touches, gx::GxEvent*) override { note("ended", touches); }
  void touchesCancelled(GxSet* touches, gx::GxEvent*) override { note("cancelled", touches); }

 private:
  // Sorts by slot id so that the line does not depend on the order in which the set yields its
  // touches. An empty set leaves just the kind, such as "ended", and %g prints 12.0 as "12".
  void note(const char* kind, GxSet* touches) {
    std::vector<GxTouch*> sorted;
    for (gx::GxObject* object : *touches) {
      sorted.push_back(static_cast<GxTouch*>(object));
    }
    std::sort(sorted.begin(), sorted.end(),
              [](GxTouch* a, GxTouch* b) { return a->getID() < b->getID(); });
    std::string line = kind;
    for (GxTouch* touch : sorted) {
      char point[64];
      std::snprintf(point, sizeof point, " %d@%g,%g", touch->getID(), touch->getLocationInView().x,
                    touch->getLocationInView().y);
      line += point;
    }
    log.push_back(line);
    // These are plain pointers without a retain. A test that reads a touch after the view has let
    // go of it must retain it beforehand.
    lastTouches = sorted;
  }
};

TEST(GxEGLViewProtocol, DesignResolutionPolicies) {
  struct Case {
    float frameW, frameH, designW, designH;
    gx::ResolutionPolicy policy;
    float scaleX, scaleY;
    gx::GxRect viewport;
    gx::GxSize visibleSize;
    gx::GxPoint visibleOrigin;
  };
  // ShowAll takes the smaller ratio: for 2048 x 1536 these are 2.133 and 2.4, so the height
  // becomes 1365.33 and (1536 - 1365.33) / 2 = 85.33 is left on both sides. NoBorder takes the
  // larger one, 1.2: the width grows to 1152, the viewport starts at (1024 - 1152) / 2 = -64, and
  // 1024 / 1.2 = 853.33 units stay visible from 64 / 1.2 = 53.33 on. ExactFit scales each axis by
  // its own ratio.
  const Case cases[] = {
      {1136, 640, 960, 640, gx::kResolutionShowAll, 1.0f, 1.0f, {88, 0, 960, 640}, {960, 640}, {0, 0}},
      {2048, 1536, 960, 640, gx::kResolutionShowAll, 2048.0f / 960, 2048.0f / 960,
       {0, 85.333333f, 2048, 1365.333333f}, {960, 640}, {0, 0}},
      {1024, 768, 960, 640, gx::kResolutionNoBorder, 1.2f, 1.2f, {-64, 0, 1152, 768},
       {853.333333f, 640}, {53.333333f, 0}},
      {1024, 768, 960, 640, gx::kResolutionExactFit, 1024.0f / 960, 1.2f, {0, 0, 1024, 768},
       {960, 640}, {0, 0}},
  };
  for (const Case& c : cases) {
    View view;
    view.setFrameSize(c.frameW, c.frameH);
    view.setDesignResolutionSize(c.designW, c.designH, c.policy);
    SCOPED_TRACE(c.policy);
    EXPECT_FLOAT_EQ(view.getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(view.getScaleY(), c.scaleY);
    EXPECT_NEAR(view.getViewPortRect().origin.x, c.viewport.origin.x, 1e-3);
    EXPECT_NEAR(view.getViewPortRect().origin.y, c.viewport.origin.y, 1e-3);
    EXPECT_NEAR(view.getViewPortRect().size.width, c.viewport.size.width, 1e-3);
    EXPECT_NEAR(view.getViewPortRect().size.height, c.viewport.size.height, 1e-3);
    EXPECT_NEAR(view.getVisibleSize().width, c.visibleSize.width, 1e-3);
    EXPECT_NEAR(view.getVisibleSize().height, c.visibleSize.height, 1e-3);
    EXPECT_NEAR(view.getVisibleOrigin().x, c.visibleOrigin.x, 1e-3);
    EXPECT_NEAR(view.getVisibleOrigin().y, c.visibleOrigin.y, 1e-3);
    EXPECT_EQ(view.getDesignResolutionSize().width, c.designW);
    EXPECT_EQ(view.getResolutionPolicy(), c.policy);
  }
}

TEST(GxEGLViewProtocol, ZeroDesignSizeIsIgnored) {
  View view;
  view.setFrameSize(1024, 768);
  // One zero side is enough for the whole call to be dropped: the design size stays at the 1024
  // that setFrameSize left, and the policy stays unset.
  view.setDesignResolutionSize(0, 640, gx::kResolutionShowAll);
  EXPECT_EQ(view.getDesignResolutionSize().width, 1024);
  EXPECT_EQ(view.getResolutionPolicy(), gx::kResolutionUnKnown);
}

TEST(GxEGLViewProtocol, ViewNameIsCutToFitAndEmptyNamesAreIgnored) {
  View view;
  view.setViewName("Orlyx");
  // An empty or null name keeps the earlier one, where a longer name is cut to its first 49
  // characters.
  view.setViewName("");
  view.setViewName(nullptr);
  EXPECT_STREQ(view.getViewName(), "Orlyx");
  view.setViewName(std::string(80, 'n').c_str());
  EXPECT_EQ(std::string(view.getViewName()), std::string(49, 'n'));
}

class TouchEntry : public testing::Test {
 protected:
  // The scale is 1 here, so a pixel becomes a design unit after the viewport origin is taken off:
  // the default point (100, 50) arrives as (100 - 88, 50) = (12, 50), the point seen in most
  // expected lines.
  TouchEntry() {
    view.setFrameSize(1136, 640);
    view.setDesignResolutionSize(960, 640, gx::kResolutionShowAll);  // viewport origin (88, 0)
    view.setTouchDelegate(&recorder);
  }
  void begin(std::vector<std::int64_t> ids, float x = 100, float y = 50) { call(&View::handleTouchesBegin, ids, x, y); }
  void move(std::vector<std::int64_t> ids, float x, float y) { call(&View::handleTouchesMove, ids, x, y); }
  void end(std::vector<std::int64_t> ids, float x = 100, float y = 50) { call(&View::handleTouchesEnd, ids, x, y); }
  void cancel(std::vector<std::int64_t> ids) { call(&View::handleTouchesCancel, ids, 100, 50); }

  View view;
  TouchRecorder recorder;

 private:
  using Entry = void (GxEGLViewProtocol::*)(int, const std::int64_t[], const float[], const float[]);
  // Gives all ids of one call the same point. The handlers take parallel arrays, so xs and ys must
  // be as long as ids.
  void call(Entry entry, const std::vector<std::int64_t>& ids, float x, float y) {
    const std::vector<float> xs(ids.size(), x);
    const std::vector<float> ys(ids.size(), y);
    (view.*entry)(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
  }
};

TEST_F(TouchEntry, PixelsBecomeDesignUnitsInFreeSlots) {
  // 7 takes slot 0 and 9 takes slot 1. After 7 ends, the lowest free slot is 0 again, so 11 is
  // reported as 0 and not as 2.
  begin({7, 9});
  end({7});
  begin({11});  // takes the freed slot 0
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"began 0@12,50 1@12,50", "ended 0@12,50",
                                                    "began 0@12,50"}));
}

TEST_F(TouchEntry, PlatformIdsAreWholeSixtyFourBitValues) {
  // Two pointers that agree in their low 32 bits are still two touches.
  const std::int64_t first = 0x00007f0000001000;
  const std::int64_t second = 0x00007f0100001000;
  begin({first});
  // If ids were cut to 32 bits, this one would count as already down and the second "began" line
  // would be missing.
  begin({second});
  end({first});
  EXPECT_EQ(recorder.log,
            (std::vector<std::string>{"began 0@12,50", "began 1@12,50", "ended 0@12,50"}));
}

TEST_F(TouchEntry, RepeatedUnknownAndSixthTouchesAreNotReported) {
  begin({1});
  begin({1});  // already down: nothing to report
  move({42}, 0, 0);  // never began: ignored, nothing to report
  begin({2, 3, 4, 5, 6});  // five slots: the sixth touch gets none
  move({6}, 0, 0);
  end({6});  // unknown: an empty set is still delivered
  // Six calls give three lines. Touch 1 holds slot 0, so 2, 3, 4 and 5 fill slots 1 to 4 and touch
  // 6 stays unknown to the later move and end.
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"began 0@12,50",
                                                    "began 1@12,50 2@12,50 3@12,50 4@12,50",
                                                    "ended"}));
}

TEST_F(TouchEntry, OneTouchObjectCarriesAllItsEventsWithThePreviousPoint) {
  begin({5});
  GxTouch* touch = recorder.lastTouches.at(0);
  // Keeps the touch alive past the cancel, after which the view no longer holds it and the checks
  // below still read it.
  touch->retain();
  // The new point is (188 - 88, 100) = (100, 100), and the 12 from the begin becomes the previous
  // x.
  move({5}, 188, 100);
  EXPECT_EQ(recorder.lastTouches.at(0), touch);
  EXPECT_EQ(touch->getPreviousLocationInView().x, 12);
  EXPECT_EQ(touch->getLocationInView().x, 100);
  cancel({5});
  EXPECT_EQ(recorder.lastTouches.at(0), touch);
  // cancel passes the point (100, 50) again, hence 12,50 and not the place of the last move.
  EXPECT_EQ(recorder.log.back(), "cancelled 0@12,50");
  EXPECT_EQ(touch->retainCount(), 1u);  // the view let go of it
  touch->release();
}

}  // namespace
