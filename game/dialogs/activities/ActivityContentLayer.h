#pragma once

#include <cstdint>
#include <string>

#include "game/dialogs/activities/CSmUIDynamicActivityRewardSub.h"
#include "game/dialogs/activities/CSmUIDynamicActivityRightSub.h"
#include "game/ui/CComContentLayer.h"

class CSmLabel;
struct SDynamicActivityToClientData;

// The right side of the dynamic activity dialog: for the shown activity a
// column of its time span, description, reward heading, one reward row per
// sub-entry (the first twenty), notes and link button, on a container the
// player drags up and down.
class ActivityContentLayer : public CComContentLayer {
 public:
  static constexpr uint32_t kNoActivity = 0xFFFFFFFF;
  static constexpr int kSections = 4;
  static constexpr int kRewardRows = 20;

  ~ActivityContentLayer() override;
  // Autoreleased; null when it cannot start.
  static ActivityContentLayer* create();
  void InitContent() override;

  // The dialog's title label, which shows the activity's name.
  void SetRelativeTitle(CSmLabel* title);
  // Fills and lays out the column; an id without definition leaves it empty.
  // Another activity than the one shown starts at the top. A shown sub-entry
  // without rewards gets an empty reward entry in the stored definition.
  void ShowActivity(uint32_t activityID);
  void RefreshActivity() { ShowActivity(m_nActivityID); }

  uint32_t GetActivityID() const { return m_nActivityID; }
  int GetRewardCount() const { return m_nRewardCount; }
  int GetContentBottom() const { return m_nContentBottom; }
  CSmUIDynamicActivityRightSub& GetSection(int i) { return m_RightSub[i]; }
  CSmUIDynamicActivityRewardSub& GetRewardRow(int i) { return m_RewardSub[i]; }
  CSmUIDynamicActivityRightSubButton& GetLinkButton() { return m_LinkButton; }

 private:
  CSmUIDynamicActivityRightSub m_RightSub[kSections];
  CSmUIDynamicActivityRewardSub m_RewardSub[kRewardRows];
  CSmUIDynamicActivityRightSubButton m_LinkButton;
  CSmLabel* m_pTitleLabel = nullptr;
  int m_nRewardCount = 0;
  int m_nContentBottom = 0;
  uint32_t m_nActivityID = kNoActivity;
};

// The time span of an activity: "永久" when it ends 20 years or more after it
// starts (or before it); the dates alone when every hour and minute is 0.
std::string DynamicActivityTimeText(const SDynamicActivityToClientData& definition);
