/*
 * Decides whether a stage run may go ahead, and asks the player when it may not do so at once.
 * Prices, stamina costs and VIP counts come from g_GameData at the moment of the call. A follow-up
 * step is handed to the message box as its OK, so it can run long after the function has returned.
 */
#include "game/dialogs/missions/StageRunRules.h"

#include <string>
#include <utility>

#include "game/data/TextFormat.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/state/GameData.h"

void RunWhenBagHasRoom(uint16_t slots, const char* warning, std::function<void()> run) {
  CSmUIBase* ui = GetUI();
  // Without a UI the free slots are unknown, and the warning is shown as for a full bag.
  if (ui != nullptr && ui->m_UIRoleWnd.GetFreePos_ItemPanel() >= slots) {
    run();
    return;
  }
  ShowMsgBox(UTF8ToGB18030(warning), true, std::move(run));
}

bool HasRunStamina(uint8_t kind) {
  const VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  // A kind without a stamina entry costs nothing.
  if (kind >= VigorConsumeInfo::kKindCount || vigor.m_B[kind] != 0) return true;
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // A missing player counts as stamina 0, which passes only when the cost is 0.
  const int stamina = player != nullptr ? player->m_CharInfo.m_Vigor : 0;
  if (stamina >= static_cast<int>(vigor.m_C[kind])) return true;
  ShowMsgBox(UTF8ToGB18030("对不起，您的体力不足！"));
  return false;
}

void OfferExtraRun(uint32_t missionID, uint16_t vipRight, int& buyID, std::function<void()> onBuy,
                   std::function<void()> onGoVip) {
  const SPlayerVIPInfo& vip = g_GameData.m_sVipInfo;
  const uint16_t most = vip.GetMaxCount(vipRight);
  const uint16_t used = vip.GetUsedCountByID(missionID);
  // Past this test used is below most, so the number left in the prompt is at least 1: 3 allowed
  // and 1 used shows 2.
  if (most == 0 || used >= most) {
    ShowMsgBox(UTF8ToGB18030("今天购买当前副本次数已经用完，是否前往提升VIP等级?"), true, std::move(onGoVip));
    return;
  }
  // The first point price is the default; a mission with its own entry in m_ExtraRunPrices
  // overrides it.
  uint32_t price = g_GameData.m_sPointConsumeInfo.m_Points[0];
  const auto mapped = g_GameData.m_ExtraRunPrices.find(missionID);
  if (mapped != g_GameData.m_ExtraRunPrices.end()) price = mapped->second;
  buyID = static_cast<int>(missionID);
  const std::string text = FormatToString("今天的免费次数已经用完，是否购买当前副本次数？本次消耗 %u 元宝，今日还可购买次数 %d",
                                          price, most - used);
  ShowMsgBox(UTF8ToGB18030(text.c_str()), true, std::move(onBuy));
}
