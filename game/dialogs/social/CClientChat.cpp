/*
 * Files chat lines into one list per channel plus a combined one, and serves them to the chat
 * window, the main screen's strip and the team list. Player lines, system messages and console
 * text all go through AddChat, which trims the lists, wraps the text into rows with their own ids,
 * registers the links of each row and then refreshes the displays. Notices take a shorter path and
 * are put straight into the combined list. Links are counted by the lists that hold their row and
 * are dropped with the last one. Text arrives as GB18030 and wrapped rows are stored as UTF-8.
 */
#include "game/dialogs/social/CClientChat.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "game/data/CommonFunctions.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CVoiceChatCache.h"
#include "game/dialogs/social/ChatLineBuilder.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/state/ItemCenter.h"

namespace {

// Formats of this many bytes or more are ignored entirely, not cut short.
constexpr size_t kFormatLimit = 1024;
// Read as a signed number this is -1, which the chat window's voice button treats as no clip.
constexpr uint32_t kNoVoice = 0xFFFFFFFF;
constexpr char kSystemLabel[] = "\xA1\xBE\xCF\xB5\xCD\xB3\xA1\xBF";  // 【系统】
constexpr char kOpenLabel[] = "\xA1\xBE";                            // 【
constexpr char kCloseLabel[] = "\xA1\xBF";                           // 】
constexpr char kGotItem[] = "\xC4\xFA\xBB\xF1\xB5\xC3\xC1\xCB%s";    // 您获得了%s
// 服务器GM权限已经激活，GM权限登记%d
constexpr char kGMRightActive[] =
    "\xB7\xFE\xCE\xF1\xC6\xF7GM\xC8\xA8\xCF\xDE\xD2\xD1\xBE\xAD\xBC\xA4\xBB\xEE\xA3\xAC"
    "GM\xC8\xA8\xCF\xDE\xB5\xC7\xBC\xC7%d";

struct SChannel {
  const char* m_pName;  // GB18030
  gx::_gxColor3B m_Color;
  uint8_t m_ServerCode;
};

// Indexed by the local channel number, so the order must match the channel constants from kWorld
// to kGM.
const SChannel kChannels[] = {
    {"\xA1\xBE\xCA\xC0\xBD\xE7\xA1\xBF", {252, 255, 0}, 6},   // 【世界】
    {"\xA1\xBE\xD7\xE9\xB6\xD3\xA1\xBF", {60, 193, 232}, 3},  // 【组队】
    {"\xA1\xBE\xB8\xF6\xC8\xCB\xA1\xBF", {224, 92, 224}, 2},  // 【个人】
    {"\xA1\xBE\xB0\xEF\xC5\xC9\xA1\xBF", {80, 248, 37}, 4},   // 【帮派】
    {"\xA1\xBEGM\xA1\xBF", {250, 150, 0}, 0},                  // 【GM】
};

}  // namespace

CClientChat::CClientChat() : m_pLabelMeasurer(std::make_unique<CLabelChatMeasurer>()) {
  m_pMeasurer = m_pLabelMeasurer.get();
}

CClientChat::~CClientChat() { CVoiceChatCache::Release(); }

// The manager is created on the first call and lives until the program ends.
CClientChat* GetClientChatSystem() {
  static CClientChat chat;
  return &chat;
}

bool CClientChat::IsValidChannel(int channel) { return channel >= kWorld && channel <= kGM; }

std::string CClientChat::GetChannelName(int channel) {
  return IsValidChannel(channel) ? kChannels[channel].m_pName : "";
}

// An unknown channel takes the world colour here, while GetChannelName gives it an empty name.
gx::_gxColor3B CClientChat::GetChannelColor(int channel) {
  return kChannels[IsValidChannel(channel) ? channel : kWorld].m_Color;
}

uint8_t CClientChat::ToServerChannel(int channel) { return IsValidChannel(channel) ? kChannels[channel].m_ServerCode : 0; }

// The way back from ToServerChannel, except that any code other than 2, 3 and 4 becomes world.
// Faction goes out as 4 and comes back as faction; GM goes out as 0 and would come back as world.
int CClientChat::ToLocalChannel(uint8_t code) {
  switch (code) {
    case 2:
      return kPerson;
    case 3:
      return kTeam;
    case 4:
      return kFaction;
    default:
      return kWorld;
  }
}

int CClientChat::GetChatCount(int list) const {
  return list >= 0 && list < kListCount ? static_cast<int>(m_ChatList[list].size()) : 0;
}

// A bad list number counts as empty, so the range check also rejects it before the list is
// touched.
bool CClientChat::GetChatByIndex(int list, int index, SListChat& out) const {
  if (index < 0 || index >= GetChatCount(list)) return false;
  out = m_ChatList[list][static_cast<size_t>(index)];
  return true;
}

SExpressionInfo* CClientChat::FindExpression(int id) {
  const auto it = m_Expressions.find(id);
  return it != m_Expressions.end() ? &it->second : nullptr;
}

