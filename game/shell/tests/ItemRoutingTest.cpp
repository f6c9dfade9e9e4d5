// The item messages through the game layer's dispatcher: panel contents and
// item changes into the item store and the fate-soul bag, the bag's size,
// and each reply to the dialog that asked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/heroes/tests/MingGeLayout.h"
#include "game/dialogs/heroes/tests/SoulRecords.h"
#include "game/dialogs/heroes/tests/SoulSummonLayouts.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/tests/ItemBytes.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/base/GxAutoreleasePool.h"

namespace {

using namespace shelltest;
using wire::Bytes;
using wire::Cat;
using wire::U16;
using wire::U8;

constexpr unsigned long long kItem = wire::kGoodsItemID;

// A panel's contents (35302) with one goods item per count, as the server
// sends them.
Bytes Panel(uint8_t type, unsigned short size, int items = 1) {
  const bool hasSub = type == 5 || type == 22 || type == 25 || type == 26;
  Bytes bytes = Cat({U8(type), U16(size), U16(0), hasSub ? U8(0) : Bytes{}, U16(static_cast<uint16_t>(items))});
  for (int i = 0; i < items; ++i) bytes = Cat({bytes, wire::GoodsItem(4, "")});
  return bytes;
}

Bytes AskList(uint8_t purpose) {
  SGS2CAskItemListRt list;
  list.m_Purpose = purpose;
  return RecordBytes(list);
}

// A list of one goods item for the first role, in the server's form.
Bytes AskListOfOne(uint8_t purpose) { return Cat({U8(purpose), wire::I32(1), wire::GoodsItem(1, ""), U8(0)}); }

Bytes PanelSize(uint8_t type, unsigned short size) {
  SGS2CC_ItemChangePanelSize record;
  record.m_PanelInfo.m_Panel = type;
  record.m_PanelInfo.m_BaseSize = size;
  return RecordBytes(record);
}

struct ItemRouting : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    Reset();
  }
  void TearDown() override {
    Reset();
    // The dialogs' finished actions go before the layer that holds the dialogs.
    gx::GxPoolManager::sharedPoolManager()->pop();
    GameLayerStage::TearDown();
  }
  void Reset() {
    CCItemCenter& store = *GetItemCenter();
    for (uint8_t panel : {0, 5, 7, 22, 25, 26}) store.GetItemList(panel, 0).clear();
    store.SetBagSize(0);
    g_GameData.m_MingGeData = SMingGeData();
    events.clear();
  }
  size_t Held(uint8_t panel) { return GetItemCenter()->GetItemList(panel, 0).size(); }

  chattest::CChatUnderTest under;
  CClientChat& chat = under.chat;
};

TEST_F(ItemRouting, EveryItemMessageIsACaseOfItsOwnAndAShortOneDoesNothing) {
  const uint16_t ids[] = {35302, 35303, 35311, 35330, 35331, 35332, 35333, 35913,
                          36012, 36013, 36014, 36015, 36063, 37171};
  for (uint16_t id : ids) {
    EXPECT_EQ(GetGameMessageRoute(id), EGameMessageRoute::eCase) << id;
    // One byte of a record: nothing is read, nothing happens.
    EXPECT_TRUE(Dispatch(id, {1})) << id;
    EXPECT_EQ(events, Events{}) << id;
  }
}

// An identification answer that cannot be read reaches no tip and is logged
// under the item system's own name, besides the read's own line.
TEST_F(ItemRouting, AnUnreadableIdentificationIsLoggedUnderTheItemSystemsName) {
  testing::internal::CaptureStdout();
  EXPECT_TRUE(Dispatch(36063, {1}));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("CClientItemSystem::DealClientItemMessage NMSG_GS_C_Quaint_JudgeRt"), std::string::npos) << out;
  EXPECT_NE(out.find("<sJudgeRt>"), std::string::npos) << out;
  EXPECT_EQ(events, Events{});
}

