/*
 * Checks that a generated sample tree and the local web server fit together, by fetching through
 * the client's own HTTP worker. The fixture generates the tree for the server's port, serves its
 * web folder and starts the worker. Tests then read an address from the tree's client
 * configuration, fetch it and compare the reply with the file in the tree. Requests run one at a
 * time: each waits until its reply is dispatched on the test's thread or a deadline passes.
 */
#include "tools/sample/servers/WebFolder.h"

#include "game/data/CExcelTextTable.h"
#include "game/data/CMD5Checksum.h"
#include "game/net/HttpAsync.h"
#include "game/net/tests/support/HttpTestServer.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxObject.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxPropertyList.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/BuiltSampleTree.h"
#include "tools/sample/tree/SampleWeb.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// Keeps each delivered request's result and reply.
class CReplies : public gx::GxObject {
 public:
  struct SReply {
    int result;
    std::string text;
  };
  // Copies the result and text out of the request, so a test can read them without touching the
  // request again.
  void OnReply(gx::GxNode*, void* data) {
    const auto* request = static_cast<_HttpAsyncStruct*>(data);
    m_Replies.push_back({request->m_nResult, request->m_strResponse});
  }
  std::vector<SReply> m_Replies;
};

// The web server on an ephemeral port with the files of a tree generated for
// that port, fetched through the client's HTTP worker at the addresses of the
// tree's configuration.
class LocalWebServerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The port has to be known before the tree is written, because the tree's configuration holds
    // full addresses.
    SSamplePorts ports;
    ports.m_nHttp = m_Server.Port();
    ASSERT_TRUE(CopyBuiltSampleTree(m_Tree.path(), ports));
    // At least four files must be served; the -1 of an unreadable folder fails here too.
    ASSERT_GT(ServeWebFolder(m_Server, m_Tree.file(kSampleWeb)), 3);
    StartHttpAsyncThread();
  }
  void TearDown() override {
    // The worker stops before its callback target is released, since a request may still point at
    // it.
    StopHttpAsyncThread();
    m_pReplies->release();
  }

  std::string Config(const char* key) {
    gx::GxDictionary* config =
        gx::gxDictionaryFromPropertyListFile(m_Tree.file(std::string(kSampleResources) + "Images/client_cfg.xml").c_str());
    auto* value = config ? dynamic_cast<gx::GxString*>(config->objectForKey(key)) : nullptr;
    const std::string text = value ? value->getCString() : "";
    // The value belongs to the dictionary, so its text is copied before the release. A missing
    // file or key gives an empty string.
    if (config) config->release();
    return text;
  }

  // Fetches url into memory, or into file when given, as the update does.
  CReplies::SReply Fetch(const std::string& url, const std::string& file = "") {
    auto* request = new _HttpAsyncStruct;
    request->m_strUrl = url;
    request->m_pTarget = m_pReplies;
    request->m_pCallback = gx::gxSelector(&CReplies::OnReply);
    request->m_bFileMode = !file.empty();
    request->m_strFilePath = file;
    request->m_nFreeSpace = 100;
    // Counted before the request is queued, so one more reply than this means that this request
    // has been answered.
    const size_t before = m_pReplies->m_Replies.size();
    EXPECT_TRUE(AddHttpAsyncRequest(request));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_pReplies->m_Replies.size() == before && std::chrono::steady_clock::now() < deadline) {
      DispatchHttpResult();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // With no reply after 30 seconds the result is -1, which matches neither success nor the HTTP
    // error the tests expect, so a lost request fails instead of hanging.
    return m_pReplies->m_Replies.size() > before ? m_pReplies->m_Replies.back() : CReplies::SReply{-1, ""};
  }

  nettest::CHttpTestServer m_Server;
  TempFolder m_Tree;
  CReplies* m_pReplies = new CReplies;
};

}  // namespace

TEST_F(LocalWebServerTest, ServesTheServerListAndNoticeAtTheConfiguredAddresses) {
  // The login dialog asks for the list with a random query, the notice without.
  const CReplies::SReply list = Fetch(Config("ServerListUrl") + "?Random=417");
  ASSERT_EQ(list.result, 0);
  EXPECT_EQ(list.text, m_Tree.read(std::string(kSampleWeb) + sample::kServerListFile));
  CExcelTextTable servers(1, 1);
  ASSERT_TRUE(servers.Parse(list.text, 0, -1));
  EXPECT_STREQ(servers.GetCell(0, 5), "127.0.0.1");

  const CReplies::SReply notice = Fetch(Config("GongGaoUrl"));
  ASSERT_EQ(notice.result, 0);
  EXPECT_EQ(notice.text, m_Tree.read(std::string(kSampleWeb) + sample::kNoticeFile));
}

TEST_F(LocalWebServerTest, ServesTheVersionListAndThePackageItNames) {
  const CReplies::SReply versions =
      Fetch(Config("VersionUrl") + "?VersionNO=" + std::to_string(kSampleBaseVersion) + "&Random=12");
  ASSERT_EQ(versions.result, 0);
  CExcelTextTable table(1, 1);
  ASSERT_TRUE(table.Parse(versions.text, 0, -1));
  // In the first row, cell 1 names the package and cell 2 holds its MD5 digest.
  ASSERT_STREQ(table.GetCell(0, 1), kSamplePackage);

  // Downloaded into a file as the update does, the package matches its digest.
  const std::string file = m_Tree.file("Package/" + std::string(kSamplePackage));
  // Writing a file there first makes the Package folder that the download is saved into.
  m_Tree.write("Package/.keep", "");
  ASSERT_EQ(Fetch(Config("DownloadUrl") + table.GetCell(0, 1), file).result, 0);
  char digest[33] = {};
  ASSERT_TRUE(CMD5Checksum::GetFileMD5(digest, file.c_str()));
  EXPECT_STREQ(digest, table.GetCell(0, 2));
}

TEST_F(LocalWebServerTest, AnythingElseIsNotFound) {
  // Files are registered by bare name, so the root, an unknown name, a path out of the folder and
  // a name behind a folder all miss.
  for (const char* path : {"/", "/missing.txt", "/../resources/Images/Ver.tx_", "/web/version.txt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Fetch(m_Server.Url(path)).result, CURLE_HTTP_RETURNED_ERROR);
  }
}

TEST(WebFolder, AMissingFolderIsRefused) {
  nettest::CHttpTestServer server;
  TempFolder folder;
  EXPECT_EQ(ServeWebFolder(server, folder.file("none")), -1);
  folder.write("sub/inner.txt", "x");  // only files directly inside are served
  folder.write("a.txt", "a");
  // The count is 1: a.txt is served, while sub is a directory and is skipped along with its
  // content.
  EXPECT_EQ(ServeWebFolder(server, folder.path()), 1);
}
