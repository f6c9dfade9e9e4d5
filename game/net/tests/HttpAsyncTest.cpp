/*
 * Runs the HTTP worker against local test servers and checks what reaches the receiver, the disk
 * and the logs. The fixture starts the worker, and a test queues requests that carry the receiver
 * and its callback, then polls DispatchHttpResult so that results arrive on the test's own thread.
 * The receiver's retain count shows whether requests are still held. File downloads are also
 * judged by the local file left behind and by the Range header the server saw.
 */
#include "game/net/HttpAsync.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/net/tests/support/HttpTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/net/tests/support/TlsTestServer.h"
#include "gx/testing/TempFolder.h"

namespace {

using nettest::CHttpTestServer;
using nettest::SHttpResource;
using Clock = std::chrono::steady_clock;

// Keeps what each delivered request carried, and the thread it came on.
class CReceiver : public gx::GxObject {
 public:
  struct SResult {
    int kind;
    int result;
    std::string response;
    std::thread::id thread;
  };

  // The callback gets the request as an untyped pointer and no node. The fields are copied out
  // here, so the tests never need the request after its delivery.
  void OnResult(gx::GxNode* node, void* data) {
    EXPECT_EQ(node, nullptr);
    const auto* request = static_cast<_HttpAsyncStruct*>(data);
    m_Results.push_back({request->m_nKind, request->m_nResult, request->m_strResponse, std::this_thread::get_id()});
  }

  std::vector<SResult> m_Results;
};

// Moving on by 512 bytes changes the value by one, because 512 * 31 is a multiple of 256 and i >>
// 9 grows by one. A block written twice or at a wrong offset therefore shows up in a comparison;
// the pattern itself repeats only after 131072 bytes.
std::string Pattern(size_t size, unsigned seed = 7) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<char>(seed + i * 31 + (i >> 9));
  }
  return bytes;
}

class HttpAsync : public ::testing::Test {
 protected:
  // The members are already built when the worker starts, so the server and the receiver exist
  // before any request can use them.
  HttpAsync() { StartHttpAsyncThread(); }
  // The worker stops first, while the server, the folder and the receiver still exist; the members
  // are destroyed only after this body. Tests that stopped the worker themselves reach this call a
  // second time, so a repeated stop has to be harmless.
  ~HttpAsync() override {
    StopHttpAsyncThread();
    m_pReceiver->release();
  }

  // The caller owns the request until AddHttpAsyncRequest accepts it. Setting the target here does
  // not retain the receiver: a refused request leaves the count at 1.
  _HttpAsyncStruct* Request(const std::string& url, int kind) {
    auto* request = new _HttpAsyncStruct;
    request->m_nKind = kind;
    request->m_strUrl = url;
    request->m_pTarget = m_pReceiver;
    request->m_pCallback = gx::gxSelector(&CReceiver::OnResult);
    return request;
  }

  // The free space is counted in units of 1048576 bytes: with a value of 2, a body of exactly 2 *
  // 1048576 bytes is already refused. The default of 100 is ample for the bodies used here.
  _HttpAsyncStruct* FileRequest(const std::string& url, int kind, const std::string& path, int freeSpace = 100) {
    _HttpAsyncStruct* request = Request(url, kind);
    request->m_bFileMode = true;
    request->m_strFilePath = path;
    request->m_strName = "package";
    request->m_nFreeSpace = freeSpace;
    return request;
  }

