#pragma once

// Message-box tests: the box layouts in the dialog tests' resource folder, a
// callback target that logs its answers and its end, and taps through the
// stage's touch entry.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/dialogs/root/CSmUIMessageBox.h"
#include "game/ui/tests/DialogFixture.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/testing/GxTouchDriver.h"
#include "gx/testing/ImageFixtures.h"

namespace root_test {

using namespace dialog_test;
using Log = std::vector<std::string>;

// A 480 × 200 box at (240, 220) from the top left: the text over the width
// (wrapping), OK and cancel of 120 × 40 and a close button in the corner.
inline std::vector<SWnd> BoxLayout() {
  const auto button = [](const std::string& name, int l, int t, int r, int b) {
    return SWnd{kImageButton, name, l, t, r, b,
                {{"NormalImage", "set:T image:blue"}, {"PushedImage", "set:T image:green"}}};
  };
  return {Plain("box", 240, 220, 720, 420,
                {SWnd{kText, "label_text", 40, 20, 440, 60, {{"Text", ""}, {"HorzFormatting", "WordWrapLeftAligned"}}},
                 button("bt_ok", 60, 140, 180, 180), button("bt_cancel", 300, 140, 420, 180),
                 button("bt_close", 440, 0, 480, 40)},
                {{"Image", "set:T image:white"}, {"Tooltip", "set:T image:frm"}})};
}

// A dialog that a box calls back: it logs each answer and its own end.
class CAnswerDlg : public CSmUIXMLBase {
 public:
  CAnswerDlg(Log* log, std::string name) : m_pLog(log), m_strName(std::move(name)) {}
  ~CAnswerDlg() override {
    m_pLog->push_back(m_strName + " gone");
    if (m_OnGone) m_OnGone();
  }
  // Logs, then runs the follow-up the test gave.
  void OnYes() {
    m_pLog->push_back(m_strName + " yes");
    if (m_FollowUp) m_FollowUp();
  }
  void OnNo() { m_pLog->push_back(m_strName + " no"); }

  std::function<void()> m_FollowUp;
  std::function<void()> m_OnGone;
  Log* m_pLog;
  std::string m_strName;
};

class MessageBoxTest : public DialogTest {
 protected:
  void SetUp() override {
    WriteTestImagesetPvr();
    DialogTest::SetUp();
    WriteLayout("ui_MessageBox.layout", BoxLayout());
    WriteLayout("ui_MessageBoxAskRelive.layout", BoxLayout());
  }
  // The client's file utilities read a picture asked for as ".png" from the
  // ".pvr" beside it: the test imageset's picture in that form.
  void WriteTestImagesetPvr() {
    static const std::uint8_t kQuarters[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    gx::test::Bytes rgba;
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        const std::uint8_t* colour = kQuarters[(y >= 64 ? 2 : 0) + (x >= 64 ? 1 : 0)];
        rgba.insert(rgba.end(), {colour[0], colour[1], colour[2], 255});
      }
    }
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 128, 128, rgba, 0xFF000000u);
    m_Folder.write("Images/ui_datafiles/imagesets/t.pvr", std::string(pvr.begin(), pvr.end()));
  }
  // Boxes still asking let go of their targets while the log exists.
  void TearDown() override {
    m_pScene->removeAllChildrenWithCleanup(true);
    m_Stage.frame();
    DialogTest::TearDown();
  }
  // A press of the named button of the box, as its menu reports it.
  static void Press(CSmUIXMLBase* box, const std::string& button) {
    gx::GxMenuItem* item = box->GetMenuItem(button);
    ASSERT_NE(item, nullptr) << button;
    box->menuCallback(item);
  }
  // A built box in the running scene, hidden as the root leaves it.
  CSmUIMessageBox* NewBox(int zOrder = 0) {
    auto* box = new CSmUIMessageBox();
    m_pScene->addChild(box, zOrder);
    box->release();
    EXPECT_TRUE(box->BuildDlg());
    box->setVisible(false);
    return box;
  }
  // A heap dialog as a callback target; the caller holds one reference.
  CAnswerDlg* NewTarget(const std::string& name) { return new CAnswerDlg(&m_Log, name); }
  void Ask(CSmUIMessageBox* box, CAnswerDlg* target, bool haveButton = true) {
    box->ShowMsg(UTF8ToGB18030("是否继续？"), haveButton, target, gx::gxSelector(&CAnswerDlg::OnYes),
                 gx::gxSelector(&CAnswerDlg::OnNo), false);
  }
  void Tap(float x, float y) {
    m_Touch.begin(1, x, y);
    m_Touch.end(1, x, y);
  }

  Log m_Log;
  gx::test::TouchDriver m_Touch;
};

}  // namespace root_test
