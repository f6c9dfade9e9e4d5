#pragma once

#include "game/battle/tests/TipResources.h"
#include "game/data/tests/ResourceFileBytes.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "game/scene/tests/EffectStage.h"
#include "game/scene/tests/MapFiles.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

#include <map>
#include <string>
#include <vector>

// The map scene the figures ask. Whether a battle mission runs, and what a
// transfer point the own player stands on does, are the mission scene's
// (above the scene): this one says what the test sets and notes the points.
class CFigureScene : public CSmScene {
 public:
  bool IsBattleMission() const override { return m_bBattleMission; }
  void OnChuanSongDian(CSmPerson* npc) override { m_Transfers.push_back(npc->getTag()); }

  bool m_bBattleMission = false;
  std::vector<int> m_Transfers;
};

// What the figures' scene asks of the game layer: the waiting box of an NPC
// talk and the end of the own player's walks.
class CFigureSceneHooks : public CSilentSceneHooks {
 public:
  bool IsWaitingBoxVisible() override { return m_bWaiting; }
  void ShowWaitingBox() override { m_Calls.push_back("waiting box"); }
  void ClearAutoWalk() override { m_Calls.push_back("walk ended"); }

  bool m_bWaiting = false;
  std::vector<std::string> m_Calls;
};

// The effect stage with attack definitions written by the test and loaded
// into the attack store. Frame sheets hold 16 × 16 frames "<base>_0000.png"
// on; each action is 0.1 s a frame.
class AttackStage : public EffectStage {
 protected:
  using EffectStage::EffectStage;

  static constexpr const char* kAttackFolder = "Images/god_res/Attack/";

  void TearDown() override {
    DropFigureScene();
    EffectStage::TearDown();
  }

  // The map scene on a field of 64 × 20 tiles, its walking rectangle set to
  // span the screen points (128, 64) to (1152, 384), map x 1 to 9 and y 0.5
  // to 3; a new one replaces the last. It stays off the stage, so that its
  // schedules leave the figures to the test; the node that holds it keeps the
  // actions of its shakes (a shake of level 3 or 4 moves the scene's parent)
  // paused, for Shakes to count.
  CFigureScene& MakeFigureScene() {
    DropFigureScene();
    WriteSceneTable(m_Bundle, {{1, "figures.tmx"}});
    WriteTileMap(m_Bundle, "figures.tmx", 64, 20,
                 {{{{"PlayerLayer", "true"}}, {}}});
    SetSceneHooks(&m_FigureHooks);
    m_pSceneHolder = gx::GxNode::create();
    m_pSceneHolder->retain();
    m_pFigureScene = new CFigureScene();
    m_pSceneHolder->addChild(m_pFigureScene);
    m_pFigureScene->release();
    EXPECT_TRUE(m_pFigureScene->EnterMap(SCENE_ID(1, 0), 0, 0));
    SetMoveRect(gx::GxRect(128, 64, 1024, 320));
    return *m_pFigureScene;
  }
  // The scene's walking rectangle in screen points, whatever the map's.
  void SetMoveRect(const gx::GxRect& rect) {
    m_pFigureScene->SetPlayerMoveRectOrigin(
        gx::GxRect(rect.getMinX() - 100, rect.getMinY(), rect.size.width + 200, rect.size.height));
    m_pFigureScene->SetPlayerMoveRect(rect);
  }
  // No map scene: the figures work on their own.
  void DropFigureScene() {
    if (!m_pSceneHolder) return;
    m_pSceneHolder->stopAllActions();
    m_pSceneHolder->removeChild(m_pFigureScene, true);
    m_pSceneHolder->release();
    m_pSceneHolder = nullptr;
    m_pFigureScene = nullptr;
    SetSceneHooks(nullptr);
  }
  // The shakes of level 3 or 4 the scene ran: each moves and scales the
  // scene's parent.
  size_t Shakes() const { return m_pSceneHolder ? m_pSceneHolder->numberOfRunningActions() / 2 : 0; }
  // What the map scene's blood tip shows: each number as its pool ("own",
  // "first" or "second" style) and text, then the critical-hit and dodge
  // marks. Off the stage, a tip stays shown. The tip's pictures and fonts
  // come from WriteTipResources.
  std::vector<std::string> TipShown() const {
    CSmBattleBloodTip* tip = m_pFigureScene->GetBattleBloodTip();
    const char* const pools[] = {"own", "first", "second"};
    std::vector<std::string> shown;
    for (int pool = 0; pool < CSmBattleBloodTip::kPoolCount; ++pool) {
      for (gx::GxLabelBMFont* label : tip->GetLabelPool(static_cast<CSmBattleBloodTip::EPool>(pool)))
        if (label->isVisible()) shown.push_back(std::string(pools[pool]) + " " + label->getString());
    }
    for (gx::GxSprite* mark : tip->GetCritPool())
      if (mark->isVisible()) shown.push_back("crit");
    for (gx::GxSprite* mark : tip->GetDodgePool())
      if (mark->isVisible()) shown.push_back("dodge");
    return shown;
  }
  // The first shown node of the blood tip: a number, else a mark.
  gx::GxNode* FirstTipShown() const {
    CSmBattleBloodTip* tip = m_pFigureScene->GetBattleBloodTip();
    for (int pool = 0; pool < CSmBattleBloodTip::kPoolCount; ++pool) {
      for (gx::GxLabelBMFont* label : tip->GetLabelPool(static_cast<CSmBattleBloodTip::EPool>(pool)))
        if (label->isVisible()) return label;
    }
    for (const auto* marks : {&tip->GetCritPool(), &tip->GetDodgePool()}) {
      for (gx::GxSprite* mark : *marks)
        if (mark->isVisible()) return mark;
    }
    return nullptr;
  }
  // The figure, given a tag, becomes the own player on the person layer and
  // keeps its place.
  template <class Figure>
  Figure* AsOwn(Figure* figure, int tag = kOwnTag) {
    const gx::GxPoint at = figure->GetMapPos();
    figure->retain();
    figure->removeFromParentAndCleanup(false);
    figure->setTag(tag);
    m_pFigureScene->AttachSelfPlayer(figure, -1);
    figure->release();
    figure->SetMapPos(at, false);
    return figure;
  }
  // The figure, given a tag, stands on the person layer, where the scene
  // finds it.
  template <class Figure>
  Figure* OnMap(Figure* figure, int tag) {
    figure->retain();
    figure->removeFromParentAndCleanup(false);
    figure->setTag(tag);
    m_pFigureScene->GetPersonLayer()->addChild(figure);
    figure->release();
    return figure;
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

  static constexpr int kOwnTag = 900;

  CFigureSceneHooks m_FigureHooks;
  CFigureScene* m_pFigureScene = nullptr;
  gx::GxNode* m_pSceneHolder = nullptr;
};