  // Polls like the game's frame loop until `count` results have come; each
  // poll delivers at most one, on this thread.
  void DeliverAll(size_t count) {
    // The deadline turns a lost result into a failed assertion instead of an endless loop. A
    // failed ASSERT leaves only this helper, so the calling test goes on.
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (m_pReceiver->m_Results.size() < count && Clock::now() < deadline) {
      const size_t before = m_pReceiver->m_Results.size();
      DispatchHttpResult();
      ASSERT_LE(m_pReceiver->m_Results.size(), before + 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The count is the total since the list was last empty, not the number of new results: a
    // second request in the same test needs DeliverAll(2).
    ASSERT_EQ(m_pReceiver->m_Results.size(), count);
    for (size_t i = 0; i < count; ++i) {
      EXPECT_EQ(m_pReceiver->m_Results[i].thread, std::this_thread::get_id());
    }
  }

  // The Range values of the GET requests for `path`; nullopt when none was sent.
  std::optional<std::string> GetRange(const std::string& path) const {
    std::optional<std::string> range;
    for (const auto& seen : m_Server.Requests()) {
      if (seen.method == "GET" && seen.path == path) {
        // A later GET overwrites an earlier one, so a path requested twice yields the range of the
        // last try. Requests with other methods, such as the size query, are passed over.
        range = seen.range;
      }
    }
    return range;
  }

  CHttpTestServer m_Server;
  TempFolder m_Folder;
  // The fixture holds the first reference, and each accepted request adds one until it is freed.
  CReceiver* m_pReceiver = new CReceiver;
};

TEST_F(HttpAsync, MemoryRequestsDeliverTheWholeBodyOrTheFailureInQueueOrder) {
  // The explicit length keeps the embedded zero bytes; without it the string would end after the
  // first character.
  const std::string zeros("a\0b\0c", 5);
  const struct {
    const char* path;
    SHttpResource resource;
    int result;
    std::string response;
  } cases[] = {
      {"/list", {.body = "1\t2\tpackage.zip"}, 0, "1\t2\tpackage.zip"},
      {"/exact", {.body = Pattern(65536)}, 0, Pattern(65536)},
      {"/over", {.body = Pattern(65537)}, CURLE_WRITE_ERROR, ""},
      {"/chunked", {.body = Pattern(20000), .chunked = true}, 0, Pattern(20000)},
      {"/zeros", {.body = zeros}, 0, zeros},
      {"/empty", {.body = ""}, 0, ""},
      {"/missing", {.status = 404, .body = "not here"}, CURLE_HTTP_RETURNED_ERROR, ""},
      {"/failing", {.status = 500, .body = "server error"}, CURLE_HTTP_RETURNED_ERROR, ""},
      {"/silent", {.status = 500, .body = ""}, CURLE_HTTP_RETURNED_ERROR, ""},
      {"/dropped", {.body = Pattern(5000), .dropAfter = 1000}, CURLE_PARTIAL_FILE, ""},
  };
  // The kind doubles as the queue position, so comparing it with the result's index proves the
  // order. A body of 65536 bytes fits the memory buffer and 65537 fails. On failure the response
  // is empty even if data came: the dropped transfer had already sent 1000 bytes.
  int kind = 0;
  for (const auto& c : cases) {
    m_Server.Put(c.path, c.resource);
    ASSERT_TRUE(AddHttpAsyncRequest(Request(m_Server.Url(c.path), kind++)));
  }
  // A local file URL must be turned down by its scheme, whether or not the file exists.
  ASSERT_TRUE(AddHttpAsyncRequest(Request("file:///etc/hostname", kind++)));
  ASSERT_TRUE(AddHttpAsyncRequest(
      Request("http://127.0.0.1:" + std::to_string(nettest::UnusedPort()) + "/list", kind++)));
  DeliverAll(static_cast<size_t>(kind));

  const auto& results = m_pReceiver->m_Results;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_EQ(results[i].kind, static_cast<int>(i));
    EXPECT_EQ(results[i].result, cases[i].result);
    EXPECT_EQ(results[i].response, cases[i].response);
  }
  // The two requests queued after the table have no row in it, so their results sit at indexes 10
  // and 11.
  EXPECT_EQ(results[std::size(cases)].result, CURLE_UNSUPPORTED_PROTOCOL);
  EXPECT_EQ(results[std::size(cases) + 1].result, CURLE_COULDNT_CONNECT);
  // Only the fixture's own reference is left, so the delivered requests have let go of the
  // receiver.
  EXPECT_EQ(m_pReceiver->retainCount(), 1u);
}

// Memory and file requests are both tried, since certificate checking has to hold for either mode.
// The file request must also leave no content on disk.
TEST_F(HttpAsync, AnHttpsPeerWithoutATrustedCertificateIsRefused) {
  nettest::CTlsTestServer tls;
  ASSERT_TRUE(AddHttpAsyncRequest(Request(tls.Url("/list"), 1)));
  ASSERT_TRUE(AddHttpAsyncRequest(FileRequest(tls.Url("/package.zip"), 2, m_Folder.file("package.zip"))));
  DeliverAll(2);
  EXPECT_EQ(m_pReceiver->m_Results[0].result, CURLE_PEER_FAILED_VERIFICATION);
  EXPECT_EQ(m_pReceiver->m_Results[1].result, CURLE_PEER_FAILED_VERIFICATION);
  EXPECT_EQ(m_Folder.read("package.zip"), "");
}

TEST_F(HttpAsync, ABodyOverTheBufferIsLoggedAsAWriteError) {
  m_Server.Put("/over", {.body = Pattern(65537)});
  // Capturing begins before the request is queued, because the worker may log at any moment after
  // that.
  testing::internal::CaptureStdout();
  ASSERT_TRUE(AddHttpAsyncRequest(Request(m_Server.Url("/over"), 1)));
  DeliverAll(1);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Error: strUrl=" + m_Server.Url("/over") + ",ret = 23 (write_error = 1)"), std::string::npos)
      << log;
}

// A size query comes before the GET and decides how to go on. With 200000 remote bytes, a local
// file of 70000 resumes with "bytes=70000-", one of 200000 needs no GET, and one of 200005 starts
// over without a range. A chunked reply announces no size, so there 200005 local bytes are sent as
// a range, which fails and empties the file. An HTTP error instead keeps the local bytes, and the
// error page is not appended to them.
TEST_F(HttpAsync, FileDownloadsResumeRestartOrFailCleanly) {
  const std::string body = Pattern(200000);
  const std::string head = body.substr(0, 70000);
  const std::string big(2 * 1048576, 'x');
  // This differs from an empty string, which stands for a GET that carried no Range header.
  const std::string none = "-";  // no GET was sent
  const struct {
    const char* what;
    SHttpResource resource;
    std::optional<std::string> local;  // the local file before the request
    int freeSpace;
    int result;
    std::string file;       // the local file after it
    std::string range;      // the GET's Range value
  } cases[] = {
      {"new file", {.body = body}, std::nullopt, 100, 0, body, ""},
      {"resumed", {.body = body}, head, 100, 0, body, "bytes=70000-"},
      {"already complete", {.body = body}, body, 100, 0, body, none},
      {"empty remote file", {.body = ""}, std::nullopt, 100, 0, "", none},
      {"buffer size", {.body = Pattern(65536)}, std::nullopt, 100, 0, Pattern(65536), ""},
      {"buffer size + 1", {.body = Pattern(65537)}, std::nullopt, 100, 0, Pattern(65537), ""},
      {"range ignored", {.body = body, .ignoreRange = true}, head, 100, 0, body, "bytes=70000-"},
      {"local larger", {.body = body}, body + "stale", 100, 0, body, ""},
      {"chunked", {.body = body, .chunked = true}, std::nullopt, 100, 0, body, ""},
      {"chunked resumed", {.body = body, .chunked = true}, head, 100, 0, body, "bytes=70000-"},
      {"chunked past the end", {.body = body, .chunked = true}, body + "stale", 100, CURLE_RANGE_ERROR, "",
       "bytes=200005-"},
      {"misplaced range", {.body = body, .misplacedRange = true}, head, 100, CURLE_RANGE_ERROR, "",
       "bytes=70000-"},
      {"size query 404", {.status = 404, .body = "gone"}, head, 100, CURLE_HTTP_RETURNED_ERROR, head, none},
      {"size query 500", {.status = 500, .body = "down"}, std::nullopt, 100, CURLE_HTTP_RETURNED_ERROR, "", none},
      {"error page after the size query", {.status = 500, .body = "error page", .headStatus = 200, .headLength = 200000},
       head, 100, CURLE_HTTP_RETURNED_ERROR, head, "bytes=70000-"},
      {"size differs", {.body = body, .headLength = 200010}, std::nullopt, 100, kHttpSizeMismatch, "", ""},
      {"no free space", {.body = big}, std::nullopt, 2, kHttpNoSpace, "", none},
      {"chunked, no free space", {.body = big, .chunked = true}, std::nullopt, 1, kHttpNoSpace, "", ""},
  };
  int kind = 0;
  for (const auto& c : cases) {
    // A path of its own per case keeps the local files and the recorded requests apart, although
    // all cases are queued before the first check.
    const std::string path = "/f" + std::to_string(kind);
    m_Server.Put(path, c.resource);
    if (c.local) {
      m_Folder.write(path.substr(1), *c.local);
    }
    ASSERT_TRUE(AddHttpAsyncRequest(
        FileRequest(m_Server.Url(path), kind++, m_Folder.file(path.substr(1)), c.freeSpace)));
  }
  DeliverAll(std::size(cases));

  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    const std::string path = "/f" + std::to_string(i);
    EXPECT_EQ(m_pReceiver->m_Results[i].result, c.result);
    // A file request delivers its body through the file alone, so the response stays empty on
    // success and on failure.
    EXPECT_EQ(m_pReceiver->m_Results[i].response, "");
    if (c.result == kHttpNoSpace && c.resource.chunked) {
      // Stopped while receiving: what the file holds is a prefix below the limit.
      const std::string file = m_Folder.read(path.substr(1));
      EXPECT_LT(file.size(), 1048576u);
      EXPECT_EQ(file, c.resource.body.substr(0, file.size()));
    } else {
      EXPECT_EQ(m_Folder.read(path.substr(1)), c.file);
    }
    EXPECT_EQ(GetRange(path).value_or(none), c.range);
  }
}

