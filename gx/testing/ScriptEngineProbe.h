#pragma once

#include <vector>

#include "gx/base/GxScriptEngine.h"

namespace gx::test {

// A script engine of the given type that notes the objects it is told to
// forget and the script functions it is told to let go of. Installed while
// it lives.
class RecordingScriptEngine : public GxScriptEngine {
 public:
  explicit RecordingScriptEngine(int type = 1) : m_nType(type) {
    GxScriptEngineManager::sharedManager()->setScriptEngine(this);
  }
  ~RecordingScriptEngine() override { GxScriptEngineManager::purgeSharedManager(); }

  int getScriptType() const override { return m_nType; }
  void forgetObject(GxObject* object) override { m_forgotten.push_back(object); }
  void removeScriptHandler(int handler) override { m_removedHandlers.push_back(handler); }

  int m_nType;
  std::vector<GxObject*> m_forgotten;
  std::vector<int> m_removedHandlers;
};

}  // namespace gx::test
