/*
 * Maps the soul bag in the game state to pages of nine cells. SetSoulBagPage stores the current
 * page there, and drawing and position lookups read it back, so it has to be set before they are
 * used for a new page.
 */
#include "game/dialogs/heroes/SoulBagPage.h"

#include <algorithm>

#include "game/state/GameData.h"
#include "game/ui/SoulIcon.h"
#include "gx/menus/GxMenuItem.h"

bool SetSoulBagPage(gx::GxMenuItem* prev, gx::GxMenuItem* next, int page) {
  if (prev == nullptr || next == nullptr) return false;
  SMingGeData& data = g_GameData.m_MingGeData;
  // An empty bag still has page 1; this also keeps the clamp's upper bound from falling below its
  // lower one.
  const int pages = std::max(data.m_PagesOfNine, 1);
  page = std::clamp(page, 1, pages);
  prev->setEnabled(page > 1);
  next->setEnabled(page < pages);
  data.m_CurPage = page;
  return true;
}

void DrawSoulBagPage(gx::GxNode* const* cells, bool showName) {
  bool filled[kSoulBagCells] = {};
  const unsigned first = SoulBagPos(0);
  for (const SGLItemInfo& soul : g_GameData.m_MingGeData.m_SoulBag) {
    if (soul.m_Pos < first || soul.m_Pos >= first + kSoulBagCells) continue;
    // Pages start at multiples of nine, so the remainder is the cell: position 13 is cell 4 of
    // page 2.
    const int cell = soul.m_Pos % kSoulBagCells;
    SetIconLevelName(cells[cell], &soul, true, showName);
    filled[cell] = true;
  }
  for (int i = 0; i < kSoulBagCells; ++i) {
    if (!filled[i]) SetIconLevelName(cells[i], nullptr, true, showName);
  }
}

uint16_t SoulBagPos(int cell) {
  const int page = std::max(g_GameData.m_MingGeData.m_CurPage, 1);
  return static_cast<uint16_t>(kSoulBagCells * page + cell - kSoulBagCells);
}

const SGLItemInfo* FindBagSoulAt(uint16_t pos) {
  const std::vector<SGLItemInfo>& bag = g_GameData.m_MingGeData.m_SoulBag;
  auto it = std::find_if(bag.begin(), bag.end(), [pos](const SGLItemInfo& soul) { return soul.m_Pos == pos; });
  // Points into the bag's vector, so it is good only until the bag changes.
  return it != bag.end() ? &*it : nullptr;
}
