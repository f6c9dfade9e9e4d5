/*
 * Runs the update screen through whole updates against a loopback HTTP server and checks the boxes
 * shown, the state reached, the requests sent and the files and settings left behind. The fixture
 * publishes a package and a version list, then a test starts the screen, pumps until it settles,
 * answers the newest box and pumps again. Replies and configuration have to be in place before the
 * screen starts, because building it already sends the version request. The screen and the tests
 * also share the globals for the writable root and the local resource version, which the fixture
 * sets for each test.
 */
#include "game/dialogs/login/SmUIHttpUpdate.h"

#include "game/data/CMD5Checksum.h"
#include "game/data/CSmFileUtils.h"
#include "game/dialogs/login/tests/HttpDelivery.h"
#include "game/ui/CSmLabel.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ZipFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using gx::GxMessageBoxes;
// Button indexes for pressNewest: 0 is the declining button, 1 the confirming one.
constexpr int kCancel = 0;
constexpr int kConfirm = 1;

std::string Digest(const std::string& bytes) {
  // Room for the 32 hex digits of an MD5 and the closing zero, which ends the conversion to
  // std::string on return.
  char digest[33] = {};
  CMD5Checksum::GetMD5(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return digest;
}

// The update screen on a headless stage against the loopback HTTP server,
// with the local resource version 1 and one package bringing version 2.
class HttpUpdate : public testing::Test {
 protected:
  void SetUp() override {
    // A failure here leaves SetUp at once and the test body is skipped, but TearDown still runs;
    // it copes because m_pUpdate is still null.
    ASSERT_TRUE(m_Stage.isOpen());
    GxMessageBoxes::closeAll();
    m_Road.WriteConfig();
    g_WritableRoot = m_Road.m_Writable.path();
    // Below the 2 that the version list names, so an update is due. A finished update raises this
    // global, hence the reset for each test.
    g_CurResVersion = 1;
    // The zip is built on disk only to get its bytes; the file is removed again so that the
    // package can reach the writable folder by download alone.
    const std::string zip = writeZip(m_Road.m_Writable.file("made.zip"), {{"Images/Ver.tx_", "2"}, {"Images/new.tx_", "from the package"}});
    m_Package = readBytes(zip);
    std::filesystem::remove(zip);
    m_Road.m_Server.Put("/pkg/res_V2.zip", {200, m_Package});
    PutVersionList(Digest(m_Package));
    m_pScene = gx::GxScene::create();
    m_Stage.director()->runWithScene(m_pScene);
    m_Stage.frame();
  }
  void TearDown() override {
    // Null when the test never built a screen or has already removed it; the loops below clear the
    // pointer themselves.
    if (m_pUpdate) m_pScene->removeChild(m_pUpdate, true);
    GxMessageBoxes::closeAll();
    // Done while m_Road, and with it the folder holding the packages, still exists: the members
    // are destroyed only after TearDown.
    gx::GxFileUtils::closePak2ZipFiles();
    g_WritableRoot.clear();
  }

  // Publishes one tab-separated row with the package name, its digest and its size in KB, followed
  // by a last line with the newest version, 2. The size is simply what the list claims; it need
  // not match the package's real length.
  void PutVersionList(const std::string& digest, int kb = 1) {
    m_Road.m_Server.Put("/version.txt", {200, "1\tres_V2.zip\t" + digest + "\t" + std::to_string(kb) + "\t\t\t\r\n2"});
  }
  // Builds the screen, which asks for the version list at once.
  void Start() {
    m_pUpdate = new CSmUIHttpUpdate();
    m_pScene->addChild(m_pUpdate);
    // Gives up the reference held since new and leaves the scene as owner, so m_pUpdate must not
    // be used after removeChild.
    m_pUpdate->release();
    m_pUpdate->BuildDlg();
    m_pUpdate->ShowDlg(true);
  }
  // Runs frames until a box is up or the update is complete.
  void RunUntilSettled() {
    // The condition itself draws a frame, so each round runs one frame and then hands out at most
    // one HTTP result. A box still open from an earlier step ends the wait after a single frame,
    // so answer or close it first. A timeout returns silently; the checks that follow have to
    // catch it.
    logintest::CHttpRoad::PumpUntil([this] {
      m_Stage.frame();
      return !GxMessageBoxes::shown().empty() || m_pUpdate->IsUpdateComplete();
    });
  }
  std::string NewestBox() {
    const auto boxes = GxMessageBoxes::shown();
    return boxes.empty() ? "" : boxes.back().message;
  }
  // Requests of the package with that method (each transfer asks its size first).
  int PackageRequests(const char* method = "HEAD") {
    int count = 0;
    // Each comparison adds 0 or 1. The path must match exactly.
    for (const auto& seen : m_Road.m_Server.Requests()) count += seen.method == method && seen.path == "/pkg/res_V2.zip";
    return count;
  }
  std::string PackageFile() { return m_Road.m_Writable.file("Package/res_V2.zip"); }

  // Declared before m_Road and so destroyed after it: the HTTP worker is stopped while the stage
  // still exists.
  gx::GxTestStage m_Stage;
  logintest::CHttpRoad m_Road;
  std::string m_Package;
  gx::GxScene* m_pScene = nullptr;
  CSmUIHttpUpdate* m_pUpdate = nullptr;
};

TEST_F(HttpUpdate, UpToDateCompletesWithoutQuestionOrDownload) {
  // 2 equals the newest version in the list and 7 lies above it; neither may lead to a download.
  for (int local : {2, 7}) {
    g_CurResVersion = local;
    Start();
    RunUntilSettled();
    EXPECT_TRUE(m_pUpdate->IsUpdateComplete()) << local;
    EXPECT_TRUE(GxMessageBoxes::shown().empty()) << local;
    m_pScene->removeChild(m_pUpdate, true);
    m_pUpdate = nullptr;
  }
  EXPECT_EQ(PackageRequests(), 0);
  const auto requests = m_Road.m_Server.Requests();
  ASSERT_FALSE(requests.empty());
  // A prefix test, since the Random value is not fixed. The first recorded request comes from the
  // first round, where the local version was 2.
  EXPECT_EQ(requests.front().path.rfind("/version.txt?VersionNO=2&Random=", 0), 0u) << requests.front().path;
}

TEST_F(HttpUpdate, AConfirmedPackageDownloadsVerifiesAndBecomesActive) {
  Start();
  RunUntilSettled();
  EXPECT_EQ(NewestBox(), "此次更新包大小1KB，是否现在更新?");
  EXPECT_FALSE(m_pUpdate->IsUpdateComplete());
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kConfirm));
  // Checked before any further frame: the press itself switches the state.
  EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kDownloading);
  RunUntilSettled();
  ASSERT_TRUE(m_pUpdate->IsUpdateComplete());
  EXPECT_EQ(GxMessageBoxes::shown().size(), 0u);
  EXPECT_EQ(readBytes(PackageFile()), m_Package);
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  EXPECT_EQ(settings->getStringForKey("Pak2Res_V2"), PackageFile());
  EXPECT_EQ(settings->getIntegerForKey("Pak2Res_Max"), 2);
  EXPECT_EQ(g_CurResVersion, 2);

  // The recorded package now serves its files before the bundle.
  m_Road.m_Resources.write("Images/new.tx_", "from the bundle");
  gx::CSmFileUtils::sharedSmFileUtils()->LoadConfig();
  unsigned long size = 0;
  // The caller owns the returned buffer and frees it with delete[]; size gives its length.
  unsigned char* data = gx::CSmFileUtils::sharedSmFileUtils()->getFileData("Images/new.tx_", "rb", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "from the package");
  delete[] data;
}

