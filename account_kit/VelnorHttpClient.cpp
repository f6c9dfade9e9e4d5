/*
 * Runs each GET on its own thread and hands the outcome to the caller's callback, with failures
 * turned into an error text. The worker that get starts calls fetch, then done, and only then
 * marks itself finished; later calls to get join the finished ones. The destructor raises
 * m_stopping, which waiting and running transfers both look at, then joins them. m_mutex guards
 * the worker list and is not held by a thread running a callback, so a callback may call get
 * itself.
 */
#include "account_kit/VelnorHttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <vector>

namespace {

constexpr size_t kMaxReplyBytes = 1u << 20;

struct SBody {
  std::string bytes;
  bool tooLong = false;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<SBody*>(user);
  const size_t bytes = size * count;
  // The cap is 1048576 bytes, and a reply of exactly that size still passes. Returning 0 for a
  // non-empty chunk makes libcurl fail the transfer; tooLong tells fetch why.
  if (body->bytes.size() + bytes > kMaxReplyBytes) {
    body->tooLong = true;
    return 0;
  }
  body->bytes.append(data, bytes);
  return bytes;
}

int progress(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

// Whether the address names its scheme, http or https (in any case): libcurl
// would guess one, and a host, for an address without, such as a request path
// whose service address is not configured.
bool namesWebScheme(const std::string& url) {
  const auto startsWith = [&url](const char* prefix) {
    for (size_t i = 0; prefix[i] != '\0'; ++i)
      if (i >= url.size() || std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

SVelnorHttpResult fetch(const std::string& url, long timeoutSeconds, std::atomic<bool>* stopping) {
  SVelnorHttpResult result;
  if (!namesWebScheme(url)) {
    result.error = "not an http or https address";
    return result;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  SBody body;
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
  // Keeps libcurl's timeouts off process signals, which do not suit transfers on several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // libcurl calls progress only with this off; otherwise a shutdown could wait out the whole
  // timeout.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, stopping);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    // Any HTTP status counts as success here, a 404 or an unfollowed 302 included; callers check
    // status themselves.
    result.transportOk = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(body.bytes);
  } else {
    result.error = body.tooLong ? "reply larger than 1 MiB" : error[0] ? error : curl_easy_strerror(code);
  }
  curl_easy_cleanup(curl);
  return result;
}

}  // namespace

VelnorHttpClient& VelnorHttpClient::shared() {
  static VelnorHttpClient client;
  return client;
}

VelnorHttpClient::VelnorHttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

VelnorHttpClient::~VelnorHttpClient() {
  m_stopping = true;
  waitForRequests();
}

void VelnorHttpClient::get(std::string url, long timeoutSeconds,
                           std::function<void(SVelnorHttpResult)> done) {
  std::lock_guard<std::mutex> lock(m_mutex);
  joinFinishedLocked();
  auto worker = std::make_unique<SWorker>();
  // The list holds workers by pointer, so self stays valid when nodes move; a worker is freed only
  // after its thread is joined.
  SWorker* self = worker.get();
  worker->thread = std::thread([this, self, url = std::move(url), timeoutSeconds,
                                done = std::move(done)] {
    SVelnorHttpResult result;
    if (m_stopping)
      result.error = "the kit is shutting down";
    else
      result = fetch(url, timeoutSeconds, &m_stopping);
    done(std::move(result));
    self->finished = true;
  });
  m_workers.push_back(std::move(worker));
}

void VelnorHttpClient::joinFinishedLocked() {
  for (auto it = m_workers.begin(); it != m_workers.end();) {
    if ((*it)->finished) {
      (*it)->thread.join();
      it = m_workers.erase(it);
    } else {
      ++it;
    }
  }
}

void VelnorHttpClient::waitForRequests() {
  for (;;) {
    // Joins without the lock, because a callback still running may need it in get, and loops
    // because such a call adds a worker. A request's own thread must not call this, as it would
    // join itself.
    std::list<std::unique_ptr<SWorker>> running;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_workers.empty()) return;
      running.swap(m_workers);
    }
    for (auto& worker : running) worker->thread.join();
  }
}
