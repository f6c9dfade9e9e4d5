#pragma once

#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/shell/GameLayerUi.h"
#include "game/ui/root/CSmUIBase.h"

// The game layer's screens over the client's dialogs: the resource update
// screen and the UI root with every dialog it holds, both owned here for the
// life of the game layer.
class CSmGameLayerUi : public CGameLayerUi {
 public:
  CSmGameLayerUi() = default;
  CSmGameLayerUi(const CSmGameLayerUi&) = delete;
  CSmGameLayerUi& operator=(const CSmGameLayerUi&) = delete;
  // Takes its screens off the layer.
  ~CSmGameLayerUi() override;

  void StartUpdate(gx::GxNode* layer) override;
  bool IsUpdateComplete() override { return m_UIUpdate.IsUpdateComplete(); }
  void SetUpdateStage(int stage) override { m_UIUpdate.SetState(stage); }
  void SetUpdateProgress(int percent) override { m_UIUpdate.SetProgRate(percent); }
  void HideUpdate() override { m_UIUpdate.ShowDlg(false); }

  void AddUIRoot(gx::GxNode* layer) override;
  void BuildUIRootStep(int step) override { m_UIBase.BuildStep(step); }
  bool IsUIRootBuilt() override { return m_UIBase.IsBuild(); }
  bool HasUIRoot() override { return true; }
  void ShowLogin() override { m_UIBase.ShowLoginDlg(); }

  void ShowMessage(const std::string& text) override;
  void ShowReliveRefused(const std::string& text) override { ShowMessage(text); }
  void ShowQuitPrompt() override;
  void HideMessageBox() override;

  CSmUIBase& GetUIBase() { return m_UIBase; }

 private:
  CSmUIHttpUpdate m_UIUpdate;
  CSmUIBase m_UIBase;
};