TEST_F(HttpUpdate, APartialPackageIsResumedFromWhatTheFileHolds) {
  // Leaves the first half on disk, rounded down: of 301 bytes, 150 would be kept and the resumed
  // request would ask for "bytes=150-".
  m_Road.m_Writable.write("Package/res_V2.zip", m_Package.substr(0, m_Package.size() / 2));
  Start();
  RunUntilSettled();
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kConfirm));
  RunUntilSettled();
  ASSERT_TRUE(m_pUpdate->IsUpdateComplete());
  EXPECT_EQ(readBytes(PackageFile()), m_Package);
  bool resumed = false;
  for (const auto& seen : m_Road.m_Server.Requests())
    resumed |= seen.method == "GET" && seen.range == "bytes=" + std::to_string(m_Package.size() / 2) + "-";
  EXPECT_TRUE(resumed);
}

TEST_F(HttpUpdate, APackageThatNeverVerifiesIsDeletedAndTheUpdateStopsAfterThreePasses) {
  // The transfer succeeds each time but the digest cannot match, so every pass ends in the
  // verification failure.
  PutVersionList(Digest("other bytes"));
  Start();
  RunUntilSettled();
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kConfirm));
  RunUntilSettled();
  EXPECT_EQ(NewestBox(), "自动更新失败！是否手动下载？");
  EXPECT_EQ(PackageRequests("GET"), 3);
  EXPECT_FALSE(std::filesystem::exists(PackageFile()));
  EXPECT_FALSE(m_pUpdate->IsUpdateComplete());
  EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kIdle);

  // "取消" tries the whole update again; "确定" opens the page and the
  // update stays incomplete.
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kCancel));
  EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kChecking);
  RunUntilSettled();
  EXPECT_EQ(NewestBox(), "此次更新包大小1KB，是否现在更新?");
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kConfirm));
  RunUntilSettled();
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kConfirm));
  // Gives a wrongly continued update some frames in which to show itself.
  for (int frame = 0; frame < 5; ++frame) m_Stage.frame();
  EXPECT_FALSE(m_pUpdate->IsUpdateComplete());
  EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kIdle);
  // An empty value means the rejected package was never recorded for use.
  EXPECT_EQ(gx::GxUserDefault::sharedUserDefault()->getStringForKey("Pak2Res_V2"), "");
}

