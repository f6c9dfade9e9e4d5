/*
 * Gives the login screens one shared set of hooks and small helpers that still work when a hook,
 * the game layer or the file utilities are absent.
 */
#include "game/dialogs/login/LoginScreenHooks.h"

#include "game/data/CSmFileUtils.h"
#include "game/data/TextConvert.h"
#include "game/ui/GameLayerOps.h"
#include "gx/platform/GxLog.h"

SLoginScreenHooks& GetLoginScreenHooks() {
  // Made on the first call, so it exists whichever part asks first.
  static SLoginScreenHooks hooks;
  return hooks;
}

void ShowGameWaiting(bool show) {
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(show);
}

void ShowLoginMsg(const std::string& gbkText, bool okCancel, std::function<void()> onOk,
                  std::function<void()> onCancel) {
  SLoginScreenHooks& hooks = GetLoginScreenHooks();
  // Calling an empty std::function throws, so the text is logged instead, and neither callback
  // runs.
  if (!hooks.m_ShowMsg) {
    gx::GxLog("message box: %s", GB18030ToUTF8(gbkText).c_str());
    return;
  }
  hooks.m_ShowMsg(gbkText, okCancel, std::move(onOk), std::move(onCancel));
}

std::string LoginText(const char* utf8) { return UTF8ToGB18030(utf8); }

int GetSavedPreloadStep() {
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  return files != nullptr ? files->GetPreloadStep() : 3;
}
