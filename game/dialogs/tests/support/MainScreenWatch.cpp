/*
 * Builds the main screen from a layout made here and reads back, as short strings, what the
 * dialogs changed on it. The constructor writes the layouts and the badge font, swaps in the
 * plain-node effects and only then builds the screen, which needs all of them. The reading methods
 * look nodes up by name or tag at each call and keep no copies, so they report the state of the
 * moment. The destructor puts the earlier effect hooks back.
 */
#include "game/dialogs/tests/support/MainScreenWatch.h"

#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/DialogHooks.h"
#include "gx/labels/GxLabelBMFont.h"

namespace dialogkit {
namespace {

using dialog_test::Button;
using dialog_test::Digits;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::Text;

// The badge's tag on its place, as the number badge sets it; a button's
// effect's tag, as the screen sets it.
constexpr int kWatchedBadgeTag = 100030;
constexpr int kWatchedEffectTag = 100023;

// The number of the badge on a place; null before any count.
gx::GxLabelBMFont* BadgeNumber(gx::GxNode* place) {
  // No place, no child with the tag and a child of another type all end in null, so callers need a
  // single test.
  auto* badge = place != nullptr ? dynamic_cast<CSmUIXMLBase*>(place->getChildByTag(kWatchedBadgeTag)) : nullptr;
  return badge != nullptr ? badge->GetLabelBMFont("number") : nullptr;
}

// The buttons and the two time labels are children of "down_bg"; the stamina and level digits
// stand directly under "main". The names are what the dialogs search for, so a renamed window
// would no longer be found.
std::vector<SWnd> MarkedMainLayout() {
  std::vector<SWnd> buttons = {
      Button("bt_zhuizong", 0, 0, 50, 50,
             {Image("pic_tubiao_1", 0, 0, 20, 20), Image("pic_tubiao_2", 20, 0, 40, 20), Text("lab_tishi", 0, 30, 50, 50),
              Plain("label_zhuizong_number_pos", 30, 0, 50, 20)}),
      Button("bt_richang", 50, 0, 100, 50, {Plain("label_richang_number_pos", 30, 0, 50, 20)})};
  // The thirteen plain buttons stand in a row, 50 wide, from x = 100: the first spans 100 to 150,
  // the last 700 to 750.
  int left = 100;
  for (const char* name : {"bt_ShouChong", "bt_BaoYue", "bt_DynamicActivity", "bt_youjian", "bt_boss", "bt_yaojiang",
                           "bt_JingJi", "RewardVigor_bt", "bt_VIP", "bt_VipShow", "bt_OnlineReward_0",
                           "bt_OnlineReward_1", "bt_OnlineReward_2"}) {
    buttons.push_back(Button(name, left, 0, left + 50, 50));
    left += 50;
  }
  buttons.push_back(Text("lbl_TiYan_TimeShow", 0, 50, 100, 60));
  buttons.push_back(Text("text_OnlineTime", 100, 50, 200, 60));
  return {Plain("main", 0, 0, 960, 640,
                {Plain("down_bg", 0, 580, 500, 640, buttons), Digits("text_tili", 160, 0, 240, 30),
                 Digits("label_level", 20, 0, 60, 30)})};
}

}  // namespace

CMainScreenWatch::CMainScreenWatch(const TempFolder& folder, CSmUIBase& ui)
    : m_UI(ui), m_pSavedEffects(&GetDialogEffectHooks()) {
  // Both layouts and the font have to be in the folder before BuildDlg and the first badge read
  // them.
  WriteLayout(folder, "ui_Main.layout", MarkedMainLayout());
  WriteLayout(folder, "ui_quan_dlg.layout",
              {Plain("quan", 0, 0, 20, 20,
                     {Digits("number", 0, 0, 20, 20), Image("bg_0", 0, 0, 20, 20), Image("bg_1", 0, 0, 20, 20)})});
  folder.write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt", dialog_test::BitmapFont());
  // Ignores the effect id: a test asks whether an effect is there, not which one, and so needs no
  // effect files.
  m_Effects.m_CreateEffect = [](int) { return gx::GxNode::create(); };
  m_Effects.Install();
  CSmUIMain& main = ui.m_UIMain;
  // A root whose build steps already added the screen keeps it where it is; adding it again would
  // give the node a second parent.
  if (main.getParent() == nullptr) ui.addChild(&main, 0);
  main.BuildDlg();
  main.setPosition(gx::GxPoint(0, 0));
  main.setAnchorPoint(gx::GxPoint(0, 0));
}

// Runs before m_Effects is destroyed, so the global hooks do not point at a dead object.
CMainScreenWatch::~CMainScreenWatch() { SetDialogEffectHooks(m_pSavedEffects); }

// Goes through the indices upwards, so the result is sorted whatever order the marks were set in.
std::string CMainScreenWatch::Marks() const {
  std::string marks;
  for (int index = 0; index < CSmUIMain::kMarkCount; ++index) {
    if (m_UI.m_UIMain.GetTipMark(index) == nullptr) continue;
    marks += (marks.empty() ? "" : " ") + std::to_string(index);
  }
  return marks;
}

void CMainScreenWatch::SetMark(int index) { m_UI.m_UIMain.SetButtonTipMark(index, true); }

void CMainScreenWatch::ClearMarks() {
  for (int index = 0; index < CSmUIMain::kMarkCount; ++index) m_UI.m_UIMain.SetButtonTipMark(index, false);
}

// Tests the visibility of the place, not of the number. A number that was found implies a place,
// so the place needs no null test of its own.
std::string CMainScreenWatch::DayTaskBadge() const {
  gx::GxNode* place = m_UI.m_UIMain.Find("label_richang_number_pos");
  gx::GxLabelBMFont* number = BadgeNumber(place);
  if (number == nullptr) return "";
  return std::string(number->getString()) + (place->isVisible() ? "" : " hidden");
}

// Tests the number's own visibility, unlike the daily-task badge, and ignores whether the place is
// hidden.
std::string CMainScreenWatch::TrackBadge() const {
  gx::GxLabelBMFont* number = BadgeNumber(m_UI.m_UIMain.Find("label_zhuizong_number_pos"));
  return number != nullptr && number->isVisible() ? number->getString() : "";
}

// The order is that of the list here, not the order in which the buttons were shown. A name the
// layout lacks counts as not shown.
std::string CMainScreenWatch::Shown() const {
  std::string shown;
  for (const char* name : {"bt_JingJi", "RewardVigor_bt", "bt_VIP", "bt_VipShow", "bt_OnlineReward_0",
                           "bt_OnlineReward_1", "bt_OnlineReward_2", "lbl_TiYan_TimeShow"}) {
    gx::GxNode* node = m_UI.m_UIMain.Find(name);
    if (node == nullptr || !node->isVisible()) continue;
    shown += (shown.empty() ? "" : " ") + std::string(name);
  }
  return shown;
}

// A missing button, a button without the effect and a hidden effect all give false.
bool CMainScreenWatch::HasEffect(const std::string& button) const {
  gx::GxNode* node = m_UI.m_UIMain.Find(button);
  gx::GxNode* effect = node != nullptr ? node->getChildByTag(kWatchedEffectTag) : nullptr;
  return effect != nullptr && effect->isVisible();
}

// Judges by the second picture alone: "world" means that "pic_tubiao_2" is hidden or missing, not
// that the first picture was seen. Without a caption label the result ends in a space.
std::string CMainScreenWatch::TaskButton() const {
  CSmUIMain& main = m_UI.m_UIMain;
  gx::GxNode* stage = main.Find("pic_tubiao_2");
  auto* caption = dynamic_cast<CSmLabel*>(main.Find("lab_tishi"));
  return std::string(stage != nullptr && stage->isVisible() ? "stage " : "world ") +
         (caption != nullptr ? caption->getString() : "");
}

}  // namespace dialogkit
