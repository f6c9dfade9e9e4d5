// Merging a received player record into a stored one. A merge into the own
// player's record also tells the screens, through the game-state hooks, what
// the merged fields change: the floating notices of gains and of combat
// power, and the dialogs that show those fields.
#include "game/protocol/PlayerInfo.h"
#include "game/state/GameStateHooks.h"

namespace {

constexpr char kGainFont[] = "ui_fight_fu_1.fnt";

// A gain above 0 (new − old, when it fits 64 bits) floats over the scene.
void QueueGain(CGameStateHooks& hooks, long long now, long long before, const char* image) {
  // The builtin returns true on overflow, so such a difference is dropped. 500 to 650 queues 150,
  // while 650 to 500 queues nothing.
  long long gain = 0;
  if (!__builtin_sub_overflow(now, before, &gain) && gain > 0) hooks.QueueGainNotice(image, kGainFont, gain);
}

}  // namespace

// The received record's kind decides which parts are copied; an unknown kind changes nothing. Only
// the field-by-field kind goes through `UpdateField`, so it is the only one that calls the hooks
// from here.
void SActPlayerInfo::UpdateFrom(const SActPlayerInfo& received) {
  switch (received.m_UpdateType) {
    case ePlayerInfo_Full:
      m_CharInfo = received.m_CharInfo;
      m_QiShuAttr = received.m_QiShuAttr;
      break;
    case ePlayerInfo_Character:
      m_CharInfo = received.m_CharInfo;
      break;
    case ePlayerInfo_QiShu:
      // Only the id is taken from the character data, so the other stored character fields survive
      // this kind.
      m_CharInfo.m_GlobalID = received.m_CharInfo.m_GlobalID;
      m_QiShuAttr = received.m_QiShuAttr;
      break;
    case ePlayerInfo_Fields:
      m_CharInfo.m_GlobalID = received.m_CharInfo.m_GlobalID;
      // The flags are replaced, not combined, so they describe the latest field update alone.
      m_UpdateFlags = received.m_UpdateFlags;
      // The bound is inclusive because `ePlayerField_Last` is itself a valid flag.
      for (unsigned short flag = 0; flag <= ePlayerField_Last; ++flag) {
        if (received.m_UpdateFlags.IsHaveFlag(flag)) {
          UpdateField(flag, received);
        }
      }
      break;
    case ePlayerInfo_Brief:
      // The fields the brief form does not carry take a fresh record's values.
      m_CharInfo = received.m_CharInfo;
      // Only the blocks are copied; the rest of `m_RoleAttrInfo` stays as stored.
      m_RoleAttrInfo.m_Blocks = received.m_RoleAttrInfo.m_Blocks;
      break;
    default:
      break;
  }
}

// Copies one flagged field. Notices that need the old value are raised before the copy, and screen
// refreshes come after it so that they find the new value.
void SActPlayerInfo::UpdateField(unsigned short flag, const SActPlayerInfo& received) {
  SActCharacterInfo& c = m_CharInfo;
  const SActCharacterInfo& r = received.m_CharInfo;
  CGameStateHooks& hooks = GetGameStateHooks();
  // Another player's record changes nothing on the own screens.
  const bool own = hooks.IsOwnPlayerRecord(*this);
  switch (flag) {
    case ePlayerField_GlobalID:
      c.m_GlobalID = r.m_GlobalID;
      break;
    case ePlayerField_CharacterID:
      c.m_CharacterID = r.m_CharacterID;
      break;
    case ePlayerField_Name:
      c.m_strName = r.m_strName;
      break;
    case ePlayerField_SceneID:
      c.m_SceneID = r.m_SceneID;
      break;
    case ePlayerField_Level:
      c.m_Level = r.m_Level;
      if (own) hooks.RefreshMainLevel();
      break;
    case ePlayerField_Currency:
      if (own) {
        // Both gains must be queued before the assignment below overwrites the old amounts.
        QueueGain(hooks, r.m_Currency.m_llMoney, c.m_Currency.m_llMoney, "jinbijia.png");
        QueueGain(hooks, r.m_Currency.m_llPoint, c.m_Currency.m_llPoint, "hongzuanjia.png");
      }
      c.m_Currency = r.m_Currency;
      // The costs are refreshed only while the page is visible, and after the new currency is in
      // place.
      if (own && hooks.IsRefinePageVisible()) hooks.RefineRefreshCostAndMoney();
      break;
    case ePlayerField_Exp:
      // The gain is the plain difference of the two values; the maximum plays no part in it.
      if (own) QueueGain(hooks, r.m_llExp, c.m_llExp, "jingyanjia.png");
      c.m_llExp = r.m_llExp;
      c.m_llMaxExp = r.m_llMaxExp;
      break;
    case ePlayerField_XiuZhen: {
      const int before = c.m_XiuZhen;
      c.m_XiuZhen = r.m_XiuZhen;
      // An unchanged value refreshes nothing. A drop from 30 to 20 refreshes both pages but floats
      // no notice, since `QueueGain` ignores losses.
      if (own && c.m_XiuZhen != before) {
        QueueGain(hooks, c.m_XiuZhen, before, "xiuzhenjia.png");
        hooks.SkillPageRefresh();
        hooks.ArenaRefreshSelfInfo();
      }
      break;
    }
    case ePlayerField_Vigor:
      c.m_Vigor = r.m_Vigor;
      // Unlike the case above, this refreshes even when the value is the same.
      if (own) {
        hooks.RefreshStageVigor();
        hooks.RefreshMainMoneyAndVigor();
      }
      break;
    case ePlayerField_MaxVigor:
      c.m_MaxVigor = r.m_MaxVigor;
      break;
    case ePlayerField_State:
      c.m_State = r.m_State;
      // Any state update for the own player ends the waiting display, whatever the state is.
      if (own) hooks.HideWaiting();
      break;
    case ePlayerField_ZhanHun:
      c.m_llZhanHun = r.m_llZhanHun;
      if (own && hooks.IsFosterPageVisible()) hooks.FosterRefreshZhanHun();
      break;
    case ePlayerField_CreditBoard: {
      const long long power = r.m_CreditBoard.m_Value4;
      const long long before = c.m_CreditBoard.m_Value4;
      uint32_t profession = 0;
      int level = 0;
      // A zero on either side means there is nothing to compare, so a first value raises no
      // notice. `GetOwnFigure` is called only for its result; the two values it fills in are not
      // used.
      if (own && power != 0 && before != 0 && hooks.GetOwnFigure(profession, level)) {
        if (power < before) {
          // The difference is passed with its sign: 1200 to 1000 gives -200.
          hooks.ShowFightPowerDown(power - before);
        } else {
          hooks.ShowFightPowerUp(power - before);
        }
      }
      // Only value 4 and values 5 to 8 are taken over; the board's other members keep what was
      // stored.
      c.m_CreditBoard.m_Value4 = r.m_CreditBoard.m_Value4;
      c.m_CreditBoard.m_Values5To8 = r.m_CreditBoard.m_Values5To8;
      if (own && hooks.IsRoleWndVisible(false)) hooks.RoleWndRefreshEquipPanel();
      break;
    }
    case ePlayerField_ReliveCount:
      // This counter belongs to the record itself, not to its character data.
      m_ReliveCount = received.m_ReliveCount;
      break;
    default:
      break;
  }
}
