#pragma once

#include <cstdint>
#include <string>

// What the chat manager asks of the chat window (CChatTotalDlg), which is
// installed in it and takes itself out as it is destroyed; without it
// nothing is shown or played.
class CChatWindowOps {
 public:
  virtual ~CChatWindowOps() = default;

  virtual bool IsVisible() { return false; }
  virtual void ShowDlg(bool /*show*/) {}
  // Reloads the shown list (and the main screen's chat strip).
  virtual void RefreshDlg() {}
  // Drops the window's cached node of a line that left its list.
  virtual void RemoveLineControl(int /*lineID*/) {}
  // Plays an AMR clip (the bytes are valid during the call only).
  virtual void PlayVoice(const uint8_t* /*data*/, int /*length*/) {}
};

// What the chat manager asks of the main screen's chat parts (CSmUIMain),
// installed and taken out as the window is; without it nothing is shown.
class CMainScreenChatOps {
 public:
  virtual ~CMainScreenChatOps() = default;

  // The new-message mark blinks (true) or stops blinking.
  virtual void SetChatHint(bool /*blink*/) {}
  // The text in the centre message bar.
  virtual void ShowTicker(const std::string& /*text*/) {}
  // Drops the strip's cached node of a line.
  virtual void RemoveChatControl(int /*lineID*/) {}
};

// The team room's chat list, which the chat manager has reload after team
// rows arrived or the lists were emptied.
class CTeamChatListOps {
 public:
  virtual ~CTeamChatListOps() = default;

  virtual void ReloadTeamList() = 0;
};