// The top bar's strengthening badge built (the number badge's small layout
// beside it), and the inspect window showing a companion of an inspected
// player, so that their redraws show.
struct PanelRouting : ItemRouting {
  void SetUp() override {
    ItemRouting::SetUp();
    BuildRoleWindows();
    dialogkit::WriteLayout(m_Bundle, "ui_quan_dlg.layout",
                           {dialog_test::Plain("quan", 0, 0, 20, 20,
                                               {dialog_test::Digits("number", 0, 0, 20, 20),
                                                dialog_test::Image("bg_0", 0, 0, 20, 20),
                                                dialog_test::Image("bg_1", 0, 0, 20, 20)})});
    m_pBar = std::make_unique<dialogkit::CTopBarWatch>(m_Bundle, m_pGame->GetUIRoot(), [](const std::string&) {});
    SActPlayerInfo inspected;
    inspected.m_CharInfo.m_GlobalID = kInspectedGID;
    m_pGame->StorePlayerInfo(kInspectedGID, inspected);
    SActBuddyInfo companion;
    companion.m_ExcelID = 40;
    companion.m_strTexts[1] = "Inspected";
    GetCheckBuddyMng()->AddOrUpdateBuddy(companion);
    SGodLineupSInfo lineup;
    lineup.m_Count = 1;
    lineup.m_IDs[0] = 40;
    GetCheckBuddyMng()->UpdateLineup(lineup);
    m_pGame->GetUIRoot().m_UICheckRoleWnd.SetCheckPlayerID(kInspectedGID);
  }
  void TearDown() override {
    m_pBar.reset();
    ItemRouting::TearDown();
  }
  // The strengthening badge's number while it shows; empty otherwise.
  std::string MenuBadge() {
    auto* place = ChildNamed<gx::GxNode>(&m_pGame->GetUIRoot().m_UIMainUp, "label_qianghua_number_pos");
    auto* badge = place != nullptr ? dynamic_cast<CSmUIXMLBase*>(place->getChildByTag(kBadgeTag)) : nullptr;
    gx::GxLabelBMFont* number = badge != nullptr ? badge->GetLabelBMFont("number") : nullptr;
    return number != nullptr && number->isVisible() ? number->getString() : "";
  }
  static constexpr uint32_t kInspectedGID = 9;
  static constexpr int kBadgeTag = 100030;
  std::unique_ptr<dialogkit::CTopBarWatch> m_pBar;
};

TEST_F(PanelRouting, PanelsGoToTheStoreTheSoulBagOrNowhere) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  CSmLabel* inspectedName = root.m_UICheckRoleWnd.GetLabel("lab_ren_mingche");
  ASSERT_NE(inspectedName, nullptr);
  struct SCase {
    const char* name;
    Bytes bytes;
    uint8_t panel;  // the store's panel that holds the item afterwards
    const char* badge;  // the menu badge: the own worn items below the player's level
    bool inspected;     // the inspect window's role area redrawn
  };
  const SCase cases[] = {
      {"bag", Panel(0, 24), 0, "", false},
      {"worn equipment: the menu badge", Panel(5, 8), 5, "1", false},
      {"worn souls", Panel(22, 6), 22, "", false},
      {"inspected equipment", Panel(25, 8), 25, "", true},
      {"inspected souls", Panel(26, 6), 26, "", true},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    Reset();
    root.m_UIMainUp.SetMenuBadge(0);
    SetLabelText(inspectedName, "%s", "kept");
    EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ApplyPanelItemReturn, test.bytes));
    EXPECT_EQ(Held(test.panel), 1u);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(MenuBadge(), test.badge);
    EXPECT_EQ(std::string(inspectedName->getString()), test.inspected ? "Inspected" : "kept");
  }
  // A panel no case names changes nothing.
  Reset();
  EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ApplyPanelItemReturn, Panel(7, 10)));
  EXPECT_EQ(Held(7), 0u);
  EXPECT_EQ(events, Events{});
}

TEST_F(ItemRouting, TheSoulBagCountsItsPagesAnEmptyOneShowsOneOfEach) {
  const SMingGeData& souls = g_GameData.m_MingGeData;
  const struct {
    unsigned short size;
    int nines;
    int fourteens;
  } cases[] = {{9, 1, 5}, {10, 2, 5}, {0, 1, 1}};
  for (const auto& test : cases) {
    EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ApplyPanelItemReturn, Panel(23, test.size, 2)));
    EXPECT_EQ(souls.m_SoulBag.size(), 2u);
    EXPECT_EQ(souls.m_CurPage, 1);
    EXPECT_EQ(souls.m_PagesOfNine, test.nines) << test.size;
    EXPECT_EQ(souls.m_PagesOfFourteen, test.fourteens) << test.size;
  }
  EXPECT_EQ(Held(0), 0u);
}

