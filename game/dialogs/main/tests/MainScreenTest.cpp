// The main screen: its notice marks, the online reward and trial
// countdowns, and its labels and button looks.
#include <string>
#include <vector>

#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/CSmUITask.h"
#include "game/dialogs/main/tests/MainScreenFixture.h"
#include "game/dialogs/main/tests/TaskFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/tests/support/MailCounts.h"
#include "game/protocol/WelfareRecords.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"

namespace mainscreentest {
namespace {

// Checks the state straight after the build, before a test has called anything on the screen.
TEST_F(MainScreenTest, BuildHidesThePrizeVigorAndRewardButtonsAndBadgesThePrizes) {
  for (const char* name : {"bt_AddVigor", "bt_BaoYue", "RewardVigor_bt", "bt_BoardPrize_Gymkhana", "bt_SysPrize_Item",
                           "bt_BoardPrize_DeadWar", "bt_zhaocai", "bt_OnlineReward_0", "bt_OnlineReward_2",
                           "lbl_TiYan_TimeShow"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  EXPECT_TRUE(Shown("bt_System"));
  // The number badge is a child with tag 100030 under the label that marks its position. The other
  // badge tests look for the same tag.
  EXPECT_NE(m_pMain->Find("label_deadwar_number_pos")->getChildByTag(100030), nullptr);
  EXPECT_FALSE(m_pMain->GetStickKnob()->isEnabled());
}

TEST_F(MainScreenTest, AMissingLayoutFailsTheBuild) {
  auto* other = m_Stage.Add<CSmUIMain>(0);
  // The cut-off XML replaces the file that SetUp wrote. The fixture's own screen is already built
  // by then, so just the second one meets it.
  m_Stage.Resources().write("Images/ui_datafiles/layouts/ui_Main.layout", "<GUILayout><Window");
  EXPECT_FALSE(other->BuildDlg());
}

TEST_F(MainScreenTest, MarksShowOnceHideQuietlyAndIgnoreIndexesThatNameNoButton) {
  // Index 3 and 9 mark nothing.
  m_pMain->SetButtonTipMark(3, true);
  m_pMain->SetButtonTipMark(9, true);
  // A negative index must be turned away too. The empty log proves that none of the three calls
  // created an effect.
  m_pMain->SetButtonTipMark(-1, true);
  EXPECT_TRUE(m_Log.empty());
  // A second show leaves one effect.
  m_pMain->SetButtonTipMark(8, true);
  m_pMain->SetButtonTipMark(8, true);
  EXPECT_EQ(MarksOn("bt_yaojiang"), 1);
  // Two calls but one log line: the second call found the mark present and created nothing.
  EXPECT_EQ(m_Log, (Log{"effect 277"}));
  m_pMain->SetButtonTipMark(8, false);
  EXPECT_EQ(MarksOn("bt_yaojiang"), 0);
  // Hiding an absent mark does nothing.
  m_pMain->SetButtonTipMark(6, false);
  // The point is that hiding something never shown does not fail and leaves the slot null.
  EXPECT_EQ(m_pMain->GetTipMark(6), nullptr);
  // The day task's mark is the button's node effect 70.
  m_pMain->SetButtonTipMark(5, true);
  EXPECT_NE(m_pMain->GetTipMark(5), nullptr);
  // This effect goes through the same hook as the others, so it appears in the log with its own
  // id.
  EXPECT_EQ(m_Log.back(), "effect 70");
  m_pMain->SetButtonTipMark(5, false);
  EXPECT_EQ(m_pMain->GetTipMark(5), nullptr);
}

TEST_F(MainScreenTest, ShowingTheScreenMarksFirstRechargeAndDynamicActivitiesAndHidingRemovesThem) {
  // The mail system holds unread mail the player has not seen.
  CClientMail& mail = GetClientMailSystem();
  // The mail system is shared by the whole program, so it is reset here and again at the end to
  // keep mail from leaking between tests.
  mail.Reset();
  dialogkit::ReceiveUnreadMails(mail, 1);
  // This is the screen's own setVisible, unlike the base call in SetUp, and it decides which marks
  // to bring up. Mark 4 depends on the unread mail received just above.
  m_pMain->setVisible(true);
  EXPECT_NE(m_pMain->GetTipMark(0), nullptr);
  EXPECT_NE(m_pMain->GetTipMark(2), nullptr);
  EXPECT_NE(m_pMain->GetTipMark(4), nullptr);
  mail.SetMailViewed();
  m_pMain->setVisible(false);
  mail.Reset();
  // Hiding must leave none of the three marks behind.
  for (int index : {0, 2, 4}) EXPECT_EQ(m_pMain->GetTipMark(index), nullptr) << index;
}

// The mail counts alone leave the mark as it is; the screen's next showing
// brings it up.
TEST_F(MainScreenTest, MailCountsLeaveTheMailMarkUntilTheScreenIsShownAgain) {
  CClientMail& mail = GetClientMailSystem();
  mail.Reset();
  // Connects the mail system to this screen, so that the later checks show the arriving counts
  // leaving the mark alone even with the screen connected.
  mail.SetDialogs(nullptr, m_pMain);
  m_pMain->setVisible(true);
  // With no unread mail, showing the screen brings up no mail mark; this is the starting point for
  // the checks below.
  ASSERT_EQ(m_pMain->GetTipMark(4), nullptr);
  dialogkit::ReceiveUnreadMails(mail, 2);
  EXPECT_EQ(m_pMain->GetTipMark(4), nullptr) << "the counts arrived";
  m_pMain->setVisible(true);
  EXPECT_NE(m_pMain->GetTipMark(4), nullptr) << "shown again";
  // The count falls to zero while the mark is up. The mark stays, since it is settled when the
  // screen is shown and not when counts arrive.
  dialogkit::ReceiveUnreadMails(mail, 0);
  EXPECT_NE(m_pMain->GetTipMark(4), nullptr) << "no unread mail left, the screen not shown again";
  // The mail system outlives the screen, so its pointer to the screen is cleared before the test
  // ends.
  mail.SetDialogs(nullptr, nullptr);
  mail.Reset();
}

TEST_F(MainScreenTest, TheOnlineRewardCountsDownShowingEachValueThenMarksItsButton) {
  // A reference into the global game data, so the test changes the very record it hands to the
  // screen.
  SGodOnlineRewardAtrr& reward = g_GameData.m_FuLiData.m_OnlineReward;
  reward.m_Button = 1;
  reward.m_TimeLeft = 3;
  m_pMain->SetOnlineRewardButton(reward);
  EXPECT_TRUE(Shown("bt_OnlineReward_1"));
  EXPECT_TRUE(Shown("text_OnlineTime"));
  EXPECT_TRUE(Shown("pic_OnlineBack"));
  // The first value is read before time moves, which shows that the label is filled at once and
  // not after the first second.
  std::vector<std::string> shown = {LabelText("text_OnlineTime")};
  for (int second = 0; second < 3; ++second) {
    // Checked before each step: the button must not be marked while time is left, the last second
    // included.
    EXPECT_EQ(m_pMain->GetTipMark(7), nullptr);
    Step(1.0f);
    shown.push_back(LabelText("text_OnlineTime"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
  EXPECT_NE(m_pMain->GetTipMark(7), nullptr);
  EXPECT_FALSE(m_pMain->IsOnlineRewardRunning());
  // One more second after the end must not push the time below zero.
  Step(1.0f);
  EXPECT_EQ(LabelText("text_OnlineTime"), "00:00:00");
}

TEST_F(MainScreenTest, TheOnlineRewardFromZeroIsDueAtOnceAndAnIndexAboveTwoIsIgnored) {
  SGodOnlineRewardAtrr& reward = g_GameData.m_FuLiData.m_OnlineReward;
  // The buttons are numbered 0 to 2, so 3 is the first index without one. The call must start no
  // countdown and show no button.
  reward.m_Button = 3;
  reward.m_TimeLeft = 0;
  m_pMain->SetOnlineRewardButton(reward);
  EXPECT_FALSE(m_pMain->IsOnlineRewardRunning());
  for (const char* name : {"bt_OnlineReward_0", "bt_OnlineReward_1", "bt_OnlineReward_2"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  reward.m_Button = 0;
  // 3725 seconds are 3600 + 120 + 5, that is one hour, two minutes and five seconds.
  reward.m_TimeLeft = 3725;
  m_pMain->SetOnlineRewardButton(reward);
  EXPECT_EQ(LabelText("text_OnlineTime"), "01:02:05");
  // With nothing left to wait for, the label and mark 7 must be right without a single step.
  reward.m_TimeLeft = 0;
  m_pMain->SetOnlineRewardButton(reward);
  EXPECT_EQ(LabelText("text_OnlineTime"), "00:00:00");
  EXPECT_NE(m_pMain->GetTipMark(7), nullptr);
}

TEST_F(MainScreenTest, AnEarlyClaimOnlyApologisesAndADueClaimSendsTheRewardStage) {
  MakeRoot();  // whose message box apologises
  RecordSends();
  SGodOnlineRewardAtrr& reward = g_GameData.m_FuLiData.m_OnlineReward;
  // The stage is what a claim sends. It differs from the button index so that the two cannot be
  // confused in the payload.
  reward.m_Stage = 4;
  reward.m_Button = 2;
  reward.m_TimeLeft = 5;
  m_pMain->SetOnlineRewardButton(reward);
  m_pMain->menuCallback(m_pMain->FindAs<gx::GxMenuItem>("bt_OnlineReward_2"));
  EXPECT_EQ(m_Log, (Log{"message 对不起，领取时间未到！"}));
  // The early claim must reach the player as a message but send nothing to the game side.
  EXPECT_TRUE(Sent(1).empty());

  // The record is the live one, so zeroing it and stepping once makes the reward due without
  // waiting out the five seconds.
  reward.m_TimeLeft = 0;
  Step(1.0f);
  m_pMain->menuCallback(m_pMain->FindAs<gx::GxMenuItem>("bt_OnlineReward_2"));
  const std::vector<dialogkit::SSentMsg> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 32004);
  // The payload is a kind mark of 1 followed by the one-byte stage, 4.
  EXPECT_EQ(sent[0].m_Payload, (std::vector<uint8_t>{1, 4}));
  // A sent claim takes away the button, the time and its background, and mark 7 with them.
  for (const char* name : {"bt_OnlineReward_2", "text_OnlineTime", "pic_OnlineBack"}) EXPECT_FALSE(Shown(name)) << name;
  EXPECT_EQ(m_pMain->GetTipMark(7), nullptr);
}

TEST_F(MainScreenTest, TheTrialCountdownShowsTheTimeLeftAndHidesAtTheEnd) {
  // The argument is in minutes: 1 gives 60 seconds, so the first step shows 59.
  m_pMain->StartTrialCountdown(1);
  m_Stage.Stepper().Start();
  EXPECT_TRUE(Shown("lbl_TiYan_TimeShow"));
  Step(1.0f);
  EXPECT_EQ(LabelText("lbl_TiYan_TimeShow"), "00:00:59");
  // 1 + 58 seconds have passed, leaving one. The label must still be up here and go with the next
  // step, the sixtieth.
  Step(1.0f, 58);
  EXPECT_EQ(LabelText("lbl_TiYan_TimeShow"), "00:00:01");
  EXPECT_TRUE(Shown("lbl_TiYan_TimeShow"));
  Step(1.0f);
  EXPECT_FALSE(Shown("lbl_TiYan_TimeShow"));
  // Steps after the end leave the text at zero, so the countdown has stopped and does not run
  // negative.
  Step(1.0f, 3);
  EXPECT_EQ(LabelText("lbl_TiYan_TimeShow"), "00:00:00");
}

TEST_F(MainScreenTest, ATrialOfNoMinutesHidesItsLabelAtOnce) {
  m_pMain->StartTrialCountdown(2);
  m_Stage.Stepper().Start();
  Step(1.0f);
  // Zero minutes ends the running countdown of two minutes at once, with no step needed.
  m_pMain->StartTrialCountdown(0);
  EXPECT_FALSE(Shown("lbl_TiYan_TimeShow"));
  Step(1.0f, 3);
  EXPECT_FALSE(Shown("lbl_TiYan_TimeShow"));
  // 120 seconds less the one step before the stop is 1:59. The unchanged text proves that the old
  // countdown no longer runs behind the hidden label.
  EXPECT_EQ(LabelText("lbl_TiYan_TimeShow"), "00:01:59");
}

TEST_F(MainScreenTest, CurrenciesShowPlainBelowTwentyThousandThenInTenThousandsAndHundredMillions) {
  struct SCase {
    long long amount;
    const char* text;
  };
  // The cases sit on the borders: 19999 is the last amount written out, 20000 / 10000 gives 2万,
  // and 100000000 is the first to use 亿.
  for (const SCase& c : {SCase{19999, "19999"}, SCase{20000, "2万"}, SCase{100000000, "1亿"}}) {
    m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = c.amount;
    m_Players.m_Own.m_CharInfo.m_Currency.m_llMoney = c.amount;
    m_pMain->RefreshMoneyAndVigor();
    EXPECT_EQ(LabelText("text_yuanbao"), c.text);
    EXPECT_EQ(LabelText("text_money"), c.text);
  }
  m_Players.m_Own.m_CharInfo.m_Vigor = 35;
  m_Players.m_Own.m_CharInfo.m_MaxVigor = 120;
  // A level of 0 is shown as 1, as the label check below expects.
  m_Players.m_Own.m_CharInfo.m_Level = 0;
  m_pMain->RefreshMoneyAndVigor();
  m_pMain->RefreshLevel();
  EXPECT_EQ(LabelText("text_tili"), "35/120");
  EXPECT_EQ(LabelText("label_level"), "1");
}

TEST_F(MainScreenTest, TheExperienceBarDividesByOneWhenTheMaximumIsNotAboveZero) {
  auto* bar = m_pMain->FindAs<CSmUIImageZoom>("pic_jindutiao_3");
  ASSERT_NE(bar, nullptr);
  m_pMain->RefreshExpBar();  // no companion: nothing changes
  EXPECT_FLOAT_EQ(bar->getScale(), 1.0f);
  // The companion is held by reference, so the loop can change its experience and just refresh the
  // bar.
  SActBuddyInfo& buddy = AddBuddy(GetMyBuddyMng(), 3, "hero", 5);
  struct SCase {
    long long exp, max;
    float ratio;
  };
  // The ratio is kept between 0 and 1. 25/100 gives 0.25; 5/0 becomes 5/1 and is cut to 1; 0/0
  // becomes 0/1, which is 0; -5/10 would be -0.5 and is raised to 0.
  for (const SCase& c : {SCase{25, 100, 0.25f}, SCase{5, 0, 1.0f}, SCase{0, 0, 0.0f}, SCase{-5, 10, 0.0f}}) {
    buddy.m_Exp = c.exp;
    buddy.m_MaxExp = c.max;
    m_pMain->RefreshExpBar();
    EXPECT_FLOAT_EQ(bar->getScale(), c.ratio) << c.exp << "/" << c.max;
  }
  // Refreshing the bar also rewrites this number label, so no separate call is needed.
  m_Players.m_Own.m_CharInfo.m_CreditBoard.m_Value4 = 4321;
  m_pMain->RefreshExpBar();
  EXPECT_EQ(LabelText("lab_number"), "4321");
}

TEST_F(MainScreenTest, HeadNamesBecomePicturesOnlyAsPlainNamesOfTheHeadFolder) {
  const std::string folder = "Images/god_res/Person/MonsterHead/";
  dialogkit::WritePicture(m_Stage.Resources(), folder + "wolf.png", 4, 4, std::vector<unsigned char>(64, 255));
  // This picture really exists one folder above the heads. "../secret" and "sub/../../secret"
  // would both lead to it, so a missing child shows that the name was refused, not that the file
  // was absent.
  dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/Person/secret.png", 4, 4,
                          std::vector<unsigned char>(64, 255));
  gx::GxNode* role = m_pMain->Find("Pic_Role");
  for (const char* name : {"../secret", "/etc/secret", "sub/../../secret", ""}) {
    CSmUIMain::SetMonsterHead(role, name);
    EXPECT_EQ(role->getChildByTag(100010), nullptr) << name;
  }
  CSmUIMain::SetMonsterHead(role, "wolf");
  ASSERT_NE(role->getChildByTag(100010), nullptr);
  // Once the head picture is up, the child with tag 151 is hidden.
  EXPECT_FALSE(role->getChildByTag(151)->isVisible());
  // A null node must be accepted without failing.
  CSmUIMain::SetMonsterHead(nullptr, "wolf");
}

TEST_F(MainScreenTest, TheVipButtonShowsTheLevelsIconFromLevelOne) {
  dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/item_icon/item_9003.png", 4, 4,
                          std::vector<unsigned char>(64, 255));
  // Level 0 keeps the plain button; from level 1 the two buttons change places. Level 3 takes the
  // picture item_9003.png written above.
  g_GameData.m_sVipInfo.m_VipLevel = 0;
  m_pMain->RefreshVipButton();
  EXPECT_TRUE(Shown("bt_VIP"));
  EXPECT_FALSE(Shown("bt_VipShow"));
  g_GameData.m_sVipInfo.m_VipLevel = 3;
  m_pMain->RefreshVipButton();
  EXPECT_FALSE(Shown("bt_VIP"));
  EXPECT_TRUE(Shown("bt_VipShow"));
  auto* icon = dynamic_cast<gx::GxSprite*>(m_pMain->Find("bt_VipShow")->getChildByTag(100004));
  ASSERT_NE(icon, nullptr);
  // The texture cache returns the texture already loaded for a path, so comparing pointers shows
  // that the icon uses this very file.
  EXPECT_EQ(icon->getTexture(),
            gx::GxTextureCache::sharedTextureCache()->addImage("Images/god_res/item_icon/item_9003.png"));
}

// The notice leaves the bar alone: a changed scene shows the bar, the
// notice up or not.
TEST_F(MainScreenTest, EnteringAMapShowsTheBarAlsoOverTheNotice) {
  CSmUIMainUp bar;
  CSmUIGongGaoDlg notice;
  m_pMain->SetDialogs(&bar, nullptr, &notice);
  for (bool noticeUp : {true, false}) {
    notice.setVisible(noticeUp);
    // The bar is hidden first in both rounds, so finding it shown afterwards can come only from
    // SetEctypeMode.
    bar.SetBarHidden(true, false);
    m_pMain->SetEctypeMode(false);
    EXPECT_FALSE(bar.IsBarHidden()) << noticeUp;
  }
  // The bar and the notice are locals, while the screen lives on until TearDown. Its pointers to
  // them are cleared before they go out of scope.
  m_pMain->SetDialogs(nullptr, nullptr, nullptr);
}

TEST_F(MainScreenTest, InstanceModeSwapsTheLeaveButtonForTheTaskAndHelperButtonsAndShowsTheBar) {
  CSmUIMainUp bar;
  m_pMain->SetDialogs(&bar, nullptr, nullptr);
  // Turned on before entering the instance, so the test can tell a button hidden for the instance
  // from one switched off.
  m_pMain->SetDeadWarPrizeButton(true);
  m_pMain->SetEctypeMode(true);
  EXPECT_TRUE(Shown("bt_leave_ectype"));
  for (const char* name : {"bt_skip_gif", "bt_zhuizong", "bt_ZhuShou", "bt_BoardPrize_DeadWar"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  EXPECT_FALSE(bar.IsBarHidden());
  m_pMain->SetEctypeMode(false);
  EXPECT_FALSE(Shown("bt_leave_ectype"));
  // The skip button is hidden in both modes, unlike the three buttons below, which come back on
  // leaving.
  EXPECT_FALSE(Shown("bt_skip_gif"));
  for (const char* name : {"bt_zhuizong", "bt_ZhuShou", "bt_BoardPrize_DeadWar"}) EXPECT_TRUE(Shown(name)) << name;
  // Switching the prize off removes its icon from the screen's set as well as hiding the button.
  m_pMain->SetDeadWarPrizeButton(false);
  EXPECT_FALSE(m_pMain->HasMainIcon(CSmUIMain::kDeadWarPrizeIcon));
  EXPECT_FALSE(Shown("bt_BoardPrize_DeadWar"));
  m_pMain->SetDialogs(nullptr, nullptr, nullptr);
}

TEST_F(MainScreenTest, TheTaskButtonShowsTheStageOrWorldPictureAndTheTasksText) {
  // The UI root's task model holds the current task, walking to a stage's
  // scene (101 on) or to one of the world.
  CSmUITask& tasks = MakeRoot().m_UITask;
  for (bool inStage : {true, false}) {
    // Scene 101 is the first stage scene and 100 the last below it, so the two rounds test both
    // sides of the border.
    tasks.OnTaskList(tasktest::List(
        {tasktest::Task({.id = 1, .goal = 2, .targetScene = inStage ? 101u : 100u, .name = "去找村长"})}));
    m_pMain->RefreshTaskButton();
    // Exactly one of the two pictures may show: the second for a stage, the first for the world.
    // The text is the same in both rounds.
    EXPECT_EQ(Shown("pic_tubiao_2"), inStage);
    EXPECT_EQ(Shown("pic_tubiao_1"), !inStage);
    EXPECT_EQ(LabelText("lab_tishi"), "去找村长");
  }
}

TEST_F(MainScreenTest, BadgesCountOnTheTaskAndDayTaskButtonsAndADayTaskCountOfZeroHidesIt) {
  m_pMain->SetTrackBadge(3);
  EXPECT_NE(m_pMain->Find("label_zhuizong_number_pos")->getChildByTag(100030), nullptr);
  m_pMain->SetDayTaskBadge(2);
  gx::GxNode* dayTask = m_pMain->Find("label_richang_number_pos");
  EXPECT_NE(dayTask->getChildByTag(100030), nullptr);
  EXPECT_TRUE(dayTask->isVisible());
  m_pMain->SetDayTaskBadge(0);
  // A count of zero hides the whole position label, so the badge under it disappears too.
  EXPECT_FALSE(dayTask->isVisible());
}

}  // namespace
}  // namespace mainscreentest
