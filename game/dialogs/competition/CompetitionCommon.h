#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/CreditBoardRecords.h"

namespace gx {
class GxNode;
}
class CSmBattleShowTip;
class CSmPlayer;
class CSmUIRoleWnd;
class CSmUIXMLBase;
struct SActPlayerInfo;

// What the arena and the ranking boards share: their requests, the waiting
// box, the own player's record, the figure and card head of a board entry,
// the row of a list button and the view of another player's role page.

// The own player's record; null without a game.
SActPlayerInfo* GetOwnPlayerInfo();
uint32_t GetOwnGlobalID();
void ShowCompetitionWaiting();
void CloseCompetitionDlgs();
// The UI root's dead-war backdrop shown or hidden (a delayed hide waits for
// its ticks), and its other dead-war dialogs hidden; nothing without a root.
void ShowDeadWarBackdrop(bool show, bool delayed);
void HideDeadWarDialogs();
// A request of the id alone to the game server.
void SendBareToGame(uint16_t id);
// The scene's battle tip layer (its tint); null without a scene.
CSmBattleShowTip* GetSceneBattleTip();
// The own figure of the battle units; null without one.
CSmPlayer* GetOwnFigure();
// 40201 to the centre server.
void SendCreditBoardQuery(uint8_t board, uint8_t subKind);

// Which side of the board a figure comes back to when the inspected role
// window closes.
enum class EViewBack { kArena, kBoard };
// 30153 for the player, the waiting box, every feature dialog closed, and
// the inspecting role window (null: none) opened on the player with its
// come-back flag set.
void ViewOtherPlayer(CSmUIRoleWnd* checkWnd, uint32_t gid, EViewBack back);

// The row a list records for the cell that holds the node; -1 when none.
int GetListRowOf(gx::GxNode* node);
// The windows of a list cell, one per row template.
std::vector<CSmUIXMLBase*> GetCellWindows(gx::GxNode* cell);

// The card head of a board entry: "NanZhuJue" (sex 1) or "NvZhuJue" (any
// other sex) followed by the profession's number.
std::string BoardCardHeadName(int sex, int profession);
// Puts a player figure built from these values on the image (tag 100005,
// replacing the last), nameless, half its width across and 20 points up;
// false without an image or when the figure cannot be built.
bool ShowBoardFigure(gx::GxNode* image, int profession, int sex, const std::string& nameGbk, int fashionId);

// The player's power as the boards show it.
uint32_t GetPlayerPower(const SActPlayerInfo& player);

// A board entry's fields by what they mean.
inline uint32_t EntryRank(const SCreditBoardRoleInfo& e) { return e.m_ID; }
inline uint32_t EntryGID(const SCreditBoardRoleInfo& e) { return e.m_Base.m_ID; }
inline int EntrySex(const SCreditBoardRoleInfo& e) { return e.m_Base.m_Byte2; }
inline int EntryProfession(const SCreditBoardRoleInfo& e) { return e.m_Base.m_Byte3; }
inline int EntryLevel(const SCreditBoardRoleInfo& e) { return e.m_Base.m_Short1; }
inline uint32_t EntryPoints(const SCreditBoardRoleInfo& e) { return e.m_Base.m_Value1; }
inline int EntryFashion(const SCreditBoardRoleInfo& e) { return e.m_Base.m_Value2; }
inline long long EntryBoardValue(const SCreditBoardRoleInfo& e) { return e.GetBoardValue(kBoardValue_CombatPower); }