// A file download's size query prints the response's headers and its
// transfer libcurl's trace; a memory request prints neither.
TEST_F(HttpAsync, AFileDownloadShowsItsHeadersAndItsTransferTrace) {
  m_Server.Put("/p", {.body = "data"});
  const struct {
    bool fileMode;
    bool shown;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileMode ? "file" : "memory");
    // DeliverAll counts from an empty list, so the previous round's result has to go first.
    m_pReceiver->m_Results.clear();
    _HttpAsyncStruct* request = c.fileMode ? FileRequest(m_Server.Url("/p"), 1, m_Folder.file("p.zip"))
                                           : Request(m_Server.Url("/p"), 1);
    testing::internal::CaptureStdout();
    // The trace goes to stderr and the printed headers go to stdout, so both streams are captured
    // before the worker can start on the request.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(AddHttpAsyncRequest(request));
    DeliverAll(1);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_pReceiver->m_Results[0].result, 0);
    EXPECT_EQ(out.find("HTTP/1.1 200") != std::string::npos, c.shown) << out;
    EXPECT_EQ(out.find("Content-Length: 4") != std::string::npos, c.shown) << out;
    EXPECT_EQ(err.find("> GET /p HTTP/1.1") != std::string::npos, c.shown) << err;
  }
}

// The parent folders do not exist, so opening the file fails even though the server would answer.
TEST_F(HttpAsync, ALocalFileThatCannotBeOpenedFails) {
  m_Server.Put("/p", {.body = "data"});
  ASSERT_TRUE(AddHttpAsyncRequest(FileRequest(m_Server.Url("/p"), 1, m_Folder.file("missing/folder/p.zip"))));
  DeliverAll(1);
  EXPECT_EQ(m_pReceiver->m_Results[0].result, kHttpOpenFailed);
}

