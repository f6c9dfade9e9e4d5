// The window's SDL events that move the application between foreground and
// background, and those that do not.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "gx/platform/linux/GxPlatformEvents.h"
#include "gx/platform/linux/GxWindowLifecycle.h"

namespace {

// Writes down each callback as a word, so that a case can compare both the kind and the order of
// the calls.
class CEventLog : public gx::GxPlatformEvents {
 public:
  void applicationWillResignActive() override { m_calls.push_back("resign"); }
  void applicationDidBecomeActive() override { m_calls.push_back("active"); }
  void applicationDidEnterBackground() override { m_calls.push_back("background"); }
  void applicationWillEnterForeground() override { m_calls.push_back("foreground"); }
  void applicationWillTerminate() override { m_calls.push_back("terminate"); }
  std::vector<std::string> m_calls;
};

// The events fed in, the callbacks expected from them in order, and a text that names the case
// when it fails.
struct SCase {
  const char* what;
  std::vector<SDL_WindowEventID> events;
  std::vector<std::string> calls;
};

// Losing or gaining the focus alone calls nothing. Leaving the screen gives "resign" then
// "background", and coming back gives "foreground" then "active". Minimising and hiding together
// count as one departure, so four events still make four calls, not eight.
TEST(GxWindowLifecycle, OnlyLeavingTheScreenPausesTheApplication) {
  const std::vector<SCase> cases = {
      {"the focus goes to another window and comes back",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST},
       {}},
      {"minimised and restored",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
       {"resign", "background", "foreground", "active"}},
      {"hidden and shown",
       {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
       {"resign", "background", "foreground", "active"}},
      {"minimised, then also hidden, restored and shown: once each way",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED},
       {"resign", "background", "foreground", "active"}},
      {"shown and restored at the start, never having left",
       {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED},
       {}},
  };
  for (const SCase& c : cases) {
    // A fresh object for each case, since it remembers whether the window has left. The last case
    // shows that it starts out as on screen.
    gx::GxWindowLifecycle lifecycle;
    CEventLog log;
    // SDL keeps the event id of a window event in eight bits, hence the cast.
    for (const SDL_WindowEventID event : c.events) lifecycle.windowEvent(static_cast<std::uint8_t>(event), &log);
    EXPECT_EQ(log.m_calls, c.calls) << c.what;
  }
}

}  // namespace
