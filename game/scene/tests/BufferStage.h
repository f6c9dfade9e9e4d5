#pragma once

#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/scene/tests/UnitStage.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// Effect rows (ids of their own, the rows are kept for the program's life):
// 7001 type 140 lasting 3 s with a tick every second; 7002 type 140 for ever;
// 7003 without its display row; 7004 type 111; 7005 of category 5, removed
// by events; 7006 type 165. Displays: 7101 shows effect 801 at the head,
// 7102 the same effect with a colour flash and the win action.
class BufferStage : public UnitStage {
 protected:
  enum { kTicking = 7001, kLasting = 7002, kNoDisplay = 7003, kRoot = 7004, kOnEvent = 7005, kBurst = 7006 };

  void SetUp() override {
    UnitStage::SetUp();
    WriteSheet("Images/god_res/new_Effect/", "aura", 0, 2);
    LoadEffects({{1, "aura.plist"}}, {{801, {Part(1, 0, 0.3f)}}});
    LoadTable(GetSkillEffectTable(), "EffectData.txt",
              {Effect(kTicking, 7101, 0, 3, 1, 0, 140), Effect(kLasting, 7102, 0, 0, 0, 0, 140),
               Effect(kNoDisplay, 7199, 0, 0, 0, 0, 140), Effect(kRoot, 7101, 0, 0, 0, 0, 111),
               Effect(kOnEvent, 7101, 5, 0, 0, 1, 127), Effect(kBurst, 7101, 5, 0, 0, 0, 165)});
    LoadTable(GetSkillEffectShapeTable(), "EffectDataShape.txt",
              {Row(26, {{0, "7101"}, {7, "801"}, {8, "-1"}, {9, "-1"}, {10, "-1"}, {11, "16"}, {17, "-1"}, {21, "-1"}}),
               Row(26, {{0, "7102"}, {7, "801"}, {8, "-1"}, {9, "-1"}, {10, "-1"}, {17, "1"}, {21, "3"}})});
  }
  static std::string Effect(int id, int shape, int category, float duration, float interval, int onEvent, int type) {
    return Row(45, {{0, std::to_string(id)},
                    {4, std::to_string(shape)},
                    {5, std::to_string(category)},
                    {9, std::to_string(duration)},
                    {10, std::to_string(interval)},
                    {15, std::to_string(onEvent)},
                    {24, std::to_string(type)}});
  }
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> calls;
    std::copy_if(m_Hooks.m_Calls.begin(), m_Hooks.m_Calls.end(), std::back_inserter(calls),
                 [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    return calls;
  }
};

