// The main screen's displays: money, vigor, level and experience, the VIP
// button, the online reward and trial countdowns, the vigor and prize
// buttons, the monthly card, badges, the task button and instance mode.
#include <algorithm>
#include <cstdio>

#include "game/data/ResourceName.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/CurrencyText.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/state/SmTimeSpan.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NumberBadge.h"
#include "game/ui/ScreenFitting.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace {

// SetMonsterHead joins this folder with a head name and ".png"; the name comes from the first
// buddy's record in RefreshExpBar.
const char kMonsterHeadFolder[] = "Images/god_res/Person/MonsterHead/";
// Child tag of the picture that an image window already has; SetMonsterHead hides that child so
// that the head replaces it.
constexpr int kWindowSpriteTag = 151;
// The head sprite is added under this tag, so the next SetMonsterHead finds it and reloads it
// instead of stacking a second one.
constexpr int kHeadTag = 100010;
// The VIP level is added to this to get the icon number: level 3 uses icon 9003.
constexpr int kVipIconBase = 9000;
constexpr int kOnlineRewardMark = 7;

// Accepts null, so a name that Find does not turn up in the layout simply changes nothing.
void ShowNode(gx::GxNode* node, bool show) {
  if (node != nullptr) node->setVisible(show);
}

// A text on a layout text window, bitmap font or not.
void SetWndText(gx::GxNode* window, const char* text) {
  // A cast from null gives null, so a missing window falls through both branches. The text goes in
  // as an argument of "%s", which keeps a percent sign in it from being read as a format.
  if (auto* digits = dynamic_cast<gx::GxLabelBMFont*>(window)) {
    SetLabelBMFontText(digits, "%s", text);
  } else if (auto* label = dynamic_cast<CSmLabel*>(window)) {
    SetLabelText(label, "%s", text);
  }
}

// Hours, minutes of the hour and seconds of the minute as "%02d:%02d:%02d".
std::string ClockText(long long seconds) {
  // Hours are not wrapped at a day: 90061 seconds give 25:01:01.
  const SSmTimeSpan span(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, span.GetMinutes(), seconds % 60);
  return text;
}

}  // namespace

void CSmUIMain::RefreshMoneyAndVigor() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player != nullptr) {
    SetLabelBMFontText(FindAs<gx::GxLabelBMFont>("text_yuanbao"), "%s", GetPlayerCurrencyText(eCurrency_Point));
    SetLabelBMFontText(FindAs<gx::GxLabelBMFont>("text_money"), "%s", GetPlayerCurrencyText(eCurrency_Money));
    SetLabelBMFontText(FindAs<gx::GxLabelBMFont>("text_tili"), "%d/%d", player->m_CharInfo.m_Vigor, player->m_CharInfo.m_MaxVigor);
  }
  // Outside the player check, so the reward dialog is told to refresh even when there is no player
  // record yet.
  if (CSmUIBase* ui = GetUI()) ui->m_UIJiangLi.RefreshMoney();
}

void CSmUIMain::RefreshLevel() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player != nullptr) SetLabelBMFontText(FindAs<gx::GxLabelBMFont>("label_level"), "%d", player->m_CharInfo.GetClientShowLevel());
}

// The bar and the head come from the buddy at position 0, and only the number label comes from the
// player record. Without that buddy the method returns early and all three keep what they showed
// before.
void CSmUIMain::RefreshExpBar() {
  CSmBuddyMng* buddies = GetMyBuddyMng();
  const SActBuddyInfo* first = buddies != nullptr ? buddies->GetBuddyInfoByPos(0) : nullptr;
  if (first == nullptr) return;
  // A maximum of zero or less becomes 1, so the division below is always defined.
  const long long divisor = first->m_MaxExp > 0 ? first->m_MaxExp : 1;
  // Experience 250 of 1000 gives 0.25. Anything beyond the maximum is cut to a full bar, and a
  // negative value to an empty one.
  const double ratio = std::clamp(static_cast<double>(first->m_Exp) / static_cast<double>(divisor), 0.0, 1.0);
  if (CSmUIImageZoom* bar = FindAs<CSmUIImageZoom>("pic_jindutiao_3")) bar->setZoomScale(static_cast<float>(ratio));
  if (const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo()) {
    SetLabelBMFontText(FindAs<gx::GxLabelBMFont>("lab_number"), "%d",
                       static_cast<int>(player->m_CharInfo.m_CreditBoard.m_Value4));
  }
  SetMonsterHead(Find("Pic_Role"), first->m_strTexts[0]);
}

