#pragma once

// The battle screen showing playback events: skill presentation rows of each
// show, the frame effects and card heads they name, and fighters lined up
// on the screen's slots by the playback's own line-up event.

#include <string>
#include <vector>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/battle/tests/BattleScreenFixture.h"
#include "game/scene/animation/CSmEffectMove.h"
#include "game/scene/animation/CSmEffectNormal.h"
#include "gx/base/GxArray.h"
#include "gx/sprites/GxSpriteFrameCache.h"

namespace battletest {

// Rows: id, kind, target show, caption kind, area mode, area duration, spin,
// rotation, scale, area offset x and y, strike effects 1 and 2, projectile
// or area effect, hit effect, caption picture.
enum : int32_t {
  kChargeRow = 501,
  kBoltRow = 502,
  kAreaOneRow = 503,
  kAreaThreeRow = 504,
  kAreaFiveRow = 505,
  kAreaOtherRow = 506,
  kNoEffectsRow = 507,
  kMissingRow = 999,
};
inline const char kShowRows[] =
    "501\t5\t0\t0\t0\t0\t0\t0\t0\t0\t0\tFlashA\tFlashB\t\tHitFx\t\r\n"
    "502\t0\t1\t0\t0\t0\t90\t30\t1.5\t0\t0\t\t\tBolt\tHitFx\t\r\n"
    "503\t6\t2\t2\t0\t0.5\t0\t0\t0\t10\t-20\t\t\tBoom\t\tset:NewCommon_102 image:label_BaoJi\r\n"
    "504\t6\t2\t0\t1\t0\t0\t0\t0\t0\t0\t\t\tBoom\t\t\r\n"
    "505\t6\t2\t0\t2\t0\t0\t0\t0\t0\t0\t\t\tBoom\t\t\r\n"
    "506\t6\t2\t0\t3\t0\t0\t0\t0\t0\t0\t\t\tBoom\t\t\r\n"
    "507\t5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\t\t\t\r\n";

class BattleEventsTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    m_Stage.Resources().write(std::string(kDataTableFolder) + "SkillPresent.tx_", kShowRows);
    g_ExcelSkillPresentTable.LoadTableFile((std::string(kDataTableFolder) + "SkillPresent.txt").c_str());
    ASSERT_NE(g_ExcelSkillPresentTable.GetSkillPresent(kChargeRow), nullptr);
    for (const char* effect : {"FlashA", "FlashB", "HitFx", "Bolt", "Boom", "DaZhao", "DaoGuang", "JM_WuXing_002",
                               "ZD_FaShuYinChang_001"}) {
      dialogkit::WriteFrameEffect(m_Stage.Resources(), effect, 4);
    }
    for (const char* head : {"hero_a", "hero_b", "hero_c", "hero_d", "hero_e", "hero_f", "hero_g"}) {
      dialogkit::WriteSheet(m_Stage.Resources(), "Images/god_res/Person/CardHead/", head, 3, 24, "%s_%d.png");
    }
    g_BattlePresentMng.SetHooks(&m_pScreen->GetPresentHooks());
  }
  void TearDown() override {
    g_ExcelSkillPresentTable.Clear();
    BattleScreenTest::TearDown();
  }

  // Fighters with those card heads (and 100 hit points) on both sides, lined
  // up and slid in at time scale ts, which the events then play at.
  void LineUp(size_t side0, size_t side1, float ts = 1.0f) {
    static const char* const kHeads[] = {"hero_a", "hero_b", "hero_c", "hero_d", "hero_e", "hero_f", "hero_g"};
    SGodBattleNew_Begin& begin = g_BattlePresentMng.m_FightBegin;
    begin.Clear();
    for (size_t i = 0; i < side0 + side1; ++i) {
      SActBuddyInfo buddy;
      buddy.m_UpdateType = 1;
      buddy.m_strTexts = {kHeads[i % 7], "name", ""};
      buddy.m_Attr.m_Attr[0] = 100;
      buddy.m_Byte1 = 1;
      (i < side0 ? begin.m_Side0 : begin.m_Side1).push_back(buddy);
    }
    g_BattlePresentMng.OnBattleBegin();
    g_BattlePresentMng.SetSpeed(ts, 0);
    Play(Event(eBattleEvent_BoutLineUp, 0, 0, 0));
    Run(4.0f);
  }
  static SBattlePresentEvent Event(uint8_t type, int32_t a, int32_t b, int32_t c, int32_t d = 0) {
    SBattlePresentEvent event;
    event.m_Type = type;
    event.m_A = a;
    event.m_B = b;
    event.m_C = c;
    event.m_D = d;
    return event;
  }
  void Play(const SBattlePresentEvent& event) { g_BattlePresentMng.PlayEvent(event); }
  // Steps of 0.01 s: the screen's actions and effects, and the number count-ups.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
      Step(0.01f);
      g_BattlePresentMng.Update(0.01f);
    }
  }
  CSmUIBattleSub* Slot(uint8_t side, int index) { return m_pScreen->GetFighterSlot(side, index); }
  // The one-shot effects and projectiles on the screen, in the order added.
  template <class T = CSmEffectNormal>
  std::vector<T*> Effects(gx::GxNode* parent = nullptr) {
    std::vector<T*> found;
    for (gx::GxObject* child : *(parent ? parent : m_pScreen)->getChildren()) {
      if (auto* effect = dynamic_cast<T*>(child)) found.push_back(effect);
    }
    return found;
  }
  // Whether the layer's sprite shows the first frame of the named effect.
  template <class T>
  static bool Shows(T* effect, const std::string& name, gx::GxSprite* sprite) {
    gx::GxSpriteFrame* frame =
        gx::GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName((name + "_0000.png").c_str());
    return effect && sprite && frame && sprite->isFrameDisplayed(frame);
  }
};

}  // namespace battletest