// The store takes the item (its cell, its pop-up) and the chat says so; a
// soul goes to the soul handler alone.
TEST_F(ItemRouting, AnItemChangeReachesTheStoreAndTheChatASoulTheSoulBag) {
  BuildRoleWindows();
  // The own role window's bag page, drawn empty: the item's cell (position 3)
  // shows its stack of 4.
  CSmUIRoleWnd& role = m_pGame->GetUIRoot().m_UIRoleWnd;
  role.RefreshItemPanel();
  CSmLabel* cellCount = role.GetPackCount(3);
  ASSERT_NE(cellCount, nullptr);
  ASSERT_FALSE(cellCount->isVisible());
  const CSmUIItemGetShowDlg& itemShow = m_pGame->GetUIRoot().m_UIItemGetShowDlg;
  const size_t shown = itemShow.GetQueuedCount();
  const Bytes added = Cat({U8(kItemChange_Add), U8(0), U8(0), U16(24), U16(0), wire::GoodsItem(4, "")});
  EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_UpdatePanelItem, added));
  EXPECT_EQ(Held(0), 1u);
  const std::string item = std::to_string(kItem);
  EXPECT_EQ(events, Events{});
  EXPECT_TRUE(cellCount->isVisible());
  EXPECT_EQ(std::string(cellCount->getString()), "4");
  // The item-obtained display queues it.
  EXPECT_EQ(itemShow.GetQueuedCount(), shown + 1);
  EXPECT_EQ(chat.GetChatCount(CClientChat::kAllList), 1);
  // A soul into the soul bag: only the soul handler keeps it.
  Reset();
  Bytes soul = wire::GoodsItem(1, "");
  soul[5] = 23;
  EXPECT_TRUE(
      Dispatch(NMSG_GS_C_ITEM_UpdatePanelItem, Cat({U8(kItemChange_Add), U8(0), U8(23), U16(9), U16(0), soul})));
  EXPECT_EQ(g_GameData.m_MingGeData.m_SoulBag.size(), 1u);
  EXPECT_EQ(Held(0), 0u);
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(itemShow.GetQueuedCount(), shown + 1);
}

TEST_F(ItemRouting, OnlyTheBagsSizeChanges) {
  EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ChangePanelSize, PanelSize(0, 40)));
  EXPECT_EQ(GetItemCenter()->GetMaxItemNum(), 40u);
  EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ChangePanelSize, PanelSize(5, 12)));
  EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ChangePanelSize, PanelSize(23, 12)));
  EXPECT_EQ(GetItemCenter()->GetMaxItemNum(), 40u);
}

