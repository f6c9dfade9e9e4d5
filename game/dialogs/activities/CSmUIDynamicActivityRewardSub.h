#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/protocol/ShowItemInfo.h"
#include "game/ui/CSmUIXMLBase.h"

struct SDynamicActivityData;
struct SDynamicActivityToClientData;
struct SExcelDynamicActivitySubInfo;

// One reward row of the activity content ("ui_DynamicActivityRightRewardSub.layout"):
// the sub-entry's text, up to five reward icons with counts and tips, the
// progress and claim-count labels and the claim button. The row's state comes
// from the stored definitions and progress; a claim sends 32072 (an exchange
// asks first, naming its costs) and changes nothing until the server answers.
class CSmUIDynamicActivityRewardSub : public CSmUIXMLBase {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFF;
  static constexpr int kShownRewards = 5;

  bool BuildDlg();
  // The text (GBK, shown as text; an empty one as a blank); the row's height follows it.
  void SetDesc(const std::string& gbkText);
  // The reward items; the first five in key order show on the item buttons.
  void SetRewards(const std::map<uint32_t, SShowItemInfo>& rewards);
  void SetActivityID(uint32_t id) { m_nActivityID = id; }
  void SetSubID(uint32_t id) { m_nSubID = id; }
  // Button and labels from the stored progress of the row's sub-entry.
  void RefreshState();

  void OnGetRewardClicked();
  void SendGetReward();
  void OnRewardItemClicked(gx::GxObject* sender);
  // The item's tip without buttons, beside the content column; a shown
  // reward of the row is the tip's opener on its own button.
  void ShowRewardItemTip(const SShowItemInfo& item);
  const std::string& GetConfirmText() const { return m_strConfirm; }

 private:
  // The row without button: text only.
  void Compact();
  void ShowState(const char* utf8Text, const gx::_gxColor3B& colour);
  // The confirmation text of an exchange's costs into m_strConfirm; false
  // when the player cannot pay them.
  bool CheckExchangeCosts(const SExcelDynamicActivitySubInfo& sub);
  // The button that shows a reward of the row; null for another item.
  gx::GxNode* FindRewardButton(const SShowItemInfo& item);

  uint32_t m_nActivityID = kNone;
  uint32_t m_nSubID = kNone;
  std::string m_strConfirm;  // GBK; empty: claim without asking
  std::map<uint32_t, SShowItemInfo> m_Rewards;
};

// The row's sub-entry of a definition: the first whose id matches, else a
// cleared one.
const SExcelDynamicActivitySubInfo& FindDynamicActivitySub(const SDynamicActivityToClientData& definition,
                                                           uint32_t subID);
