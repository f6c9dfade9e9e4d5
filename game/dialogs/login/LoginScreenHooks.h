#pragma once

#include <functional>
#include <string>

// What the login screens ask of parts built beside them: the common message
// box, the loading screen and the preload dialog. Each part
// installs its entry when it starts; an empty entry is skipped (a message box
// without its box is written to the log).
struct SLoginScreenHooks {
  // The common message box: a GBK text, with OK and Cancel when okCancel is
  // set (else without buttons); the answers run the callbacks (may be empty).
  std::function<void(const std::string& text, bool okCancel, std::function<void()> onOk,
                     std::function<void()> onCancel)>
      m_ShowMsg;
  // The loading screen shown or hidden, its progress (percent) and whether it
  // advances by itself.
  std::function<void(bool show)> m_ShowLoading;
  std::function<void(int progress)> m_SetLoadingProgress;
  std::function<void(bool noAutoProgress)> m_SetNoAutoProgress;
  // The preload dialog started in a mode.
  std::function<void(int mode)> m_StartPreload;
};

SLoginScreenHooks& GetLoginScreenHooks();

// The message box of the hooks, or a log line when there is none.
void ShowLoginMsg(const std::string& gbkText, bool okCancel = false, std::function<void()> onOk = {},
                  std::function<void()> onCancel = {});
// The game layer's waiting box shown or hidden; nothing before the layer exists.
void ShowGameWaiting(bool show);
// A UTF-8 text of the source as the GBK text the message box takes.
std::string LoginText(const char* utf8);
// The saved preload step of the file utilities (3 without them).
int GetSavedPreloadStep();
