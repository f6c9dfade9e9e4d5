// The stage settlement: its build, the timed show of a won stage's stars,
// gains and rewards, the reward tips and the confirm.
#include "game/dialogs/missions/CSmUIMissionSucceed.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/battle/playback/CVisibleTo.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/missions/CBattleRandAwardDlg.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/SkillIcon.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"

namespace {

using gx::GxPoint;

constexpr int kBackgroundEffect = 168;
constexpr int kNumberZ = 2100;
constexpr int kNumberTag = 2100;
constexpr float kNumberScale = 1.4f;
// Fonts, images and labels share one row order: experience, cultivation, coins. The values arrays
// in ShowNumbers and AnimateRows follow it too, so a change of order must reach all of them.
constexpr const char* kNumberFonts[] = {"Images/ui_datafiles/fonts/Orlyx_ArialBlack_Green.fnt",
                                        "Images/ui_datafiles/fonts/Orlyx_ArialBlack_Blue.fnt",
                                        "Images/ui_datafiles/fonts/Orlyx_ArialBlack_Yellow.fnt"};
constexpr const char* kRowImages[] = {"pic_jingyan", "pic_xiuzhen", "pic_jinbi"};
constexpr const char* kRowLabels[] = {"lab_zi1", "lab_zi2", "lab_zi3"};
constexpr const char* kIconNames[] = {"bt_jiangli_0", "bt_jiangli_1", "bt_jiangli_3"};
// The names the tips of the three rewards answer to.
constexpr const char* kTipNames[] = {"bt_jiangli_0", "bt_jiangli_1", "bt_jiangli_2"};
// Step through which each control turns about its centre.
const GxPoint kIconShift(49, 49);
const GxPoint kStarShift(36, 31);
const GxPoint kPortraitAt(161, 223);
const GxPoint kEffectAt(155, 162);
constexpr float kAppear = 0.5f;
// Seconds after ShowResult at which the star phase begins; the times of the shake, rows, rewards
// and confirm button are all derived from it.
constexpr float kStarsFrom = 0.8f;
constexpr float kRowGap = 0.2f;

// Moves, or scales, one after the other: (seconds, target) each.
gx::GxFiniteTimeAction* Moves(const std::vector<std::pair<float, GxPoint>>& steps) {
  // Each step starts where the one before it ended, so repeating a target makes a wait and a step
  // of 0 seconds makes a jump.
  std::vector<gx::GxFiniteTimeAction*> actions;
  for (const auto& [seconds, at] : steps) actions.push_back(gx::GxMoveTo::create(seconds, at));
  return gx::GxSequence::createFromList(actions.data(), actions.size());
}

gx::GxFiniteTimeAction* Scales(const std::vector<std::pair<float, float>>& steps) {
  std::vector<gx::GxFiniteTimeAction*> actions;
  for (const auto& [seconds, scale] : steps) actions.push_back(gx::GxScaleTo::create(seconds, scale));
  return gx::GxSequence::createFromList(actions.data(), actions.size());
}

// Hidden now, visible from t on.
void ShowAt(gx::GxNode* node, float t) {
  if (node == nullptr) return;
  node->setVisible(false);
  node->runAction(gx::GxSequence::create(CVisibleTo::create(t, false), CVisibleTo::create(0.1f, true)));
}

// Puts the anchor in the middle so that scaling works from the centre, and moves the node by the
// given step to make up for the changed anchor.
void Shift(gx::GxNode* node, const GxPoint& by) {
  if (node == nullptr) return;
  node->setAnchorPoint(GxPoint(0.5f, 0.5f));
  node->setPosition(node->getPosition() + by);
}

}  // namespace

