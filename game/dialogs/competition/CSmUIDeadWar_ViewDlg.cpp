/*
 * Fills and drives the dead-war entry screen. BuildDlg loads the layout, binds its three buttons
 * and caches the labels; ShowDlg then writes one server record into those cached nodes, so the
 * build has to come first. Close and enter both hide the dialog together with the shared backdrop,
 * while reset only sends its request and leaves the screen as it stands. Enter and reset send
 * nothing but their message number.
 */
#include "game/dialogs/competition/CSmUIDeadWar_ViewDlg.h"

#include "game/data/CDeadWarTable.h"
#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/state/GameStateHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SoundPlaying.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr uint16_t kEnterRun = 30222;
constexpr uint16_t kResetRun = 30224;
// The dead-war sound of the UI sounds.
constexpr int kDeadWarSound = 119;
// The reward lines and the texts they show.
constexpr const char* kRewardNames[] = {"lab_JiangLi_1", "lab_JiangLi_2", "lab_detail"};
constexpr uint32_t kRewardTexts[] = {1000, 1001, 1002};
constexpr float kPulseSeconds = 0.625f;

// Searches inside the named image only. The result is null when the image is missing, when it has
// no such child, or when the child is not a CSmLabel, so callers test it before use.
CSmLabel* ChildLabel(CSmUIXMLBase& dialog, const char* image, const char* name) {
  gx::GxNode* parent = dialog.GetImage(image);
  gx::GxNode* child = parent != nullptr ? getChildByName(parent, name) : nullptr;
  return dynamic_cast<CSmLabel*>(child);
}

void SetText(CSmLabel* label, const std::string& gbk) {
  if (label != nullptr) label->SetStringFormat("%s", gbk.c_str());
}

}  // namespace

CSmUIDeadWar_ViewDlg::CSmUIDeadWar_ViewDlg() { SetTouchEnable(true); }

bool CSmUIDeadWar_ViewDlg::BuildDlg() {
  if (!BuildByXml("ui_XueZhan_1.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_ViewDlg::OnCloseClicked));
  RegisterCallFunc("bt_JingRu", static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_ViewDlg::OnJingRuClicked));
  RegisterCallFunc("bt_ChongZhi", static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_ViewDlg::OnChongZhiClicked));
  m_pBest = ChildLabel(*this, "pic_DiTu_1", "lab_ZuiDuo");
  m_pTries = ChildLabel(*this, "pic_DiTu_2", "lab_PaiMing");
  m_pGate = GetLabel("lab_DangQianGuanKa");
  m_pRange = GetLabel("lab_FanWei");
  // The names, the text ids and m_pRewards are matched by index, so all three arrays must keep the
  // same length and order.
  for (size_t i = 0; i < std::size(kRewardNames); ++i) m_pRewards[i] = GetLabel(kRewardNames[i]);
  m_pEnter = GetMenuItem("bt_JingRu");
  // Their texts carry colour markup.
  for (CSmLabel* label : {m_pBest, m_pTries, m_pGate})
    if (label != nullptr) label->setMultiQuad(true);
  return AddEnterEffect();
}

bool CSmUIDeadWar_ViewDlg::AddEnterEffect() {
  // A layout without the enter button still counts as built; only a failed effect creation makes
  // this, and with it BuildDlg, return false.
  if (m_pEnter == nullptr) return true;
  const gx::GxSize size = m_pEnter->getContentSize();
  // The button carries one effect: none is added where one already is.
  if (m_pEnter->getChildByTag(kEnterEffectTag) == nullptr) {
    CAtEffectPlayer* effect = CAtEffectPlayer::create();
    if (effect == nullptr) return false;
    effect->Build(kEnterEffect);
    effect->Play(100, false, 1);
    m_pEnter->addChild(effect, 10, kEnterEffectTag);
    // The offset is from the button's own corner: a button of 100 by 60 puts the effect at (55,
    // 181).
    effect->setPosition(gx::GxPoint(size.width / 2 + 5, size.height / 2 + 151));
  }
  // A pulse about the button's middle, which stays where it was.
  auto* pulse = static_cast<gx::GxActionInterval*>(gx::GxSequence::create(
      gx::GxScaleTo::create(kPulseSeconds, 1.0f), gx::GxScaleTo::create(kPulseSeconds, 1.1f), nullptr));
  // One beat is two scalings of 0.625 s, to 1.0 and then to 1.1, so it repeats every 1.25 s.
  m_pEnter->runAction(gx::GxRepeatForever::create(pulse));
  m_pEnter->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  // Moving the anchor from the lower-left corner to the middle would shift the drawn button by
  // half its size, and this adds that half back: 100 by 60 at (200, 40) becomes (250, 70). It
  // counts on the layout having placed the button by its lower-left corner.
  m_pEnter->setPosition(m_pEnter->getPosition() + gx::GxPoint(size.width / 2, size.height / 2));
  return true;
}

