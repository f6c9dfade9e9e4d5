#include "game/net/HttpAsync.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "game/net/HttpContentRange.h"
#include "gx/platform/CSmSem.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxThread.h"

namespace {

constexpr size_t kBufferSize = 65536;
constexpr long long kMegabyte = 1048576;

// The worker's state. The game thread starts and stops the worker and owns the
// semaphore and the queues' lifetime; the mutexes guard what both threads touch.
struct SHttpWorker {
  ~SHttpWorker() { StopHttpAsyncThread(); }

  CSmSem m_Sem;  // one post per queued request, one per stop
  std::thread m_Thread;
  bool m_bRunning = false;  // game thread only
  std::atomic<bool> m_bStop{false};
  std::mutex m_RequestMutex;  // the request queue and the progress counters
  std::deque<_HttpAsyncStruct*> m_Requests;
  long long m_nRemoteSize = 0;
  long long m_nResumeOffset = 0;
  long long m_nWritten = 0;
  std::mutex m_ResultMutex;
  std::deque<_HttpAsyncStruct*> m_Results;
  std::atomic<int> m_nConnectSeconds{kHttpConnectSeconds};
  std::atomic<int> m_nStallSeconds{kHttpStallSeconds};
};

SHttpWorker g_HttpWorker;

// One request being performed; worker thread only.
struct STransfer {
  explicit STransfer(_HttpAsyncStruct& request) : m_Request(request) {}

  _HttpAsyncStruct& m_Request;
  CURL* m_pCurl = nullptr;
  FILE* m_pFile = nullptr;
  std::string m_Buffer;          // received bytes not yet in the file
  bool m_bWriteError = false;    // the buffer could not take the received bytes
  bool m_bChecked = false;       // the response's status has been checked
  int m_nRefused = 0;            // why the response was refused; 0 while it was not
  long long m_nRemoteSize = -1;  // -1: unknown (no Content-Length)
  long long m_nResumeOffset = 0;
  long long m_nWritten = 0;
};

void SetProgress(long long remoteSize, long long resumeOffset, long long written) {
  std::lock_guard lock(g_HttpWorker.m_RequestMutex);
  g_HttpWorker.m_nRemoteSize = remoteSize;
  g_HttpWorker.m_nResumeOffset = resumeOffset;
  g_HttpWorker.m_nWritten = written;
}

void FreeRequest(_HttpAsyncStruct* request) {
  if (request->m_pTarget) {
    request->m_pTarget->release();
  }
  delete request;
}

// Writes the buffered bytes to the local file as one block.
bool FlushBuffer(STransfer& t) {
  if (t.m_Buffer.empty()) {
    return true;
  }
  const bool written = std::fwrite(t.m_Buffer.data(), 1, t.m_Buffer.size(), t.m_pFile) == t.m_Buffer.size() &&
                       std::fflush(t.m_pFile) == 0;
  if (written) {
    t.m_nWritten += static_cast<long long>(t.m_Buffer.size());
    SetProgress(std::max(t.m_nRemoteSize, 0LL), t.m_nResumeOffset, t.m_nWritten);
  }
  t.m_Buffer.clear();
  return written;
}

// Empties the local file so the download starts over from its first byte.
bool TruncateLocalFile(STransfer& t) {
  t.m_Buffer.clear();
  t.m_nResumeOffset = 0;
  t.m_nWritten = 0;
  SetProgress(std::max(t.m_nRemoteSize, 0LL), 0, 0);
  if (std::fflush(t.m_pFile) != 0 || ftruncate(fileno(t.m_pFile), 0) != 0) {
    gx::GxLog("HTTP: cannot empty the local file %s", t.m_Request.m_strFilePath.c_str());
    return false;
  }
  return true;
}

// Accepts 200, or 206 starting at the resume offset when resuming; a 200 to a
// resumed download carries the whole file, which then replaces the local one.
bool CheckResponse(STransfer& t) {
  t.m_bChecked = true;
  long status = 0;
  curl_easy_getinfo(t.m_pCurl, CURLINFO_RESPONSE_CODE, &status);
  const char* url = t.m_Request.m_strUrl.c_str();
  const bool resumed = t.m_nResumeOffset > 0;
  if (status == 200) {
    if (resumed && !TruncateLocalFile(t)) {
      t.m_nRefused = kHttpWriteFailed;
      return false;
    }
    return true;
  }
  if (status == 206 && resumed) {
    curl_header* range = nullptr;
    if (curl_easy_header(t.m_pCurl, "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK &&
        HttpContentRangeFirst(range->value) == t.m_nResumeOffset) {
      return true;
    }
    gx::GxLog("HTTP: %s did not resume from byte %lld", url, t.m_nResumeOffset);
    t.m_nRefused = CURLE_RANGE_ERROR;
    return false;
  }
  gx::GxLog("HTTP status %ld: %s", status, url);
  t.m_nRefused = status == 416 && resumed ? CURLE_RANGE_ERROR : CURLE_HTTP_RETURNED_ERROR;
  return false;
}

size_t HttpWriteCallback(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<STransfer*>(user);
  const size_t n = size * count;
  if (!t.m_bChecked && !CheckResponse(t)) {
    return 0;
  }
  if (t.m_pFile) {
    const long long fileSize = t.m_nResumeOffset + t.m_nWritten + static_cast<long long>(t.m_Buffer.size() + n);
    if (fileSize / kMegabyte >= t.m_Request.m_nFreeSpace) {
      gx::GxLog("HTTP: %s does not fit the free space (%d MB)", t.m_Request.m_strUrl.c_str(),
                t.m_Request.m_nFreeSpace);
      t.m_nRefused = kHttpNoSpace;
      return 0;
    }
    if (t.m_Buffer.size() + n > kBufferSize && !FlushBuffer(t)) {
      return 0;
    }
  }
  if (t.m_Buffer.size() + n <= kBufferSize) {
    t.m_Buffer.append(data, n);
    return n;
  }
  t.m_bWriteError = true;
  return 0;
}

// Aborts the transfer in progress once the worker is asked to stop.
int HttpProgressCallback(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return g_HttpWorker.m_bStop.load() ? 1 : 0;
}

// A handle for `url` with the options every transfer shares.
CURL* NewHandle(const std::string& url) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    gx::GxLog("couldn't init curl\n");
    return nullptr;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(g_HttpWorker.m_nConnectSeconds.load()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(g_HttpWorker.m_nStallSeconds.load()));
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, HttpProgressCallback);
  return curl;
}

