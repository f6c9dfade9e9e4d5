// One frame of the battle screen in a fight: twelve slots with card heads,
// element marks and blood bars, a damage number on each and every blood bar
// moving, beside the same pictures as plain sprites in a plain scene (the
// sprites bare: no dialog, windows, labels or actions), and the same screen
// over its 10.7 s versus intro (banner, heads, glows, rays, particles and the
// centre effects), played again and again, beside the same frames without
// it. The figure is the engine's time per frame (for the intro, the counter
// "frame"); the ratios are the screen's and the intro's cost.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/BenchSmoke.h"
#include "bench/BenchStage.h"
#include "game/battle/playback/STempFightInfo.h"
#include "game/dialogs/battle/CBloodScaleTo.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/dialogs/battle/tests/BattleLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/state/GameData.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteBatchNode.h"
#include "gx/testing/ParticleFixture.h"

namespace {

struct SBattleScreenStage {
  SBattleScreenStage() {
    if (!stage.IsOpen()) return;
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    dialogkit::WriteImageset(stage.Resources());
    battletest::WriteBattleFixtures(stage.Resources());
    dialogkit::WriteSheet(stage.Resources(), "Images/god_res/Person/CardHead/", "hero_a", 3, 80, "%s_%d.png");
    WriteIntro();
    stage.LoadImagesets();
  }
  // The intro's pictures, frame effects and particles, of the sizes the
  // sample world draws.
  void WriteIntro() {
    const std::string effects = "Images/god_res/Effect/";
    const std::pair<const char*, unsigned> pictures[] = {
        {"HuangXian_001.png", 256}, {"GuangHuan_001.png", 128}, {"SheXian_001.png", 128}};
    for (const auto& [name, width] : pictures) {
      dialogkit::WritePicture(stage.Resources(), effects + name, width, 128,
                              std::vector<unsigned char>(width * 128 * 4, 200));
    }
    for (const char* name : {"GuangBo", "GuangZhu", "GuangZhen"}) {
      dialogkit::WriteFrameEffect(stage.Resources(), name, 4, 64);
    }
    const std::string particles = "Images/god_res/Particles/";
    dialogkit::WritePicture(stage.Resources(), particles + "spark.png", 8, 8, std::vector<unsigned char>(8 * 8 * 4, 255));
    for (const char* name : {"XingXing_001", "GuangXian_001"}) {
      stage.Resources().write(particles + name + ".plist",
                              gx::test::particlePlist({{"maxParticles", "60"},
                                                       {"duration", "-1"},
                                                       {"particleLifespan", "0.9"},
                                                       {"emissionRate", "60"},
                                                       {"speed", "60"},
                                                       {"sourcePositionVariancex", "460"},
                                                       {"startParticleSize", "8"},
                                                       {"blendFuncSource", "770"},
                                                       {"blendFuncDestination", "1"},
                                                       {"startColorAlpha", "1"},
                                                       {"startColorRed", "1"},
                                                       {"textureFileName", "spark.png"}}));
    }
  }
  dialogkit::CDialogStage stage;
};

SBattleScreenStage& BattleScreenStage() { return BenchStage<SBattleScreenStage>(); }

// The screen as a fight shows it, its blood bars falling and rising.
CSmUIBattle* FightingScreen(gx::GxNode* parent) {
  auto* screen = new CSmUIBattle();
  parent->addChild(screen, 2);
  screen->release();
  screen->BuildDlg();
  screen->SetFightState(CSmUIBattle::kFighting);
  for (uint8_t side : {0, 1}) {
    for (int i = 0; i < CSmUIBattle::kSlotsPerSide; ++i) {
      CSmUIBattleSub* slot = screen->GetFighterSlot(side, i);
      slot->ResetShow();
      slot->SetBuddyHead("hero_a");
      slot->SetWuXing(static_cast<uint8_t>(i % 5 + 1));
      slot->SetBlood(1.0f);
      screen->ShowFighterSlot(side, i);
      screen->GetNumberLabel(side, i)->setString("1234");
      screen->GetNumberLabel(side, i)->setOpacity(255);
      slot->GetCurBlood()->runAction(gx::GxRepeatForever::create(static_cast<gx::GxActionInterval*>(
          gx::GxSequence::create(CBloodScaleTo::create(1.0f, 0.2f), CBloodScaleTo::create(1.0f, 1.0f)))));
    }
  }
  screen->ArrangeSlots(CSmUIBattle::kSlotsPerSide);
  return screen;
}

bool Shown(gx::GxNode* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// Every shown sprite below node, outside bitmap-font labels, as a plain
// sprite of the same picture at the same place on the screen.
void CopySprites(gx::GxNode* node, gx::GxNode* into) {
  if (!node->getChildren()) return;
  for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
    auto* child = static_cast<gx::GxNode*>(node->getChildren()->objectAtIndex(i));
    if (dynamic_cast<gx::GxSpriteBatchNode*>(child)) continue;
    auto* sprite = dynamic_cast<gx::GxSprite*>(child);
    if (sprite && Shown(sprite) && sprite->getTexture()) {
      gx::GxSprite* copy = gx::GxSprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
      const gx::GxSize size = sprite->getContentSize();
      const gx::GxPoint from = sprite->convertToWorldSpace(gx::GxPoint(0, 0));
      const gx::GxPoint to = sprite->convertToWorldSpace(gx::GxPoint(size.width, size.height));
      copy->setAnchorPoint(gx::GxPoint(0, 0));
      copy->setPosition(from);
      copy->setScaleX(size.width > 0 ? (to.x - from.x) / size.width : 1);
      copy->setScaleY(size.height > 0 ? (to.y - from.y) / size.height : 1);
      copy->setOpacity(sprite->getOpacity());
      into->addChild(copy);
    }
    CopySprites(child, into);
  }
}

// The stage with its fixtures, or null (the benchmark skipped) without GL.
dialogkit::CDialogStage* OpenStage(benchmark::State& state) {
  SBattleScreenStage& stage = BattleScreenStage();
  if (stage.stage.IsOpen()) return &stage.stage;
  state.SkipWithError("no off-screen GL surface");
  return nullptr;
}

// Times frames of the scene holding the node, which goes afterwards.
void TimeFrames(benchmark::State& state, dialogkit::CDialogStage& stage, gx::GxNode* node) {
  stage.Stage().frames(2);
  for (auto _ : state) stage.Stage().frame(1.0 / 60);
  node->removeFromParentAndCleanup(true);
  stage.Stage().frame();
}

void BM_BattleScreenFrame(benchmark::State& state) {
  if (dialogkit::CDialogStage* stage = OpenStage(state)) TimeFrames(state, *stage, FightingScreen(stage->Scene()));
}
BENCHMARK(BM_BattleScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleScreenSpritesBare(benchmark::State& state) {
  dialogkit::CDialogStage* stage = OpenStage(state);
  if (!stage) return;
  CSmUIBattle* screen = FightingScreen(stage->Scene());
  stage->Stage().frames(2);
  gx::GxNode* bare = gx::GxNode::create();
  CopySprites(screen, bare);
  state.counters["sprites"] = bare->getChildrenCount();
  screen->removeFromParentAndCleanup(true);
  stage->Scene()->addChild(bare);
  TimeFrames(state, *stage, bare);
}
BENCHMARK(BM_BattleScreenSpritesBare)->Unit(benchmark::kMicrosecond);

// The fighting screen over 10.7 s stretches, six heads a side: with its
// versus intro played at the start of each (argument 1), or the same frames
// without it (argument 0). Both restart alike at each stretch. One iteration
// is a whole stretch, so that every timing covers whole intros however many
// it takes; the counter "frame" is the time of one of its frames. The smoke
// run (bench/BenchSmoke.h) plays each stretch once in tenth-second frames:
// the intro's every part, in a sixth of the frames a timing draws.
void BM_BattleScreenVersusIntro(benchmark::State& state) {
  dialogkit::CDialogStage* stage = OpenStage(state);
  if (!stage) return;
  const bool intro = state.range(0) != 0;
  CSmUIBattle* screen = FightingScreen(stage->Scene());
  std::vector<STempFightInfo> side(CSmUIBattle::kSlotsPerSide);
  for (STempFightInfo& fighter : side) fighter.m_strCardHead = "hero_a";
  screen->SetIntroSide(0, side);
  screen->SetIntroSide(1, side);
  screen->SetIntroOutcome(2);
  const int framesPerSecond = BenchSmokeRun() ? 10 : 60;
  const int stretchFrames = static_cast<int>(screen->GetIntroDuration() * framesPerSecond);
  stage->Stage().frames(2);
  for (auto _ : state) {
    screen->setVisible(true);  // stops the intro before
    if (intro) screen->PlayVersusIntro();
    for (int frame = 0; frame < stretchFrames; ++frame) stage->Stage().frame(1.0 / framesPerSecond);
  }
  state.counters["frame"] = benchmark::Counter(stretchFrames, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
  screen->removeFromParentAndCleanup(true);
  stage->Stage().frame();
}
BENCHMARK(BM_BattleScreenVersusIntro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
