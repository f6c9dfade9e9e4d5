#pragma once

// A measurer of fixed widths, the own player and a record maker, shared by
// the chat tests, the dispatcher's, the benchmarks and the fuzz targets.

#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "gx/text/GxTextMarkup.h"

namespace chattest {

// Every single-byte character 12 points wide, every multi-byte one 24, split
// into words as the labels split them.
class CFixedChatMeasurer : public CChatTextMeasurer {
 public:
  static constexpr float kNarrow = 12;
  static constexpr float kWide = 24;

  std::vector<SChatWord> MeasureWords(const std::string& text) override {
    std::vector<SChatWord> words;
    for (gx::GxTextRecord& record : gx::gxSplitPlainText(text)) {
      const float width = record.kind >= 2 ? kWide : kNarrow * static_cast<float>(record.text.size());
      words.push_back({std::move(record.text), width});
    }
    return words;
  }
};

// The own player's record as the scene answers it.
class COwnPlayer : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Record; }
  SActPlayerInfo m_Record;
};

// A received line: server channel code, sender and UTF-8 texts (sent as GB18030).
inline SCS2CC_ChanelChat ChatLine(uint8_t code, uint32_t sender, const std::string& name, const std::string& text) {
  SCS2CC_ChanelChat record;
  record.Clear();
  record.m_Info.m_Channel = code;
  record.m_Info.m_SenderID = sender;
  record.m_Info.m_strSenderName = UTF8ToGB18030(name);
  record.m_Info.m_strText = UTF8ToGB18030(text);
  return record;
}

// Adds a line as received (the manager rewrites the record's channel).
inline void AddLine(CClientChat& chat, SCS2CC_ChanelChat record) { chat.AddChat(record); }

// The texts of a list, newest first.
inline std::vector<std::string> Rows(CClientChat& chat, int list) {
  std::vector<std::string> rows;
  SListChat row;
  for (int i = 0; chat.GetChatByIndex(list, i, row); ++i) rows.push_back(row.m_strText);
  return rows;
}

// The chat manager of the process with the fixed measurer installed for the
// object's life, emptied before and after. It shows through the UI root's
// chat window and main screen while a root exists (see ChatDisplays.h).
class CChatUnderTest {
 public:
  CChatUnderTest() : chat(*GetClientChatSystem()) {
    chat.Reset();
    chat.SetMeasurer(&measurer);
  }
  ~CChatUnderTest() {
    chat.Reset();
    chat.SetMeasurer(nullptr);
  }
  CChatUnderTest(const CChatUnderTest&) = delete;
  CChatUnderTest& operator=(const CChatUnderTest&) = delete;

  CClientChat& chat;
  CFixedChatMeasurer measurer;
};

}  // namespace chattest