void CSmUIMain::SetMonsterHead(gx::GxNode* image, const std::string& head) {
  if (image == nullptr) return;
  // The head is a separate child, so the window's own picture has to be hidden or both would be
  // drawn.
  if (gx::GxNode* own = image->getChildByTag(kWindowSpriteTag)) own->setVisible(false);
  // Only a plain name inside the head folder becomes a path.
  const std::string path = ResourcePathInFolder(kMonsterHeadFolder, head + ".png");
  if (path.empty()) return;
  // A head from an earlier call is reused by loading the new file into it; only the first call
  // creates and adds a sprite.
  auto* sprite = dynamic_cast<gx::GxSprite*>(image->getChildByTag(kHeadTag));
  if (sprite == nullptr) {
    sprite = gx::GxSprite::create(path.c_str());
    if (sprite == nullptr) return;
    image->addChild(sprite, 1, kHeadTag);
  } else if (!sprite->initWithFile(path.c_str())) {
    return;
  }
  // Set after both branches, so a new sprite and a reloaded one end with the same anchor and
  // scale.
  sprite->setAnchorPoint(gx::GxPoint(0, 0));
  sprite->setScale(1.0f);
}

// Only the button index is taken from the record. The seconds are counted in g_GameData's own
// reward record, which must therefore be filled before this call.
void CSmUIMain::SetOnlineRewardButton(const SGodOnlineRewardAtrr& record) {
  // Only three reward buttons exist; another index names none.
  if (record.m_Button >= kOnlineRewardCount) return;
  m_pCurRewardBtn = m_pOnlineRewardBtn[record.m_Button];
  ShowNode(m_pCurRewardBtn, true);
  m_bOnlineRewardRunning = true;
  ShowNode(Find("text_OnlineTime"), true);
  ShowNode(Find("pic_OnlineBack"), true);
  // One tick by hand shows the time without a second's wait. It also counts: with 60 left the
  // label shows 00:01:00 and 59 is stored.
  OnSecondTick(0);
}

// Shows the time first and lowers it afterwards. From 2 the calls show 2, 1 and 0; the call that
// shows 0 stops the countdown and sets the tip mark.
void CSmUIMain::OnSecondTick(float) {
  if (!m_bOnlineRewardRunning) return;
  // A reference, so the countdown writes to the shared record that OnOnlineRewardClicked checks.
  uint32_t& left = g_GameData.m_FuLiData.m_OnlineReward.m_TimeLeft;
  SetWndText(Find("text_OnlineTime"), ClockText(left).c_str());
  // The value is unsigned, so it must be tested before it is lowered or zero would wrap to a huge
  // time.
  if (left != 0) {
    --left;
    return;
  }
  m_bOnlineRewardRunning = false;
  SetButtonTipMark(kOnlineRewardMark, true);
}

// Claims the reward when the shared countdown is at zero; before that it only shows a message and
// leaves the countdown running.
void CSmUIMain::OnOnlineRewardClicked(gx::GxObject*) {
  const SGodOnlineRewardAtrr& reward = g_GameData.m_FuLiData.m_OnlineReward;
  if (reward.m_TimeLeft != 0) {
    ShowMsgBox(UTF8ToGB18030("对不起，领取时间未到！"));
    return;
  }
  SCC2GS_OnlineReward claim;
  claim.m_Stage = reward.m_Stage;
  SendMsgClientToGameServer(NMSG_C_GS_OnlineReward, claim, false);
  // The display is cleared right after sending, without waiting for a reply. Stopping the
  // countdown here keeps a later tick from setting the tip mark again.
  m_bOnlineRewardRunning = false;
  // All the reward buttons are hidden, not just the current one, so a button shown for an earlier
  // stage goes too.
  for (gx::GxMenuItem* button : m_pOnlineRewardBtn) ShowNode(button, false);
  ShowNode(Find("text_OnlineTime"), false);
  ShowNode(Find("pic_OnlineBack"), false);
  SetButtonTipMark(kOnlineRewardMark, false);
}

void CSmUIMain::StartTrialCountdown(int minutes) {
  gx::GxNode* label = Find("lbl_TiYan_TimeShow");
  if (label == nullptr) return;
  const auto tick = static_cast<gx::SEL_SCHEDULE>(&CSmUIMain::OnTrialTick);
  // A running countdown is dropped first, so a second call restarts it with the new time.
  unschedule(tick);
  // No time left: the label goes at once instead of counting below zero.
  if (minutes <= 0) {
    m_nTrialSeconds = 0;
    label->setVisible(false);
    return;
  }
  m_nTrialSeconds = minutes * 60;
  // The label's text is first written by the first tick: 5 minutes are stored as 300, and a second
  // later it reads 00:04:59.
  schedule(tick, 1.0f);
  label->setVisible(true);
}

void CSmUIMain::OnTrialTick(float) {
  gx::GxNode* label = Find("lbl_TiYan_TimeShow");
  // Compares the old value, then lowers it. At 1 the timer is removed, the label hidden and 0
  // stored, so the count ends at zero.
  if (m_nTrialSeconds-- <= 1) {
    unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIMain::OnTrialTick));
    ShowNode(label, false);
  }
  SetWndText(label, ClockText(m_nTrialSeconds).c_str());
}

// One of two buttons shows: bt_VIP at level 0, or bt_VipShow with the level's icon at any other
// level.
void CSmUIMain::RefreshVipButton() {
  const int level = g_GameData.m_sVipInfo.m_VipLevel;
  gx::GxNode* vipShow = Find("bt_VipShow");
  if (level != 0) SetItemIcon(kVipIconBase + level, vipShow, 0, false, true);
  ShowNode(Find("bt_VIP"), level == 0);
  ShowNode(vipShow, level != 0);
}

