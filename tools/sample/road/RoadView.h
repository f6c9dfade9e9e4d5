#pragma once

#include <string>
#include <vector>

#include "game/shell/CSmGameLayer.h"
#include "gx/base/GxArray.h"
#include "gx/platform/linux/GxMessageBoxes.h"

class CSmUIXMLBase;
class CSmUIXMLScrollBase;

// What the road's player sees of the client: only by looking at its screens.
namespace road {

bool Shows(const gx::GxNode& node);

// The game layer's child of that class (the start-up screens), or null.
template <class T>
T* StartScreen() {
  CSmGameLayer* game = GetGame();
  gx::GxArray* children = game != nullptr ? game->getChildren() : nullptr;
  for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
    if (auto* screen = dynamic_cast<T*>(children->objectAtIndex(i))) return screen;
  }
  return nullptr;
}

template <class T>
bool StartScreenShows() {
  T* screen = StartScreen<T>();
  return screen != nullptr && screen->isVisible();
}

// The window of a list's row, and its named button, as laid out now; null
// when the row has no cell.
CSmUIXMLBase* ListRowWindow(CSmUIXMLScrollBase* list, unsigned row);
gx::GxNode* ListRowButton(CSmUIXMLScrollBase* list, unsigned row, const char* name);
// The client's dialogs visible now, in a fixed order.
std::vector<std::string> VisibleDialogs();
bool WaitingShows();
bool NoticeShows();
// The game's message box shows with exactly that text.
bool MessageBoxSays(const std::string& text);
// The newest platform message box, when one is up (boxes holds them).
const gx::GxShownMessageBox* NewestBox(std::vector<gx::GxShownMessageBox>& boxes);
bool UpdateQuestionShows();
// The kit's question after a quick registration, whether to bind a phone.
bool BindQuestionShows();
// A message on the road that the player does not answer: a platform box
// other than the update and binding questions, or the game's message box;
// empty when none.
std::string UnexpectedMessage();
// The node when it and every node above it show and none of them moves;
// null otherwise.
gx::GxNode* AtRest(gx::GxNode* node);
// The main screen's button of that name, when it and every node above it
// show and none of them still slides (the rows slide in with the top bar's
// menu); null otherwise.
gx::GxNode* MainButtonAtRest(const std::string& name);
// The top bar's node of that name, or null.
gx::GxNode* TopBarButton(const std::string& name);
// The map shows with neither the notice nor the waiting box over it.
bool OnMap();
// The top bar's menu row neither slides nor is being inserted: a picture of
// the bar shows it where it stays.
bool TopBarSettled();
// The main screen shows on the map, no dialog over it: its buttons, the
// chat strip and the task tracker at rest, and the top bar.
bool MainScreenShows();
// The story dialogue's NPC talk shows a speaker's line ("left" the NPC's,
// "right" the answer), typed to its end.
bool NpcTalkLineTyped(const char* side);
// The game layer's scene holds a built map with the own player's figure on
// it, and the loading screen is gone.
bool MapShows();

}  // namespace road
