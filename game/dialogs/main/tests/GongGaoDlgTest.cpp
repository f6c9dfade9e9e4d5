/*
 * Drives the notice dialog with GB18030 text against a layout of six tab buttons and a
 * word-wrapped body inside a cut area. Text reaches the parser either through SetText followed by
 * ParseNotices("") or as the argument of ParseNotices, and the results are read back from the node
 * tree. The drag test sends touches at screen points, so it depends on the layout's coordinates
 * and on the dialog being shown first.
 */
#include "game/data/TextConvert.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/testing/GxTouchDriver.h"

namespace maintest {
namespace {

// Blocks can be joined with + to give several notices. The line break after the body stays part of
// the parsed text, so the body "丙" reads back as "丙\r\n".
std::string GbBlock(const std::string& title, const std::string& body) {
  return UTF8ToGB18030("<title>\r\n" + title + "\r\n<body>\r\n" + body + "\r\n");
}

// Holds no line breaks, so its height comes from wrapping alone. It must end up taller than
// wnd_cut, or the drag test would have no range to move in.
std::string LongBody() {
  std::string body;
  for (int i = 0; i < 40; ++i) body += "第" + std::to_string(i) + "行公告内容。";
  return body;
}

class GongGaoDlgTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    std::vector<SWnd> tabs;
    for (int i = 0; i < 6; ++i) tabs.push_back(Button("bt_gonggao_" + std::to_string(i), 0, 80 * i, 200, 80 * i + 70, "公告"));
    SWnd body = Text("label_text", 0, 0, 600, 30);
    body.properties.emplace_back("HorzFormatting", "WordWrapLeftAligned");
    WriteLayout("ui_GongGaoDlg.layout",
                {Plain("wnd_gonggao", 80, 40, 880, 600,
                       {Plain("wnd_left", 0, 0, 200, 560, tabs),
                        Plain("wnd_right", 200, 0, 800, 560,
                              {Text("label_title", 0, 0, 600, 40), Plain("wnd_cut", 0, 60, 600, 460, {body})}),
                        Button("close_bt", 760, 0, 800, 40), Button("close_bt2", 300, 500, 500, 550)})});
    m_pDlg = m_Stage.Add<CSmUIGongGaoDlg>(8);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    // Starts hidden, so that a refused ShowDlg(true) can be told from a successful one.
    m_pDlg->setVisible(false);
  }
  CSmUIXMLBase* Right() const { return m_pDlg->GetWindow("wnd_right"); }
  std::string Title() const { return GetLabel(Right(), "label_title")->getString(); }
  CSmLabel* Body() const { return GetLabel(getChildByName(Right(), "wnd_cut"), "label_text"); }
  gx::GxMenuItem* Tab(int i) const {
    return m_pDlg->GetWindow("wnd_left")->GetMenuItem("bt_gonggao_" + std::to_string(i));
  }
  // The title label has tag 100 inside the item's child of tag 1. The static_cast relies on that
  // node being a CSmLabel.
  std::string TabText(int i) const {
    return static_cast<CSmLabel*>(Tab(i)->getChildByTag(1)->getChildByTag(100))->getString();
  }

  CSmUIGongGaoDlg* m_pDlg = nullptr;
};

TEST_F(GongGaoDlgTest, TheNoticesFillTheirTabsAndTheFirstIsShownFromItsTop) {
  m_pDlg->SetText(GbBlock("欢迎", LongBody()) + GbBlock("[color=ff0000ff]说明[/color]", "短") + GbBlock("活动", "内容"));
  // An empty argument parses what SetText stored.
  m_pDlg->ParseNotices("");
  ASSERT_EQ(m_pDlg->GetNotices().size(), 3u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Tab(i)->isVisible(), i < 3) << i;
  EXPECT_EQ(TabText(0), "欢迎");
  EXPECT_EQ(TabText(1), "[color=ff0000ff]说明[/color]");  // shown as it stands
  EXPECT_EQ(TabText(2), "活动");
  EXPECT_EQ(Title(), "欢迎");
  const float area = getChildByName(Right(), "wnd_cut")->getContentSize().height;
  EXPECT_GT(Body()->getContentSize().height, area);
  // The y counts upwards, so a body taller than the area needs a negative y to line up their tops:
  // 1000 in an area of 400 would give -600.
  EXPECT_FLOAT_EQ(Body()->getPositionY(), area - Body()->getContentSize().height);
}

TEST_F(GongGaoDlgTest, OnlyAnIndexWithANoticeIsSelected) {
  m_pDlg->ParseNotices(GbBlock("一", "甲") + GbBlock("二", "乙") + GbBlock("三", "丙"));
  // 3 is the first index past the three notices although the layout has a tab for it; 6 is past
  // the tabs as well. The selection made by ParseNotices stays in each case.
  for (int index : {-1, 3, 6, 100}) {
    m_pDlg->SelectNotice(index);
    EXPECT_EQ(Title(), "一") << index;
  }
  m_pDlg->SelectNotice(2);
  EXPECT_EQ(Title(), "三");
  EXPECT_EQ(std::string(Body()->getString()), "丙\r\n");
}

TEST_F(GongGaoDlgTest, TheBodyIsDraggedOnlyBetweenTheAreasTopAndBottom) {
  m_pDlg->SetText(GbBlock("长", LongBody()) + GbBlock("短", "短"));
  m_pDlg->ParseNotices("");
  m_pDlg->ShowDlg(true);
  const float area = getChildByName(Right(), "wnd_cut")->getContentSize().height;
  const float lowest = area - Body()->getContentSize().height;
  gx::test::TouchDriver touch;
  // Inside wnd_cut, whose left edge is 80 + 200 = 280 and which is 600 wide.
  touch.begin(1, 500, 300);
  touch.move(1, 500, 320);
  EXPECT_FLOAT_EQ(Body()->getPositionY(), lowest + 20);
  touch.move(1, 500, 5000);
  // At 0 the body's bottom meets the area's bottom, which ends the upward drag.
  EXPECT_FLOAT_EQ(Body()->getPositionY(), 0);
  touch.move(1, 500, -5000);
  EXPECT_FLOAT_EQ(Body()->getPositionY(), lowest);
  touch.end(1, 500, -5000);

  m_pDlg->SelectNotice(1);  // shorter than the area: it stays at the top
  // With a body shorter than the area this is positive, and both drag limits fall together on it.
  const float top = area - Body()->getContentSize().height;
  EXPECT_GT(top, 0);
  for (float y : {5000.0f, -5000.0f}) {
    touch.begin(2, 500, 300);
    touch.move(2, 500, y);
    EXPECT_FLOAT_EQ(Body()->getPositionY(), top) << y;
    touch.end(2, 500, y);
  }
}

TEST_F(GongGaoDlgTest, ShowingIsRefusedWhileNoNoticeTextCame) {
  m_pDlg->ShowDlg(true);
  EXPECT_FALSE(m_pDlg->isVisible());
  m_pDlg->ParseNotices("no notice here");
  EXPECT_TRUE(m_pDlg->GetNotices().empty());
  // Finding no notice leaves the tabs untouched, where three notices would hide the last three.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Tab(i)->isVisible());  // as the layout gave them
  m_pDlg->SetText(GbBlock("一", "甲"));
  m_pDlg->ShowDlg(true);
  EXPECT_TRUE(m_pDlg->isVisible());
  m_pDlg->ShowDlg(false);
  EXPECT_FALSE(m_pDlg->isVisible());
}

}  // namespace
}  // namespace maintest
