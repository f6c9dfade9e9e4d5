#pragma once

// The top menu bar's tests: the role window's stage with the bar built from
// a layout of every button, its toggle looks in the NewCommon_06 imageset,
// the UI root, and the root's close of its feature dialogs ("close all"),
// the feature dialogs the bar opens and the root's own top bar recorded in
// the log.

#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/tests/support/CloseWatch.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/state/GameData.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"

namespace maintest {

using dialog_test::Plain;
using dialog_test::SWnd;

// Widths of the six menu buttons (bt_person_attr .. bt_daxia), all distinct.
constexpr int kWidths[CSmUIMainUp::kMenuButtonCount] = {50, 52, 54, 56, 58, 60};
constexpr const char* kNames[CSmUIMainUp::kMenuButtonCount] = {"bt_person_attr", "bt_ZhaoMu", "bt_qianghua",
                                                              "bt_Foster",      "bt_HunPo",  "bt_daxia"};
constexpr float kPanelX = 500;
constexpr float kPanelWidth = 400;

// The feature buttons outside the menu panel, in a column.
inline std::vector<SWnd> RightPanelButtons() {
  std::vector<SWnd> buttons;
  int top = 0;
  for (const char* name : {"bt_chat", "bt_WuXing", "bt_task", "bt_buzhen", "bt_JuHun", "bt_Mail", "bt_sys", "bt_JingXue",
                           "bt_JingJi", "bt_SanJie"}) {
    buttons.push_back(roletest::Button(name, 0, top, 60, top + 30));
    top += 30;
  }
  return buttons;
}

inline std::vector<SWnd> MainUpLayout() {
  std::vector<SWnd> menu;
  int left = 0;
  for (int i = 0; i < CSmUIMainUp::kMenuButtonCount; ++i) {
    SWnd button = roletest::Button(kNames[i], left, 0, left + kWidths[i], 60);
    if (i == 2) button.children.push_back(Plain("label_qianghua_number_pos", 30, 0, 50, 20));
    menu.push_back(button);
    left += kWidths[i];
  }
  menu.push_back(roletest::Button("bt_map", 340, 0, 400, 60));
  return {Plain("main_up", 0, 0, 960, 640,
                {roletest::Button("bt_main_menu", 900, 0, 960, 60), roletest::Button("bt_fps_info", 0, 0, 40, 40),
                 Plain("main_up_pic", 0, 0, 100, 20), Plain("ui_act_down", 500, 0, 900, 80, menu),
                 Plain("ui_act_right", 900, 60, 960, 400, RightPanelButtons())})};
}

inline std::string NewCommon06Xml() {
  std::string xml = "<?xml version=\"1.0\" ?><Imageset Name=\"NewCommon_06\" Imagefile=\"t.png\">";
  for (const char* look : {"Open", "Regain", "Close"}) {
    for (const char* state : {"Normal", "Pushed"}) {
      xml += std::string("<Image Name=\"bt_MainUp_") + look + "_" + state +
             "\" XPos=\"0\" YPos=\"64\" Width=\"60\" Height=\"60\"/>";
    }
  }
  return xml + "</Imageset>";
}

class MainUpTest : public roletest::RoleTest {
 protected:
  void SetUp() override {
    // The UI root first, with the welfare's step.
    m_pUIRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene(), std::initializer_list<int>{40});
    RoleTest::SetUp();
    const std::string imagesets = "Images/ui_datafiles/imagesets/";
    m_Stage.Resources().write(imagesets + "newcommon_06.imageset", NewCommon06Xml());
    m_Stage.Resources().write(imagesets + "imagesets.xml",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                              "<key>ImageSetsNumber</key><string>2</string><key>ImageSet0</key><string>t.imageset</string>"
                              "<key>ImageSet1</key><string>newcommon_06.imageset</string></dict></plist>");
    ASSERT_TRUE(m_Stage.LoadImagesets());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_Main_up.layout", MainUpLayout());
    m_pBar = m_Stage.Add<CSmUIMainUp>(14);
    ASSERT_TRUE(m_pBar->BuildDlg());
    m_pBar->setVisible(true);
    dialogkit::WatchFeatureClose(**m_pUIRoot, m_Log, [] { return "close all"; });
    RecordFeatureDialogs();
    m_pRootBarWatch = std::make_unique<dialogkit::CTopBarWatch>(
        m_Stage.Resources(), **m_pUIRoot, [this](const std::string& line) { m_Log.push_back(line); });
    WatchMessageBox(**m_pUIRoot);
    m_Log.clear();
  }
  void TearDown() override {
    m_pRootBarWatch.reset();
    m_pUIRoot.reset();
    m_Game.m_Connection.GetNet().Disconnect();
    g_GameData.m_byDlgOrigin = 0;
    gx::GxDirector::sharedDirector()->setDisplayStats(false);
    RoleTest::TearDown();
  }
  // The UI root's dialogs the bar opens, hidden first, each logged by name
  // when shown or hidden.
  void RecordFeatureDialogs() {
    const std::pair<CSmUIXMLBase*, const char*> dialogs[] = {
        {&(*m_pUIRoot)->m_ChatTotalDlg, "chat"},
        {&(*m_pUIRoot)->m_UIMapDlg, "map"},
    };
    for (const auto& [dialog, name] : dialogs) {
      dialog->CSmUIXMLBase::setVisible(false);
      dialogkit::WatchShows(*dialog, [this, name = std::string(name)](bool shown) {
        m_Log.push_back((shown ? "" : "not ") + name);
      });
    }
    dialogkit::WatchShows((*m_pUIRoot)->m_UIFuLiNewDlg,
                          [this](bool shown) { m_Log.push_back(shown ? "new welfare" : "not new welfare"); });
    // Hidden as its build step leaves it: a shown shop tells the server that
    // it closed when the feature dialogs close.
    (*m_pUIRoot)->m_UINpcShop.CSmUIXMLBase::setVisible(false);
  }
  // The toggle's normal picture.
  std::string ToggleLook() const {
    auto* item = dynamic_cast<gx::GxMenuItemSprite*>(m_pBar->GetMainMenuBtn());
    gx::GxNode* normal = item != nullptr ? item->getNormalImage()->getChildByTag(110) : nullptr;
    return normal != nullptr ? normal->getName() : "<none>";
  }
  // Every menu button's level entry closed but those given, opened at level 5.
  void OpenOnly(std::vector<int> entries) {
    gFormulaPara_Orlyx.m_MenuOpenLevels.fill(100);
    for (int entry : entries) gFormulaPara_Orlyx.m_MenuOpenLevels[entry] = 5;
    m_Players.m_Own.m_CharInfo.m_Level = 5;
  }
  std::vector<bool> ShownButtons() const {
    std::vector<bool> shown;
    for (int i = 0; i < CSmUIMainUp::kMenuButtonCount; ++i) shown.push_back(m_pBar->GetMenuButton(i)->isVisible());
    return shown;
  }

  // A button of the bar by name, in whichever of its windows it sits.
  gx::GxNode* ButtonNamed(const std::string& name) {
    gx::GxNode* found = nullptr;
    ForEachDescendant(m_pBar, [&](gx::GxNode* node) {
      if (found == nullptr && node->getName() == name) found = node;
    });
    return found;
  }

  // The one UI root of the bar's tests (the role fixture's MakeRoot is not
  // used here: two roots at once would break GetUI()).
  std::unique_ptr<dialogkit::CTestRoot> m_pUIRoot;
  std::unique_ptr<dialogkit::CTopBarWatch> m_pRootBarWatch;  // the root's bar, not the one under test
  CSmUIMainUp* m_pBar = nullptr;
};

}  // namespace maintest
