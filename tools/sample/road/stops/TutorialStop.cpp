// Stop "tutorial": in the character list the player picks the empty third
// place, creates a character there with a random name and enters with it.
// On the first map the server's story plays: the player taps through the
// village chief's line and the own answer; then the guide marks the main
// screen's system button with its message, and the player taps the button;
// the settings it opens the player closes again.
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/TutorialSteps.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

namespace {

// Set once the player tapped the guide's button: the guide's end counts
// only after it.
bool g_bGuideTapped = false;

CSmUIGutTalk& TutorialTalk() { return GetUI()->m_UIGutTalk; }
CSmUINewHand& TutorialGuide() { return GetUI()->m_UINewHand; }

gx::GxNode* ListButton(const char* window, const char* name) {
  CSmUIXMLBase& list = GetUI()->m_UIListCharacterDlg;
  CSmUIXMLBase* parent = window != nullptr ? list.GetWindow(window) : &list;
  return parent != nullptr ? parent->GetMenuItem(name) : nullptr;
}

// A speaker's line shows, typed to its end.
bool LineTyped(const char* side) {
  CSmUIXMLBase* window = TutorialTalk().GetWindow(std::string("talk_dlg_") + side);
  return road::Shows(TutorialTalk()) && window != nullptr && window->isVisible() && !TutorialTalk().IsTyping();
}

gx::GxNode* SettingsClose() {
  gx::GxNode* button = GetUI()->m_UISettings.GetMenuItem("close_bt");
  return button != nullptr && button->isVisible() ? button : nullptr;
}

void TapStory(CRoadPlayer& player) {
  player.QueueTap([] {
    return TutorialTalk().GetWindow("talk_dlg_left")->isVisible() ? TutorialTalk().GetWindow("talk_dlg_left")
                                                                  : TutorialTalk().GetWindow("talk_dlg_right");
  });
}

}  // namespace

SRoadStep CharacterListPick(const char* place, const char* action) {
  return {"character list", [] { return GetUI() != nullptr && road::Shows(GetUI()->m_UIListCharacterDlg); },
          [place] { return ListButton(nullptr, place) != nullptr && !road::WaitingShows(); },
          [place, action](CRoadPlayer& player) {
            player.QueueTap([place] { return ListButton(nullptr, place); });
            player.QueueTap([action] { return ListButton("jiaose_zi2_dlg", action); });
          }};
}

std::vector<SRoadStep> NewCharacterCreation() {
  return {CharacterListPick("bt_ren3", "bt_anniu3"),
          {"character creation", [] { return GetUI() != nullptr && road::Shows(GetUI()->m_UIPlayerCreate); },
           [] { return !road::WaitingShows(); },
           [](CRoadPlayer& player) {
             player.QueueTap([] { return GetUI()->m_UIPlayerCreate.GetMenuItem("bt_creatname"); });
             player.QueueTap([] { return GetUI()->m_UIPlayerCreate.GetMenuItem("bt_creat"); });
           }}};
}

std::vector<SRoadStep> NewCharacterTutorialSteps() {
  return {
      {"story line", [] { return LineTyped("left"); }, [] { return true; }, TapStory},
      {"story answer", [] { return LineTyped("right"); }, [] { return true; }, TapStory},
      {"guide step",
       [] {
         return road::Shows(TutorialGuide()) && road::Shows(GetUI()->m_UINewHandMessage) &&
                TutorialGuide().GetCurNewHandType() == sample::kSampleTutorialType;
       },
       [] { return road::MainButtonAtRest("bt_System") != nullptr; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_System"); });
         player.Queue([] { return g_bGuideTapped = true; });
       }},
      {"guide done",
       [] {
         return g_bGuideTapped && TutorialGuide().GetCurNewHandType() == CSmUINewHand::kNoType &&
                !road::Shows(GetUI()->m_UINewHandMessage);
       },
       [] { return SettingsClose() != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap(SettingsClose); }},
  };
}

namespace {

const bool kTutorialRegistered =
    RegisterRoadStop({"tutorial", "creates a character, plays its story and the guide's step",
                      &NewCharacterTutorialSteps, nullptr, &NewCharacterCreation});

}  // namespace