// 100000 bytes are more than one 64 KB block, so the remaining 34464 must also be written when the
// connection drops. The next try then has to ask for exactly the byte after them.
TEST_F(HttpAsync, ADroppedDownloadKeepsWhatArrivedAndTheNextTryResumes) {
  const std::string body = Pattern(200000);
  m_Server.Put("/drop", {.body = body, .dropAfter = 100000});
  const std::string local = m_Folder.file("drop.zip");
  ASSERT_TRUE(AddHttpAsyncRequest(FileRequest(m_Server.Url("/drop"), 1, local)));
  DeliverAll(1);
  EXPECT_EQ(m_pReceiver->m_Results[0].result, CURLE_PARTIAL_FILE);
  EXPECT_EQ(m_Folder.read("drop.zip"), body.substr(0, 100000));

  // The same path now serves the whole body, so the second request can finish what the first
  // began.
  m_Server.Put("/drop", {.body = body});
  ASSERT_TRUE(AddHttpAsyncRequest(FileRequest(m_Server.Url("/drop"), 2, local)));
  DeliverAll(2);
  EXPECT_EQ(m_pReceiver->m_Results[1].result, 0);
  EXPECT_EQ(GetRange("/drop"), "bytes=100000-");
  EXPECT_EQ(m_Folder.read("drop.zip"), body);
}

