#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSerializer;

// Server message boxes, the story steps of the new-player guide and the story
// talks.
constexpr uint16_t NMSG_GS_C_MessageBox = 35002;
constexpr uint16_t NMSG_GS_C_NewGutStep = 35003;
constexpr uint16_t NMSG_C_GS_NewGutStepGoNext = 30003;
constexpr uint16_t NMSG_GS_C_GutTalk = 35368;
constexpr uint16_t NMSG_C_GS_GutTalkRt = 30368;

struct SSToCMessageBox {
  void Serialize(CSerializer& ar);

  std::string m_Text;
};

struct SSToCNewGutStep {
  void Serialize(CSerializer& ar);

  int m_Step = 0;
};

struct SCToSNewGutStepGoNext {
  void Serialize(CSerializer& ar);

  int m_Step = 0;  // the story step the main game layer holds now
};

// One line of a story talk.
struct SExcelGutTalkTable {
  void Serialize(CSerializer& ar);

  uint32_t m_LineID = 0xFFFFFFFF;
  uint8_t m_SpeakerKind = 0;  // 1 the player, 2 and 3 another speaker, 4 narration
  uint8_t m_Side = 0;         // speaker kind 2: the side the speaker stands on
  std::string m_HeadPicture;
  std::string m_SpeakerName;
  std::string m_TalkText;
  uint32_t m_Value = 0xFFFFFFFF;
};

// One story talk, its lines in order (a one-byte count); reading replaces the
// lines held before.
struct SExcelGutTalkTableListInfo {
  void Serialize(CSerializer& ar);

  uint8_t m_Byte = 0;
  std::vector<SExcelGutTalkTable> m_Lines;
};

// A talk was played to its end.
struct S_C_GS_GutTalkRt {
  void Serialize(CSerializer& ar);

  uint32_t m_TalkID = 0xFFFFFFFF;
};