// Loads the layout once and keeps pointers to its controls. A repeated call returns before the
// icons and stars would be shifted again; after a failed load m_bBuilt stays false, so a later
// call tries again.
bool CSmUIMissionSucceed::BuildDlg() {
  if (m_bBuilt) return true;
  if (!BuildByXml("ui_JieSuan.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_queding", static_cast<gx::SEL_CALLFUNC>(&CSmUIMissionSucceed::OnConfirmClicked));
  for (int k = 0; k < kRewards; ++k) {
    RegisterCallFuncWithSender(kTipNames[k], static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMissionSucceed::OnRewardClicked));
    m_pIcons[k] = GetMenuItem(kIconNames[k]);
    Shift(m_pIcons[k], kIconShift);
  }
  for (int s = 0; s < 3; ++s) {
    m_pStars[s] = GetImage("pic_xing_" + std::to_string(s + 1));
    Shift(m_pStars[s], kStarShift);
  }
  for (int row = 0; row < kRows; ++row) {
    m_pRowImages[row] = GetImage(kRowImages[row]);
    m_pRowLabels[row] = GetLabel(kRowLabels[row]);
    // The layout's places are noted here, before AnimateRows moves any row, because it hands them
    // out again for each result.
    if (m_pRowImages[row] != nullptr) m_ImageSlots[row] = m_pRowImages[row]->getPosition();
    if (m_pRowLabels[row] != nullptr) m_LabelSlots[row] = m_pRowLabels[row]->getPosition();
  }
  m_pPortrait = GetImage("pic_renwu");
  m_pEffectHolder = GetImage("pic_JiesSuan_bg");
  m_pConfirm = GetMenuItem("bt_queding");
  m_bBuilt = true;
  return true;
}

// Fills the contents first and then starts the actions on one time line. With three gains and
// three rewards the stars begin at 0.8 seconds, the rows appear at 2.3, 2.5 and 2.7, the rewards
// pop at 2.9, 3.1 and 3.3, and the confirm button follows at 3.8.
void CSmUIMissionSucceed::ShowResult(const SGodMission_Result& result) {
  ShowRewardIcons(result);
  StartBackgroundEffect();
  // A missing portrait leaves its holder empty; the settlement goes on.
  if (!ShowPortrait()) gx::GxLog("JieSuan: no portrait");
  ShowNumbers(result);
  if (CSmScene* scene = GetScene()) scene->GetBattleShowTip()->ShowSceneColor(-1, 0.5f, 0.5f, 0, 0, 0, 0.5f);
  ShowAt(this, kAppear);
  float t = kStarsFrom;
  AnimateStars(result.m_Stars, t);
  AnimateShake(t);
  // From here t is the time of the last shown row, so fewer rows bring the rewards and the confirm
  // button forward.
  t = AnimateRows(result, t + 1.5f);
  const int n = static_cast<int>(result.m_Items.size());
  for (int k = 0; k < kRewards; ++k) {
    gx::GxMenuItem* icon = m_pIcons[k];
    if (icon == nullptr) continue;
    if (k >= n) {
      // A scale of 0 hides the unused icon; a later result that fills it ends its action at scale
      // 1 again.
      icon->setScale(0);
      continue;
    }
    t += kRowGap;
    // The icon stays at 0 until t, then swells to 1.4, dips to 0.8 and settles at 1, all within
    // 0.4 seconds. The confirm button comes 0.5 seconds after the last t, when this has ended.
    icon->runAction(Scales({{0, 0}, {t, 0}, {0.2f, 1.4f}, {0.1f, 0.8f}, {0.1f, 1}}));
  }
  ShowAt(m_pConfirm, t + 0.5f);
}

// One control can carry either an item icon or a buddy icon. Each branch takes away the other kind
// before setting its own, so a picture from an earlier result does not remain beside the new one.
void CSmUIMissionSucceed::ShowRewardIcons(const SGodMission_Result& result) {
  for (int k = 0; k < kRewards; ++k) {
    gx::GxMenuItem* icon = m_pIcons[k];
    if (icon == nullptr) continue;
    if (k >= static_cast<int>(result.m_Items.size())) {
      SetItemIconInfo(icon, nullptr, 0);
      continue;
    }
    const SGLItemInfo& item = result.m_Items[static_cast<size_t>(k)];
    if (IsItemKindBuddyJingXue(item.m_Kind, item.m_SubKind)) {
      SetItemIconInfo(icon, nullptr, 0);
      // A card record is made up just for the icon, with the item's essence text as its first
      // text.
      SActBuddyInfo card;
      card.m_strTexts[0] = item.m_strEssenceText;
      SetBuddyIcon(icon, &card, 0, 0);
    } else {
      SetBuddyIcon(icon, nullptr, 0, 0);
      SetItemIconInfo(icon, &item, 0);
    }
  }
}

