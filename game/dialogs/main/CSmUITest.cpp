#include "game/dialogs/main/CSmUITest.h"

#include "game/data/ResourceName.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/platform/GxLog.h"

bool CSmUITest::BuildDlg() {
  // The name may come from a downloaded imageset list: a plain file name
  // inside the layout folder, nothing else.
  const std::string& name = GetImagesetMng()->m_TestUIName;
  if (!IsPlainFileName(name) || !BuildByXml(name.c_str())) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUITest::OnClose));
  RegisterCallFunc("button1", static_cast<gx::SEL_CALLFUNC>(&CSmUITest::OnNothing));
  RegisterCallFunc("button2", static_cast<gx::SEL_CALLFUNC>(&CSmUITest::OnNothing));
  return true;
}
