// The road's check of the figures' names: a name that another figure's name
// or a main screen's button covers has a line; names apart, a button beside a
// name and a hidden figure's name have none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/figures/CSmNpc.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/testing/GxTestStage.h"
#include "tools/sample/road/RoadNames.h"

namespace {

class RoadNamesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_Stage.isOpen()); }
  void TearDown() override { gx::GxPoolManager::sharedPoolManager()->pop(); }

  // A figure 64 points tall whose foot stands at (x, y), its name over its
  // head, 84 points up.
  static CSmNpc* Figure(gx::GxNode* map, const char* name, float x, float y) {
    CSmNpc* figure = CSmNpc::create();
    figure->setContentSize(gx::GxSize(48, 64));
    figure->setPosition(gx::GxPoint(x, y));
    figure->SetName(name);
    map->addChild(figure);
    return figure;
  }
  // A button of the main screen's layout, its box (left, bottom, width, height).
  static void MainButton(gx::GxNode* root, const char* name, float x, float y, float w, float h) {
    gx::GxNode* main = gx::GxNode::create();
    main->setName("main_up");
    SetWndKind(main, wnd_type_Window);
    main->setContentSize(gx::GxSize(960, 640));
    root->addChild(main);
    auto* button = gx::GxMenuItem::create();
    button->setName(name);
    SetWndKind(button, wnd_type_ImageButton);
    button->setAnchorPoint(gx::GxPoint(0, 0));
    button->setPosition(gx::GxPoint(x, y));
    button->setContentSize(gx::GxSize(w, h));
    main->addChild(button);
  }

  gx::GxTestStage m_Stage;
};

TEST_F(RoadNamesTest, ANameThatAnotherNameOrAMainScreensButtonCoversHasALine) {
  const struct {
    const char* what;
    void (*build)(gx::GxNode* root);
    std::vector<std::string> lines;
  } cases[] = {
      {"two figures side by side",
       [](gx::GxNode* root) {
         Figure(root, "村长", 200, 300);
         Figure(root, "猎户", 400, 300);
       },
       {}},
      {"a figure standing just below another",
       [](gx::GxNode* root) {
         Figure(root, "村长", 200, 300);
         Figure(root, "云中鹤", 200, 290);
       },
       {"road: overlap \"云中鹤\" over \"村长\" on a screen"}},
      {"a figure whose name runs under a main screen's button",
       [](gx::GxNode* root) {
         Figure(root, "猎户", 880, 300);
         MainButton(root, "bt_SanJie", 884, 362, 76, 44);
       },
       {"road: overlap bt_SanJie over \"猎户\" on a screen"}},
      {"a button beside a name",
       [](gx::GxNode* root) {
         Figure(root, "猎户", 700, 300);
         MainButton(root, "bt_SanJie", 884, 362, 76, 44);
       },
       {}},
      {"a figure of a dialog drawn over the main screen",
       [](gx::GxNode* root) {
         MainButton(root, "bt_SanJie", 884, 362, 76, 44);
         Figure(root, "猎户", 880, 300);
       },
       {}},
      {"a hidden figure under another's name",
       [](gx::GxNode* root) {
         Figure(root, "村长", 200, 300);
         Figure(root, "云中鹤", 200, 290)->setVisible(false);
       },
       {}},
  };
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    c.build(root);
    EXPECT_EQ(road::NameOverlapLines(root, "a screen"), c.lines) << c.what;
  }
}

}  // namespace
