// The home: how a row shows its slot, the answers, the requests and the
// local refusals, the growth bars and countdowns on the scheduler, the
// release count and the pets' speech.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/data/CAtEffectMng.h"
#include "game/data/tests/ScriptedRandom.h"
#include "game/dialogs/shops/CSmUIHome.h"
#include "game/dialogs/shops/CSmUIHomeRewardViewer.h"
#include "game/dialogs/shops/CSmUISettings.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/GUIImage.h"
#include "game/ui/WndKind.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace shopstest {
namespace {

// The effects' z-orders among their siblings.
constexpr int kSlotEffect = 0;    // effect 100
constexpr int kPlantEffect = 100; // effect 101

// The defaults describe a slot without a pet: kind -1, no growth, no countdown. The seconds left
// go into m_Value7 and the opening level into m_Value5, so read the argument names here, not the
// fields, to see what a test sets up.
SHomePetInfo Pet(int slot, bool opened, int kind = -1, int growth = 0, int needed = 0, int countdown = 0,
                 int level = 0) {
  SHomePetInfo pet;
  pet.m_Slot = slot;
  pet.m_bFlag = opened;
  pet.m_PetKind = kind;
  pet.m_Growth = growth;
  pet.m_GrowthTarget = needed;
  pet.m_Value7 = countdown;
  pet.m_Value5 = level;
  return pet;
}

// Slot 0 locked until level 30, slot 1 empty, slot 2 a bat at 3 of 10 with
// 65 seconds left, slot 3 a ripe tiger, slot 4 locked.
SPlayerWishTreeInfoCmd Yard(int releases = 2) {
  // Each pet stands at the index of its slot, and the rows follow the same order, so a test uses
  // one number for row, slot and entry of m_Pets.
  SPlayerWishTreeInfoCmd record;
  record.m_Command = 0;
  record.m_ReleasesLeft = releases;
  record.m_Pets[0] = Pet(0, false, -1, 0, 0, 0, 30);
  record.m_Pets[1] = Pet(1, true);
  record.m_Pets[2] = Pet(2, true, 2, 3, 10, 65);
  record.m_Pets[3] = Pet(3, true, 3, 10, 10);
  record.m_Pets[4] = Pet(4, false, -1, 0, 0, 0, 40);
  return record;
}

// An answer carries its one pet in m_Pets[0], whatever slot that pet names. The tests pass type 1
// for planting, 2 for feeding, 3 for harvesting and 4 for releasing. Only plant answers also set
// the record's own slot; for the others the pet's slot names the row.
SPlayerWishTreeInfoCmd Answer(uint8_t type, const SHomePetInfo& first, int slot = -1) {
  SPlayerWishTreeInfoCmd record;
  record.m_Command = type;
  record.m_Slot = slot;
  record.m_Pets[0] = first;
  return record;
}

// Sets up the home over a temporary resource folder and reads the results back from the row
// windows by widget name. The tests move time by stepping m_Stage.Stepper(), which runs the bars
// and countdowns.
class HomeTest : public ShopsTest {
 protected:
  // The effect files must lie in the folder before Load() reads them, and the effects must be
  // loaded before a test fills the rows, which start them.
  void SetUp() override {
    ShopsTest::SetUp();
    const TempFolder& folder = m_Stage.Resources();
    // Texts 500 and 501 are the two speech lines, 503 is there but empty, and 502 is left out: the
    // speech test needs all of these cases.
    dialogkit::WriteTextTable(folder, {{500, "早上好"}, {501, "吃饱了"}, {503, ""}});
    dialogkit::WriteSheet(folder, "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
    SEffectPlistCtrl part;
    part.m_nPlistID = 1;
    part.m_fLifeTime = 100;
    WriteEffects(folder, {{1, "marker.plist"}}, {{100, {part}}, {101, {part}}});
    m_pEffects = std::make_unique<CAtEffectMng>();
    ASSERT_TRUE(m_pEffects->Load());
    m_pHome = NewDialog<CSmUIHome>();
    m_Stage.Stepper().Start();
  }
  gx::GxNode* Row(int row) { return dialogkit::CellWindow(m_pHome->GetScrollWindow("scroll_list"), static_cast<unsigned>(row)); }
  gx::GxMenuItem* Button(int row, const char* name) {
    auto* window = dynamic_cast<CSmUIXMLBase*>(Row(row));
    return window != nullptr ? window->GetMenuItem(name) : nullptr;
  }
  CSmLabel* Label(int row, const char* name) {
    auto* window = dynamic_cast<CSmUIXMLBase*>(Row(row));
    return window != nullptr ? window->GetLabel(name) : nullptr;
  }
  CSmUIImageZoom* Bar(int row) {
    auto* window = dynamic_cast<CSmUIXMLBase*>(Row(row));
    return window != nullptr ? window->GetImageZoom("line_Exp_bg") : nullptr;
  }
  // The names of the row's widgets shown, in layout order.
  std::string ShownWidgets(int row) {
    // Gives one string of names parted by spaces, so a single comparison checks what is shown and
    // what is hidden. The order of the list below is the order in the expected strings.
    auto* window = dynamic_cast<CSmUIXMLBase*>(Row(row));
    std::string shown;
    for (const char* name : {"lab_level", "pic_Open", "bt_Wang", "bt_PetSpeek", "line_Exp_bg", "lab_time",
                             "bt_Plant", "bt_WeiShi", "bt_harvest", "bt_ChengNian"}) {
      gx::GxNode* node = window != nullptr ? window->GetMenuItem(name) : nullptr;
      if (node == nullptr && window != nullptr) node = window->FindWnd(name);
      if (Shown(node)) shown += std::string(shown.empty() ? "" : " ") + name;
    }
    return shown;
  }
  // The effects on the row's bt_Wang by their z-order.
  std::vector<int> Effects(int row) {
    std::vector<int> parts;
    gx::GxNode* wang = Button(row, "bt_Wang");
    if (wang == nullptr || wang->getChildren() == nullptr) return parts;
    // Each effect among the direct children gives one entry, so {0} proves a single slot effect,
    // while one left over from an earlier fill would make it {0, 0}.
    for (gx::GxObject* child : *wang->getChildren()) {
      if (auto* effect = dynamic_cast<CAtEffectPlayer*>(child)) parts.push_back(effect->getZOrder());
    }
    return parts;
  }
  // Calls the home directly with the button, whether or not it is shown or enabled. The refused
  // requests rely on this, because row 3 does not show bt_WeiShi.
  void Press(const char* name, int row) { m_pHome->menuCallback(Button(row, name)); }

  std::unique_ptr<CAtEffectMng> m_pEffects;
  CSmUIHome* m_pHome = nullptr;
};

TEST_F(HomeTest, RowsShowLockedEmptyAndOccupiedSlots) {
  m_pHome->OnPetInfo(Yard());
  const struct {
    int row;
    std::string shown;
  } cases[] = {{0, "lab_level pic_Open"},
               {1, "bt_Wang bt_Plant"},
               {2, "bt_Wang bt_PetSpeek line_Exp_bg lab_time bt_WeiShi bt_ChengNian"},
               {3, "bt_Wang bt_PetSpeek line_Exp_bg lab_time bt_harvest bt_ChengNian"},
               {4, "lab_level pic_Open"}};
  for (const auto& c : cases) EXPECT_EQ(ShownWidgets(c.row), c.shown) << c.row;
  auto* window = dynamic_cast<CSmUIXMLBase*>(Row(0));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(std::string(window->GetLabelBMFont("lab_level")->getString()), "30");
  // An empty slot shows bt_Wang with the slot's effect but keeps the button disabled; the occupied
  // row 2 has no such effect.
  EXPECT_FALSE(Button(1, "bt_Wang")->isEnabled());
  EXPECT_EQ(Effects(1), std::vector<int>{kSlotEffect});
  EXPECT_TRUE(Effects(2).empty());
  EXPECT_EQ(TextOf(Label(2, "lab_ChongWu_name")), "蝙蝠");
  EXPECT_EQ(TextOf(Label(3, "lab_ChongWu_name")), "老虎");
  EXPECT_EQ(TextOf(Label(2, "lab_time")), "00:00:00");
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Button(row, "bt_Plant")->getTag(), row);
  // A refill stops the empty slot's effect and starts a new one.
  m_pHome->OnPetInfo(Yard());
  EXPECT_EQ(Effects(1), std::vector<int>{kSlotEffect});
}

// A pet ready when the home opened settles its bar at the first tick, which
// gives its row's feed button the harvest picture; harvested, the rows are
// built again and the next pet's feed button shows no harvest picture.
TEST_F(HomeTest, AfterAHarvestTheFeedButtonShowsItsOwnPicture) {
  const TempFolder& folder = m_Stage.Resources();
  folder.write("Images/ui_datafiles/imagesets/n.imageset",
               "<?xml version=\"1.0\" ?><Imageset Name=\"NewCommon_19\" Imagefile=\"t.png\">"
               "<Image Name=\"img_buttonText_harvest\" XPos=\"0\" YPos=\"64\" Width=\"32\" Height=\"32\"/>"
               "</Imageset>");
  folder.write("Images/ui_datafiles/imagesets/imagesets.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>ImageSetsNumber</key><string>2</string>"
               "<key>ImageSet0</key><string>t.imageset</string>"
               "<key>ImageSet1</key><string>n.imageset</string></dict></plist>");
  ASSERT_TRUE(m_Stage.LoadImagesets());
  m_pHome->OnPetInfo(Yard());
  // The feed button's caption picture, as a layout gives it.
  gx::GxSpriteFrame* caption = GetGUIImageFrame("set:T image:red");
  ASSERT_NE(caption, nullptr);
  gx::GxSprite* feedPicture = gx::GxSprite::createWithSpriteFrame(caption);
  feedPicture->setTag(kImageSpriteTag);
  Button(3, "bt_WeiShi")->addChild(feedPicture);
  // The harvest picture lies at (0, 64) and is 32 by 32; inset by one point on each side it
  // becomes (1, 65, 30, 30).
  const gx::GxRect harvestPicture(1, 65, 30, 30);
  m_Stage.Stepper().Step(0.01f, 2);
  ASSERT_TRUE(m_pHome->IsHarvestReady(3));
  EXPECT_TRUE(feedPicture->getTextureRect().equals(harvestPicture)) << "hidden under the harvest button";
  m_pHome->OnHarvestResult(Answer(3, Pet(3, true, 1, 0, 20, 100)));
  m_Stage.Stepper().Step(0.01f, 2);
  EXPECT_EQ(ShownWidgets(3), "bt_Wang bt_PetSpeek line_Exp_bg lab_time bt_WeiShi bt_ChengNian");
  // The sprite added above belonged to the old row, so the new button is asked for its own. Having
  // no sprite passes too, since then no harvest picture is shown.
  const gx::GxSprite* shown = GetWindowSprite(Button(3, "bt_WeiShi"));
  EXPECT_TRUE(shown == nullptr || !shown->getTextureRect().equals(harvestPicture));
}

TEST_F(HomeTest, PlantAnswerPlaysThePlantingEffectOnce) {
  m_pHome->OnPetInfo(Yard());
  m_pHome->OnPlantResult(Answer(1, Pet(1, true, 1, 0, 20, 100), 1));
  EXPECT_EQ(Effects(1), std::vector<int>{kPlantEffect});
  EXPECT_EQ(ShownWidgets(1), "bt_Wang bt_PetSpeek line_Exp_bg lab_time bt_WeiShi bt_ChengNian");
  EXPECT_EQ(TextOf(Label(1, "lab_ChongWu_name")), "海马");
  EXPECT_EQ(m_pHome->GetCountdown(1), 100);
  // Once its bar settles the new pet is fed, not harvested.
  m_pHome->setVisible(true);
  // 120 steps of 0.01 make 1.2 seconds. After one second the target's weight in SHomeGrowth::Tick
  // reaches 1, so a rise has settled by then whatever it started from.
  m_Stage.Stepper().Step(0.01f, 120);
  EXPECT_FALSE(m_pHome->IsHarvestReady(1));
  EXPECT_EQ(ShownWidgets(1), "bt_Wang bt_PetSpeek line_Exp_bg lab_time bt_WeiShi bt_ChengNian");
  // The next refill of the row plays nothing more.
  m_pHome->OnFeedResult(Answer(2, Pet(1, true, 1, 5, 20, 90)));
  EXPECT_EQ(Effects(1), std::vector<int>{kPlantEffect});
}

// A plant answer for a slot no row holds still fills the rows again (the
// countdown labels start over) and plays no planting effect.
TEST_F(HomeTest, APlantAnswerForNoRowStillFillsTheRowsAgain) {
  m_pHome->OnPetInfo(Yard());
  m_Stage.Stepper().Step(1.0f);
  // 65 seconds less one are 64. The label has to leave 00:00:00 here, or finding zeros again after
  // the answer would not prove a refill.
  ASSERT_EQ(TextOf(Label(2, "lab_time")), "00:01:04");
  m_pHome->OnPlantResult(Answer(1, Pet(7, true, 1, 0, 20, 100), 7));
  EXPECT_EQ(TextOf(Label(2, "lab_time")), "00:00:00");
  EXPECT_EQ(Effects(1), std::vector<int>{kSlotEffect});
  EXPECT_EQ(ShownWidgets(1), "bt_Wang bt_Plant");
}

// A layout that cannot be built is told in the log, in the same words for
// the home, its reward viewer and the settings.
TEST_F(HomeTest, ALayoutThatCannotBeBuiltIsLogged) {
  // The build is kept in a function because the loop first has to replace the layout with an empty
  // file; a dialog built in the table itself would come before that.
  const struct {
    const char* layout;
    std::function<bool()> build;
  } cases[] = {{"ui_JiaYuan.layout", [this] { return m_Stage.Add<CSmUIHome>(8)->BuildDlg(); }},
               {"ui_HuoDeBaoWu_dlg.layout", [this] { return m_Stage.Add<CSmUIHomeRewardViewer>(50)->BuildDlg(); }},
               {"ui_settings_dlg.layout", [this] { return m_Stage.Add<CSmUISettings>(2)->BuildDlg(); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    m_Stage.Resources().write(std::string("Images/ui_datafiles/layouts/") + c.layout, "");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(c.build());
    const std::string log = testing::internal::GetCapturedStdout();
    // The newline put in front lets the search match the message as a whole line even when it is
    // the first of the output.
    EXPECT_NE(("\n" + log).find("\nGx: BuildByXml failed!\n"), std::string::npos) << log;
  }
}

TEST_F(HomeTest, RequestsGoOutByteExactAndFeedAndHarvestWaitForTheirTurn) {
  m_pHome->OnPetInfo(Yard());
  ASSERT_TRUE(Sent().empty());
  // Row 3 is ripe, so feeding it is refused, and row 2 stands at 3 of 10, so harvesting it is
  // refused. No tick has run yet: readiness does not wait for the bar to settle.
  const struct {
    const char* button;
    int row;
    int type;  // 0: refused
  } cases[] = {{"bt_Plant", 1, 1}, {"bt_WeiShi", 2, 2}, {"bt_harvest", 3, 3},
               {"bt_WeiShi", 3, 0}, {"bt_harvest", 2, 0}};
  for (const auto& c : cases) {
    ClearLog();
    Press(c.button, c.row);
    const auto sent = Sent();
    const std::string at = std::string(c.button) + " " + std::to_string(c.row);
    if (c.type == 0) {
      EXPECT_TRUE(sent.empty()) << at;
      EXPECT_TRUE(m_Log.empty()) << at;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << at;
    EXPECT_EQ(sent[0].m_nId, 30188) << at;
    EXPECT_EQ(sent[0].m_Payload, HomeRequestBytes(static_cast<uint8_t>(c.type), c.row, false)) << at;
    EXPECT_EQ(m_Log, Log{"waiting"}) << at;
  }
  MakeRoot();  // whose message box asks
  ClearLog();
  Press("bt_ChengNian", 2);
  EXPECT_EQ(m_Log, Log{"message 确认要放生该宠物么？ ?"});
  EXPECT_EQ(Root().m_UIMessageBox.getZOrder(), 610) << "asked on top";
  EXPECT_TRUE(Sent().empty());
  AnswerOk();
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_Payload, HomeRequestBytes(4, 2, false));
  ClearLog();
  m_pHome->menuCallback(m_pHome->GetMenuItem("bt_See"));
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 30190);
  EXPECT_EQ(sent[0].m_Payload, wire::Cat({wire::U8(1), wire::F64(0), wire::I32(0)}));
  EXPECT_TRUE(m_Log.empty());
}

TEST_F(HomeTest, GrowthBarRisesInAboutASecondAndTakesALowerTargetAtOnce) {
  m_pHome->setVisible(true);
  m_pHome->OnPetInfo(Yard());
  m_pHome->OnFeedResult(Answer(2, Pet(2, true, 2, 8, 10, 60)));
  // Each tick keeps 1 - elapsed of the gap to the target. From 3 towards 8 the gap of 5 shrinks to
  // 4.95 after 0.01 seconds and to 4.851 after 0.02, so the bar starts slowly and gains speed at
  // first.
  m_Stage.Stepper().Step(0.01f, 50);
  const SHomeGrowth& growth = m_pHome->GetGrowth(2);
  EXPECT_GT(growth.m_fShown, 3.0f);
  m_Stage.Stepper().Step(0.01f, 55);
  EXPECT_FALSE(growth.m_bAnimating);
  EXPECT_FLOAT_EQ(growth.m_fShown, 8.0f);
  EXPECT_EQ(TextOf(Label(2, "lab_PetExp")), "8/10");
  // A lower target is taken at the next tick.
  m_pHome->OnFeedResult(Answer(2, Pet(2, true, 2, 4, 10, 60)));
  // With the clock started again, 8 would move to 7.96 in this tick. That is still above the
  // target 4, which counts as passed, so Tick sets 4 and stops.
  m_Stage.Stepper().Step(0.01f);
  EXPECT_FALSE(growth.m_bAnimating);
  EXPECT_FLOAT_EQ(growth.m_fShown, 4.0f);
  EXPECT_EQ(TextOf(Label(2, "lab_PetExp")), "4/10");
}

TEST_F(HomeTest, GrowthBarsRunWhileTheHomeIsHidden) {
  m_pHome->OnPetInfo(Yard());
  m_pHome->OnFeedResult(Answer(2, Pet(2, true, 2, 8, 10, 60)));
  m_Stage.Stepper().Step(0.01f, 105);
  EXPECT_FALSE(m_pHome->GetGrowth(2).m_bAnimating);
  EXPECT_FLOAT_EQ(m_pHome->GetGrowth(2).m_fShown, 8.0f);
  EXPECT_EQ(TextOf(Label(2, "lab_PetExp")), "8/10");
}

TEST(HomeGrowth, RatioIsZeroWithoutAMaximumAndFullAboveIt) {
  // 15 of 10 gives 1.5 and is cut to 1; -2 of 10 gives -0.2 and is raised to 0. The maxima 0 and
  // -3 return 0 before the division.
  const struct {
    float shown, maximum, ratio;
  } cases[] = {{5, 10, 0.5f}, {15, 10, 1.0f}, {5, 0, 0}, {5, -3, 0}, {-2, 10, 0}};
  for (const auto& c : cases) {
    SHomeGrowth growth;
    growth.m_fShown = c.shown;
    growth.m_fMaximum = c.maximum;
    EXPECT_FLOAT_EQ(growth.Ratio(), c.ratio) << c.shown << "/" << c.maximum;
  }
}

TEST_F(HomeTest, AGrowthAboveTheMaximumDrawsAFullBar) {
  m_pHome->setVisible(true);
  SPlayerWishTreeInfoCmd yard = Yard();
  yard.m_Pets[2] = Pet(2, true, 2, 14, 10);
  m_pHome->OnPetInfo(yard);
  m_Stage.Stepper().Step(0.01f);
  // The label shows the plain numbers while the ratio of 1.4 is cut to 1. A growth past the target
  // is ready for harvest just like one that meets it.
  EXPECT_EQ(TextOf(Label(2, "lab_PetExp")), "14/10");
  EXPECT_FLOAT_EQ(m_pHome->GetGrowth(2).Ratio(), 1.0f);
  EXPECT_TRUE(m_pHome->IsHarvestReady(2));
}

TEST_F(HomeTest, CountdownTicksOncePerSecondDownToZero) {
  SPlayerWishTreeInfoCmd yard = Yard();
  // 3662 seconds less the one that passes are 3661: one hour, one minute and one second.
  yard.m_Pets[2] = Pet(2, true, 2, 3, 10, 3662);
  m_pHome->OnPetInfo(yard);
  m_Stage.Stepper().Step(1.0f);
  EXPECT_EQ(TextOf(Label(2, "lab_time")), "01:01:01");
  EXPECT_EQ(CSmUIHome::CountdownText(59), "00:00:59");
  yard.m_Pets[2] = Pet(2, true, 2, 3, 10, 2);
  m_pHome->OnPetInfo(yard);
  // Four ticks pass with only 2 seconds left, so a countdown that ran on would stand at -2; it has
  // to stop at 0.
  m_Stage.Stepper().Step(1.0f, 4);
  EXPECT_EQ(TextOf(Label(2, "lab_time")), "00:00:00");
  EXPECT_EQ(m_pHome->GetCountdown(2), 0);
}

TEST_F(HomeTest, ReleaseCountIsRedAtZeroAndGreenAbove) {
  // 0 and 1 lie on either side of the change of colour. The same home is filled again for each
  // count, so the label also has to turn from red to green.
  for (int count : {0, 1, 3}) {
    m_pHome->OnPetInfo(Yard(count));
    CSmLabel* label = m_pHome->GetLabel("lab_releaseCount");
    EXPECT_EQ(TextOf(label), "剩余放生次数:" + std::to_string(count));
    const gx::_gxColor3B colour = label->getColor();
    EXPECT_EQ(colour.r, count < 1 ? 255 : 0) << count;
    EXPECT_EQ(colour.g, count < 1 ? 0 : 255) << count;
  }
}

TEST_F(HomeTest, AnswersNamingNoRowChangeNothing) {
  m_pHome->OnPetInfo(Yard());
  const std::string before = ShownWidgets(1) + "|" + ShownWidgets(2);
  // -1 and 7 lie below and above the rows 0 to 4. A pet at 1 of 5 that reached row 1 would show as
  // planted there, and in row 2 it would change the growth of 3.
  for (int slot : {-1, 7}) {
    m_pHome->OnPlantResult(Answer(1, Pet(slot, true, 1, 1, 5), slot));
    m_pHome->OnFeedResult(Answer(2, Pet(slot, true, 1, 1, 5)));
    m_pHome->OnHarvestResult(Answer(3, Pet(slot, true, 1, 1, 5)));
    m_pHome->OnReleaseResult(Answer(4, Pet(slot, true, 1, 1, 5)));
  }
  EXPECT_EQ(ShownWidgets(1) + "|" + ShownWidgets(2), before);
  EXPECT_EQ(m_pHome->GetPet(2).m_Growth, 3);
  EXPECT_TRUE(m_Log.empty());
}

TEST_F(HomeTest, HarvestAndFeedAnswersTellThePlayer) {
  MakeRoot();  // whose message box tells the player
  m_pHome->OnPetInfo(Yard());
  // This pet has kind -1: the harvest leaves the slot open and empty, so row 3 ends up with the
  // plant button.
  SPlayerWishTreeInfoCmd harvest = Answer(3, Pet(3, true));
  harvest.m_HarvestKind = 2;
  harvest.m_HarvestAmount = 50;
  m_pHome->OnHarvestResult(harvest);
  m_pBoxWatch->Hide();  // the notice has floated away before the next answer
  SPlayerWishTreeInfoCmd feed = Answer(2, Pet(2, true, 2, 6, 10, 50));
  // The server's text must reach the message box as it stands. Read as a format, %s and %n would
  // take arguments that are not there.
  feed.m_Text2 = "%s%n";
  m_pHome->OnFeedResult(feed);
  EXPECT_EQ(m_Log, (Log{"message 恭喜! 收获了元宝 x 50", "message %s%n"}));
  EXPECT_EQ(ShownWidgets(3), "bt_Wang bt_Plant");
  EXPECT_EQ(m_pHome->GetPet(2).m_Growth, 6);
}

TEST_F(HomeTest, SpeechComesFromTheScriptedRange) {
  m_pHome->OnPetInfo(Yard());
  m_pHome->SetSpeechTextRange(500, 501);
  {
    // The lowest draw has to pick the first text of the range and the highest, 2147483647 below,
    // the last, so both ends can come up.
    CScriptedRandom draws({0});
    m_pHome->OnPetSpeakClicked(Button(2, "bt_PetSpeek"));
    EXPECT_EQ(TextOf(m_pHome->GetSpeechLabel()), "早上好");
  }
  {
    CScriptedRandom draws({2147483647});
    m_pHome->OnPetSpeakClicked(Button(2, "bt_PetSpeek"));
    EXPECT_EQ(TextOf(m_pHome->GetSpeechLabel()), "吃饱了");
  }
  EXPECT_TRUE(Shown(m_pHome->GetImage("pic_TiShi")));
  // A text the table lacks is the table's own; only an empty one is the
  // welcome.
  m_pHome->SetSpeechTextRange(502, 502);
  // A range of one id gives that id whatever is drawn, so no scripted draw is needed from here on.
  m_pHome->OnPetSpeakClicked(Button(2, "bt_PetSpeek"));
  EXPECT_EQ(TextOf(m_pHome->GetSpeechLabel()), "没有文本");
  m_pHome->SetSpeechTextRange(503, 503);
  m_pHome->OnPetSpeakClicked(Button(2, "bt_PetSpeek"));
  EXPECT_EQ(TextOf(m_pHome->GetSpeechLabel()), "欢迎来到Valdrith!!!");
}

TEST_F(HomeTest, ShowingBringsTheBackgroundAndTheValues) {
  // The values are set before the home is shown, because showing it is what writes them into the
  // labels.
  m_Players.m_Own.m_CharInfo.m_XiuZhen = 77;
  m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = 1234;
  CSmUIBase& ui = Root();  // the UI root, whose full-screen background the home shows
  m_pHome->setVisible(true);
  EXPECT_TRUE(ui.m_UICommonFullBgDlg.isVisible());
  EXPECT_EQ(Backdrop(), "hidden") << "not the common background";
  // The full-screen background's own call to the bar, then the home's.
  EXPECT_EQ(m_Log, (Log{"bar hidden", "bar hidden"}));
  EXPECT_EQ(TextOf(m_pHome->GetLabel("lab_XiuZhenValue")), "77");
  EXPECT_EQ(TextOf(m_pHome->GetLabel("lab_MoneyValue")), "1234");
  ClearLog();
  m_pHome->menuCallback(m_pHome->GetMenuItem("bt_close"));
  EXPECT_FALSE(m_pHome->isVisible());
  EXPECT_FALSE(ui.m_UICommonFullBgDlg.isVisible());
  EXPECT_EQ(m_Log, (Log{"bar shown checked", "bar shown checked"})) << "the background's, then the home's";
}

}  // namespace
}  // namespace shopstest
