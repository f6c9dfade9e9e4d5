// Merging a received companion record into a held one. A merge into a
// record of the own companions also tells the dialogs and the own figure,
// through the game-state hooks, what it changed.
#include "game/data/TextFormat.h"
#include "game/protocol/BuddyInfo.h"
#include "game/state/GameStateHooks.h"

namespace {

constexpr const char* kTextBuddyLevelUp = "\xC4\xFA\xB5\xC4\xB5\xC8\xBC\xB6\xCC\xE1\xC9\xFD\xCE\xAA%d";  // 您的等级提升为%d

}  // namespace

void SActBuddyInfo::UpdateFrom(const SActBuddyInfo& received) {
  CGameStateHooks& hooks = GetGameStateHooks();
  // An inspected player's companions change nothing on the own screens.
  const bool own = hooks.IsOwnBuddyRecord(*this);
  m_UpdateType = received.m_UpdateType;
  m_ExcelID = received.m_ExcelID;
  switch (received.m_UpdateType) {
    case eBuddyInfo_Full:
      m_strTexts = received.m_strTexts;
      m_Level = received.m_Level;
      m_Exp = received.m_Exp;
      m_MaxExp = received.m_MaxExp;
      m_Attr = received.m_Attr;
      m_Byte1 = received.m_Byte1;
      m_Values = received.m_Values;
      break;
    case eBuddyInfo_Show:
      m_strTexts[0] = received.m_strTexts[0];
      m_strTexts[1] = received.m_strTexts[1];
      m_Level = received.m_Level;
      m_Attr = received.m_Attr;
      break;
    case eBuddyInfo_Exp:
      m_Exp = received.m_Exp;
      break;
    case eBuddyInfo_Attr:
      m_Attr = received.m_Attr;
      m_Foster = received.m_Foster;
      if (own) hooks.UpdateFosterInfo();
      break;
    case eBuddyInfo_Level:
      if (own && m_Level != received.m_Level) {
        hooks.AddBuddyLvUpShowInfo(SBuddyLvUpShowInfo{*this, m_Level, received.m_Level});
        hooks.AddSystemChatMsg(FormatToString(kTextBuddyLevelUp, received.m_Level));
      }
      m_Level = received.m_Level;
      m_Exp = received.m_Exp;
      m_MaxExp = received.m_MaxExp;
      m_Attr = received.m_Attr;
      break;
    default:
      break;
  }
  if (own && received.m_UpdateType != eBuddyInfo_None && m_ExcelID != kNoBuddy &&
      m_ExcelID == hooks.GetSelfBuddyExcelID()) {
    hooks.UpdateOwnFigureByBuddy(*this);
  }
}
