#pragma once

#include <cstdint>

namespace gx {
class GxMenuItem;
class GxNode;
}  // namespace gx
struct SGLItemInfo;

// The soul bag in pages of nine cells, shared by the fate and summon dialogs:
// both show the game state's bag at its current page.
constexpr int kSoulBagCells = 9;

// Clamps the page to the bag's pages, enables the page buttons but the one
// that leads past an end and stores the page; false (nothing changed) when a
// page button is missing.
bool SetSoulBagPage(gx::GxMenuItem* prev, gx::GxMenuItem* next, int page);
// The current page's souls in the nine cells, the cells without one cleared.
void DrawSoulBagPage(gx::GxNode* const* cells, bool showName);
// The bag position of a cell on the current page, and the soul there (null: none).
uint16_t SoulBagPos(int cell);
const SGLItemInfo* FindBagSoulAt(uint16_t pos);
