/*
 * Holds a POSIX semaphore through an atomic pointer: Create() replaces the current one with a new
 * one counting from zero, and without one Post() returns false and Wait() returns -1.
 */
#include "gx/platform/CSmSem.h"

#include "gx/platform/GxLog.h"

#include <new>

namespace {

std::atomic<int> g_semSequence{100};

}  // namespace

// The number is raised before it is read, so the first name carries 101.
CSmSem::CSmSem() : m_name("gxAsync_Net_<" + std::to_string(++g_semSequence) + ">") {}

CSmSem::~CSmSem() { Destroy(); }

bool CSmSem::Create() {
  Destroy();
  auto* handle = new (std::nothrow) sem_t;
  if (!handle || sem_init(handle, 0, 0) != 0) {
    delete handle;
    gx::GxLog("GxTextureCache async thread semaphore init error\n");
    return false;
  }
  m_handle.store(handle);
  return true;
}

void CSmSem::Destroy() {
  // Only one caller gets the handle, so two Destroy calls never free it twice.
  sem_t* handle = m_handle.exchange(nullptr);
  if (!handle) return;
  sem_destroy(handle);
  delete handle;
}

bool CSmSem::Post() {
  sem_t* handle = m_handle.load();
  return handle && sem_post(handle) == 0;
}

int CSmSem::Wait() {
  sem_t* handle = m_handle.load();
  return handle ? sem_wait(handle) : -1;
}
