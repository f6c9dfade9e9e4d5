// The sample tree's imagesets and layouts read through the client's own UI
// readers: every imageset loads, every window has a known kind and every
// picture a layout names resolves to a rectangle inside its texture.
#include "game/data/CSmFileUtils.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmGUIParser.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tests/SampleDataFolder.h"
#include "tools/sample/tree/SampleLoginDialogs.h"
#include "tools/sample/servers/BuiltSampleTree.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace sample;

namespace {

void ExpectReadable(const SmGUIWndBase& window, int& windows) {
  ++windows;
  const SmGUIWndCell& cell = window.m_Cell;
  EXPECT_TRUE(SmGUIWndCell::IsValidWndType(cell.m_nWndType)) << cell.m_strName;
  for (const std::string* image : {&cell.m_strImage, &cell.m_strNormalImage, &cell.m_strPushedImage,
                                   &cell.m_strDisabledImage}) {
    if (image->empty()) continue;
    SmGUIImage* found = GetImagesetMng()->GetImage(*image);
    EXPECT_NE(found, nullptr) << cell.m_strName << ": " << *image;
    if (found) EXPECT_GT(found->m_Size.width * found->m_Size.height, 0) << *image;
  }
  for (const SmGUIWndBase& child : window.m_ChildList) ExpectReadable(child, windows);
}

}  // namespace

// Each layout of the written tree parses, with more than minWindows windows
// and every picture it names resolved.
void ExpectLayoutsReadable(std::initializer_list<const char*> layouts, int minWindows) {
  gx::GxTestStage stage(960, 640);  // pictures load into a live context, as the other tests' do
  ASSERT_TRUE(stage.isOpen());
  TempFolder tree;
  ASSERT_TRUE(CopyBuiltSampleTree(tree.path(), SSamplePorts{41011, 41012}));
  gx::gxSetDataFolder(SampleDataFolder().path());
  ASSERT_NE(gx::CSmFileUtils::sharedSmFileUtils(), nullptr);
  gx::gxSetBundleFolder(tree.file(kSampleResources));

  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  for (const char* layout : layouts) {
    SCOPED_TRACE(layout);
    CSmGUIParser* parser = CSmGUIParser::formatWithGUIFile((std::string(kLayoutFolder) + layout).c_str());
    ASSERT_NE(parser, nullptr);
    int windows = 0;
    ExpectReadable(parser->GetRootWnd(), windows);
    EXPECT_GT(windows, minWindows);
  }
  gx::gxSetBundleFolder("");
  gx::GxPoolManager::sharedPoolManager()->pop();
}

TEST(SampleDialogReaders, TheLoginRoadLayoutsReadWithEveryPictureResolved) {
  ExpectLayoutsReadable({kLoginLayout, kCharacterListLayout, kCreationLayout, kSelAccountsLayout, kRegistrationLayout},
                        10);
}

TEST(SampleDialogReaders, TheComposePageAndTheEquipmentChooserReadWithEveryPictureResolved) {
  ExpectLayoutsReadable({"ShengPin.layout", "ui_Equipadorn_child.layout"}, 5);
}

TEST(SampleDialogReaders, TheGemListAndTheGemPagesReadWithEveryPictureResolved) {
  ExpectLayoutsReadable({"ui_GemSel.layout", "ui_Equipadorn.layout", "ui_GemCompose.layout", "diaozhuo.layout"}, 8);
}

TEST(SampleDialogReaders, TheSmeltingPageAndTheFashionDialogReadWithEveryPictureResolved) {
  ExpectLayoutsReadable({"ui_ZhuangBeiFenJie.layout", "ui_ShiZhuangGuanLi.layout"}, 10);
}

TEST(SampleDialogReaders, TheDialogsOfAStageBattlesEndReadWithEveryPictureResolved) {
  ExpectLayoutsReadable({"ui_JieSuan.layout", "ui_ZhanDouFanPai.layout", "ui_mission_failure_dlg.layout",
                         "ui_Know.layout", "ui_Main_Xu.layout"},
                        3);
}
