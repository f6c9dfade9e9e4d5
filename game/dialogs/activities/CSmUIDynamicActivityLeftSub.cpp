/*
 * Each row panel lists itself globally from constructor to destructor, and its setters work on the
 * label and back pointers that BuildDlg looked up, leaving out those that are null.
 */
#include "game/dialogs/activities/CSmUIDynamicActivityLeftSub.h"

#include <algorithm>

#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "gx/platform/GxLog.h"

std::vector<CSmUIDynamicActivityLeftSub*> g_DynamicActivityLeftSubList;

CSmUIDynamicActivityLeftSub::CSmUIDynamicActivityLeftSub() { g_DynamicActivityLeftSubList.push_back(this); }

CSmUIDynamicActivityLeftSub::~CSmUIDynamicActivityLeftSub() {
  auto& list = g_DynamicActivityLeftSubList;
  // Remove and erase keep the order of the remaining rows, so the list stays in creation order.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool CSmUIDynamicActivityLeftSub::BuildDlg() {
  if (!BuildByXml("ui_DynamicActivityLeftSub.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pNameLabel = GetLabel("lbl_ActivityName");
  m_pLightBack = GetImage("pic_YYHD_back_left_light");
  m_pGrayBack = GetImage("pic_YYHD_back_left_gray");
  // The gray back starts hidden; from the first SetSelected on, the two backs are switched in
  // opposite ways.
  if (m_pGrayBack != nullptr) m_pGrayBack->setVisible(false);
  return true;
}

void CSmUIDynamicActivityLeftSub::SetActivityName(const std::string& gbkName) {
  // The fixed format keeps a percent sign in a name as plain text.
  if (m_pNameLabel != nullptr) SetLabelText(m_pNameLabel, "%s", gbkName.c_str());
}

void CSmUIDynamicActivityLeftSub::SetSelected(bool selected) {
  if (m_pLightBack != nullptr) m_pLightBack->setVisible(selected);
  if (m_pGrayBack != nullptr) m_pGrayBack->setVisible(!selected);
  if (m_pNameLabel != nullptr) {
    m_pNameLabel->setColor(selected ? gx::_gxColor3B{196, 160, 72} : gx::_gxColor3B{148, 106, 6});
  }
}