TEST_F(HttpAsync, StopDuringAStalledTransferReturnsPromptlyAndFreesEveryRequest) {
  const std::string body = Pattern(300000);
  m_Server.Put("/stall", {.body = body, .stallAfter = 100000});
  m_Server.Put("/next", {.body = "next"});
  ASSERT_TRUE(AddHttpAsyncRequest(FileRequest(m_Server.Url("/stall"), 1, m_Folder.file("stall.zip"))));
  ASSERT_TRUE(AddHttpAsyncRequest(Request(m_Server.Url("/next"), 2)));
  // One reference belongs to the fixture and one to each of the two accepted requests.
  EXPECT_EQ(m_pReceiver->retainCount(), 3u);

  // A first block (at most 64 KB) reaches the file and the progress while the rest stalls.
  int total = 0;
  int done = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (done == 0 && Clock::now() < deadline) {
    GetHttpProgress(total, done);
    DispatchHttpResult();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(total, 300000);
  EXPECT_GT(done, 0);
  EXPECT_LE(done, 65536);

  // The limit shows that a stop interrupts the stalled transfer and does not wait for the server
  // to send more.
  const auto before = Clock::now();
  StopHttpAsyncThread();
  EXPECT_LT(Clock::now() - before, std::chrono::seconds(5));

  // Neither the interrupted request nor the one still queued may deliver a result after the stop,
  // yet both must release the receiver.
  DispatchHttpResult();
  EXPECT_TRUE(m_pReceiver->m_Results.empty());
  EXPECT_EQ(m_pReceiver->retainCount(), 1u);
  // Every byte received before the stop is kept for the next try: the file
  // holds the body's start up to at most the stall, past the block written
  // first (the bytes that made it flush were received too). How much of the
  // rest the worker read before the stop depends on the scheduler.
  const std::string kept = m_Folder.read("stall.zip");
  EXPECT_GT(kept.size(), static_cast<size_t>(done));
  EXPECT_LE(kept.size(), 100000u);
  EXPECT_EQ(kept, body.substr(0, kept.size()));
}

TEST_F(HttpAsync, ATransferThatReceivesNothingTimesOut) {
  // The stall limit drops to one second before the request is queued, so the test need not wait
  // for the normal one.
  SetHttpTimeouts(kHttpConnectSeconds, 1);
  m_Server.Put("/stall", {.body = Pattern(5000), .stallAfter = 0});
  ASSERT_TRUE(AddHttpAsyncRequest(Request(m_Server.Url("/stall"), 1)));
  DeliverAll(1);
  // The timeouts outlive the fixture, so they are put back for later tests. This line is reached
  // even if DeliverAll fails, as its assertions return only from the helper.
  SetHttpTimeouts(kHttpConnectSeconds, kHttpStallSeconds);
  EXPECT_EQ(m_pReceiver->m_Results[0].result, CURLE_OPERATION_TIMEDOUT);
}

TEST_F(HttpAsync, RequestsAreRefusedUnlessTheWorkerRuns) {
  EXPECT_FALSE(AddHttpAsyncRequest(nullptr));
  StopHttpAsyncThread();
  // A refused request stays with the caller, who has to delete it, and the receiver gains no
  // reference.
  _HttpAsyncStruct* refused = Request(m_Server.Url("/a"), 1);
  EXPECT_FALSE(AddHttpAsyncRequest(refused));
  EXPECT_EQ(m_pReceiver->retainCount(), 1u);
  delete refused;

  // The worker can be started again after a stop and then accepts requests as before.
  StartHttpAsyncThread();
  StartHttpAsyncThread();  // already running: nothing changes
  m_Server.Put("/a", {.body = "again"});
  ASSERT_TRUE(AddHttpAsyncRequest(Request(m_Server.Url("/a"), 2)));
  DeliverAll(1);
  EXPECT_EQ(m_pReceiver->m_Results[0].response, "again");
}

}  // namespace
