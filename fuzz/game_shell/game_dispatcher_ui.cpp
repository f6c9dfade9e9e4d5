// Game-server messages as the main game layer dispatches them with the
// client's own screens: the UI root built, both role windows shown (the own
// one on its role page, the inspect one on its foster page), the
// better-equipment tip and the item-use box shown with a bag item (and the
// item tips built), the dead war's dialogs and the mall built, so that the
// companion, foster, item, dead-war and mall messages reach the windows they
// refresh. The first two bytes are the message id (little-endian), the rest
// the payload. Each input starts on a freshly built field with empty
// companion managers.
#include "../FuzzBundle.h"
#include "../FuzzFonts.h"
#include "../FuzzFrame.h"
#include "DispatchFuzz.h"

#include "audio/AudioEngine.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/heroes/tests/ItemGetShowLayout.h"
#include "game/dialogs/missions/tests/BossLayouts.h"
#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/CSmGameLayerUi.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstdlib>
#include <string>

namespace {

// The role windows' layouts and the imagesets their bars name (pictures
// without textures draw nothing, which the windows do not mind).
void WriteRoleResources(const std::string& bundle) {
  const std::string imagesets = bundle + "Images/ui_datafiles/imagesets/";
  WriteFuzzFile(imagesets + "t.imageset", roletest::CutsXml("T", {"blue", "green", "white"}));
  WriteFuzzFile(imagesets + "newcommon_17.imageset", roletest::CutsXml("NewCommon_17", {"pic_hong", "pic_lan", "pic_lv"}));
  WriteFuzzFile(imagesets + "guanqia_30.imageset",
            roletest::CutsXml("UI_New_GuanQia_30", {"pic_changtiao2", "pic_changtiao3", "pic_changtiao4"}));
  WriteFuzzFile(imagesets + "imagesets.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            "<key>ImageSetsNumber</key><string>3</string><key>ImageSet0</key><string>t.imageset</string>"
            "<key>ImageSet1</key><string>newcommon_17.imageset</string>"
            "<key>ImageSet2</key><string>guanqia_30.imageset</string></dict></plist>");
  const std::string layouts = bundle + "Images/ui_datafiles/layouts/";
  WriteFuzzFile(layouts + "ui_role_dlg.layout", dialog_test::LayoutXml(roletest::RoleWndLayout()));
  WriteFuzzFile(layouts + "ui_rolePic_dlg.layout", dialog_test::LayoutXml(roletest::RolePicLayout()));
  WriteFuzzFile(layouts + "ui_role1_dlg.layout", dialog_test::LayoutXml(roletest::AttrLayout()));
  WriteFuzzFile(layouts + "ui_JiChu.layout", dialog_test::LayoutXml(roletest::AttrPageLayout("jichu")));
  WriteFuzzFile(layouts + "ui_YuanSu.layout", dialog_test::LayoutXml(roletest::AttrPageLayout("yuansu")));
  WriteFuzzFile(layouts + "ui_ShiZhuangPeiYang.layout", dialog_test::LayoutXml(roletest::FosterLayout()));
  WriteFuzzFile(layouts + "ui_ItemTip.layout", dialog_test::LayoutXml(roletest::ItemTipLayout()));
  WriteFuzzFile(layouts + "ui_EquipTip.layout", dialog_test::LayoutXml(roletest::EquipTipLayout()));
  WriteFuzzFile(layouts + "ui_BaoShiTips.layout", dialog_test::LayoutXml(roletest::GemTipLayout()));
  WriteFuzzFile(layouts + "ui_EquipGetTip.layout", dialog_test::LayoutXml(roletest::EquipGetTipLayout()));
  WriteFuzzFile(layouts + "ui_MsgItemUse.layout", dialog_test::LayoutXml(roletest::MsgItemUseLayout()));
  WriteFuzzFile(layouts + "ui_ItemGetShow.layout", dialog_test::LayoutXml(dialog_test::ItemGetShowLayout()));
  // The mall and its purchase dialog, whose rows take the goods lists.
  WriteFuzzFile(layouts + "ui_Mall_dlg.layout", dialog_test::LayoutXml(shopstest::MallLayout()));
  WriteFuzzFile(layouts + "ui_GouMai.layout", dialog_test::LayoutXml(shopstest::MallBuyLayout()));
  // The world boss's list, fight panel and ranking, which take its lists.
  WriteFuzzFile(layouts + "ui_Boss.layout", dialog_test::LayoutXml(bosstest::BossLayout()));
  WriteFuzzFile(layouts + "ui_BossNeiBu.layout", dialog_test::LayoutXml(bosstest::BossInnerLayout()));
  WriteFuzzFile(layouts + "ui_BossPaiHang.layout", dialog_test::LayoutXml(bosstest::BossResultLayout()));
}

// The dead war's dialogs, their prize and the PVP result.
void WriteDeadWarResources(const std::string& bundle) {
  using namespace competitiontest;
  const std::string layouts = bundle + "Images/ui_datafiles/layouts/";
  const std::pair<const char*, std::vector<dialog_test::SWnd>> files[] = {
      {"ui_XueZhan_1.layout", DeadWarViewLayout()},
      {"ui_XueZhan.layout", DeadWarBgLayout()},
      {"ui_XueZhan_2.layout", DeadWarSelGroupLayout()},
      {"ui_ChuangGuanShengLi.layout", DeadWarResultLayout()},
      {"ui_XingYunShiJian.layout", DeadWarDrawLayout()},
      {"ui_ChuangGuanShuXing.layout", DeadWarWinBonusLayout()},
      {"ui_DeadWar_Last_Add_dlg.layout", DeadWarLastDayBonusLayout()},
      {"ui_Prize_dlg.layout", PrizeLayout()},
      {"ui_pvp_result_dlg.layout", PvpResultLayout()}};
  for (const auto& [file, layout] : files) WriteFuzzFile(layouts + file, dialog_test::LayoutXml(layout));
}

// A bag item of the seeds' id, for the tip and the use box.
SGLItemInfo BagItem() {
  SGLItemInfo item;
  item.m_ItemID = 0xABCDEF1234ULL;
  item.m_Kind = kItemKind_Equip;
  item.m_Panel = kItemPanel_Bag;
  item.m_Pos = 3;
  item.m_StackCount = 4;
  return item;
}

CSmGameLayer* g_pGame = nullptr;
CSmUIBase* g_pRoot = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  const std::string bundle = MakeFuzzBundle("dispatcher_ui");
  WriteFieldMap(bundle);
  WriteRoleResources(bundle);
  WriteDeadWarResources(bundle);
  GetImagesetMng()->LoadImagesets();
  gxaudio::AudioEngine::sharedEngine();
  SetUpFontsOutsideTheLeakCheck();
  g_pGame = new CSmGameLayer();  // its own screens
  CSmGameLayerUi& screens = g_pGame->GetScreens();
  screens.AddUIRoot(g_pGame);
  for (int step = 0; !screens.IsUIRootBuilt(); ++step) screens.BuildUIRootStep(step);
  g_pRoot = &screens.GetUIBase();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!IsFuzzMessage(size)) return 0;
  const FuzzFrame frame;
  g_pGame->GetScene()->EnterMap(SCENE_ID(1, 0), 0, 0);
  for (CSmBuddyMng* buddies : {GetMyBuddyMng(), GetCheckBuddyMng()}) {
    buddies->GetBuddyInfoList().clear();
    buddies->GetLineupInfoW() = SGodLineupSInfo();
  }
  g_pRoot->m_UIRoleWnd.ShowRolePage();
  g_pRoot->m_UICheckRoleWnd.ShowFosterPage();
  GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
  GetItemCenter()->GetEquipGetTipsList().clear();
  GetItemCenter()->AddItem(BagItem());
  g_pRoot->m_UIEquipGetTipsDlg.ShowTip(BagItem(), true);
  g_pRoot->m_UIMsgItemUse.SetItemID(BagItem().m_ItemID);
  g_pRoot->m_UIMsgItemUse.setVisible(true);
  DispatchFuzzMessage(g_pGame, data, size);
  return 0;
}
