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

void GxScriptEngineManager::purgeSharedManager() {
  delete g_pScriptEngineManager;
  g_pScriptEngineManager = nullptr;
}

}  // namespace gx
