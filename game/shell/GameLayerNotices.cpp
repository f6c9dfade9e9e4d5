// The notices a player record raises over the screen: gains of coins, red
// diamonds, experience and cultivation, and changes of combat power.
#include "game/scene/CSmScene.h"
#include "game/shell/CSmGameLayer.h"

namespace {

constexpr char kGainFont[] = "ui_fight_fu_1.fnt";

// new − old, or nothing when the difference outgrows 64 bits.
bool Difference(long long now, long long before, long long& out) { return !__builtin_sub_overflow(now, before, &out); }

}  // namespace

// Compares the record held so far with the one received, so it needs the old values from before
// the update is applied. Only a field update is compared, and in it only the fields whose flags
// are set, because the others carry no news.
void CSmGameLayer::QueuePlayerNotices(const SActPlayerInfo& before, const SActPlayerInfo& received) {
  if (received.m_UpdateType != ePlayerInfo_Fields) return;
  const SPlayerInfoUpdateType& flags = received.m_UpdateFlags;
  const SActCharacterInfo& old = before.m_CharInfo;
  const SActCharacterInfo& now = received.m_CharInfo;
  // Only a rise raises a tip: 100 to 130 queues 30, while 130 to 100 queues nothing.
  auto gain = [this](long long value, long long previous, const char* image) {
    long long change = 0;
    if (Difference(value, previous, change) && change > 0) GetUIRoot().m_SceneNotifyTips.QueueTip(image, kGainFont, change);
  };
  if (flags.IsHaveFlag(ePlayerField_Currency)) {
    gain(now.m_Currency.m_llMoney, old.m_Currency.m_llMoney, "jinbijia.png");
    gain(now.m_Currency.m_llPoint, old.m_Currency.m_llPoint, "hongzuanjia.png");
  }
  if (flags.IsHaveFlag(ePlayerField_Exp)) gain(now.m_llExp, old.m_llExp, "jingyanjia.png");
  if (flags.IsHaveFlag(ePlayerField_XiuZhen)) gain(now.m_XiuZhen, old.m_XiuZhen, "xiuzhenjia.png");
  if (flags.IsHaveFlag(ePlayerField_CreditBoard)) {
    const long long power = now.m_CreditBoard.m_Value4;
    const long long previous = old.m_CreditBoard.m_Value4;
    // A zero on either side counts as no value to compare with, so the first combat power to
    // arrive raises no notice. The notice also needs the own figure on the scene.
    if (power == 0 || previous == 0 || !m_pScene->GetSelfPlayer()) return;
    // The loss is passed on as a negative number: 500 to 450 gives -50.
    if (power < previous) {
      GetUIRoot().m_SceneNotifyTips.ShowFightPowerDown(power - previous);
    } else {
      GetUIRoot().m_SceneNotifyTips.ShowFightPowerUp(power - previous);
    }
  }
}
