/*
 * Places the logo, the update screen and the UI root on the game layer and forwards simple display
 * requests to the root's dialogs. The three screens are members, added as children but never
 * handed over. AddUIRoot also connects the login dialogs to the message processor, and the
 * destructor undoes both links.
 */
#include "game/shell/CSmGameLayerUi.h"

#include "game/data/TextConvert.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/NetMessageProcessor.h"
#include "game/ui/ScreenFitting.h"

namespace {

constexpr int kLogoZ = 0;
// Above the root (1), which in turn covers the logo (0).
constexpr int kUpdateZ = 10;
constexpr int kRootZ = 1;

}  // namespace

CSmGameLayerUi::~CSmGameLayerUi() {
  // Both dialogs were registered together in AddUIRoot, so testing the login dialog decides for
  // the character list too.
  if (g_NetMessageProcessor.GetLoginDialog() == &m_UIBase.m_UILogin) {
    g_NetMessageProcessor.SetLoginDialog(nullptr);
    g_NetMessageProcessor.SetListCharacterDlg(nullptr);
  }
  // The layer must let go of these nodes before the members are destroyed, or it would keep
  // pointers to dead children. A screen never added has no parent and is skipped.
  for (gx::GxNode* node : {static_cast<gx::GxNode*>(&m_UILogo), static_cast<gx::GxNode*>(&m_UIUpdate),
                           static_cast<gx::GxNode*>(&m_UIBase)}) {
    if (node->getParent() != nullptr) {
      node->removeFromParentAndCleanup(true);
    }
  }
}

void CSmGameLayerUi::StartLogo(gx::GxNode* layer) {
  layer->addChild(&m_UILogo, kLogoZ);
  m_UILogo.BuildDlg();
  m_UILogo.setAnchorPoint(gx::GxPoint(0, 0));
  m_UILogo.setPosition(g_ScreenOffset);
  m_UILogo.ShowLogo(true);
}

void CSmGameLayerUi::StartUpdate(gx::GxNode* layer) {
  layer->addChild(&m_UIUpdate, kUpdateZ);
  m_UIUpdate.BuildDlg();
  m_UIUpdate.ShowDlg(true);
}

void CSmGameLayerUi::AddUIRoot(gx::GxNode* layer) {
  m_UIBase.init();
  m_UIBase.setAnchorPoint(gx::GxPoint(0, 0));
  m_UIBase.setPosition(g_ScreenOffset);
  layer->addChild(&m_UIBase, kRootZ);
  // The login server's replies reach the root's login screens.
  g_NetMessageProcessor.SetLoginDialog(&m_UIBase.m_UILogin);
  g_NetMessageProcessor.SetListCharacterDlg(&m_UIBase.m_UIListCharacterDlg);
}

void CSmGameLayerUi::ShowLoading(int progress) {
  if (!m_UIBase.m_UILoading.isVisible()) {
    m_UIBase.m_UILoading.setVisible(true);
  }
  m_UIBase.m_UILoading.SetProgress(progress);
}

void CSmGameLayerUi::ShowTip(const std::string& text) {
  // Callers pass UTF-8, while the dialogs take GB18030.
  std::string gbk = UTF8ToGB18030(text);
  m_UIBase.m_UIMessageTip.ShowTip(gbk);
}

void CSmGameLayerUi::ShowMessage(const std::string& text) {
  m_UIBase.m_UIMessageBox.ShowMsg(UTF8ToGB18030(text), false, nullptr, nullptr, nullptr, false);
}

void CSmGameLayerUi::HideMessageBox() {
  if (m_UIBase.m_UIMessageBox.isVisible()) {
    m_UIBase.m_UIMessageBox.setVisible(false);
  }
}