// The remote size from a header-only request: -1 when the server gives no
// length. Any failure, an HTTP status other than 200 included, is an error.
// The response's headers go to the console.
int HttpGetRemoteSize(const std::string& url, long long& size) {
  size = -1;
  CURL* curl = NewHandle(url);
  if (!curl) {
    return kHttpInitFailed;
  }
  curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  int code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    if (status == 200 && curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) {
      size = length;
    } else if (status != 200) {
      gx::GxLog("HTTP status %ld: %s", status, url.c_str());
      code = CURLE_HTTP_RETURNED_ERROR;
    }
  }
  if (code != CURLE_OK) {
    gx::GxLog("Error: size query of strUrl=%s,ret = %d\n", url.c_str(), code);
  }
  curl_easy_cleanup(curl);
  return code;
}

// Performs the transfer into the buffer (memory mode) or the local file; a
// file transfer writes libcurl's trace to the console.
int HttpPerform(STransfer& t) {
  t.m_Buffer.clear();
  t.m_bWriteError = false;
  t.m_bChecked = false;
  t.m_nRefused = 0;
  _HttpAsyncStruct& request = t.m_Request;
  t.m_pCurl = NewHandle(request.m_strUrl);
  if (!t.m_pCurl) {
    return kHttpInitFailed;
  }
  if (t.m_pFile) {
    curl_easy_setopt(t.m_pCurl, CURLOPT_VERBOSE, 1L);
  }
  if (t.m_pFile && t.m_nResumeOffset > 0) {
    curl_easy_setopt(t.m_pCurl, CURLOPT_RANGE, (std::to_string(t.m_nResumeOffset) + "-").c_str());
  }
  curl_easy_setopt(t.m_pCurl, CURLOPT_WRITEFUNCTION, HttpWriteCallback);
  curl_easy_setopt(t.m_pCurl, CURLOPT_WRITEDATA, &t);
  int code = curl_easy_perform(t.m_pCurl);
  if (code == CURLE_OK && !t.m_bChecked && !CheckResponse(t)) {
    code = t.m_nRefused;
  } else if (code == CURLE_WRITE_ERROR && t.m_nRefused != 0) {
    code = t.m_nRefused;
  }
  if (t.m_pFile) {
    // The buffer holds only bytes of an accepted response: they belong to the
    // file even when the transfer broke off, so a later request resumes after them.
    if (!FlushBuffer(t) && code == CURLE_OK) {
      code = kHttpWriteFailed;
    }
  } else if (code == CURLE_OK) {
    request.m_strResponse = t.m_Buffer;
  }
  if (code != CURLE_OK) {
    gx::GxLog("Error: strUrl=%s,ret = %d (write_error = %d)\n", request.m_strUrl.c_str(), code,
              t.m_bWriteError ? 1 : 0);
  }
  curl_easy_cleanup(t.m_pCurl);
  t.m_pCurl = nullptr;
  return code;
}