void CClientChat::AddChat(SCS2CC_ChanelChat& record) {
  SBaseRecvChatInfo& info = record.m_Info;
  const int channel = ToLocalChannel(info.m_Channel);
  // The caller's record is changed: from here on it holds the local channel, no longer the
  // server's code.
  info.m_Channel = static_cast<uint8_t>(channel);
  // Trimming comes before the new rows are added, so a list can stand above its limit by the rows
  // of the newest line until the next one arrives.
  TrimLists(channel);

  const bool voice = info.m_nVoice != 0;
  std::string source = GetChannelName(channel) + info.m_strSenderName + ":";
  // A voice line has only its channel and sender as text; the clip itself is named by the voice id
  // on the row.
  if (!voice) source += info.m_strText;
  const SChatLines lines = BuildChatLines(GB18030ToUTF8(source), *m_pMeasurer, [this] { return NextLinkId(); });

  for (size_t r = 0; r < lines.m_Rows.size(); ++r) {
    SListChat row;
    row.m_strText = lines.m_Rows[r];
    row.m_Color = GetChannelColor(channel);
    row.m_SenderID = info.m_SenderID;
    row.m_dVoiceTime = voice ? info.m_dVoiceTime : 0;
    row.m_VoiceID = voice ? info.m_VoiceID : kNoVoice;
    row.m_nLineID = NextLineId();
    for (size_t i = 0; i < lines.m_Links.size(); ++i) {
      if (lines.m_LinkRows[i] != r) continue;
      m_Expressions[lines.m_Links[i].m_nID] = lines.m_Links[i];
      // Links must be registered before PushRow, which counts a list only for rows already in
      // m_RowLinks.
      m_RowLinks[row.m_nLineID].m_LinkIDs.push_back(lines.m_Links[i].m_nID);
    }
    PushRow(channel, row);
    // Team rows stay out of the combined list, so their links are held by one list and those of
    // other channels by two.
    if (channel != kTeam) PushRow(kAllList, row);
  }
  if (channel == kTeam) m_bTeamRowsChanged = true;
  FlushRefresh();
  ShowBubble(record);
}

void CClientChat::TrimLists(int channel) {
  // A line may file several rows (a wrapped line), so a list is brought back
  // to its limit rather than trimmed by one row: it stays bounded.
  while (m_ChatList[channel].size() > kChannelRowLimit) {
    // The id is read before the row is popped, because the window still needs it to drop the row's
    // node.
    const int lineID = m_ChatList[channel].back().m_nLineID;
    PopOldest(channel);
    if (CChatTotalDlg* window = Window()) window->RemoveLineControl(lineID);
  }
  // World rows past the strip's newest ones lose the strip's nodes; rows
  // handed over before (lower line ids) are not handed over again.
  const std::deque<SListChat>& world = m_ChatList[kWorld];
  CSmUIMain* main = MainScreen();
  // World rows run from newest to oldest, so the walk can stop at the first id below the mark.
  // With a strip of 3 rows and ids 9, 8, 7, 6, 5, it removes 6 and 5 and moves the mark to 7;
  // after row 10 arrives, only 7 is removed.
  for (size_t i = kStripRows; i < world.size() && world[i].m_nLineID >= m_nStripKeptFrom; ++i) {
    if (main != nullptr) main->RemoveChatControl(world[i].m_nLineID);
  }
  if (world.size() > kStripRows) m_nStripKeptFrom = std::max(m_nStripKeptFrom, world[kStripRows].m_nLineID + 1);
  while (m_ChatList[kAllList].size() > kAllRowLimit) PopOldest(kAllList);
}

void CClientChat::PushRow(int list, const SListChat& row) {
  m_ChatList[list].push_front(row);
  if (const auto it = m_RowLinks.find(row.m_nLineID); it != m_RowLinks.end()) ++it->second.m_nLists;
}

// A world row with links starts with a count of 2. Leaving the world list brings it to 1 and the
// links stay; leaving the combined list brings it to 0 and they are erased.
void CClientChat::PopOldest(int list) {
  const int lineID = m_ChatList[list].back().m_nLineID;
  m_ChatList[list].pop_back();
  const auto it = m_RowLinks.find(lineID);
  if (it == m_RowLinks.end() || --it->second.m_nLists > 0) return;
  // No list holds the row any more: nothing can show its links.
  for (const int linkID : it->second.m_LinkIDs) m_Expressions.erase(linkID);
  m_RowLinks.erase(it);
}

void CClientChat::ShowBubble(const SCS2CC_ChanelChat& record) {
  CSmScene* scene = GetScene();
  if (scene == nullptr) return;
  if (CSmPerson* sender = scene->FindPlayerByTag(record.m_Info.m_SenderID)) sender->ShowChatText(record.m_Info.m_strText);
}

void CClientChat::AddFormatted(const std::string& senderName, const std::string& text) {
  SCS2CC_ChanelChat record;
  record.Clear();
  record.m_Info.m_Channel = kWorld;
  record.m_Info.m_strSenderName = senderName;
  record.m_Info.m_strText = text;
  AddChat(record);
}