void CSmUIMain::SetVigorReward(const S_GS_C_Vigor& vigor) {
  ShowNode(Find("RewardVigor_bt"), true);
  // Amount and kind are only stored here, not displayed; a later record overwrites them.
  m_nVigorAmount = vigor.m_VigorAmount;
  m_byVigorKind = vigor.m_GiftIndex;
  RelayoutMainIcons();
}

void CSmUIMain::SetSysPrizeList(const SSysPrizeItemAll& prizes) {
  m_SysPrizes = prizes;
  // An empty list still replaces the stored one, but the hook is not called for it.
  if (!m_SysPrizes.m_Items.empty()) OnSysPrizeHook(true);
}

void CSmUIMain::SetDeadWarPrizeButton(bool show) {
  gx::GxMenuItem* button = FindAs<gx::GxMenuItem>("bt_BoardPrize_DeadWar");
  if (button != nullptr) {
    // Above the design height: the prize icons have no place on screen.
    button->setPosition(gx::GxPoint(button->getPosition().x, g_ScreenSize.height + 50));
    if (show) {
      // Entering the map does not itself make the button visible; ShowMainIcons switches whatever
      // the map holds.
      m_MainIcons.emplace(kDeadWarPrizeIcon, button);
    } else {
      // Hidden before it leaves the map, since ShowMainIcons no longer reaches it afterwards.
      button->setVisible(false);
      m_MainIcons.erase(kDeadWarPrizeIcon);
    }
  }
  RelayoutMainIcons();
}

void CSmUIMain::ShowMainIcons(bool show) {
  // Entries are used without a null check, so only existing buttons may be put into the map.
  for (const auto& [key, button] : m_MainIcons) button->setVisible(show);
}

void CSmUIMain::OnKeepingState() {
  const CSmUIBase* ui = GetUI();
  ShowNode(Find("bt_BaoYue"), true);
  const bool hasCard = ui != nullptr && ui->m_UIDoKeepingDlg.IsHaveKeeping();
  const bool pointToday = ui != nullptr && ui->m_UIDoKeepingDlg.IsTodayCanGetPoint();
  // The mark is on without a card, and also with a card whose points can still be taken today.
  // Without a UI root both answers are false, so the mark is on.
  SetButtonTipMark(1, !hasCard || pointToday);
  const bool recharged = ui != nullptr && ui->m_UIDoKeepingDlg.IsFirstRechargeTaken();
  ShowNode(Find("bt_ShouChong"), !recharged);
}

void CSmUIMain::SetTrackBadge(int count) {
  if (CSmUIXMLBase* anchor = FindAs<CSmUIXMLBase>("label_zhuizong_number_pos")) SetNumberBadge(anchor, count, false);
}

void CSmUIMain::SetDayTaskBadge(int count) {
  CSmUIXMLBase* anchor = FindAs<CSmUIXMLBase>("label_richang_number_pos");
  if (anchor == nullptr) return;
  // A count after a zero brings the hidden place back with it.
  anchor->setVisible(count != 0);
  // Zero is dealt with by hiding the anchor, so the badge is only rebuilt for a count that will be
  // seen.
  if (count != 0) SetNumberBadge(anchor, count, false);
}

void CSmUIMain::RefreshTaskButton() {
  CSmUIBase* ui = GetUI();
  // Without a UI root the task counts as outside a stage and its text is empty. The two pictures
  // take opposite values, so they are never both shown.
  const bool inStage = ui != nullptr && ui->m_UITask.IsCurrentTaskInStage();
  ShowNode(Find("pic_tubiao_1"), !inStage);
  ShowNode(Find("pic_tubiao_2"), inStage);
  const std::string text = ui != nullptr ? ui->m_UITask.GetCurrentTaskText() : std::string();
  SetLabelText(FindAs<CSmLabel>("lab_tishi"), "%s", text.c_str());
}

void CSmUIMain::SetEctypeMode(bool inEctype) {
  gx::GxNode* leave = Find("bt_leave_ectype");
  gx::GxNode* skip = Find("bt_skip_gif");
  // Checked before anything is touched: if either button is missing, the screen stays as it was.
  if (leave == nullptr || skip == nullptr) return;
  gx::GxNode* track = Find("bt_zhuizong");
  gx::GxNode* helper = Find("bt_ZhuShou");
  // Both modes start from everything hidden, then show their own part. The skip button is not
  // shown again below, so it ends hidden in either mode.
  for (gx::GxNode* node : {leave, skip, track, helper}) ShowNode(node, false);
  ShowMainIcons(false);
  // An unchecked show, so the bar returns even while one of its blocking dialogs is visible.
  if (m_pMainUp != nullptr) m_pMainUp->SetBarHidden(false, false);
  if (inEctype) {
    leave->setVisible(true);
    return;
  }
  ShowNode(track, true);
  ShowNode(helper, true);
  ShowMainIcons(true);
}
