/*
 * Keeps the one script engine holder, created on demand; after a purge, the next request makes a
 * new holder with no engine installed.
 */
#include "gx/base/GxScriptEngine.h"

namespace gx {

namespace {
GxScriptEngineManager* g_pScriptEngineManager = nullptr;
}  // namespace

GxScriptEngineManager* GxScriptEngineManager::sharedManager() {
  if (!g_pScriptEngineManager) {
    g_pScriptEngineManager = new GxScriptEngineManager();
  }
  return g_pScriptEngineManager;
}

void GxScriptEngineManager::removeScriptHandler(int& handler) {
  if (m_pEngine && handler != 0) {
    m_pEngine->removeScriptHandler(handler);
  }
  // Cleared even without an engine, so a repeated call forwards nothing.
  handler = 0;
}

void GxScriptEngineManager::purgeSharedManager() {
  delete g_pScriptEngineManager;
  g_pScriptEngineManager = nullptr;
}

}  // namespace gx