TEST_F(ItemRouting, RepliesReachTheDialogThatAsked) {
  S_GS_C_RefineEquipRt refine;
  refine.m_ItemID = 11;
  S_GS_C_EquipUpStarRt star;
  star.m_ItemID = 13;
  SGS2CC_EquipBeSetInfoRt inlay;
  inlay.m_ItemID = 15;
  inlay.m_Result = 1;
  SCC2GS_GemTakeOffInfoRt takeOff;
  takeOff.m_ItemID = 16;
  takeOff.m_Result = 1;
  SGS2CC_GemCarveInfoRt carve;
  carve.m_Result = 1;
  carve.m_CarveElement = 3;
  SGS2CC_GemCompseInfoRt gemCompose;
  gemCompose.m_Result = 1;
  // Records with an item carry it in the server's form; the gem lists are
  // only read.
  const Bytes composed = Cat({U8(1), U8(255), U16(0), U8(255), wire::GoodsItem(1, "")});
  const Bytes smelted = Cat({U8(1), wire::U64(14), wire::GoodsItem(1, "")});
  const Bytes noGems = wire::I32(0);
  const std::string item = std::to_string(kItem);
  Bytes judge = Cat({U8(kJudgeResult_NoScroll), wire::GoodsItem(1, "")});
  Bytes link = Cat({wire::U32(5), wire::GoodsItem(1, "")});
  // The dialogs that take the replies, as the tests read them: the
  // strengthening pages (a failed refine and star-up play the failure effect
  // over the dialogs, the compose page takes the result the hero wears, the
  // smelt page keeps its gain), the equipment tip (a failed
  // identify's message), the chat's item tip.
  // The gem pages and the lists: the compose page keeps the role's list, the
  // daily task its rewards, the gem composition page its preview; an inlay
  // or take-off gives the inlay page's equipment in the bag the reply's (no)
  // holes, a carving gives the carving page's gem its element, a
  // composition takes the composition page's gems from the bag.
  CSmUIBase& root = m_pGame->GetUIRoot();
  root.m_UIEquipGetTipsDlg.SetShowDlgState(0);
  BuildRoleWindows();
  CSmUIEquipStrongDlg& strengthen = root.m_UIEquipStrongDlg;
  CSmUIRoleWnd& own = root.m_UIRoleWnd;
  for (unsigned long long id : {15ull, 16ull, 21ull, 22ull}) {
    SGLItemInfo item;
    item.m_ItemID = id;
    item.m_Gems.resize(1);
    own.GetItemPanel_ItemList().push_back(item);
  }
  const auto held = [&own](unsigned long long id) { return own.GetItemByID_ItemPanel(id); };
  const auto inlaid = [&](unsigned long long id) { return held(id)->m_Gems.empty(); };
  const auto onInlayPage = [&](unsigned long long id) {
    return [&, id] { strengthen.GetEquipAdornDlg()->SetEquip(held(id)); };
  };
  // The effects shown over every dialog (z-order 11200): cleared before a
  // reply; a failed refine or star-up shows one.
  const auto effectsOver = [&root] {
    std::vector<gx::GxNode*> effects;
    const gx::GxArray* children = root.getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
      auto* child = static_cast<gx::GxNode*>(children->objectAtIndex(i));
      if (child->getZOrder() == 11200) effects.push_back(child);
    }
    return effects;
  };
  const auto clearEffects = [&] {
    for (gx::GxNode* effect : effectsOver()) effect->removeFromParentAndCleanup(true);
  };
  const auto effectShown = [&] { return effectsOver().size() == 1; };
  struct SCase {
    uint16_t id;
    Bytes bytes;
    Events events;
    std::function<bool()> reached;  // the dialog's state shows the reply; none for the events alone
    std::function<void()> arrange;  // the page made ready for the reply; none when it always is
  };
  const SCase cases[] = {
      {NMSG_GS_C_RefineEquipRt, RecordBytes(refine), {}, effectShown, clearEffects},
      {NMSG_GS_C_AskItemListRt, AskListOfOne(0), {},
       [&] { return strengthen.GetEquipComposeDlg()->GetItemList(0).size() == 1 &&
                    strengthen.GetEquipComposeDlg()->GetItemList(0)[0].m_ItemID == kItem; }, nullptr},
      {NMSG_GS_C_AskItemListRt, AskListOfOne(1), {},
       [&] { return root.m_UIDayTaskDlg.GetRewardItems().m_Items.size() == 1 &&
                    root.m_UIDayTaskDlg.GetRewardItems().m_Items[0].m_ItemID == kItem; }, nullptr},
      {NMSG_GS_C_AskItemListRt, AskListOfOne(2), {},
       [&] { return strengthen.GetGemComposeDlg()->GetPreview().m_ItemID == kItem; }, nullptr},
      {NMSG_GS_C_AskItemListRt, AskList(3), {}, nullptr, nullptr},  // the lottery's board, below
      {NMSG_GS_C_AskItemListRt, AskList(4), {"lottery prizes shown"}, nullptr, nullptr},
      {NMSG_GS_C_AskItemListRt, AskList(5), {}, nullptr, nullptr},
      {NMSG_GS_C_ComposeEquipRt, composed, {},
       [&] { return strengthen.GetEquipComposeDlg()->GetEquipInfo().m_ItemID == wire::kGoodsItemID; },
       [] {
         SGLItemInfo result;
         result.m_ItemID = wire::kGoodsItemID;
         GetItemCenter()->GetItemList(kItemPanel_Equip, 0).push_back(result);
       }},
      {NMSG_GS_C_EquipUpStarRt, RecordBytes(star), {}, effectShown, clearEffects},
      {NMSG_GS_C_EquipSmeltRt, smelted, {},
       [&] { return root.m_UIEquipStrongDlg.GetEquipSmeltDlg()->GetGainItem().m_ItemID == kItem; }, nullptr},
      {NMSG_GS_C_EquipBeSetInfoRt, Cat({RecordBytes(inlay), noGems}), {}, [&] { return inlaid(15); },
       onInlayPage(15)},
      {NMSG_GS_C_GemTakeOffInfoRt, Cat({RecordBytes(takeOff), noGems}), {}, [&] { return inlaid(16); },
       onInlayPage(16)},
      {NMSG_GS_C_GemCarveInfoRt, RecordBytes(carve), {}, [&] { return held(21)->m_CarveElement == 3; },
       [&] { strengthen.OnGemSelected(21, 4); }},
      {NMSG_GS_C_GemCompseInfoRt, RecordBytes(gemCompose), {}, [&] { return held(22) == nullptr; },
       [&] { strengthen.OnGemSelected(22, 3); }},
      {NMSG_GS_C_Quaint_JudgeRt, judge, {"message box 鉴定卷轴不足，鉴定失败！"}, nullptr, nullptr},
      {NMSG_GS_C_ItemInfoResponse, link, {}, [&] { return root.m_UIItemTip.GetItemInfo().m_ItemID == kItem; }, nullptr},
  };
  dialogkit::CMessageBoxWatch box(m_Bundle, root, [this](const std::string& text, bool) {
    events.push_back("message box " + text);
  });
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.id);
    if (test.arrange) test.arrange();
    // A record cut short reaches nobody.
    events.clear();
    EXPECT_TRUE(Dispatch(test.id, Bytes(test.bytes.begin(), test.bytes.end() - 1)));
    EXPECT_EQ(events, Events{});
    if (test.reached) EXPECT_FALSE(test.reached());
    events.clear();
    EXPECT_TRUE(Dispatch(test.id, test.bytes));
    box.Hide();
    EXPECT_EQ(events, test.events);
    if (test.reached) EXPECT_TRUE(test.reached());
  }
  // The lottery keeps its board.
  EXPECT_EQ(m_pGame->GetUIRoot().m_ActivityRewardDlg.GetBoard().m_Purpose, 3);
}