// File mode, before the transfer: the remote size, the free-space check and
// the local file opened for appending; `complete` when it already holds the
// remote size.
int OpenLocalFile(STransfer& t, bool& complete) {
  _HttpAsyncStruct& request = t.m_Request;
  SetProgress(0, 0, 0);
  const int query = HttpGetRemoteSize(request.m_strUrl, t.m_nRemoteSize);
  if (query != CURLE_OK) {
    return query;
  }
  SetProgress(std::max(t.m_nRemoteSize, 0LL), 0, 0);
  if (t.m_nRemoteSize >= 0 && t.m_nRemoteSize / kMegabyte >= request.m_nFreeSpace) {
    gx::GxLog("HTTP: %s (%lld bytes) does not fit the free space (%d MB)", request.m_strUrl.c_str(),
              static_cast<long long>(t.m_nRemoteSize), request.m_nFreeSpace);
    return kHttpNoSpace;
  }
  t.m_pFile = std::fopen(request.m_strFilePath.c_str(), "ab+e");
  if (!t.m_pFile) {
    gx::GxLog("HTTP: cannot open the local file %s", request.m_strFilePath.c_str());
    return kHttpOpenFailed;
  }
  std::fseek(t.m_pFile, 0, SEEK_END);
  t.m_nResumeOffset = std::max(0L, std::ftell(t.m_pFile));
  if (t.m_nRemoteSize >= 0 && t.m_nResumeOffset > t.m_nRemoteSize) {
    gx::GxLog("HTTP: the local file %s is larger than %s; downloading it again", request.m_strFilePath.c_str(),
              request.m_strUrl.c_str());
    if (!TruncateLocalFile(t)) {
      return kHttpWriteFailed;
    }
  }
  SetProgress(std::max(t.m_nRemoteSize, 0LL), t.m_nResumeOffset, 0);
  complete = t.m_nResumeOffset == t.m_nRemoteSize;
  return 0;
}

void ProcessRequest(_HttpAsyncStruct& request) {
  STransfer t(request);
  bool complete = false;
  request.m_nResult = request.m_bFileMode ? OpenLocalFile(t, complete) : 0;
  if (request.m_nResult == 0 && !complete) {
    request.m_nResult = HttpPerform(t);
  }
  if (!t.m_pFile) {
    return;
  }
  const long long fileSize = t.m_nResumeOffset + t.m_nWritten;
  if (request.m_nResult == 0 && t.m_nRemoteSize >= 0 && fileSize != t.m_nRemoteSize) {
    gx::GxLog("HTTP: %s ended with %lld bytes of %lld", request.m_strUrl.c_str(), fileSize,
              static_cast<long long>(t.m_nRemoteSize));
    request.m_nResult = kHttpSizeMismatch;
  }
  // A file that cannot be the remote one is emptied, so the next try starts clean.
  if (request.m_nResult == kHttpSizeMismatch || request.m_nResult == CURLE_RANGE_ERROR) {
    TruncateLocalFile(t);
  }
  std::fclose(t.m_pFile);
}

