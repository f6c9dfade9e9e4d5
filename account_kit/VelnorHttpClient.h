#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// What a GET brought back.
struct SVelnorHttpResult {
  bool transportOk = false;  // a whole HTTP reply arrived
  long status = 0;           // HTTP status code
  std::string body;
  std::string error;         // the transport's reason when it failed
};

// HTTP(S) GETs through libcurl, each on a background thread of its own:
// certificate and host verification on, only addresses that begin with
// http:// or https:// (nothing is sent for any other), no redirects, replies
// of at most 1 MiB.
class VelnorHttpClient {
 public:
  static VelnorHttpClient& shared();
  ~VelnorHttpClient();

  // Starts the GET; done runs on the request's thread with the result.
  void get(std::string url, long timeoutSeconds, std::function<void(SVelnorHttpResult)> done);
  // Waits until every started request (and what their completions start) ends.
  void waitForRequests();

 private:
  struct SWorker {
    std::thread thread;
    std::atomic<bool> finished{false};
  };

  VelnorHttpClient();
  void joinFinishedLocked();

  std::mutex m_mutex;
  std::list<std::unique_ptr<SWorker>> m_workers;
  std::atomic<bool> m_stopping{false};
};
