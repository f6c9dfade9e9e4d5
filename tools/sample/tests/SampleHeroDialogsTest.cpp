// The hero dialogs on the generated tree: the foster dialog, the line-up
// dialog and the fate-soul tip built from their sample layouts and drawn on a
// 960 × 640 off-screen stage. With ORLYX_SAMPLE_DIALOGS_PNG naming a folder,
// each picture is written there (foster.png, lineup.png, soultip.png) to be
// looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/heroes/CSmUIFosterDlg.h"
#include "game/dialogs/heroes/CSmUILineup.h"
#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/heroes/CSmUIMingGeHeCheng.h"
#include "game/dialogs/heroes/CSmUIMingGeZhaoHun.h"
#include "game/dialogs/heroes/CSmUIMingGeTip.h"
#include "game/dialogs/heroes/tests/SoulRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/NodeLookup.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/tests/SampleDialogFixture.h"
#include "tools/sample/tree/SampleHeroDialogs.h"

namespace {

using SampleHeroDialogsTest = SampleDialogFixture;

// Builds the hero dialogs from their generated layouts on an off-screen stage and checks that the
// controls they look up by name exist. A test adds a dialog to the stage, requires BuildDlg to
// succeed and then queries it. Those that draw set the dialog's state first, run two frames and
// write a picture, and some then sample single pixels. The line-up and fate tests also change data
// shared beyond the dialog, and put it back once they have used it.
TEST_F(SampleHeroDialogsTest, TheFosterDialogFindsEveryControlItUses) {
  auto* foster = m_Stage.Add<CSmUIFosterDlg>(4);
  ASSERT_TRUE(foster->BuildDlg());
  for (int i = 0; i < CSmUIFosterDlg::kValues; ++i) {
    EXPECT_NE(foster->GetHaveLabel(i), nullptr) << i;
    EXPECT_NE(foster->GetNewLabel(i), nullptr) << i;
    // Must stop the test when missing, since bar 0 is dereferenced further down; the labels are
    // only looked up.
    ASSERT_NE(foster->GetBar(i), nullptr) << i;
  }
  for (const char* button : {"chk_foster_money", "chk_foster_point", "chk_foster_VIP", "bt_foster", "bt_Fastfoster",
                             "bt_save", "bt_cancel"}) {
    EXPECT_NE(foster->GetMenuItem(button), nullptr) << button;
  }
  for (const char* label : {"lbl_vip_yuanbao_desc", "lbl_vip_zhizun_desc"}) {
    EXPECT_NE(foster->GetLabel(label), nullptr) << label;
  }
  // Without a role window the values clear; the free lines still show.
  foster->RefreshFosterInfo();
  EXPECT_FALSE(foster->GetBar(0)->isVisible());
  // Set after RefreshFosterInfo, which has just hidden the bar and would hide it again.
  foster->GetBar(0)->setZoomScale(0.5f);
  foster->GetBar(0)->setVisible(true);
  foster->RefreshFreeCounts();
  foster->setVisible(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("foster.png");
  EXPECT_FALSE(foster->GetMenuItem("bt_foster")->isEnabled());
  // The half bar's green ends where half the bar's width lies.
  const std::vector<int> green = Pixel(762 + 30, 60 + 100 + 15);
  // Pixel gives red, green and blue in that order. Green has to lead red by more than 60, so the
  // exact shade of the bar is left open.
  EXPECT_GT(green[1], green[0] + 60) << "green bar";
}

TEST_F(SampleHeroDialogsTest, TheSummonAndDevourDialogsFindEveryControlTheyUse) {
  auto* summon = m_Stage.Add<CSmUIMingGeZhaoHun>(2);
  auto* devour = m_Stage.Add<CSmUIMingGeHeCheng>(2);
  ASSERT_TRUE(summon->BuildDlg());
  ASSERT_TRUE(devour->BuildDlg());
  for (int i = 0; i < CSmUIMingGeZhaoHun::kLevels; ++i) {
    EXPECT_NE(summon->GetLevelButton(i), nullptr) << i;
    // Control names count from 1 and the index from 0, so index 0 looks for text_1.
    EXPECT_NE(summon->GetLabelBMFont("text_" + std::to_string(i + 1)), nullptr) << i;
  }
  for (int i = 0; i < kSoulBagCells; ++i) EXPECT_NE(summon->GetBagCell(i), nullptr) << i;
  EXPECT_NE(summon->GetSummonedSoulImage(), nullptr);
  for (const char* button : {"bt_compose", "bt_zhuangbei", "bt_hunpo_page_pre", "bt_hunpo_page_next", "bt_junhunfan",
                             "chk_junhun_10", "chk_junhun_100", "bt_junhunfan1", "bt_compose1"}) {
    EXPECT_NE(summon->GetMenuItem(button), nullptr) << button;
  }
  for (const char* label : {"label_zhaohun_success", "label_zhaohun_fail", "lbl_vip_juhun_desc", "lbl_vip_juhunfan_desc"}) {
    EXPECT_NE(summon->GetLabel(label), nullptr) << label;
  }
  for (const char* digits : {"lbl_yuanbao", "lbl_jinbi", "lbl_YuanBao_Consume"}) {
    EXPECT_NE(summon->GetLabelBMFont(digits), nullptr) << digits;
  }
  for (int i = 0; i < CSmUIMingGeHeCheng::kCells; ++i) {
    // Required before the next check, which searches inside this cell for its picture.
    ASSERT_NE(devour->GetCell(i), nullptr) << i;
    EXPECT_NE(getChildByName(devour->GetCell(i), "pic_equip_" + std::to_string(i + 1)), nullptr) << i;
  }
  EXPECT_NE(devour->GetSelectedSlot(), nullptr);
  EXPECT_NE(devour->GetExpBar(), nullptr);
  for (const char* button : {"bt_zhuangbei", "bt_hunpo_page_pre", "bt_hunpo_page_next", "bt_compose1"}) {
    EXPECT_NE(devour->GetMenuItem(button), nullptr) << button;
  }
  for (const char* label : {"lbl_desc", "lbl_ExpAddDesc", "lbl_ExpAddLvUpDesc"}) {
    EXPECT_NE(devour->GetLabel(label), nullptr) << label;
  }
}

TEST_F(SampleHeroDialogsTest, TheLineupDialogShowsItsPlacesBenchAndCard) {
  CSmScene* scene = new CSmScene();
  CSmBuddyMng* own = GetMyBuddyMng();
  const char* const names[] = {"主角", "青衣", "铁牛", "白羽", "赤霞"};
  const uint32_t ids[] = {sample::kSampleHeroIDs[0], sample::kSampleCompanionIDs[0], sample::kSampleCompanionIDs[1],
                          sample::kSampleCompanionIDs[2], sample::kSampleCompanionIDs[3]};
  for (size_t i = 0; i < std::size(ids); ++i) {
    SActBuddyInfo buddy;
    buddy.m_ExcelID = ids[i];
    // Head picture name first, then the shown name, which the record holds as GB18030, so the
    // UTF-8 literal is converted.
    buddy.m_strTexts = {SampleCardHeadName(ids[i]), UTF8ToGB18030(names[i]), ""};
    buddy.m_Level = 10;
    buddy.m_Byte1 = static_cast<uint8_t>(1 + i % 5);
    // Ten attributes of 100, 110 and so on up to 190, so that each slot shows a different number.
    for (unsigned long slot = 0; slot < 10; ++slot) buddy.m_Attr.m_Attr[slot] = static_cast<int>(100 + 10 * slot);
    own->GetBuddyInfoList().push_back(buddy);
  }
  SGodLineupSInfo& lineup = own->GetLineupInfoW();
  // Four places are open but only three get a buddy, which yields all the states sampled below:
  // filled, open but empty, and locked. The two ids left out, ids[3] and ids[4], are the ones
  // expected on the bench.
  lineup.m_Count = 4;
  std::copy(ids, ids + 3, lineup.m_IDs);
  auto* dialog = m_Stage.Add<CSmUILineup>(2);
  ASSERT_TRUE(dialog->BuildDlg());
  // Hiding first makes the next call a real change from hidden to shown, after the buddies and the
  // line-up have been filled in.
  dialog->setVisible(false);
  dialog->setVisible(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("lineup.png");
  EXPECT_EQ(dialog->GetBenchID(0), ids[3]);
  EXPECT_EQ(dialog->GetBenchID(1), ids[4]);
  EXPECT_EQ(dialog->GetSelectedBuddy(), ids[0]);
  // A place's head: the portrait's face; the open empty place's yellow rim;
  // the locked place's grey plate.
  const std::vector<int> face = Pixel(112, 152);
  EXPECT_GT(face[0], 200) << "face";
  const std::vector<int> rim = Pixel(358 + 2, 154);
  EXPECT_GT(rim[0], 200) << "yellow rim";
  EXPECT_GT(rim[1], 160) << "yellow rim";
  const std::vector<int> locked = Pixel(504, 154);
  EXPECT_LT(locked[0], 120) << "grey plate";
  // Red and blue lying within 20 of each other, together with the dark red value, tell a grey
  // plate from a coloured one.
  EXPECT_NEAR(locked[0], locked[2], 20) << "grey plate";
  // Empties the buddy list and the line-up again so that nothing of this test remains in them, and
  // only then lets go of the scene.
  own->GetBuddyInfoList().clear();
  own->GetLineupInfoW() = SGodLineupSInfo();
  scene->cleanup();
  scene->release();
}

TEST_F(SampleHeroDialogsTest, TheFateDialogFindsEveryControlItUses) {
  auto* fate = m_Stage.Add<CSmUIMingGeDlg>(2);
  ASSERT_TRUE(fate->BuildDlg());
  for (int i = 0; i < CSmUIMingGeDlg::kSlots; ++i) {
    EXPECT_NE(fate->GetSlot(i), nullptr) << i;
    EXPECT_NE(fate->GetLockedImage(i), nullptr) << i;
  }
  for (int i = 0; i < CSmUIMingGeDlg::kBagCells; ++i) EXPECT_NE(fate->GetBagCell(i), nullptr) << i;
  for (const char* button : {"bt_compose", "bt_zhaohun", "pic_bt_page_left", "pic_bt_page_right", "bt_hunpo_page_pre",
                             "bt_hunpo_page_next", "bt_compose1"}) {
    EXPECT_NE(fate->GetMenuItem(button), nullptr) << button;
  }
  for (const char* window : {"pic_card", "pic_wuxing", "pic_pinjie", "pic_card_desc_bottom"}) {
    EXPECT_NE(fate->FindWnd(window), nullptr) << window;
  }
  EXPECT_NE(fate->GetLabel("lbl_roleName"), nullptr);
  // Two open slots: the other six show their plates.
  const int savedSlots = g_GameData.m_MingGeData.m_OpenSoulSlots;
  g_GameData.m_MingGeData.m_OpenSoulSlots = 2;
  fate->RefreshOpenSlots();
  g_GameData.m_MingGeData.m_OpenSoulSlots = savedSlots;
  // With two slots open, index 1 is the last one shown and index 2 the first hidden.
  EXPECT_TRUE(fate->GetSlot(1)->isVisible());
  EXPECT_FALSE(fate->GetSlot(2)->isVisible());
  // Naming the base class calls its setVisible directly and passes over any override in the
  // dialog, so the window is shown without the dialog's own steps for opening.
  fate->CSmUIXMLBase::setVisible(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("fate.png");
}

TEST_F(SampleHeroDialogsTest, TheSoulTipSizesItselfToASoul) {
  auto* tip = m_Stage.Add<CSmUIMingGeTip>(4);
  ASSERT_TRUE(tip->BuildDlg());
  const SGLItemInfo soul = dialog_test::TigerSoul();
  tip->ShowMingGeTip(soul);
  tip->setPosition(gx::GxPoint(300, 200));
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("soultip.png");
  const float height = tip->GetRootWnd()->getContentSize().height;
  // A range, not a fixed figure, because the tip works out its height from the soul it shows; the
  // bounds catch a collapsed or overgrown window.
  EXPECT_GT(height, 100);
  EXPECT_LT(height, 360);
}

}  // namespace
