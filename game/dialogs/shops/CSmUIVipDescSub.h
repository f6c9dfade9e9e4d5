#pragma once

#include <string>

#include "game/ui/CSmUIXMLBase.h"

// One privilege cell of the VIP description ("ui_VipDescSub_dlg.layout"):
// an icon button that tells the privilege's description, and its name. Its
// button lets drags through to the grid.
class CSmUIVipDescSub : public CSmUIXMLBase {
 public:
  bool BuildDlg();
  void SetIcon(int iconID);
  void SetName(const std::string& name);
  void SetDesc(const std::string& desc) { m_strDesc = desc; }
  const std::string& GetName() const { return m_strName; }
  const std::string& GetDesc() const { return m_strDesc; }

 private:
  void OnRight();

  std::string m_strName;
  std::string m_strDesc;
};