void HttpAsyncThreadProc() {
  gx::GxThread thread;
  thread.createAutoreleasePool();
  SHttpWorker& w = g_HttpWorker;
  for (;;) {
    if (w.m_Sem.Wait() != 0) {
      if (errno == EINTR) {
        continue;
      }
      gx::GxLog("Gx async thread semaphore error\n");
      break;
    }
    if (w.m_bStop.load()) {
      break;
    }
    _HttpAsyncStruct* request = nullptr;
    {
      std::lock_guard lock(w.m_RequestMutex);
      if (!w.m_Requests.empty()) {
        request = w.m_Requests.front();
        w.m_Requests.pop_front();
      }
    }
    if (!request) {
      continue;
    }
    ProcessRequest(*request);
    std::lock_guard lock(w.m_ResultMutex);
    w.m_Results.push_back(request);
  }
}

int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

}  // namespace

void StartHttpAsyncThread() {
  SHttpWorker& w = g_HttpWorker;
  if (w.m_bRunning) {
    return;
  }
  static const CURLcode s_globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (s_globalInit != CURLE_OK) {
    gx::GxLog("couldn't init curl\n");
    return;
  }
  if (!w.m_Sem.Create()) {
    gx::GxLog("GxTextureCache async thread semaphore init error1: \n");
    return;
  }
  w.m_bStop = false;
  try {
    w.m_Thread = std::thread(HttpAsyncThreadProc);
  } catch (const std::system_error& error) {
    gx::GxLog("HTTP: cannot start the worker thread (%s)", error.what());
    w.m_Sem.Destroy();
    return;
  }
  w.m_bRunning = true;
}

bool AddHttpAsyncRequest(_HttpAsyncStruct* request) {
  SHttpWorker& w = g_HttpWorker;
  if (!request || !w.m_bRunning) {
    return false;
  }
  if (request->m_pTarget) {
    request->m_pTarget->retain();
  }
  {
    std::lock_guard lock(w.m_RequestMutex);
    w.m_Requests.push_back(request);
  }
  w.m_Sem.Post();
  return true;
}

void StopHttpAsyncThread() {
  SHttpWorker& w = g_HttpWorker;
  if (!w.m_bRunning) {
    return;
  }
  w.m_bStop = true;
  w.m_Sem.Post();
  w.m_Thread.join();
  w.m_bRunning = false;
  w.m_Sem.Destroy();
  std::deque<_HttpAsyncStruct*> left;
  {
    std::lock_guard lock(w.m_RequestMutex);
    left.swap(w.m_Requests);
    w.m_nRemoteSize = w.m_nResumeOffset = w.m_nWritten = 0;
  }
  {
    std::lock_guard lock(w.m_ResultMutex);
    left.insert(left.end(), w.m_Results.begin(), w.m_Results.end());
    w.m_Results.clear();
  }
  for (_HttpAsyncStruct* request : left) {
    FreeRequest(request);
  }
}

void GetHttpProgress(int& total, int& done) {
  std::lock_guard lock(g_HttpWorker.m_RequestMutex);
  total = ClampToInt(g_HttpWorker.m_nRemoteSize);
  done = ClampToInt(g_HttpWorker.m_nResumeOffset + g_HttpWorker.m_nWritten);
}

void DispatchHttpResult() {
  SHttpWorker& w = g_HttpWorker;
  if (!w.m_bRunning || w.m_bStop.load()) {
    return;
  }
  _HttpAsyncStruct* request = nullptr;
  {
    std::lock_guard lock(w.m_ResultMutex);
    if (w.m_Results.empty()) {
      return;
    }
    request = w.m_Results.front();
    w.m_Results.pop_front();
  }
  if (request->m_pTarget && request->m_pCallback) {
    (request->m_pTarget->*request->m_pCallback)(nullptr, request);
  }
  FreeRequest(request);
}

void SetHttpTimeouts(int connectSeconds, int stallSeconds) {
  g_HttpWorker.m_nConnectSeconds = connectSeconds;
  g_HttpWorker.m_nStallSeconds = stallSeconds;
}