bool CSmUIDeadWar_ViewDlg::ShowDlg(const S_GS_C_DeadWar_OpenDlgRt& record) {
  if (CSmUIBase* ui = GetUI()) ui->m_UIDeadWar_SelGroupDlg.setVisible(false);
  setVisible(true);
  ShowDeadWarBackdrop(true, false);
  // Set both ways on each show, so a record with no runs left also disables a button that an
  // earlier record had enabled.
  if (m_pEnter != nullptr) m_pEnter->setEnabled(record.m_RemainingRuns > 0);
  // The literals here are UTF-8 and the labels are given GB18030. Each converted string is a
  // temporary that lives to the end of its SetStringFormat call, which is long enough for the
  // c_str() taken from it.
  const auto text = [](const char* utf8) { return UTF8ToGB18030(utf8); };
  if (m_pGate != nullptr)
    m_pGate->SetStringFormat(text("[color=8b8bf2ff]当前第[/color][color=eb5919ff]%d关[/color]").c_str(),
                             record.m_CurrentGate);
  if (m_pBest != nullptr)
    m_pBest->SetStringFormat(text("[color=8b8bf2ff]今日单场最多：闯关[/color][color=eb5919ff]%d[/color]　"
                                  "[color=8b8bf2ff]得星[/color]　[color=eb5919ff]%d[/color]")
                                 .c_str(),
                             record.m_BestGates, record.m_BestStars);
  // The runs used are derived, not sent: 3 runs a day with 1 remaining shows 2 used and 1 left.
  if (m_pTries != nullptr)
    m_pTries->SetStringFormat(text("[color=8b8bf2ff]已守卫[/color][color=eb5919ff]%d[/color][color=8b8bf2ff]场，"
                                   "还有[/color][color=eb5919ff]%d[/color][color=8b8bf2ff]场机会。[/color]")
                                  .c_str(),
                              record.m_RunsPerDay - record.m_RemainingRuns, record.m_RemainingRuns);
  SetText(m_pRange, GetLevelRangeText());
  for (size_t i = 0; i < std::size(m_pRewards); ++i) SetText(m_pRewards[i], GetTextByID(kRewardTexts[i]));
  PlayUISound(kDeadWarSound);
  return true;
}

std::string CSmUIDeadWar_ViewDlg::GetLevelRangeText() {
  uint32_t profession = 0;
  int level = 0;
  GetGameStateHooks().GetOwnFigure(profession, level);
  const int rows = static_cast<int>(GetDeadWarTable().GetSize());
  for (int line = 0; line < rows; ++line) {
    SDeadWar row;
    // Both ends of a band are inclusive and the first match wins: level 30 with bands 20 to 30 and
    // 30 to 40 gives the first. A row that cannot be read is skipped, and the search goes on.
    if (!GetDeadWarByLine(line, row) || level < row.m_nMinLevel || level > row.m_nMaxLevel) continue;
    char range[64];
    // Two ints of at most 11 characters, a two-byte dash and the terminator fit well within the 64
    // bytes.
    std::snprintf(range, sizeof range, "%d%s%d", row.m_nMinLevel, UTF8ToGB18030("－").c_str(), row.m_nMaxLevel);
    return UTF8ToGB18030("等级范围：") + range;
  }
  return UTF8ToGB18030("等级范围：");
}

void CSmUIDeadWar_ViewDlg::OnCloseClicked() {
  setVisible(false);
  ShowDeadWarBackdrop(false, false);
}

void CSmUIDeadWar_ViewDlg::OnJingRuClicked() {
  // Set before the request goes out, so the group dialog already has the flag when the server's
  // answer arrives.
  if (CSmUIBase* ui = GetUI()) ui->m_UIDeadWar_SelGroupDlg.setNeedBg(true);
  SendBareToGame(kEnterRun);
  ShowCompetitionWaiting();
  setVisible(false);
  ShowDeadWarBackdrop(false, false);
}

// No waiting notice and no hiding here: the numbers on screen stay as they are until ShowDlg gets
// another record.
void CSmUIDeadWar_ViewDlg::OnChongZhiClicked() { SendBareToGame(kResetRun); }