// Finds the effect by its tag, so it does nothing when none is running. It serves both the restart
// of the effect and the confirm.
void CSmUIMissionSucceed::RemoveEffect() {
  if (m_pEffectHolder == nullptr) return;
  if (gx::GxNode* effect = m_pEffectHolder->getChildByTag(kEffectTag)) m_pEffectHolder->removeChild(effect, true);
}

void CSmUIMissionSucceed::StartBackgroundEffect() {
  if (m_pEffectHolder == nullptr) return;
  // Without this a second result would add another effect under the same tag, and RemoveEffect
  // takes away one child per call.
  RemoveEffect();
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  effect->Build(kBackgroundEffect);
  effect->setPosition(kEffectAt);
  effect->Play(0, false, 1);
  m_pEffectHolder->addChild(effect, 0, kEffectTag);
}

// Returns false when the holder, the player record or the picture is missing; ShowResult logs that
// and carries on.
bool CSmUIMissionSucceed::ShowPortrait() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (m_pPortrait == nullptr || player == nullptr) return false;
  // Built from the sex word and the figure number only.
  const std::string file = "Images/god_res/Person/NpcHead/NpcHead_" + std::string(GetSexStr(player->m_CharInfo.m_Sex)) +
                           "_" + std::to_string(player->m_CharInfo.m_ZhiYe) + ".png";
  // The sprite from an earlier result is found by its tag and loaded with the new file; it is
  // created, placed and added on first use only.
  auto* portrait = dynamic_cast<gx::GxSprite*>(m_pPortrait->getChildByTag(kPortraitTag));
  if (portrait != nullptr) {
    if (!portrait->initWithFile(file.c_str())) return false;
  } else {
    portrait = gx::GxSprite::create(file.c_str());
    if (portrait == nullptr) return false;
    portrait->setPosition(kPortraitAt);
    m_pPortrait->addChild(portrait, 1, kPortraitTag);
  }
  portrait->setFlipX(true);
  return true;
}

// The number is a child of the row's label, so it follows when the label is moved. The tag lets
// ShowNumbers and AnimateRows reach the same number; null means the holder is missing or the font
// label could not be made.
gx::GxNode* CSmUIMissionSucceed::RowNumber(int row) {
  gx::GxNode* holder = m_pRowLabels[row];
  if (holder == nullptr) return nullptr;
  if (gx::GxNode* number = holder->getChildByTag(kNumberTag)) return number;
  gx::GxLabelBMFont* number = gx::GxLabelBMFont::create("", kNumberFonts[row], 200, 0);
  if (number == nullptr) return nullptr;
  holder->addChild(number, kNumberZ, kNumberTag);
  return number;
}

void CSmUIMissionSucceed::ShowNumbers(const SGodMission_Result& result) {
  // The cultivation text is at least 1, but AnimateRows tests the unraised gain: a gain of 0
  // writes "1" into a row that is then hidden.
  const int values[kRows] = {result.m_Exp, std::max(result.m_Cultivation, 1), result.m_Coins};
  for (int row = 0; row < kRows; ++row) {
    auto* number = dynamic_cast<gx::GxLabelBMFont*>(RowNumber(row));
    if (number == nullptr) continue;
    number->setString(std::to_string(values[row]).c_str());
    number->setScale(kNumberScale);
  }
}

// Hides all stars, then plays as many as were won; a count above 3 is cut to the three there are.
void CSmUIMissionSucceed::AnimateStars(uint8_t stars, float t) {
  for (gx::GxNode* star : m_pStars) {
    if (star != nullptr) star->setVisible(false);
  }
  const GxPoint first(271, 467);
  const GxPoint second(434, 480);
  const GxPoint third(495, 426);
  // The stars reach scale 0.6 one after the other, at t + 0.4, t + 1.0 and t + 1.6, then bounce to
  // 1.5 and back to 1. The second and third stay at scale 0 until they jump to 17, which is 0.4
  // seconds before that. The first and third also slide 100 sideways during those 0.4 seconds,
  // while the second stays in place.
  const struct {
    gx::GxFiniteTimeAction* moves;
    gx::GxFiniteTimeAction* scales;
  } plays[] = {
      {Moves({{0, first}, {t, first}, {0.4f, GxPoint(371, 467)}}),
       Scales({{0, 0}, {t, 17}, {0.4f, 0.6f}, {0.1f, 1.5f}, {0.1f, 1}})},
      {Moves({{0, second}, {t, second}, {0.5f, second}, {0.1f, second}}),
       Scales({{0, 0}, {t, 0}, {0.6f, 0}, {0, 17}, {0.4f, 0.6f}, {0.1f, 1.5f}, {0.1f, 1}})},
      {Moves({{0, third}, {t, third}, {1.2f, third}, {0.4f, GxPoint(395, 426)}}),
       Scales({{0, 0}, {t, 0}, {1.2f, 0}, {0, 17}, {0.4f, 0.6f}, {0.1f, 1.5f}, {0.1f, 1}})},
  };
  for (int s = 0; s < 3 && s < stars; ++s) {
    gx::GxNode* star = m_pStars[s];
    if (star == nullptr) continue;
    star->runAction(plays[s].moves);
    star->runAction(plays[s].scales);
    star->setVisible(true);
  }
}

