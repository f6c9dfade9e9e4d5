#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// One row of the activity name list ("ui_DynamicActivityLeftSub.layout"):
// the activity's name over a light back when selected, a gray one when not.
// Every row panel is listed in g_DynamicActivityLeftSubList from its
// construction to its destruction.
class CSmUIDynamicActivityLeftSub : public CSmUIXMLBase {
 public:
  static constexpr uint32_t kNoActivity = 0xFFFFFFFF;

  CSmUIDynamicActivityLeftSub();
  ~CSmUIDynamicActivityLeftSub() override;

  bool BuildDlg();
  // The name, shown as text.
  void SetActivityName(const std::string& gbkName);
  void SetSelected(bool selected);
  uint32_t GetRelativeActivitySignID() const { return m_nActivityID; }
  void SetRelativeActivitySignID(uint32_t id) { m_nActivityID = id; }

 private:
  CSmLabel* m_pNameLabel = nullptr;
  gx::GxNode* m_pLightBack = nullptr;
  gx::GxNode* m_pGrayBack = nullptr;
  uint32_t m_nActivityID = kNoActivity;  // kNoActivity: an empty row
};

// Every row panel in creation order, including those of cells waiting for
// reuse; not owned.
extern std::vector<CSmUIDynamicActivityLeftSub*> g_DynamicActivityLeftSubList;
