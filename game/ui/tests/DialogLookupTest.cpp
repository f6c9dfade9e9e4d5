/*
 * Builds small dialogs from layouts given as SWnd trees and checks how windows, buttons and menus
 * are found in them, and what a failed build leaves behind. Build, or WriteLayout followed by
 * BuildByXml, turns a tree into nodes under a CSmUIXMLBase, and the tests then compare the results
 * of its lookups by node pointer. Those lookups start at the root window, so the tests also cover
 * a dialog not yet built, one whose layout gives no root window, and a layout built under another
 * node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/CSmMenu.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/WndKind.h"
#include "game/ui/tests/XYPairs.h"
#include "gx/base/GxArray.h"
#include "game/ui/tests/DialogFixture.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace dialog_test;

// panel / sub / bt_ok, with a "PIC" window beside the button and a plain
// button of the root window.
std::vector<SWnd> PathDialog() {
  // PIC_head and head sit side by side in sub and differ in little but the name, so the path cases
  // can show that the name decides.
  return {Plain("main", 0, 0, 400, 300,
                {Plain("panel", 10, 10, 210, 210,
                       {Plain("sub", 0, 0, 100, 100,
                              {SWnd{kImageButton, "bt_ok", 0, 0, 30, 30, {{"NormalImage", "set:T image:red"}}},
                               SWnd{kImage, "PIC_head", 40, 0, 70, 30}, SWnd{kImage, "head", 40, 40, 70, 70}})}),
                 SWnd{kImageButton, "bt_close", 300, 0, 340, 40, {{"NormalImage", "set:T image:red"}}},
                 SWnd{kImage, "PIC_top", 300, 100, 340, 140}})};
}

using DialogLookupTest = DialogTest;

TEST_F(DialogLookupTest, PathsFindButtonsAndPicWindowsInTheWindowThatHoldsThem) {
  CSmUIXMLBase* dialog = Build(PathDialog());
  CSmUIXMLBase* sub = dialog->GetWindow("panel")->GetWindow("sub");
  struct SCase {
    const char* path;
    gx::GxNode* found;
  };
  const SCase cases[] = {
      {"panel/sub/bt_ok", sub->GetMenuItem("bt_ok")},
      {"panel/sub/PIC_head", sub->FindWnd("PIC_head")},
      {"nothing/panel/x/sub/bt_ok", sub->GetMenuItem("bt_ok")},  // unknown segments are passed over
      {"bt_close", dialog->GetMenuItem("bt_close")},
      {"PIC_top", dialog->FindWnd("PIC_top")},
      {"panel", nullptr},  // a window without "PIC" is never returned
      {"panel/sub/head", nullptr},
      {"panel/sub", nullptr},
      {"", nullptr},
  };
  for (const SCase& c : cases) {
    EXPECT_EQ(dialog->GetNodeByPath(c.path), c.found) << c.path;
  }
  // If both lookups of bt_ok gave null, the comparison above would still pass, so the expected
  // node is checked to exist.
  ASSERT_NE(sub->GetMenuItem("bt_ok"), nullptr);
}

TEST_F(DialogLookupTest, AnUnbuiltDialogIsItsOwnRootWindow) {
  auto* dialog = CSmUIXMLBase::create();
  m_pScene->addChild(dialog);
  gx::GxNode* child = gx::GxNode::create();
  child->setName("child");
  dialog->addChild(child);
  EXPECT_FALSE(dialog->IsBuild());
  EXPECT_FALSE(dialog->IsMainWnd());
  EXPECT_EQ(dialog->GetRootWnd(), dialog);
  // The search works before a build because the dialog stands in as its own root.
  EXPECT_EQ(dialog->FindWnd("child"), child);
}

// A layout that cannot be read or parsed gets the one line of the dialog base.
TEST_F(DialogLookupTest, AnUnreadableLayoutLogsTheDialogBaseLineOnly) {
  m_Folder.write("Images/ui_datafiles/layouts/empty.layout", "");
  m_Folder.write("Images/ui_datafiles/layouts/broken.layout", "<GUILayout><Window Name=\"Root\">");
  for (const char* name : {"missing.layout", "empty.layout", "broken.layout"}) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CSmUIXMLBase::create()->BuildByXml(name)) << name;
    EXPECT_FALSE(BuildByXmlToNode(name, CSmUIXMLBase::create(), gx::GxNode::create(), true)) << name;
    // Each name is built twice inside one capture, by the method and by the free function, hence
    // two lines; a further message from the file or XML reader would break the match.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Gx: CSmGUIParser::formatWithGUIFile failed!\nGx: CSmGUIParser::formatWithGUIFile failed!\n")
        << name;
  }
}

TEST_F(DialogLookupTest, FailedBuildsLeaveTheDialogUnbuilt) {
  auto* missing = CSmUIXMLBase::create();
  EXPECT_FALSE(missing->BuildByXml("missing.layout"));
  EXPECT_FALSE(missing->IsMainWnd());
  // Only pictures at the top: built, but no root window.
  WriteLayout("pictures.layout", {SWnd{kImage, "pic", 0, 0, 10, 10}});
  auto* pictures = CSmUIXMLBase::create();
  EXPECT_FALSE(pictures->BuildByXml("pictures.layout"));
  EXPECT_FALSE(pictures->IsBuild());
  EXPECT_NE(getChildByName(pictures, "pic"), nullptr);
  // The picture node exists, yet with no root window the lookups below return null instead of
  // falling back to the dialog, as FindWnd does before a build.
  EXPECT_EQ(pictures->GetRootWnd(), nullptr);
  EXPECT_EQ(pictures->FindWnd("pic"), nullptr);
  EXPECT_EQ(pictures->GetMenu(true), nullptr);
  EXPECT_EQ(pictures->GetMenuItem("pic"), nullptr);
  EXPECT_EQ(pictures->GetNodeByPath("pic"), nullptr);
}

TEST_F(DialogLookupTest, OneMenuPerWindowMadeWithTheFirstSwallowSetting) {
  CSmUIXMLBase* dialog = Build({Plain("main", 0, 0, 100, 100)});
  CSmMenu* menu = dialog->GetMenu(false);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(dialog->GetMenu(true), menu);
  EXPECT_EQ(menu->getParent(), dialog->GetRootWnd());
  EXPECT_EQ(menu->getZOrder(), 40);
  EXPECT_EQ(XY(menu->getPosition()), XY(gx::GxPoint(0, 0)));
  EXPECT_NE(dialog->GetMenuBack(false), menu);
  // The back menu is a separate node, two steps below the front menu's z-order of 40.
  EXPECT_EQ(dialog->GetMenuBack(true)->getZOrder(), 38);
}

TEST_F(DialogLookupTest, BuildsALayoutUnderAnotherNode) {
  WriteLayout("part.layout", {Plain("part", 50, 60, 150, 160), SWnd{kImage, "pic", 5, 5, 15, 15}});
  auto* dialog = CSmUIXMLBase::create();
  m_pScene->addChild(dialog);
  gx::GxNode* holder = gx::GxNode::create();
  dialog->addChild(holder);
  ASSERT_TRUE(BuildByXmlToNode("part.layout", dialog, holder, true));
  EXPECT_EQ(XY(getChildByName(holder, "part")->getPosition()), XY(gx::GxPoint(0, 0)));
  EXPECT_EQ(XY(getChildByName(holder, "pic")->getPosition()), XY(gx::GxPoint(0, 0)));
  EXPECT_NE(getChildByName(holder, "part")->getTag(), 3000);
  ASSERT_TRUE(BuildByXmlToNode("part.layout", dialog, holder, false));
  // The second build appends its nodes, so its pic is the last child. With false the layout
  // position is kept but measured from the bottom: the picture's lower edge at 15 on a 640 high
  // screen gives y = 640 - 15 = 625.
  EXPECT_EQ(XY(static_cast<gx::GxNode*>(holder->getChildren()->lastObject())->getPosition()),
            XY(gx::GxPoint(5, 625)));
  EXPECT_FALSE(dialog->IsMainWnd());
  EXPECT_FALSE(BuildByXmlToNode("part.layout", dialog, nullptr, true));
  EXPECT_FALSE(BuildByXmlToNode("missing.layout", dialog, holder, true));
}

TEST_F(DialogLookupTest, LargestFixtureBuildsEveryWindow) {
  CSmUIXMLBase* dialog = Build(LargestDialog());
  int windows = 0;
  // The lambda takes itself as a parameter because it has no name to call in its own body. The
  // return type is spelled out because a recursive call cannot use one that is still being
  // deduced.
  auto count = [&](auto&& self, gx::GxNode* node) -> void {
    gx::GxArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* child = static_cast<gx::GxNode*>(children->objectAtIndex(i));
      const int kind = GetWndKind(child);
      // Buttons count once; their touch areas carry the button's kind too.
      if (kind > 0 && child->getName().find("_alpha") == std::string::npos) ++windows;
      self(self, child);
    }
  };
  count(count, dialog);
  // Tied to LargestDialog: adding or removing windows there changes this number.
  EXPECT_EQ(windows, 301);
}

}  // namespace
