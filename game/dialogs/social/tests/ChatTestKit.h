#pragma once

// Doubles of the chat manager's displays, a measurer of fixed widths and a
// record maker, shared by the chat tests, the dispatcher's and the fuzz target.

#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/dialogs/social/ChatWindowOps.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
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

using Events = std::vector<std::string>;

// The own player's record as the scene answers it.
class COwnPlayer : public CSmSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Record; }
  SActPlayerInfo m_Record;
};

class CRecordingChatWindow : public CChatWindowOps {
 public:
  explicit CRecordingChatWindow(Events& events) : m_Events(events) {}
  bool IsVisible() override { return m_bVisible; }
  void ShowDlg(bool show) override {
    m_bVisible = show;
    m_Events.push_back(show ? "window shown" : "window hidden");
  }
  void RefreshDlg() override { m_Events.push_back("refresh"); }
  void RemoveLineControl(int lineID) override { m_Events.push_back("remove line " + std::to_string(lineID)); }
  void PlayVoice(const uint8_t* data, int length) override {
    m_Played.push_back(std::vector<uint8_t>(data, data + length));
    m_Events.push_back("play " + std::to_string(length));
  }

  bool m_bVisible = false;
  std::vector<std::vector<uint8_t>> m_Played;

 private:
  Events& m_Events;
};

class CRecordingMainScreen : public CMainScreenChatOps {
 public:
  explicit CRecordingMainScreen(Events& events) : m_Events(events) {}
  void SetChatHint(bool blink) override { m_Events.push_back(blink ? "hint blinks" : "hint still"); }
  void ShowTicker(const std::string& text) override { m_Events.push_back("ticker " + text); }
  void RemoveChatControl(int lineID) override { m_Events.push_back("remove strip " + std::to_string(lineID)); }

 private:
  Events& m_Events;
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

// The chat manager of the process with the doubles and the fixed measurer
// installed for the object's life, emptied before and after.
class CChatUnderTest {
 public:
  CChatUnderTest() : chat(*GetClientChatSystem()) {
    chat.Reset();
    chat.SetMeasurer(&measurer);
    chat.SetWindowOps(&window);
    chat.SetMainScreenOps(&mainScreen);
    events.clear();
  }
  ~CChatUnderTest() {
    chat.Reset();
    chat.SetMeasurer(nullptr);
    chat.SetWindowOps(nullptr);
    chat.SetMainScreenOps(nullptr);
  }
  CChatUnderTest(const CChatUnderTest&) = delete;
  CChatUnderTest& operator=(const CChatUnderTest&) = delete;

  CClientChat& chat;
  Events events;
  CFixedChatMeasurer measurer;
  CRecordingChatWindow window{events};
  CRecordingMainScreen mainScreen{events};
};

}  // namespace chattest
