#pragma once

#include "game/data/Random.h"
#include "gx/base/GxColor.h"
#include "gx/base/GxGeometry.h"

#include <cstdint>
#include <string>

// Small functions and constants that every game source file shares.

// "的队伍" (GBK), appended to a leader's name to name the team.
inline constexpr char g_TeamNameSuffix[] = "\xB5\xC4\xB6\xD3\xCE\xE9";

// True when a and b differ by at most tolerance (also when any is not a number).
inline bool IsFloatEqual(float a, float b, float tolerance) {
  return !(tolerance < a - b || tolerance < b - a);
}

// Conversions of floats to ints below truncate toward zero; beyond the int
// range they give the nearest limit, and a value that is not a number gives 0.
int TruncateToInt(double value);

// One map unit is 128 screen pixels.
inline float ScreenXtoMapX(int pixels) { return pixels / 128.0f; }
inline float ScreenYtoMapY(int pixels) { return pixels / 128.0f; }
inline gx::GxPoint ScreenPointToMap(const gx::GxPoint& screen) {
  return gx::GxPoint(ScreenXtoMapX(static_cast<int>(screen.x)), ScreenYtoMapY(static_cast<int>(screen.y)));
}
int MapXtoScreenX(float mapX);
int MapYtoScreenY(float mapY);

// A union id is map id × 10000 + NPC id.
inline uint32_t GetMapID_ByUnionID(uint32_t unionId) { return unionId / 10000; }
inline uint32_t GetNpcID_ByUnionID(uint32_t unionId) { return unionId % 10000; }
inline uint32_t MakeMapNPCUnionID(uint32_t mapId, uint32_t npcId) { return npcId + mapId * 10000; }

inline bool IsEquipPanel(uint8_t panelType) { return panelType == 5; }
// The two fate-soul panels.
inline bool IsMingGePanel(uint8_t panelType) { return panelType == 22 || panelType == 23; }
inline bool IsDeadWar(uint8_t sceneKind) { return sceneKind >= 3 && sceneKind <= 5; }
inline bool IsExpItem(uint8_t kind, uint32_t subKind) { return kind == 6 && subKind == 3; }
inline bool IsWuXingShi(uint8_t kind, uint32_t subKind) { return kind == 6 && subKind == 4; }

// The GBK name of an equipment slot 0 to 5 (武器 头部 衣服 配饰 项链 戒指), "未知" for any other.
const char* GetEquipPanelPosName(uint8_t slot);

// Closer than 120 points.
inline bool IsNearNpc(const gx::GxPoint& a, const gx::GxPoint& b) {
  return a.getDistanceSq(b) < 120.0f * 120.0f;
}

// Rounds halves away from zero.
int ROUND(double value);

// The colour of 0xRRGGBB.
inline gx::_gxColor3B SM_MAKE_CCC(uint32_t rgb) {
  return {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
          static_cast<unsigned char>(rgb)};
}

// A weighted random index into rates: only positive rates take part, each with
// the chance rate / sum (one RandInt draw from 1 to the sum). False, with index
// -1, for a null list, a count of 0 or above 100, no positive rate, or rates
// that sum to 2^31 or more.
template <class Rate>
bool RandomArrayFromRate(const Rate* rates, uint32_t count, int& index) {
  index = -1;
  if (!rates || count == 0 || count > 100) return false;
  int keptIndex[100];
  int64_t runningSum[100];
  int kept = 0;
  int64_t sum = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (!(rates[i] > 0)) continue;
    sum += static_cast<int64_t>(rates[i]);
    keptIndex[kept] = static_cast<int>(i);
    runningSum[kept] = sum;
    ++kept;
  }
  if (kept == 0 || sum > INT32_MAX) return false;
  const int draw = RandInt(1, static_cast<int>(sum));
  for (int k = 0; k < kept; ++k) {
    if (runningSum[k] >= draw) {
      index = keptIndex[k];
      break;
    }
  }
  return true;
}

// Replaces every occurrence of pattern in text with replacement, left to right;
// the search goes on behind each inserted text, so a replacement that contains
// the pattern is not replaced again. An empty pattern changes nothing.
void StringReplace(std::string& text, const std::string& pattern, const std::string& replacement);
