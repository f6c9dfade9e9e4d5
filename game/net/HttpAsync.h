#pragma once

#include <string>

#include "gx/base/GxObject.h"

// The HTTP download worker: one background thread performs queued requests in
// order with libcurl, either into memory (at most 65,536 bytes) or appended to
// a local file, resuming what the file already holds. Finished requests come
// back on the game thread, one per DispatchHttpResult call. Only http and https
// addresses are fetched; https peers are verified. Every operation below is
// called on the game thread.

// Result codes besides 0 (success) and libcurl's own codes. A response with an
// HTTP status other than 200 (or 206 to a resumed download) fails with
// libcurl's CURLE_HTTP_RETURNED_ERROR (22); a refused or misplaced range with
// CURLE_RANGE_ERROR (33).
constexpr int kHttpInitFailed = 100;      // no transfer handle
constexpr int kHttpNoSpace = 1001;        // file mode: the file would not fit the free space
constexpr int kHttpOpenFailed = 1003;     // file mode: the local file cannot be opened
constexpr int kHttpWriteFailed = 2001;    // file mode: writing or truncating the local file failed
constexpr int kHttpSizeMismatch = 3001;   // file mode: the file's size differs from the remote size

// One request. The caller creates it with new and fills it; from
// AddHttpAsyncRequest on it belongs to the worker, which deletes it after its
// callback has run (or when the worker stops first, without a callback).
struct _HttpAsyncStruct {
  int m_nKind = 0;              // the caller's own tag; the worker does not read it
  std::string m_strUrl;
  std::string m_strResponse;    // memory mode: the body received, every byte of it
  int m_nResult = 0;            // 0 on success, else a code above or libcurl's
  gx::GxObject* m_pTarget = nullptr;        // retained while the worker holds the request
  gx::SEL_CALLFUNCND m_pCallback = nullptr; // called on the target with (null, this request)
  bool m_bFileMode = false;     // false: memory mode; true: append to m_strFilePath
  std::string m_strFilePath;
  std::string m_strName;        // the caller's own data; not read by the worker
  int m_nFreeSpace = 0;         // file mode: the download runs only while its size in whole MB is below this
};

// Starts the worker thread; does nothing while it runs.
void StartHttpAsyncThread();
// Queues a request; false, taking nothing, for null or while the worker is not running.
bool AddHttpAsyncRequest(_HttpAsyncStruct* request);
// Aborts the transfer in progress, joins the thread and deletes every request
// not yet delivered. No callback runs after this.
void StopHttpAsyncThread();
// The current file transfer: its remote size (0 when unknown) and the bytes
// the local file holds (resume offset plus bytes written in this transfer).
void GetHttpProgress(int& total, int& done);
// Delivers at most one finished request: runs its callback, then deletes it.
void DispatchHttpResult();

// Seconds allowed to connect, and seconds a transfer may receive nothing
// before it fails with CURLE_OPERATION_TIMEDOUT (28); they apply from the next
// request on.
constexpr int kHttpConnectSeconds = 15;
constexpr int kHttpStallSeconds = 30;
void SetHttpTimeouts(int connectSeconds, int stallSeconds);
