#pragma once

#include "game/data/tests/ResourceFileBytes.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/animation/SceneOps.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "game/scene/tests/EffectStage.h"
#include "gx/base/GxArray.h"

#include <map>
#include <string>
#include <vector>

// What the figures told the scene.
class FakeScene : public CSmSceneOps, public CBattleBloodTipOps {
 public:
  void ShakeScene(int level) override { m_Shakes.push_back(level); }
  gx::GxRect GetPlayerMoveRect() const override { return m_MoveRect; }
  bool IsBattleMission() const override { return m_bBattleMission; }
  bool IsNeedSyncBattleInfo() const override { return m_bNewSync; }
  CSmPerson* GetSelfPlayer() const override { return m_pSelf; }
  CBattleBloodTipOps* GetBattleBloodTip() override { return m_bHasTip ? this : nullptr; }
  void OnPersonMoveEnd(CSmPerson* person) override { m_Calls.push_back("move end"); m_pLast = person; }
  void RemoveDeadPerson(CSmPerson* person) override { m_Calls.push_back("remove"); m_pLast = person; }
  void ShowDamageNumber(bool second, int value, CSmPerson* attacker, CSmPerson* target) override {
    m_Calls.push_back("number " + std::to_string(second) + " " + std::to_string(value) +
                      (attacker ? " from" : ""));
    m_pLast = target;
  }
  void ShowCritNumber(bool second, int value, CSmPerson* target) override {
    m_Calls.push_back("crit " + std::to_string(second) + " " + std::to_string(value));
    m_pLast = target;
  }
  void ShowDodge(CSmPerson* target) override {
    m_Calls.push_back("dodge");
    m_pLast = target;
  }
  bool IsBattleState() const override { return m_bBattleState; }
  bool IsWaitingBoxVisible() const override { return m_bWaiting; }
  void SetSearchedNpc(CSmPerson* npc) override { m_Calls.push_back("searched " + std::to_string(npc->getTag())); }
  void ClearSearchedNpc(CSmPerson* npc) override { m_Calls.push_back("cleared " + std::to_string(npc->getTag())); }
  void OnChuanSongDian(CSmPerson* npc) override { m_Calls.push_back("transfer " + std::to_string(npc->getTag())); }
  bool OpenNpcTalk(CSmPerson* npc) override {
    m_Calls.push_back("talk " + std::to_string(npc->getTag()));
    return true;
  }

  std::vector<int> m_Shakes;
  std::vector<std::string> m_Calls;
  CSmPerson* m_pLast = nullptr;
  gx::GxRect m_MoveRect{128, 64, 1024, 320};
  bool m_bBattleMission = false;
  bool m_bNewSync = false;
  bool m_bHasTip = true;
  bool m_bBattleState = false;
  bool m_bWaiting = false;
  CSmPerson* m_pSelf = nullptr;
};

// The effect stage with attack definitions written by the test and loaded
// into the attack store. Frame sheets hold 16 × 16 frames "<base>_0000.png"
// on; each action is 0.1 s a frame.
class AttackStage : public EffectStage {
 protected:
  using EffectStage::EffectStage;

  static constexpr const char* kAttackFolder = "Images/god_res/Attack/";

  void TearDown() override {
    SetSceneOps(nullptr);
    EffectStage::TearDown();
  }

  void WriteFrames(const std::string& base, int count,
                   const std::vector<std::vector<unsigned char>>& colours = {{255, 255, 255, 255}}) {
    WriteSheet(kAttackFolder, base, 0, count, "%s_%04d.png", colours);
  }
  // The attack and sprite-sheet indexes and one version-7 file per definition.
  void LoadAttacks(const std::map<int, SAtAttack>& attacks, const std::map<int, std::string>& sheets) {
    std::string records;
    for (const auto& [id, name] : sheets) records += IndexRecord(id, name);
    m_Bundle.write(std::string(kAttackFolder) + "PlistIndex.hash",
                   IndexFile(static_cast<int32_t>(sheets.size()), records));
    records.clear();
    for (const auto& [id, attack] : attacks) {
      const std::string file = std::to_string(id) + ".atk";
      records += IndexRecord(id, file);
      m_Bundle.write(kAttackFolder + file, AttackBytes(attack, 7));
    }
    m_Bundle.write(std::string(kAttackFolder) + "AttackIndex.hash",
                   IndexFile(static_cast<int32_t>(attacks.size()), records));
    ASSERT_TRUE(GetAtAttackMng()->Load());
  }

  // A frame figure whose action types use the sheets of the sprite-sheet index.
  static SAtAttack FrameFigure(const std::map<int, int>& sheetOfType, int flip = 0) {
    SAtAttack attack;
    attack.m_nFlip = flip;
    for (const auto& [type, sheet] : sheetOfType) attack.m_Actions[type].m_nPlistID = sheet;
    return attack;
  }
  static SAtActionEventInfo Event(int frame, int type, int id = 0, float p0 = 0, float p1 = 0) {
    SAtActionEventInfo event;
    event.m_nFrame = frame;
    event.m_nType = type;
    event.m_nID = id;
    event.m_fParam[0] = p0;
    event.m_fParam[1] = p1;
    return event;
  }

  FakeScene m_Scene;
};