void CClientChat::AddChatMsg(const char* format, ...) {
  if (std::strlen(format) >= kFormatLimit) return;
  va_list args;
  va_start(args, format);
  const std::string text = FormatToStringV(format, args);
  va_end(args);
  // No sender: the row's channel label names it once.
  AddFormatted("", text);
}

void CClientChat::AddSystemMsg(const char* format, ...) {
  if (std::strlen(format) >= kFormatLimit) return;
  va_list args;
  va_start(args, format);
  const std::string text = FormatToStringV(format, args);
  va_end(args);
  // The label is added after formatting. The finished row begins with the world label and a colon,
  // since AddChat puts its own prefix before the text.
  AddFormatted("", kSystemLabel + text);
}

// Splits the text at line feeds and files each part as its own line: "a\nb" gives two lines, and a
// closing feed adds an empty one. Nothing is shown until the GM right has been asked for.
void CClientChat::AddConsoleMsg(const std::string& text) {
  if (!m_bGMRightAsked) return;
  size_t from = 0;
  for (size_t feed = text.find('\n'); feed != std::string::npos; feed = text.find('\n', from)) {
    AddChatMsg("%s", text.substr(from, feed - from).c_str());
    from = feed + 1;
  }
  AddChatMsg("%s", text.substr(from).c_str());
}

void CClientChat::OnGMRightReturn(int level) {
  m_nGMLevel = level;
  AddChatMsg(kGMRightActive, level);
}

// Lights the chat hint only while the window is hidden. The row skips wrapping, links, trimming
// and the speech bubble; the combined list is brought back to its limit by the next AddChat.
void CClientChat::AddSystemNotice(const SCS2CC_ChanelChat& record, bool showInCentreBar, gx::_gxColor3B colour) {
  CSmUIBase* ui = GetUI();
  if (ui != nullptr && !ui->m_ChatTotalDlg.isVisible()) ui->m_UIMain.SetChatHint(true);
  const SBaseRecvChatInfo& info = record.m_Info;
  const std::string text =
      info.m_strSenderName.empty() ? info.m_strText : kOpenLabel + info.m_strSenderName + kCloseLabel + info.m_strText;
  if (showInCentreBar && ui != nullptr) ui->m_UIMain.ShowTicker(text);
  SListChat row;
  row.m_strText = text;
  row.m_Color = colour;
  row.m_SenderID = info.m_SenderID;
  row.m_VoiceID = kNoVoice;
  // No line id: the notices stay in the all list, which no display shows.
  row.m_nLineID = -1;
  PushRow(kAllList, row);
  FlushRefresh();
}

// Reports only items added to the bag or to an equip panel; removals, changes and other panels
// stay silent.
void CClientChat::OnItemUpdate(const SGS2CC_UpdatePanelItem& update) {
  const uint8_t panel = update.m_PanelInfo.m_Panel;
  if (update.m_Change != kItemChange_Add || (panel != kItemPanel_Bag && !IsEquipPanel(panel))) return;
  AddSystemMsg(kGotItem, update.m_Item.m_strName.c_str());
}

// The displays must drop their nodes first, while the lists still hold the line ids that name
// them. The team flag is set so that the closing refresh empties the team list as well.
void CClientChat::Reset() {
  if (CSmUIBase* ui = GetUI()) {
    for (int list = 0; list < kAllList; ++list) {
      for (const SListChat& row : m_ChatList[list]) ui->m_ChatTotalDlg.RemoveLineControl(row.m_nLineID);
    }
    for (const SListChat& row : m_ChatList[kWorld]) ui->m_UIMain.RemoveChatControl(row.m_nLineID);
  }
  for (std::deque<SListChat>& list : m_ChatList) list.clear();
  m_Expressions.clear();
  m_RowLinks.clear();
  CVoiceChatCache::Release();
  m_bGMRightAsked = 0;
  m_nGMLevel = 0;
  m_bTeamRowsChanged = true;
  FlushRefresh();
}

CChatTotalDlg* CClientChat::Window() {
  CSmUIBase* ui = GetUI();
  return ui != nullptr ? &ui->m_ChatTotalDlg : nullptr;
}

CSmUIMain* CClientChat::MainScreen() {
  CSmUIBase* ui = GetUI();
  return ui != nullptr ? &ui->m_UIMain : nullptr;
}

void CClientChat::SetMeasurer(CChatTextMeasurer* measurer) {
  m_pMeasurer = measurer != nullptr ? measurer : m_pLabelMeasurer.get();
}

// The window is refreshed on each call, the team list only when its rows changed. The flag is
// cleared even without a UI root.
void CClientChat::FlushRefresh() {
  CSmUIBase* ui = GetUI();
  if (ui != nullptr) ui->m_ChatTotalDlg.RefreshDlg();
  if (!m_bTeamRowsChanged) return;
  m_bTeamRowsChanged = false;
  if (ui != nullptr) ui->m_UIEyptCreate.GetChat().ReloadTeamList();
}