void CSmUIMissionSucceed::AnimateShake(float t) {
  const GxPoint rest(0, 0);
  std::vector<std::pair<float, GxPoint>> steps = {{0, rest}, {t + 0.4f, rest}};
  for (int burst = 0; burst < 3; ++burst) {
    if (burst > 0) steps.push_back({0.5f, rest});
    steps.push_back({0.04f, GxPoint(-3, -7)});
    steps.push_back({0.03f, GxPoint(2, 5)});
    steps.push_back({0.03f, rest});
  }
  runAction(Moves(steps));
}

// Rows without a gain are hidden and the rest move up. With experience 0, cultivation 5 and coins
// 20, cultivation takes the first place at t + 0.2 and coins the second at t + 0.4, which is also
// returned.
float CSmUIMissionSucceed::AnimateRows(const SGodMission_Result& result, float t) {
  const int values[kRows] = {result.m_Exp, result.m_Cultivation, result.m_Coins};
  int slot = 0;
  for (int row = 0; row < kRows; ++row) {
    gx::GxNode* image = m_pRowImages[row];
    gx::GxNode* number = RowNumber(row);
    if (values[row] < 1) {
      if (image != nullptr) image->setVisible(false);
      if (number != nullptr) number->setVisible(false);
      continue;
    }
    // The gap depends on the row's number and not on the slot, so a hidden first row still leaves
    // its gap before the second.
    if (row > 0) t += kRowGap;
    ShowAt(image, t);
    ShowAt(number, t);
    if (image != nullptr) image->setPosition(m_ImageSlots[slot]);
    // The label is moved, and the number inside it goes along.
    if (m_pRowLabels[row] != nullptr) m_pRowLabels[row]->setPosition(m_LabelSlots[slot]);
    ++slot;
  }
  return t;
}

// Asks for the award cards and puts up the waiting display before closing. The tips and the
// background effect are taken down separately, so neither is left over for the next result.
void CSmUIMissionSucceed::OnConfirmClicked() {
  if (m_pRandAward != nullptr) m_pRandAward->RequestAward();
  ShowGameWaiting(true);
  setVisible(false);
  if (m_pTips != nullptr) m_pTips->HideItemTips();
  RemoveEffect();
}

void CSmUIMissionSucceed::OnRewardClicked(gx::GxObject* sender) {
  auto* control = dynamic_cast<gx::GxNode*>(sender);
  if (control == nullptr) return;
  // The name may carry the touch area's suffix.
  int k = 0;
  while (k < kRewards && !control->getName().starts_with(kTipNames[k])) ++k;
  // The items come from the stored battle result and not from the one given to ShowResult, so both
  // must describe the same battle for icon and tip to agree.
  const std::vector<SGLItemInfo>& items = g_GameData.m_LastBattleResult.m_Mission.m_Items;
  // A name that matches no reward leaves k at kRewards and ends here, as does an icon past the
  // last item.
  if (k >= kRewards || static_cast<int>(items.size()) <= k || m_pTips == nullptr) return;
  const SGLItemInfo& item = items[static_cast<size_t>(k)];
  CSmUIItemTip& tip = m_pTips->TipFor(item.m_Kind);
  // The item and equipment tips stand in for each other.
  if (item.m_Kind != kItemKind_Gem) m_pTips->HideItemTips();
  tip.ShowItemTip(item, ITEM_TIP_VIEW);
  // The tip takes one fixed place, whichever icon was touched.
  tip.setPosition(GxPoint(550, 200));
}
