// Stop "chat": on the first map, once the second character has spoken, the
// player taps the main screen's chat button, sends a GM command without GM
// rights (the server hears it and decides), types a greeting into the chat
// window's input, picks a face after it with 表情 and sends it; when the server has
// relayed it, the player taps the item link in the second character's line,
// and the linked sword's tip shows. A tap beside the tip (on the top bar's
// toggle) closes it; the window stands under the top bar, whose toggle in
// its Close look the player taps: the main screen is back, and its system
// button opens the settings.
#include "tools/sample/road/stops/ChatSteps.h"

#include <string>

#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/ui/CSmEditBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"
#include "tools/sample/road/stops/MainScreenSteps.h"

namespace {

// The greeting is typed; the face after it is picked with 表情.
constexpr char kChatGreeting[] = "你好";
constexpr unsigned kFaceRow = 0;
constexpr char kFaceButton[] = "btn_icon_3";
constexpr char kGreetingWithFace[] = "你好/3>";
// Sent before any GM rights were asked for.
constexpr char kGmCommand[] = "..gm say 早";

int WorldRows() { return GetClientChatSystem()->GetChatCount(CClientChat::kWorld); }

// The newest world row holds the text.
bool NewestWorldRowHas(const std::string& text) {
  SListChat row;
  return GetClientChatSystem()->GetChatByIndex(CClientChat::kWorld, 0, row) &&
         row.m_strText.find(text) != std::string::npos;
}

// The link label drawn in the newest row that has link ranges.
gx::GxNode* LinkInTheWindow() {
  CChatTotalDlg& window = GetUI()->m_ChatTotalDlg;
  for (const SChatControlInfo& control : window.GetLineControls()) {
    if (window.GetLinkCtrlMap().count(control.m_nLineID) == 0 || control.m_pNode->getParent() == nullptr) continue;
    for (gx::GxObject* child : *control.m_pNode->getChildren()) {
      if (auto* item = dynamic_cast<gx::GxMenuItem*>(child)) return item;
    }
  }
  return nullptr;
}

bool g_bLinkTapped = false;
bool g_bChatLeft = false;

gx::GxNode* Toggle() { return GetUI()->m_UIMainUp.GetMainMenuBtn(); }

CSmUIExpressionSelectDlg& FacePicker() { return GetUI()->m_UIExpressionSelectDlg; }

gx::GxNode* FaceButton() {
  return road::AtRest(road::ListRowButton(FacePicker().GetScrollWindow("ScrollView"), kFaceRow, kFaceButton));
}

std::string ChatInput() {
  CSmEditBox* input = GetUI()->m_ChatTotalDlg.GetInputBox();
  return input != nullptr ? input->GetText() : "";
}

// The chat stop: the chat's steps, then the window left by the toggle.
std::vector<SRoadStep> ChatStopSteps() {
  g_bChatLeft = false;
  std::vector<SRoadStep> steps = ChatSteps();
  steps.back().m_Play = [](CRoadPlayer& player) { player.QueueTap(&Toggle); };
  steps.push_back({"tip closed",
                   [] {
                     return g_bLinkTapped && road::Shows(GetUI()->m_ChatTotalDlg) &&
                            !road::Shows(GetUI()->m_UIEquipTip) && GetUI()->m_UIMainUp.IsCloseShown();
                   },
                   [] { return road::AtRest(Toggle()) != nullptr; },
                   [](CRoadPlayer& player) {
                     player.QueueTap(&Toggle);
                     player.Queue([] { return g_bChatLeft = true; });
                   }});
  for (SRoadStep& step : BackOnTheMainScreenSteps([] { return g_bChatLeft; })) steps.push_back(std::move(step));
  return steps;
}

}  // namespace

std::vector<SRoadStep> ChatSteps() {
  g_bLinkTapped = false;
  return {
      // The second character's two lines and its voice line have arrived.
      {"chat lines", [] { return road::MapShows() && !road::NoticeShows() && WorldRows() >= 3; }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_chat"); }); }},
      {"chat window", [] { return road::Shows(GetUI()->m_ChatTotalDlg); }, [] { return LinkInTheWindow() != nullptr; },
       [](CRoadPlayer& player) {
         SendGmCommand(player, kGmCommand);
         CChatTotalDlg& window = GetUI()->m_ChatTotalDlg;
         player.QueueTyping([&window]() -> gx::GxNode* { return window.GetInputBox(); }, kChatGreeting);
         player.QueueTapPastKeyboard([&window] { return window.GetMenuItem("bt_biaoqing"); });
       }},
      {"face picker", [] { return road::Shows(FacePicker()) && ChatInput() == kChatGreeting; },
       [] { return FaceButton() != nullptr; }, [](CRoadPlayer& player) { player.QueueTap(&FaceButton); }},
      {"face picked", [] { return !road::Shows(FacePicker()) && ChatInput() == kGreetingWithFace; },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return GetUI()->m_ChatTotalDlg.GetMenuItem("bt_send"); });
       }},
      {"chat sent", [] { return NewestWorldRowHas("你好"); }, [] { return LinkInTheWindow() != nullptr; },
       [](CRoadPlayer& player) {
         player.QueueTap(&LinkInTheWindow);
         player.Queue([] { return g_bLinkTapped = true; });
       }},
      // The server's answer shows the sword's equipment tip.
      {"link tapped", [] { return g_bLinkTapped && road::Shows(GetUI()->m_UIEquipTip); }, [] { return true; },
       nullptr},
  };
}

namespace {

const bool kChatRegistered =
    RegisterRoadStop({"chat",
                      "sends a greeting with a picked face in the chat window, taps a line's item link and leaves by "
                      "the top bar's toggle",
                      &ChatStopSteps});

}  // namespace
