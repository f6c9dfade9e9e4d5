/*
 * Checks how a dialog turns a click into a handler call: handlers are registered under button
 * names, and menuCallback goes by the name of the clicked button, informs the dialog hooks and
 * runs the handler. CNotingDlg records the handler calls in m_Calls, while the hook installed by
 * the fixture records the names it is told in m_Told. Comparing the two lists shows which handler
 * ran and whether the hook heard of a click whose handler was held back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/tests/DialogHooksDoubles.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// A dialog that notes which handler ran for which button.
class CNotingDlg : public CSmUIXMLBase {
 public:
  static CNotingDlg* create() {
    auto* dialog = new CNotingDlg();
    dialog->autorelease();
    return dialog;
  }
  void OnOk() { m_Calls.push_back("OnOk"); }
  void OnOther() { m_Calls.push_back("OnOther"); }
  void OnItem(gx::GxObject* sender) {
    m_Calls.push_back("OnItem " + std::to_string(GetNameIndex(dynamic_cast<gx::GxNode*>(sender))));
  }
  std::vector<std::string> m_Calls;
};

// These casts turn pointers to members of CNotingDlg into the general callback types, so calling
// through them is valid only on an object that really is a CNotingDlg.
const auto kOk = static_cast<gx::SEL_CALLFUNC>(&CNotingDlg::OnOk);
const auto kOther = static_cast<gx::SEL_CALLFUNC>(&CNotingDlg::OnOther);
const auto kItem = static_cast<gx::SEL_OBJECTFUNC>(&CNotingDlg::OnItem);

class ButtonCallbackTest : public testing::Test {
 protected:
  void SetUp() override {
    // The dialog is autoreleased and the fixture holds a bare pointer, so it must not be used
    // after TearDown pops the pool.
    m_pDialog = CNotingDlg::create();
    SetDialogHooks(&m_Hooks);
    m_Hooks.m_OnControlTouched = [this](const std::string& name, bool& allow, CSmUIXMLBase* dialog) {
      EXPECT_TRUE(allow);
      EXPECT_EQ(dialog, m_pDialog);
      m_Told.push_back(name);
    };
  }
  void TearDown() override {
    // The hooks object is a member of the fixture, so it is unregistered before it is destroyed.
    SetDialogHooks(nullptr);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  // A click on a button of that name.
  gx::GxMenuItem* Click(const std::string& name) {
    gx::GxMenuItem* button = gx::GxMenuItem::create();
    button->setName(name);
    m_pDialog->menuCallback(button);
    return button;
  }

  CNotingDlg* m_pDialog = nullptr;
  std::vector<std::string> m_Told;
  CTestDialogHooks m_Hooks;
};

TEST_F(ButtonCallbackTest, RunsTheHandlerOfTheButtonAndTellsTheTutorial) {
  ASSERT_TRUE(m_pDialog->RegisterCallFunc("bt_ok", kOk));
  Click("bt_ok");
  Click("bt_ok_alpha");  // the touch area of bt_ok
  Click("bt_none");
  Click("_alpha");       // six characters: no fallback
  EXPECT_EQ(m_pDialog->m_Calls, (std::vector<std::string>{"OnOk", "OnOk"}));
  // For bt_ok_alpha the hook hears bt_ok, the name the handler is registered under, and not the
  // clicked one. Buttons without a handler are not reported.
  EXPECT_EQ(m_Told, (std::vector<std::string>{"bt_ok", "bt_ok"}));
}

TEST_F(ButtonCallbackTest, TheHandlerWithoutArgumentWinsAndTheLastRegistrationCounts) {
  m_pDialog->RegisterCallFunc("bt_a", kOk);
  m_pDialog->RegisterCallFunc("bt_a", kOther);
  m_pDialog->RegisterCallFuncWithSender("bt_a", kItem);
  Click("bt_a");
  EXPECT_EQ(m_pDialog->m_Calls, std::vector<std::string>{"OnOther"});
}

TEST_F(ButtonCallbackTest, RangeRegistersEachNumberedName) {
  // The end of the range is exclusive: 0 to 3 registers bt_0, bt_1 and bt_2, so the click on bt_3
  // finds nothing.
  ASSERT_TRUE(m_pDialog->RegisterCallFuncRange("bt_", kItem, 0, 3));
  for (const char* name : {"bt_0", "bt_1", "bt_2", "bt_3"}) Click(name);
  EXPECT_EQ(m_pDialog->m_Calls, (std::vector<std::string>{"OnItem 0", "OnItem 1", "OnItem 2"}));
}

TEST_F(ButtonCallbackTest, BadNamesAndRangesAreRefused) {
  EXPECT_FALSE(m_pDialog->RegisterCallFunc("", kOk));
  EXPECT_FALSE(m_pDialog->RegisterCallFuncWithSender("", kItem));
  EXPECT_FALSE(m_pDialog->RegisterCallFuncRange("", kItem, 0, 3));
  EXPECT_FALSE(m_pDialog->RegisterCallFuncRange("bt_", kItem, 3, 3));
  EXPECT_FALSE(m_pDialog->RegisterCallFuncRange("bt_", kItem, -1, 3));
  // A refused range must not leave part of its names registered.
  Click("bt_0");
  EXPECT_TRUE(m_pDialog->m_Calls.empty());
}

TEST_F(ButtonCallbackTest, ClickRemovesTheHintEffectAndWaitsForTheMenuAnimation) {
  m_pDialog->RegisterCallFunc("bt_ok", kOk);
  bool inserted = true;
  m_Hooks.m_IsInsertMenuGif = [&] { return inserted; };
  gx::GxMenuItem* button = gx::GxMenuItem::create();
  button->setName("bt_ok");
  button->addChild(gx::GxNode::create(), 10, 100024);
  m_pDialog->menuCallback(button);
  EXPECT_EQ(button->getChildByTag(100024), nullptr);
  EXPECT_EQ(m_Told, std::vector<std::string>{"bt_ok"});
  // While the hook reports the menu animation, the click is told to the tutorial but its handler
  // is dropped, not postponed: after the second click the list holds one OnOk, not two.
  EXPECT_TRUE(m_pDialog->m_Calls.empty());
  inserted = false;
  m_pDialog->menuCallback(button);
  EXPECT_EQ(m_pDialog->m_Calls, std::vector<std::string>{"OnOk"});
}

TEST_F(ButtonCallbackTest, NameIndexIsTheNumberAtTheEnd) {
  struct SCase {
    const char* name;
    int index;
  };
  // Only the digits at the very end count, so item_3_12 gives 12 and not 3. A number too large for
  // an int is clamped to 2147483647.
  const SCase cases[] = {{"bt_item12", 12}, {"item_3_12", 12}, {"item", 0}, {"", 0}, {"7", 7},
                         {"bt_99999999999999999999", 2147483647}};
  for (const SCase& c : cases) {
    gx::GxNode* node = gx::GxNode::create();
    node->setName(c.name);
    EXPECT_EQ(CSmUIXMLBase::GetNameIndex(node), c.index) << c.name;
  }
  EXPECT_EQ(CSmUIXMLBase::GetNameIndex(nullptr), 0);
}

}  // namespace