TEST_F(ItemRouting, ThePlayerRecordRefreshesTheOwnDisplaysOrHidesTheWaitingBox) {
  ASSERT_NO_FATAL_FAILURE(WatchOwnDisplays());
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  for (const auto& [gid, expected] : {std::pair{7u, Events{"own displays"}}, std::pair{9u, Events{"waiting hidden"}}}) {
    SActPlayerInfo record;
    record.m_UpdateType = 4;
    record.m_CharInfo.m_GlobalID = gid;
    events.clear();
    EXPECT_TRUE(Dispatch(35153, RecordBytes(record)));
    EXPECT_EQ(events, expected) << gid;
  }
}

// The fate, summon and devour dialogs of the layer's UI root, built by their
// steps from their test layouts and shown; a soul of picture 7 shows its
// looping effect and its name in a cell.
struct SoulDialogRouting : ItemRouting {
  void SetUp() override {
    ItemRouting::SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadDialogFixtures());
    dialogkit::WriteLayout(m_Bundle, "ui_lifege_dlg.layout", dialog_test::MingGeLayout());
    dialogkit::WriteLayout(m_Bundle, "ui_junhungu_dlg.layout", dialog_test::ZhaoHunLayout());
    dialogkit::WriteLayout(m_Bundle, "ui_hunpohecheng_dlg.layout", dialog_test::HeChengLayout());
    const std::string table = kDataTableFolder + std::string("HunPoPresent.txt");
    // Written under the name the file utilities look for.
    m_Bundle.write(gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(table.c_str()), "7\tglow\r\n");
    g_ExcelHunPoPresentTable.LoadTableFile(table.c_str());
    ASSERT_NE(g_ExcelHunPoPresentTable.GetHunPoPresent(7), nullptr);
    m_pGame->GetScreens().BuildUIRootStep(kFateStep);
    m_pGame->GetScreens().BuildUIRootStep(kSummonAndDevourStep);
    ASSERT_TRUE(Fate().IsBuild() && Summon().IsBuild() && Devour().IsBuild());
  }
  void TearDown() override {
    g_ExcelHunPoPresentTable.Clear();
    ItemRouting::TearDown();
  }
  CSmUIMingGeDlg& Fate() { return m_pGame->GetUIRoot().m_UIMingGeDlg; }
  CSmUIMingGeZhaoHun& Summon() { return m_pGame->GetUIRoot().m_UIMingGeZhaoHun; }
  CSmUIMingGeHeCheng& Devour() { return m_pGame->GetUIRoot().m_UIMingGeHeCheng; }
  void ShowAll() {
    Fate().setVisible(true);
    Summon().setVisible(true);
    Devour().setVisible(true);
  }
  static bool NextEnabled(CSmUIXMLBase& dialog) { return dialog.GetMenuItem("bt_hunpo_page_next")->isEnabled(); }
  // The soul's name a cell shows; "" for none.
  static std::string NameIn(gx::GxNode* cell) {
    auto* label = dynamic_cast<CSmLabel*>(cell->getChildByTag(100007));
    return label != nullptr ? label->getString() : "";
  }
  static constexpr int kFateStep = 36;
  static constexpr int kSummonAndDevourStep = 38;
};

