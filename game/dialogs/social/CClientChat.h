#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/social/SExpressionInfo.h"
#include "game/state/ChatLineRecords.h"
#include "gx/base/GxColor.h"

class CChatTextMeasurer;
class CChatTotalDlg;
class CSmUIMain;
struct SCS2CC_ChanelChat;
struct SGS2CC_UpdatePanelItem;

// The client's chat store and chat protocol end. It keeps the rows of the
// world, team, person and faction channels and of one combined list, newest
// first, each message cut into rows narrower than 860 points with its links
// marked; sends the player's text and voice lines and GM commands; fetches,
// caches and plays voice clips; and turns console texts, GM rights and new
// items into chat lines. One exists (GetClientChatSystem); main thread only.
class CClientChat {
 public:
  // Local channels; the lists are the four channels and the combined one.
  static constexpr int kWorld = 0;
  static constexpr int kTeam = 1;
  static constexpr int kPerson = 2;
  static constexpr int kFaction = 3;
  static constexpr int kGM = 4;
  static constexpr int kAllList = 4;
  static constexpr int kListCount = 5;
  // A list that holds more rows than these loses its oldest ones, down to the
  // limit, before a message is added.
  static constexpr size_t kChannelRowLimit = 99;
  static constexpr size_t kAllRowLimit = 396;
  // The main screen's strip shows the newest world rows.
  static constexpr size_t kStripRows = 2;

  CClientChat();
  ~CClientChat();
  CClientChat(const CClientChat&) = delete;
  CClientChat& operator=(const CClientChat&) = delete;

  static bool IsValidChannel(int channel);
  // The channel's label (GB18030); empty for a channel that is not valid.
  static std::string GetChannelName(int channel);
  static gx::_gxColor3B GetChannelColor(int channel);
  static uint8_t ToServerChannel(int channel);
  static int ToLocalChannel(uint8_t code);

  // Lists 0-4; any other list is empty.
  int GetChatCount(int list) const;
  // The row at index, 0 the newest; false past the end.
  bool GetChatByIndex(int list, int index, SListChat& out) const;
  // The link of a row's "{~id*}" marker; null once no list holds its row.
  SExpressionInfo* FindExpression(int id);

  // A GM command (every text on the GM channel, or one beginning "..gm " or
  // "..gmc ") runs as such; any other UTF-8 text goes to the centre server.
  void SendChat(int channel, const std::string& text);
  // Sends an AMR clip as a voice line of length 0; nothing for an empty
  // clip. The windows send their recordings with their lengths themselves.
  void SendVoice(int channel, const std::vector<uint8_t>& clip);
  // "..gm rights <key>" asks for GM rights; "..gm <command>" goes to the game
  // server as typed (" Mission0/1" and " ShowBB0/1" run here);
  // "..gmc " hides the chat window. Commands are never shown or logged.
  bool DoGMCommand(const std::string& text);

  bool IsHaveVoiceData(uint32_t voiceID) const;
  // Asks the game server for the clip; its answer is played.
  void RequestVoiceData(uint32_t voiceID);
  // Plays the clip when it is cached.
  void PlayVoice(uint32_t voiceID);
  // A clip from the game server: cached (an id already cached keeps its
  // clip), and the bytes given played, asked for or pushed.
  void OnVoiceData(uint32_t voiceID, const std::vector<uint8_t>& clip);

  // A received line (the record's channel code becomes the local channel).
  void AddChat(SCS2CC_ChanelChat& record);
  // A world line of the formatted text (GB18030) without a sender ("【世界】:"
  // and the text); nothing for a format of 1024 bytes or more. Texts from the server or
  // players are arguments, never formats.
  void AddChatMsg(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The same as a system line ("【系统】" and the text, no sender).
  void AddSystemMsg(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Console lines (GB18030, one per line feed), shown only after a GM rights request.
  void AddConsoleMsg(const std::string& text);
  // The answer to a rights request: its level, kept and shown as a world line.
  void OnGMRightReturn(int level);
  // A notice row at the front of the combined list only, its text as given
  // ("【sender】" before it when the record names one), not cut or parsed;
  // blinks the main screen's chat mark while the window is hidden and, when
  // asked, shows the text in the centre bar.
  void AddSystemNotice(const SCS2CC_ChanelChat& record, bool showInCentreBar, gx::_gxColor3B colour);
  // An item added to the bag or the equipment panel becomes a system line.
  void OnItemUpdate(const SGS2CC_UpdatePanelItem& update);

  // A new game connection: rows, links, cached clips, pending requests and
  // GM state are dropped (with the displays' nodes of the rows); ids go on.
  void Reset();

  // The measurer of rows; null puts back the label measurer.
  void SetMeasurer(CChatTextMeasurer* measurer);

  bool IsGMRightAsked() const { return m_bGMRightAsked != 0; }
  int GetGMLevel() const { return m_nGMLevel; }
  int NextLineId() { return m_nLineID++; }
  int NextLinkId() { return m_nLinkID++; }

  // The chat window refreshed, as each added row does at once; after team
  // rows arrived or the lists were emptied, the UI root's team room reloads
  // its chat list too.
  void FlushRefresh();

 private:
  // Rows of one list and the links each row's markers name.
  struct SRowLinks {
    std::vector<int> m_LinkIDs;
    int m_nLists = 0;  // lists holding the row
  };

  void AddFormatted(const std::string& senderName, const std::string& text);
  void TrimLists(int channel);
  void PushRow(int list, const SListChat& row);
  void PopOldest(int list);
  void SendGMCommand(const std::string& command);
  void ShowBubble(const SCS2CC_ChanelChat& record);
  // The UI root's chat window and main screen, which show the lists; null
  // before the root exists and while it is destroyed (nothing is shown then).
  static CChatTotalDlg* Window();
  static CSmUIMain* MainScreen();

  int m_bGMRightAsked = 0;
  int m_nGMLevel = 0;
  std::array<std::deque<SListChat>, kListCount> m_ChatList;
  std::map<int, SExpressionInfo> m_Expressions;  // by link id
  std::map<int, SRowLinks> m_RowLinks;           // by line id, rows with links only
  int m_nLineID = 0;
  int m_nLinkID = 0;
  int m_nStripKeptFrom = 0;  // world rows from this line id on may still have a strip node
  CChatTextMeasurer* m_pMeasurer;
  std::unique_ptr<CChatTextMeasurer> m_pLabelMeasurer;
  bool m_bTeamRowsChanged = false;  // the team room's list waits for its reload
};

CClientChat* GetClientChatSystem();
