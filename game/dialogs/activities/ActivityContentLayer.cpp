#include "game/dialogs/activities/ActivityContentLayer.h"

#include <algorithm>

#include "game/data/TextFormat.h"
#include "game/data/TextConvert.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CreateLayer.h"
#include "game/ui/LabelText.h"

namespace {

const char* const kTitleImages[] = {"set:NewCommon_11 image:pic_HDSJ_QIAN", "set:NewCommon_11 image:pic_JLMS_QIAN",
                                    "set:NewCommon_11 image:pic_HDJL_QIAN", "set:NewCommon_11 image:pic_HDTS_QIAN"};
constexpr float kRowIndent = 18;
constexpr int kTop = 456;
constexpr int kSectionGap = 20;
constexpr int kBottomMargin = 30;
constexpr uint32_t kForeverYears = 20;

// Puts a part below the running y (less a gap) at x and returns the new
// running y, truncated toward zero.
int PlaceBelow(int y, gx::GxNode& part, int gap, float x = 0) {
  y = static_cast<int>(static_cast<float>(y - gap) - part.getContentSize().height);
  part.setPosition(gx::GxPoint(x, static_cast<float>(y)));
  return y;
}

}  // namespace

std::string DynamicActivityTimeText(const SDynamicActivityToClientData& definition) {
  const uint32_t* n = definition.m_Numbers;
  if (n[7] - n[2] >= kForeverYears) return UTF8ToGB18030("永久");
  const auto v = [n](int i) { return static_cast<int>(n[i]); };
  if (n[5] + n[6] + n[10] + n[11] == 0) {
    return FormatToString("%04d.%02d.%02d --  %04d.%02d.%02d ", v(2), v(3), v(4), v(7), v(8), v(9));
  }
  return FormatToString("%04d.%02d.%02d %02d:%02d  --  %04d.%02d.%02d %02d:%02d", v(2), v(3), v(4), v(5), v(6), v(7),
                        v(8), v(9), v(10), v(11));
}

ActivityContentLayer::~ActivityContentLayer() {
  // The sections, rows and button are members: they leave the tree while
  // they still exist.
  if (m_pContent != nullptr) m_pContent->removeAllChildrenWithCleanup(true);
}

ActivityContentLayer* ActivityContentLayer::create() { return CreateLayer<ActivityContentLayer>(); }

void ActivityContentLayer::InitContent() {
  for (int i = 0; i < kSections; ++i) {
    m_RightSub[i].BuildDlg();
    m_pContent->addChild(&m_RightSub[i]);
    m_RightSub[i].SetTitleImage(kTitleImages[i]);
  }
  for (CSmUIDynamicActivityRewardSub& row : m_RewardSub) {
    row.BuildDlg();
    m_pContent->addChild(&row);
    row.setPositionX(row.getPositionX() + kRowIndent);
  }
  m_LinkButton.BuildDlg();
  m_pContent->addChild(&m_LinkButton);
  m_nRewardCount = 0;
}

void ActivityContentLayer::SetRelativeTitle(CSmLabel* title) {
  m_pTitleLabel = title;
  if (title != nullptr) title->setColor(gx::_gxColor3B{194, 160, 73});
}

void ActivityContentLayer::ShowActivity(uint32_t activityID) {
  if (activityID != m_nActivityID && m_pContent != nullptr) m_pContent->setPositionY(0);
  m_nActivityID = activityID;
  setContentSize(gx::GxSize(623, 476));
  for (CSmUIDynamicActivityRightSub& section : m_RightSub) section.setVisible(false);
  m_LinkButton.setVisible(false);
  for (CSmUIDynamicActivityRewardSub& row : m_RewardSub) row.setVisible(false);
  auto& definitions = g_GameData.m_sDynamicActivityGroup;
  const auto found = definitions.find(activityID);
  if (found == definitions.end()) return;
  SDynamicActivityToClientData& definition = found->second;
  const uint32_t link = definition.m_Numbers[1];
  if (link >= 1 && link <= 3) {
    m_LinkButton.SetLinkKind(static_cast<uint8_t>(link));
    m_LinkButton.setVisible(true);
  }
  m_RightSub[0].SetDesc(DynamicActivityTimeText(definition));
  m_RightSub[1].SetDesc(definition.m_Texts[1]);
  m_RightSub[2].SetDesc("");
  m_RightSub[3].SetDesc(definition.m_Texts[2]);
  if (m_pTitleLabel != nullptr) SetLabelText(m_pTitleLabel, "%s", definition.m_Texts[0].c_str());
  for (CSmUIDynamicActivityRightSub& section : m_RightSub) section.setVisible(true);
  // The panel holds twenty rows: later sub-entries are not shown.
  m_nRewardCount = std::min(static_cast<int>(definition.m_SubEntries.size()), kRewardRows);
  // The column is laid out from the top down; each row is filled just before
  // it takes its place, since its height follows its text and state.
  int y = kTop;
  for (int i = 0; i < 3; ++i) y = PlaceBelow(y, m_RightSub[i], 0);
  for (int i = 0; i < m_nRewardCount; ++i) {
    const SExcelDynamicActivitySubInfo& sub = definition.m_SubEntries[static_cast<size_t>(i)];
    CSmUIDynamicActivityRewardSub& row = m_RewardSub[i];
    row.setVisible(true);
    row.SetDesc(sub.m_Description);
    // A sub-entry without rewards gets an empty entry in the definition.
    row.SetRewards(definition.m_Rewards[sub.m_Values[0]]);
    row.SetActivityID(activityID);
    row.SetSubID(sub.m_Values[0]);
    row.RefreshState();
    y = PlaceBelow(y, row, 0, row.getPositionX());
  }
  y = PlaceBelow(y, m_RightSub[3], kSectionGap);
  if (m_LinkButton.isVisible()) y = PlaceBelow(y, m_LinkButton, kSectionGap);
  y -= kBottomMargin;
  m_nContentBottom = y;
  // A short column has nothing to scroll: it rests at the top; a drag up
  // still stops 30 points short of its end.
  SetHeightDiff(std::min(y, 0));
  SetDragHeight(y);
}