// The server's soul bag turns each shown soul dialog to page 1 of the new
// bag, with its page buttons for the new page count.
TEST_F(SoulDialogRouting, TheSoulBagTurnsTheShownDialogsToItsFirstPage) {
  EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ApplyPanelItemReturn, Panel(23, 9, 0)));
  ShowAll();
  EXPECT_FALSE(NextEnabled(Fate())) << "one page of nine";
  EXPECT_FALSE(NextEnabled(Summon()));
  Devour().SetPage(3);
  ASSERT_EQ(Devour().GetPage(), 3);
  EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ApplyPanelItemReturn, Panel(23, 18, 0)));
  EXPECT_TRUE(NextEnabled(Fate())) << "two pages of nine";
  EXPECT_TRUE(NextEnabled(Summon()));
  EXPECT_EQ(g_GameData.m_MingGeData.m_CurPage, 1);
  EXPECT_EQ(Devour().GetPage(), 1);
  EXPECT_FALSE(Devour().GetMenuItem("bt_hunpo_page_pre")->isEnabled());
}

// A soul entering or leaving the bag is drawn by the shown summon and devour
// dialogs at once, not in a later frame.
TEST_F(SoulDialogRouting, ASoulEnteringOrLeavingTheBagRedrawsTheSummonAndDevourDialogsAtOnce) {
  EXPECT_TRUE(Dispatch(NMSG_GS_C_ITEM_ApplyPanelItemReturn, Panel(23, 9, 0)));
  ShowAll();
  // A green level-1 soul of picture 7 in bag place 2.
  const SGLItemInfo soul = dialog_test::DevourSoul(41, kItemPanel_MingGeBag, 2, 2, 1);
  AddMingGeItem(soul, kItemPanel_MingGeBag, 0);
  EXPECT_EQ(NameIn(Summon().GetBagCell(2)), "S41");
  EXPECT_EQ(NameIn(Devour().GetCell(0)), "S41");
  DelMingGeItem(soul, kItemPanel_MingGeBag, 0);
  EXPECT_EQ(NameIn(Summon().GetBagCell(2)), "");
  EXPECT_EQ(NameIn(Devour().GetCell(0)), "");
}

}  // namespace

// The refine count measures the own hero's worn equipment against the own
// record's shown level.
TEST_F(ItemRouting, TheRefineCountMeasuresAgainstTheOwnShownLevel) {
  std::vector<SGLItemInfo>& worn = GetItemCenter()->GetItemList(kItemPanel_Equip, 0);
  for (uint8_t strengthened : {5, 20, 40}) {
    SGLItemInfo item;
    item.m_StrengthenLevel = strengthened;
    worn.push_back(item);
  }
  m_pGame->GetPlayerInfo()->m_CharInfo.m_Level = 30;
  EXPECT_EQ(GetItemCenter()->GetBuddyNumWhoNeedRefine(), 2);
  m_pGame->GetPlayerInfo()->m_CharInfo.m_Level = 0;  // shown as 1
  EXPECT_EQ(GetItemCenter()->GetBuddyNumWhoNeedRefine(), 0);
}