TEST_F(HttpUpdate, ATransferErrorIsPassedOverUntilTheLastPass) {
  m_Road.m_Server.Put("/pkg/res_V2.zip", {500, "busy"});
  Start();
  RunUntilSettled();
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kConfirm));
  RunUntilSettled();
  EXPECT_EQ(NewestBox(), "下载更新包失败！错误码(22)。是否手动下载？");
  // Counts the size requests, one for each pass.
  EXPECT_EQ(PackageRequests(), 3);
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kConfirm));
  EXPECT_FALSE(m_pUpdate->IsUpdateComplete()) << "the manual-download page does not go on";
  EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kIdle);
}

// Declining the download leaves the update checking: no package is asked
// for and the loading never starts.
TEST_F(HttpUpdate, DecliningTheDownloadDoesNotGoOn) {
  Start();
  RunUntilSettled();
  ASSERT_TRUE(GxMessageBoxes::pressNewest(kCancel));
  for (int frame = 0; frame < 5; ++frame) m_Stage.frame();
  EXPECT_FALSE(m_pUpdate->IsUpdateComplete());
  EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kChecking);
  EXPECT_EQ(PackageRequests(), 0);
}

TEST_F(HttpUpdate, VersionCheckFailuresAskToRetryAndNeverGoOn) {
  // Each case lists the expected boxes from oldest to newest, and the whole list must match. An
  // empty reply, for example, brings the 4001 message first and then the 3001 question, which is
  // the one answered.
  struct SCase {
    const char* what;
    nettest::SHttpResource reply;
    std::vector<std::string> boxes;
  } cases[] = {
      {"transfer error", {404, "none"}, {"连接服务器失败！错误码(22)。是否重试？"}},
      {"no rows", {200, ""}, {"版本列表解析错误！错误码(4001)", "版本列表解析错误！错误码(3001)。是否重试？"}},
      {"newest below 1", {200, "0"}, {"网络连接失败，请稍后再试！", "版本列表解析错误！错误码(3001)。是否重试？"}},
      {"newest too high", {200, "100001"}, {"版本列表解析错误！错误码(3001)。是否重试？"}},
      {"unsafe package name", {200, "1\t../../evil_V2.zip\tD\t1\r\n2"}, {"版本列表解析错误！错误码(3001)。是否重试？"}},
  };
  for (const SCase& c : cases) {
    m_Road.m_Server.Put("/version.txt", c.reply);
    Start();
    RunUntilSettled();
    std::vector<std::string> boxes;
    for (const auto& box : GxMessageBoxes::shown()) boxes.push_back(box.message);
    EXPECT_EQ(boxes, c.boxes) << c.what;
    EXPECT_FALSE(m_pUpdate->IsUpdateComplete()) << c.what;
    // "确定" asks again; "取消" leaves the update where it stands.
    ASSERT_TRUE(GxMessageBoxes::pressNewest(kConfirm)) << c.what;
    EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kChecking) << c.what;
    // Pressing answers only the newest box; an older one left open would end the next wait before
    // the new reply arrives.
    GxMessageBoxes::closeAll();
    RunUntilSettled();
    ASSERT_TRUE(GxMessageBoxes::pressNewest(kCancel)) << c.what;
    EXPECT_FALSE(m_pUpdate->IsUpdateComplete()) << c.what;
    EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kIdle) << c.what;
    GxMessageBoxes::closeAll();
    m_pScene->removeChild(m_pUpdate, true);
    m_pUpdate = nullptr;
  }
}

