#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSerializer;

// The helper guide, the tutorial's help notices, the menus' opening levels,
// the lottery's requests, one point-consumption value and the box-opening
// notice.
constexpr uint16_t NMSG_C_GS_EveryDayGiftRoll = 32208;
constexpr uint16_t NMSG_C_GS_EveryDayGiftState = 32209;
constexpr uint16_t NMSG_C_GS_GainRewardList = 32210;
constexpr uint16_t NMSG_C_GS_SNewHandHelp = 32047;
constexpr uint16_t NMSG_GS_C_LittleHelperInfo = 37101;
constexpr uint16_t NMSG_GS_C_OpenBox = 37106;
constexpr uint16_t NMSG_GS_C_NewHandHelp = 37111;
constexpr uint16_t NMSG_GS_C_MenuOpenLevel = 37112;
constexpr uint16_t NMSG_GS_C_PointConsumeInfo = 37113;

// The lottery's requests, their ids alone: roll (32208) or ask for the state
// (32209); ask for the prizes won (32210).
struct SCC2GS_ChangeEveryDayGiftInfo {
  void Clear() {}
  void Serialize(CSerializer&) {}
};

struct SCC2GS_GetGainRewardListInfo {
  void Clear() {}
  void Serialize(CSerializer&) {}
};

// One entry of the helper guide.
struct SLittleHelper {
  void Clear() { *this = SLittleHelper(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  int m_Value1 = -1;
  int m_Value2 = 1;
  std::string m_Text1;
  std::string m_Text2;
  std::string m_Text3;
};

// At most 255 entries travel (a one-byte count).
struct SLittleHelperInfo {
  void Clear() { *this = SLittleHelperInfo(); }
  void Serialize(CSerializer& ar);

  std::vector<SLittleHelper> m_Helpers;
};

struct S_GS_C_NewHandHelp {
  void Clear() { *this = S_GS_C_NewHandHelp(); }
  void Serialize(CSerializer& ar);

  uint8_t m_HelpType = 255;
  uint32_t m_Value1 = 0xFFFFFFFF;
  uint32_t m_Value2 = 0xFFFFFFFF;
};

struct S_C_GS_SNewHandHelp {
  void Clear() { *this = S_C_GS_SNewHandHelp(); }
  void Serialize(CSerializer& ar);

  uint8_t m_HelpType = 255;
};

// One opening level per menu.
struct SMenuOpenLevel {
  static constexpr int kMenuCount = 46;
  void Clear() { *this = SMenuOpenLevel(); }
  void Serialize(CSerializer& ar);

  uint16_t m_Levels[kMenuCount] = {};
};

struct S_GS_C_PointConsumeInfo {
  void Clear() { *this = S_GS_C_PointConsumeInfo(); }
  void Serialize(CSerializer& ar);

  uint16_t m_Points[1] = {};
};

struct S_GS_C_OpenBoxRt {
  void Clear() { *this = S_GS_C_OpenBoxRt(); }
  void Serialize(CSerializer& ar);

  std::string m_Text;
};
