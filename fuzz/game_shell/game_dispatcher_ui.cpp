// Game-server messages as the main game layer dispatches them with the
// client's own screens: the UI root built, both role windows shown (the own
// one on its role page, the inspect one on its foster page), so that the
// companion and foster messages reach the windows they refresh. The first
// two bytes are the message id (little-endian), the rest the payload. Each
// input starts on a freshly built field with empty companion managers.
#include "../FuzzBundle.h"
#include "../FuzzFonts.h"
#include "../FuzzFrame.h"

#include "audio/AudioEngine.h"
#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/CSmGameLayerUi.h"
#include "game/state/CSmBuddyMng.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

// The role windows' layouts and the imagesets their bars name (pictures
// without textures draw nothing, which the windows do not mind).
void WriteRoleResources(const std::string& bundle) {
  const std::string imagesets = bundle + "Images/ui_datafiles/imagesets/";
  WriteFile(imagesets + "t.imageset", roletest::CutsXml("T", {"blue", "green", "white"}));
  WriteFile(imagesets + "newcommon_17.imageset", roletest::CutsXml("NewCommon_17", {"pic_hong", "pic_lan", "pic_lv"}));
  WriteFile(imagesets + "guanqia_30.imageset",
            roletest::CutsXml("UI_New_GuanQia_30", {"pic_changtiao2", "pic_changtiao3", "pic_changtiao4"}));
  WriteFile(imagesets + "imagesets.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            "<key>ImageSetsNumber</key><string>3</string><key>ImageSet0</key><string>t.imageset</string>"
            "<key>ImageSet1</key><string>newcommon_17.imageset</string>"
            "<key>ImageSet2</key><string>guanqia_30.imageset</string></dict></plist>");
  const std::string layouts = bundle + "Images/ui_datafiles/layouts/";
  WriteFile(layouts + "ui_role_dlg.layout", dialog_test::LayoutXml(roletest::RoleWndLayout()));
  WriteFile(layouts + "ui_rolePic_dlg.layout", dialog_test::LayoutXml(roletest::RolePicLayout()));
  WriteFile(layouts + "ui_role1_dlg.layout", dialog_test::LayoutXml(roletest::AttrLayout()));
  WriteFile(layouts + "ui_JiChu.layout", dialog_test::LayoutXml(roletest::AttrPageLayout("jichu")));
  WriteFile(layouts + "ui_YuanSu.layout", dialog_test::LayoutXml(roletest::AttrPageLayout("yuansu")));
  WriteFile(layouts + "ui_ShiZhuangPeiYang.layout", dialog_test::LayoutXml(roletest::FosterLayout()));
}

CSmGameLayer* g_pGame = nullptr;
CSmUIBase* g_pRoot = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  const std::string bundle = MakeFuzzBundle("dispatcher_ui");
  const std::string scenes = bundle + "Images/god_res/Scene/";
  WriteFile(scenes + "scene_cfg.xml",
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>1</key><string>field.tmx</string>"
            "<key>2</key><string>none.tmx</string></dict></plist>");
  WriteFile(scenes + "field.tmx",
            "<?xml version=\"1.0\"?><map version=\"1.0\" orientation=\"orthogonal\" width=\"8\" height=\"4\" "
            "tilewidth=\"2\" tileheight=\"2\"><objectgroup name=\"person\"><properties>"
            "<property name=\"PlayerLayer\" value=\"true\"/></properties>"
            "<object x=\"0\" y=\"0\" width=\"1280\" height=\"640\"><properties>"
            "<property name=\"NpcType\" value=\"PlayerRect\"/></properties></object></objectgroup></map>");
  WriteRoleResources(bundle);
  GetImagesetMng()->LoadImagesets();
  gxaudio::AudioEngine::sharedEngine();
  SetUpFontsOutsideTheLeakCheck();
  g_pGame = new CSmGameLayer();  // its own screens
  auto& screens = static_cast<CSmGameLayerUi&>(g_pGame->GetUi());
  screens.AddUIRoot(g_pGame);
  for (int step = 0; !screens.IsUIRootBuilt(); ++step) screens.BuildUIRootStep(step);
  g_pRoot = &screens.GetUIBase();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size - 2 > 0xFFFFFF - NFX30::MPACK_HEADER_SIZE) return 0;
  const FuzzFrame frame;
  g_pGame->GetScene()->EnterMap(SCENE_ID(1, 0), 0, 0);
  for (CSmBuddyMng* buddies : {GetMyBuddyMng(), GetCheckBuddyMng()}) {
    buddies->GetBuddyInfoList().clear();
    buddies->GetLineupInfoW() = SGodLineupSInfo();
  }
  g_pRoot->m_UIRoleWnd.ShowRolePage();
  g_pRoot->m_UICheckRoleWnd.ShowFosterPage();
  const uint16_t id = static_cast<uint16_t>(data[0] | data[1] << 8);
  std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + size - 2);
  auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
  header->Set(static_cast<uint32_t>(message.size()), 0, id, 0, 0);
  std::copy(data + 2, data + size, header->GetMPackData());
  g_pGame->DispatchNetMessage(id, header->GetMPackData(), static_cast<uint32_t>(size - 2), *header);
  for (int i = 0; i < 64 && !g_pGame->UpdateMapLoading(); ++i) {
  }
  return 0;
}