TEST_F(HttpUpdate, WithoutADownloadAddressTheNewVersionMessageLeadsNowhere) {
  // The empty path leaves DownloadUrl empty while the list still announces version 2 over the
  // local 1.
  m_Road.WriteConfig("/serverlist.txt", "/version.txt", "");
  for (int answer : {kCancel, kConfirm}) {
    Start();
    RunUntilSettled();
    ASSERT_EQ(GxMessageBoxes::shown().size(), 1u) << answer;
    EXPECT_EQ(GxMessageBoxes::shown()[0].title, "有新版本发布！");
    EXPECT_EQ(m_pUpdate->GetState(), CSmUIHttpUpdate::kIdle);
    ASSERT_TRUE(GxMessageBoxes::pressNewest(answer));
    EXPECT_FALSE(m_pUpdate->IsUpdateComplete()) << answer;
    GxMessageBoxes::closeAll();
    m_pScene->removeChild(m_pUpdate, true);
    m_pUpdate = nullptr;
  }
}

TEST_F(HttpUpdate, WithoutConfigurationTheClientGoesOnAtOnce) {
  std::filesystem::remove(m_Road.m_Resources.file("Images/client_cfg.xml"));
  Start();
  // Checked without pumping: completion has to happen while the screen is being built.
  EXPECT_TRUE(m_pUpdate->IsUpdateComplete());
  EXPECT_TRUE(m_Road.m_Server.Requests().empty());
}

TEST_F(HttpUpdate, StatusTextsFollowTheTick) {
  Start();
  m_pUpdate->SetState(CSmUIHttpUpdate::kLoading);
  auto* label = static_cast<CSmLabel*>(m_pUpdate->getChildByTag(2));
  ASSERT_NE(label, nullptr);
  // The time passed is zero, so the text advances by the number of calls. The first call gives one
  // dot and the sixth gives two; dots and trailing spaces together stay six characters.
  m_pUpdate->Update(0);
  EXPECT_STREQ(label->getString(), "正在加载资源,此过程不消耗流量.     ");
  for (int i = 0; i < 5; ++i) m_pUpdate->Update(0);
  EXPECT_STREQ(label->getString(), "正在加载资源,此过程不消耗流量..    ");
  m_pUpdate->SetState(CSmUIHttpUpdate::kChecking);
  // The change of state clears the old text at once, before the next tick.
  EXPECT_STREQ(label->getString(), "");
  for (int i = 0; i < 31; ++i) m_pUpdate->Update(0);
  EXPECT_STREQ(label->getString(), "正在检查更新......");
}

TEST_F(HttpUpdate, RemainingSizeTexts) {
  // 1999 is the last size shown in KB and 2000 the first in MB; 2345 shows the single decimal.
  struct SCase {
    int kb;
    const char* text;
  } cases[] = {{1999, "1999KB"}, {2000, "2.0MB"}, {2345, "2.3MB"}};
  for (const SCase& c : cases) {
    // The digest is never compared here, because the download question is closed unanswered.
    PutVersionList(Digest("x"), c.kb);
    Start();
    RunUntilSettled();
    EXPECT_EQ(m_pUpdate->GetRemainSizeText(), c.text);
    GxMessageBoxes::closeAll();
    m_pScene->removeChild(m_pUpdate, true);
    m_pUpdate = nullptr;
  }
}

}  // namespace
