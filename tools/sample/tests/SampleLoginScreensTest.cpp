// The login dialog and the character list built from the generated tree on
// a 960 × 640 off-screen stage. With ORLYX_SAMPLE_LOGIN_PNG set to a folder,
// "login.png" and "characters.png" are written there, to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CTextTable.h"
#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/CSmUIPlayerCreate.h"
#include "game/net/HttpAsync.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/tests/ScreenPng.h"
#include "tools/sample/tests/SampleDataFolder.h"
#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/servers/BuiltSampleTree.h"

namespace {

// Builds the login dialog and the character list on the generated tree, hands each a server reply
// made in the test, and checks the state the dialogs report as well as the pixels they draw. SetUp
// opens the stage first, then points the bundle folder at a fresh copy of the tree, loads the
// imagesets from it and runs an empty scene, to which Add attaches the dialogs. Replies go
// straight into the dialogs' handlers, and frames must run after them before the pixels are read.
class SampleLoginScreens : public testing::Test {
 protected:
  void SetUp() override {
    m_pStage = std::make_unique<gx::GxTestStage>(960, 640);
    ASSERT_TRUE(m_pStage->isOpen());
    gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
    ASSERT_TRUE(CopyBuiltSampleTree(m_Tree.path(), SSamplePorts{}));
    // The program's settings folder, which every sample test shares.
    gx::gxSetDataFolder(SampleDataFolder().path());
    // Drops the settings object held in memory, so that the next use opens the settings in the
    // folder just set.
    gx::GxUserDefault::purgeSharedUserDefault();
    gx::gxSetBundleFolder(m_Tree.file(kSampleResources));
    ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
    m_pRoot = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pRoot);
    m_pStage->frame(0);
  }
  void TearDown() override {
    gx::GxUserDefault::purgeSharedUserDefault();
    m_pStage.reset();
    gx::gxSetBundleFolder("");
    // Releases what the test left in the autorelease pool, since no later frame of this stage will
    // drain it.
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  template <class T>
  T* Add(T* dialog) {
    m_pRoot->addChild(dialog);
    // The scene holds its own reference after addChild, so the one from new is given up here; the
    // returned pointer stays valid as long as the scene keeps the dialog.
    dialog->release();
    return dialog;
  }
  // The RGBA of the pixel at (x, y) in points from the bottom left.
  static std::vector<int> Pixel(const std::vector<std::uint8_t>& pixels, int x, int y) {
    // The buffer starts with the top row, so y is turned over: for (480, 620) the row is 640 - 1 -
    // 620 = 19 and the byte offset (19 * 960 + 480) * 4 = 74880.
    const std::uint8_t* p = &pixels[((640 - 1 - y) * 960 + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  static void WritePngIfAsked(const std::vector<std::uint8_t>& pixels, const char* name) {
    const char* folder = std::getenv("ORLYX_SAMPLE_LOGIN_PNG");
    if (!folder || !*folder) return;
    sampletest::WriteScreenPng(pixels, std::string(folder) + "/" + name);
  }

  std::unique_ptr<gx::GxTestStage> m_pStage;
  TempFolder m_Tree;
  gx::GxScene* m_pRoot = nullptr;
};

TEST_F(SampleLoginScreens, LoginDialogShowsAccountServerAndStart) {
  CSmUILogin* login = Add(new CSmUILogin);
  ASSERT_TRUE(login->BuildDlg());
  login->ShowDlg(true);
  login->SetAccount("orlyx", "orlyx");
  _HttpAsyncStruct reply;
  // One server row, its fields parted by tabs and ended by a carriage return; the first field is
  // the ID that GetServerID must give back.
  reply.m_strResponse = Gbk("1\t0\t本地一服\t0\t0\t127.0.0.1\t47181\t0\t30\r");
  login->OnServerListReturn(nullptr, &reply);
  ASSERT_EQ(login->GetServerID(), 1);
  m_pStage->frames(30);
  const std::vector<std::uint8_t> pixels = m_pStage->pixels();
  WritePngIfAsked(pixels, "login.png");
  EXPECT_EQ(Pixel(pixels, 480, 620), (std::vector<int>{28, 44, 92, 255}));  // the sky
  const std::vector<int> start = Pixel(pixels, 550, 165);
  EXPECT_GT(start[0], start[2]);  // the red start button
}

TEST_F(SampleLoginScreens, CharacterListShowsTwoCharactersAndAnEmptySlot) {
  CSmUILogin* login = Add(new CSmUILogin);
  CSmUIListCharacterDlg* list = Add(new CSmUIListCharacterDlg);
  Add(new CSmUIPlayerCreate);
  ASSERT_TRUE(login->BuildDlg() && list->BuildDlg());
  login->setVisible(false);
  list->setVisible(true);
  SActCharacterInfoR characters;
  characters.m_Result = 2;
  const char* names[] = {"云中鹤", "花间月"};
  for (uint8_t slot = 0; slot < kCharacterListSize; ++slot) {
    SActCharacterInfo& entry = characters.m_Characters[slot];
    // Slots 0 and 1 carry their own number, and 255 marks the rest as empty.
    entry.m_Slot = slot < 2 ? slot : 255;
    if (slot < 2) {
      entry.m_strName = Gbk(names[slot]);
      entry.m_ZhiYe = static_cast<uint8_t>(slot + 1);
      // Gives level 12 to slot 0 and 12 - 4 * 1 = 8 to slot 1.
      entry.m_Level = static_cast<uint16_t>(12 - 4 * slot);
    }
  }
  list->OnCharacterList(characters);
  m_pStage->frames(150);  // the slots fade in and the first is selected
  EXPECT_EQ(list->getSelectCharacterPos(), 0);
  const std::vector<std::uint8_t> pixels = m_pStage->pixels();
  WritePngIfAsked(pixels, "characters.png");
  const std::vector<int> mark = Pixel(pixels, 118, 300);
  EXPECT_GT(mark[0], mark[2]);  // the first slot's yellow selection mark
}

}  // namespace
