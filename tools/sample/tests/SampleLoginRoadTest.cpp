// The start of the client against the sample web server: the logo and the
// update screen, the version list, the download of the sample package with
// its digest check, the package serving its files, then the server list read
// and shown in the server selection dialog. With ORLYX_SAMPLE_UPDATE_PNG and
// ORLYX_SAMPLE_SERVERS_PNG set, the two screens are written there as PNG.

#include "game/data/CSmFileUtils.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/dialogs/login/SmUILogin_SelServer.h"
#include "game/dialogs/login/SmUILoginServerList.h"
#include "game/dialogs/login/SmUILogo.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/net/HttpAsync.h"
#include "game/net/tests/support/HttpTestServer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/ScreenFitting.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/WebFolder.h"
#include "tools/sample/tests/SampleDataFolder.h"
#include "tools/sample/servers/BuiltSampleTree.h"
#include "tools/sample/tree/SampleWeb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

using namespace sample;

namespace {

class SampleLoginRoad : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.isOpen());
    SSamplePorts ports;
    ports.m_nHttp = m_Server.Port();
    ASSERT_TRUE(CopyBuiltSampleTree(m_Tree.path(), ports));
    ASSERT_GT(ServeWebFolder(m_Server, m_Tree.file(kSampleWeb)), 3);
    gx::gxSetBundleFolder(m_Tree.file(kSampleResources));
    gx::gxSetDataFolder(SampleDataFolder().path());
    gx::GxUserDefault::purgeSharedUserDefault();
    gx::GxMessageBoxes::closeAll();
    g_WritableRoot = m_Writable.path() + "Orlyx/";
    std::filesystem::create_directories(g_WritableRoot);
    g_CurResVersion = gx::CSmFileUtils::sharedSmFileUtils()->GetResVersion();
    g_ScreenSize = gx::GxSize(960, 640);
    g_ScreenOffset = gx::GxPoint(0, 0);
    ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
    m_pScene = gx::GxScene::create();
    m_Stage.director()->runWithScene(m_pScene);
    m_Stage.frame(0);
  }
  void TearDown() override {
    StopHttpAsyncThread();
    gx::GxMessageBoxes::closeAll();
    gx::GxFileUtils::closePak2ZipFiles();
    gx::GxUserDefault::purgeSharedUserDefault();
    gx::gxSetBundleFolder("");
    g_WritableRoot.clear();
  }

  template <class T>
  T* Add(int zOrder) {
    T* node = new T();
    m_pScene->addChild(node, zOrder);
    node->release();
    return node;
  }
  // Runs frames of 1/30 s (the update screen hands back one HTTP result a
  // frame) until done holds; at most 30 s.
  void RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      m_Stage.frame(1.0 / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void WritePngIfAsked(const char* variable) {
    const char* path = std::getenv(variable);
    if (!path || !*path) return;
    m_Stage.director()->drawScene();
    gx::test::Bytes pixels = m_Stage.pixels();
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // as the screen shows it
    const gx::test::Bytes png = gx::test::pngFile(960, 640, pixels);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
  }

  gx::GxTestStage m_Stage;
  nettest::CHttpTestServer m_Server;
  TempFolder m_Tree;
  TempFolder m_Writable;
  gx::GxScene* m_pScene = nullptr;
};

TEST_F(SampleLoginRoad, UpdateDownloadsThePackageThenTheServerListShows) {
  ASSERT_EQ(g_CurResVersion, kSampleBaseVersion);
  CSmUILogo* logo = Add<CSmUILogo>(0);
  logo->BuildDlg();
  logo->ShowLogo(true);
  ASSERT_NE(logo->GetGameLogo(), nullptr);
  ASSERT_NE(logo->GetChannelLogo(), nullptr);
  CSmUIHttpUpdate* update = Add<CSmUIHttpUpdate>(10);
  update->BuildDlg();
  update->ShowDlg(true);

  // The version list asks for the package; the player agrees.
  RunUntil([] { return !gx::GxMessageBoxes::shown().empty(); });
  ASSERT_EQ(gx::GxMessageBoxes::shown().size(), 1u);
  EXPECT_EQ(gx::GxMessageBoxes::shown()[0].title, "提示");
  EXPECT_EQ(update->GetNewestVersion(), kSampleBaseVersion + 1);
  ASSERT_TRUE(gx::GxMessageBoxes::pressNewest(1));
  RunUntil([update] { return update->IsUpdateComplete() || !gx::GxMessageBoxes::shown().empty(); });
  ASSERT_TRUE(update->IsUpdateComplete());
  EXPECT_EQ(g_CurResVersion, kSampleBaseVersion + 1);
  const std::string package = g_WritableRoot + "Package/" + kSamplePackage;
  EXPECT_EQ(gx::GxUserDefault::sharedUserDefault()->getStringForKey("Pak2Res_V2"), package);

  // The first loading step registers the package: its text table row is read.
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  files->LoadConfig();
  unsigned long size = 0;
  unsigned char* data = files->getFileData((std::string(kDataTableFolder) + "Text.tx_").c_str(), "rb", &size);
  ASSERT_NE(data, nullptr);
  const std::string texts(reinterpret_cast<char*>(data), size);
  delete[] data;
  EXPECT_NE(texts.find(UTF8ToGB18030("资源包已更新")), std::string::npos);

  // The loading display over the game logo.
  update->SetState(CSmUIHttpUpdate::kLoading);
  update->SetProgRate(40);
  for (int i = 0; i < 150; ++i) m_Stage.frame(1.0 / 30);
  EXPECT_EQ(logo->GetGameLogo()->getOpacity(), 255);
  WritePngIfAsked("ORLYX_SAMPLE_UPDATE_PNG");

  // The server list of the sample, read and shown.
  update->ShowDlg(false);
  logo->ShowLogo(false);
  // The login dialog that holds the list, and the notice dialog, both hidden.
  CSmUILogin* login = Add<CSmUILogin>(5);
  ASSERT_TRUE(login->BuildDlg());
  login->setVisible(false);
  CSmUIGongGaoDlg* notice = Add<CSmUIGongGaoDlg>(5);
  notice->setVisible(false);
  CSmUILoginServerList& list = login->GetServerList();
  list.RequestServerList();
  ASSERT_EQ(login->GetLoginState(), CSmUILogin::login_state_get_server_list);
  RunUntil([login] { return login->GetLoginState() == CSmUILogin::login_state_null; });
  ASSERT_EQ(list.GetServerListTable().GetMaxLn(), 3);  // read, not failed
  EXPECT_EQ(list.GetServerID(), 1);  // the world in state 30
  EXPECT_EQ(GB18030ToUTF8(list.GetServerName()), "本地一服");
  ASSERT_NE(login->GetLabel("lab_ver"), nullptr);
  EXPECT_EQ(std::string(login->GetLabel("lab_ver")->getString()),
            "Ver:0.6.23." + std::to_string(kSampleBaseVersion + 1));  // the package's version file
  RunUntil([notice] { return !notice->GetNotices().empty(); });
  EXPECT_FALSE(notice->GetNotices().empty());

  gx::GxUserDefault::sharedUserDefault()->setIntegerForKey("ServerId0", 2);  // chosen before
  CSmUILogin_SelServer* selection = Add<CSmUILogin_SelServer>(20);
  ASSERT_TRUE(selection->BuildDlg());
  selection->ShowDlg(true);
  for (int i = 0; i < 10; ++i) m_Stage.frame(1.0 / 30);
  WritePngIfAsked("ORLYX_SAMPLE_SERVERS_PNG");
}

}  // namespace
