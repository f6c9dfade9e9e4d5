#pragma once

#include "gx/actions/GxActionInterval.h"

#include <functional>
#include <string>
#include <vector>

namespace gx::test {

// An interval action that logs what is done to it: "start", "stop" and each
// normalised time it is updated with.
class RecordingAction : public GxActionInterval {
 public:
  static RecordingAction* create(float duration, std::vector<std::string>* log) {
    auto* action = new RecordingAction();
    action->initWithDuration(duration);
    action->m_pLog = log;
    action->autorelease();
    return action;
  }

  GxObject* copyWithZone(GxZone* zone) override {
    RecordingAction* copy = copyTarget<RecordingAction>(zone);
    GxZone inner{copy};
    GxActionInterval::copyWithZone(&inner);
    copy->m_pLog = m_pLog;
    return copy;
  }
  void startWithTarget(GxNode* target) override {
    GxActionInterval::startWithTarget(target);
    m_pLog->push_back("start");
  }
  void stop() override {
    m_pLog->push_back("stop");
    GxActionInterval::stop();
  }
  void update(float time) override { m_pLog->push_back(std::to_string(time).substr(0, 5)); }

 private:
  std::vector<std::string>* m_pLog = nullptr;
};

// An interval action that runs a script at each step (before its own step)
// and counts its steps and stops; it notes its death.
class ScriptedAction : public GxActionInterval {
 public:
  static ScriptedAction* create(float duration, bool* destroyed = nullptr) {
    auto* action = new ScriptedAction();
    action->initWithDuration(duration);
    action->m_pDestroyed = destroyed;
    action->autorelease();
    return action;
  }
  ~ScriptedAction() override {
    if (m_pDestroyed) *m_pDestroyed = true;
  }

  void step(float dt) override {
    ++m_nSteps;
    if (m_onStep) m_onStep(this);
    GxActionInterval::step(dt);
  }
  void stop() override {
    ++m_nStops;
    if (m_onStop) m_onStop(this);
    GxActionInterval::stop();
  }

  std::function<void(ScriptedAction*)> m_onStep;
  std::function<void(ScriptedAction*)> m_onStop;
  int m_nSteps = 0;
  int m_nStops = 0;

 private:
  bool* m_pDestroyed = nullptr;
};

}  // namespace gx::test
