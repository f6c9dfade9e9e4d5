// An attacker's motions and each target's hit on the battle screen, every
// duration times the playback's time scale.
#include <gtest/gtest.h>

#include <cmath>

#include "game/dialogs/battle/CBattleScreenEvents.h"
#include "game/dialogs/battle/tests/BattleEventsFixture.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/NodePlacement.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

namespace battletest {
namespace {

// Each case plays one strike and samples it twice: 0.1 s in, while a charge is still under way,
// and at 0.6 s, when the slot must be back in its starting pose. The first two cases share one
// slot, so a strike that left an offset behind would give the next case a wrong home.
TEST_F(BattleEventsTest, AChargeStrikeInPlaceMovesNothingAndFlashesTheSecondEffectAtTheSlotCentre) {
  struct Case {
    const char* what;
    int side;
    int inPlace;
    // Measured from the slot's lower left corner. The slot is 120 × 168, so its centre is (60,
    // 84): the in-place flash sits 10 above it, the upward charge's at (59, 50) 34 below it, the
    // downward one's at (59, 100) 16 above it.
    float dx, dy;  // flash from the slot's position
    float scale;
    float rotation;
    const char* effect;
  };
  const Case cases[] = {
      {"in place", 0, 1, 60, 84 + 10, 2.0f, 0, "FlashB"},
      {"charging up", 0, 0, 59, 50, 1.0f, 0, "FlashA"},
      {"charging down", 1, 0, 59, 100, 1.0f, 180, "FlashA"},
  };
  LineUp(2, 2);
  for (const Case& c : cases) {
    CSmUIBattleSub* slot = Slot(static_cast<uint8_t>(c.side), 1);
    const gx::GxPoint home = slot->getPosition();
    // Here the event takes the slot before the side, while Slot() takes the side first.
    Play(Event(eBattleEvent_ChargeStrike, 1, c.side, kChargeRow, c.inPlace));
    const std::vector<CSmEffectNormal*> effects = Effects();
    ASSERT_EQ(effects.size(), 1u) << c.what;
    CSmEffectNormal* flash = effects[0];
    EXPECT_EQ(flash->getZOrder(), CBattleScreenEvents::kEffectZ);
    EXPECT_EQ(XY(flash->getPosition()), XY(home.x + c.dx, home.y + c.dy)) << c.what;
    EXPECT_EQ(flash->getScale(), c.scale) << c.what;
    EXPECT_EQ(flash->getRotation(), c.rotation) << c.what;
    EXPECT_TRUE(Shows(flash, c.effect, flash->GetSprite())) << c.what;
    Run(0.1f);
    // The inPlace argument alone decides whether the slot moves; both kinds of strike use the same
    // row, which names a different effect for each.
    if (c.inPlace) {
      EXPECT_EQ(XY(slot->getPosition()), XY(home)) << c.what;
      EXPECT_EQ(slot->getRotation(), 0) << c.what;
    } else {
      EXPECT_NE(XY(slot->getPosition()), XY(home)) << c.what;
      EXPECT_LT(slot->getRotation(), 0) << c.what;
    }
    Run(0.5f);
    EXPECT_EQ(XY(slot->getPosition()), XY(home)) << c.what;
    EXPECT_EQ(XY(slot->getAnchorPoint()), XY(0, 0)) << c.what;
    EXPECT_EQ(slot->getRotation(), 0) << c.what;
    EXPECT_TRUE(Effects().empty()) << c.what << ": the flash plays once";
  }
  // Without a row the default flash; with an empty effect name none.
  Play(Event(eBattleEvent_ChargeStrike, 0, 0, kMissingRow, 0));
  ASSERT_EQ(Effects().size(), 1u);
  EXPECT_TRUE(Shows(Effects()[0], "DaoGuang", Effects()[0]->GetSprite()));
  // Lets the default flash finish, so that the empty list checked below can only mean that the
  // next strike added none.
  Run(1.0f);
  Play(Event(eBattleEvent_ChargeStrike, 0, 0, kNoEffectsRow, 1));
  EXPECT_TRUE(Effects().empty());
}

// The strike starts while the slot is still tilted and shifted by (7, 16). It must end at the
// position held before the wind-up, not at the one it started from, and must also put the anchor
// back from the middle of the foot to the corner.
TEST_F(BattleEventsTest, TheWindUpTiltsTheSlotOnItsFootAndTheStrikeBringsItHome) {
  LineUp(1, 1);
  CSmUIBattleSub* slot = Slot(0, 0);
  const gx::GxPoint home = slot->getPosition();
  Play(Event(eBattleEvent_WindUp, 0, 0, kChargeRow));
  EXPECT_EQ(XY(slot->getAnchorPoint()), XY(0.5f, 0));
  Run(0.1f);
  EXPECT_FLOAT_EQ(slot->getRotation(), 17);
  EXPECT_NEAR(slot->getPositionX(), home.x + 7, 0.01f);
  EXPECT_NEAR(slot->getPositionY(), home.y + 16, 0.01f);
  Play(Event(eBattleEvent_ChargeStrike, 0, 0, kChargeRow, 0));
  Run(0.5f);
  EXPECT_EQ(XY(slot->getAnchorPoint()), XY(0, 0));
  EXPECT_EQ(XY(slot->getPosition()), XY(home));
}

TEST_F(BattleEventsTest, HitLabelsDifferOnlyByTheirPicture) {
  LineUp(1, 2, 0.5f);
  for (int kind : {0, 1}) {
    Play(Event(eBattleEvent_HitLabel, 1, 1, kind));
    gx::GxSprite* mark = m_pScreen->GetHitMark(1, 1, static_cast<uint8_t>(kind));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isFrameDisplayed(
        GetGUIImageFrame(kind == 0 ? "set:NewCommon_102 image:label_ShanBi" : "set:NewCommon_102 image:label_BaoJi")));
    // At half scale the mark is fully opaque and enlarged after 0.07 s and gone by 0.27 s. Its
    // scale must be back at 1, or the next label on this mark would start enlarged.
    Run(0.07f);
    EXPECT_EQ(mark->getOpacity(), 255) << kind;
    EXPECT_GT(mark->getScale(), 1.0f) << kind;
    Run(0.2f);
    EXPECT_EQ(mark->getOpacity(), 0) << kind;
    EXPECT_EQ(mark->getScale(), 1.0f) << kind;
  }
  // Other kinds and sides show nothing.
  gx::GxSprite* mark = m_pScreen->GetHitMark(0, 0, 1);
  // The values lie just outside what is accepted, and 256 also checks narrowing: cut to uint8_t it
  // becomes 0, which with kind 1 would light exactly the mark watched here.
  for (auto [side, kind] : {std::pair{0, 2}, {2, 1}, {-1, 0}, {256, 1}}) {
    Play(Event(eBattleEvent_HitLabel, 0, side, kind));
    Run(0.06f);
    EXPECT_EQ(mark->getOpacity(), 0) << side << " " << kind;
  }
}

TEST_F(BattleEventsTest, DamageEmptiesTheBloodBarAndTheNumberFadesAfterItsTime) {
  LineUp(1, 1, 0.5f);
  CSmUIBattleSub* slot = Slot(1, 0);
  gx::GxLabelBMFont* number = m_pScreen->GetNumberLabel(1, 0);
  Play(Event(eBattleEvent_Damage, 0, 1, 250));
  // The hit points change as the event plays, before any time runs; only the bar and the number
  // are animated. The fighter has 100, so 250 stops at 0 instead of going to -150, while the
  // number still shows the full 250.
  EXPECT_EQ(g_BattlePresentMng.GetFighter(1, 0)->m_CurHP, 0);
  Run(0.07f);
  EXPECT_EQ(number->getOpacity(), 255);
  EXPECT_STREQ(number->getString(), "250");
  EXPECT_GT(slot->GetCurBlood()->getScale(), 0.0f);  // the bar waits 0.15 × 0.5
  // Now 0.37 s after the hit: the bar has waited 0.075 s and run empty, but the number is still
  // fading.
  Run(0.3f);
  EXPECT_EQ(slot->GetCurBlood()->getScale(), 0.0f);
  EXPECT_GT(number->getOpacity(), 0);
  Run(0.06f);  // 0.43 s: the number is gone
  EXPECT_EQ(number->getOpacity(), 0);
  EXPECT_EQ(number->getScale(), 1.0f);
  // A heal fills the bar to the maximum only.
  Play(Event(eBattleEvent_Damage, 0, 1, -500));
  Run(0.5f);
  EXPECT_EQ(slot->GetCurBlood()->getScale(), 1.0f);
  // A slot outside the screen changes nothing and shows nothing.
  for (auto [slotIndex, side] : {std::pair{255, 1}, {6, 0}, {0, 2}, {0, 256}}) {
    Play(Event(eBattleEvent_Damage, slotIndex, side, 40));
  }
  EXPECT_EQ(g_BattlePresentMng.GetFighter(0, 0)->m_CurHP, 100);
  EXPECT_EQ(g_BattlePresentMng.GetFighter(1, 0)->m_CurHP, 100);
}

TEST_F(BattleEventsTest, ABarOfAFighterWithoutMaximumGoesToZero) {
  LineUp(1, 1);
  // The first attribute is the maximum the bar is measured against. At 0 the share of hit points
  // left has no value, so the bar must settle at 0 instead. Beginning the battle again makes the
  // changed data take effect.
  g_BattlePresentMng.m_FightBegin.m_Side1[0].m_Attr.m_Attr[0] = 0;
  g_BattlePresentMng.OnBattleBegin();
  Play(Event(eBattleEvent_Damage, 0, 1, 10));
  Run(0.5f);
  EXPECT_EQ(Slot(1, 0)->GetCurBlood()->getScale(), 0.0f);
}

TEST_F(BattleEventsTest, RecoilsTakeAFifthOfASecondTimesTheScale) {
  struct Case {
    const char* what;
    int side;
    int element;
    float dy;  // the slot's first move
  };
  const Case cases[] = {{"own plain", 0, 0, -50}, {"opponent plain", 1, 0, 50}, {"own element", 0, 1, -10},
                        {"opponent element", 1, 1, 10}};
  LineUp(1, 1, 0.5f);
  for (const Case& c : cases) {
    CSmUIBattleSub* slot = Slot(static_cast<uint8_t>(c.side), 0);
    const gx::GxPoint home = slot->getPosition();
    Play(Event(eBattleEvent_Recoil, 0, c.side, c.element));
    const std::vector<CSmEffectNormal*> effects = Effects();
    if (c.element == 0) {
      EXPECT_TRUE(effects.empty()) << c.what;
    } else {
      ASSERT_EQ(effects.size(), 1u) << c.what;
      // The effect is placed from the slot's centre, with 84 as half its height: the own side's
      // lies 84 - 40 = 44 above the centre, the opponent's 84 - 63 = 21 below it and turned by
      // 180°.
      const gx::GxPoint centre = GetCenterPosInAncestor(slot, m_pScreen);
      const float y = c.side == 0 ? centre.y + 84 - 40 : centre.y - 84 + 63;
      EXPECT_EQ(XY(effects[0]->getPosition()), XY(centre.x, y)) << c.what;
      EXPECT_EQ(effects[0]->getScale(), 2.0f) << c.what;
      EXPECT_EQ(effects[0]->getRotation(), c.side == 1 ? 180 : 0) << c.what;
      EXPECT_TRUE(Shows(effects[0], "JM_WuXing_002", effects[0]->GetSprite())) << c.what;
    }
    Run(0.05f);
    const float moved = slot->getPositionY() - home.y;
    // A positive product means that the slot moved in the expected direction, and dy bounds how
    // far. For the own plain recoil, a move of -30 gives 1500 and stays within 50, while +30 would
    // fail.
    EXPECT_TRUE(moved * c.dy > 0 && std::abs(moved) <= std::abs(c.dy)) << c.what << " " << moved;
    // The recoil lasts 0.2 × 0.5 = 0.1 s, so it is under way at 0.05 s and over at 0.12 s.
    Run(0.07f);
    EXPECT_EQ(XY(slot->getPosition()), XY(home)) << c.what;
    // Lets an element's effect end, as the next case counts the effects from an empty screen.
    Run(1.0f);
  }
}

TEST_F(BattleEventsTest, AFallTurnsTheSlotToItsFallenFaceAndAThrowOffKeepsItOff) {
  LineUp(2, 2);
  CSmUIBattleSub* falling = Slot(1, 0);
  const gx::GxPoint home = falling->getPosition();
  Play(Event(eBattleEvent_Fall, 0, 1, 0));
  // The slot narrows before its picture changes: at 0.1 s the old face still shows, at 0.25 s the
  // fallen one does, and by 0.55 s the slot is back at full width in its place.
  Run(0.1f);
  EXPECT_LT(falling->getScaleX(), 1.0f);
  EXPECT_FALSE(ShowsPicture(falling->GetFightObj(), "set:SceneFight image:pic_Dead"));
  Run(0.15f);
  EXPECT_TRUE(ShowsPicture(falling->GetFightObj(), "set:SceneFight image:pic_Dead"));
  Run(0.3f);
  EXPECT_EQ(XY(falling->getPosition()), XY(home));
  EXPECT_EQ(falling->getScaleX(), 1.0f);

  CSmUIBattleSub* thrown = Slot(0, 1);
  const gx::GxPoint start = thrown->getPosition();
  Play(Event(eBattleEvent_ThrownOff, 1, 0, 0));
  Run(0.4f);
  // Each side is thrown away from the other: the own slot 300 down, the opponent's 300 up.
  EXPECT_EQ(XY(thrown->getPosition()), XY(start.x, start.y - 300));
  // Neither a neighbour's lunge nor a label on the thrown slot itself may bring it back.
  Play(Event(eBattleEvent_Lunge, 0, 0, kChargeRow));
  Play(Event(eBattleEvent_HitLabel, 1, 0, 0));
  Run(2.0f);
  EXPECT_EQ(XY(thrown->getPosition()), XY(start.x, start.y - 300));
  Play(Event(eBattleEvent_ThrownOff, 0, 1, 0));
  Run(0.4f);
  // This slot fell earlier, so the sum also shows that the fall left its position unchanged.
  EXPECT_EQ(Slot(1, 0)->getPositionY(), home.y + 300);
}

TEST_F(BattleEventsTest, ALungeStrikesTowardsTheOtherSide) {
  LineUp(1, 1);
  for (int side : {0, 1}) {
    CSmUIBattleSub* slot = Slot(static_cast<uint8_t>(side), 0);
    const float homeY = slot->getPositionY();
    Play(Event(eBattleEvent_Lunge, 0, side, kChargeRow));
    Run(0.1f);
    // The own side strikes upwards and the opponent downwards; the factor turns both into a
    // positive distance, which must be above 20 at 0.1 s.
    EXPECT_GT((slot->getPositionY() - homeY) * (side == 0 ? 1 : -1), 20);
    Run(0.15f);
    EXPECT_EQ(slot->getPositionY(), homeY);
  }
}

TEST_F(BattleEventsTest, AProjectileFliesFromTheAttackerToItsTargetTurnedAndScaledByItsRow) {
  LineUp(2, 2, 0.5f);
  // A projectile orders its arguments differently from the other events: attacker's side,
  // attacker's slot, target's slot, row. This one flies from side 0, slot 1 to slot 0 of the other
  // side.
  Play(Event(eBattleEvent_Projectile, 0, 1, 0, kBoltRow));
  const std::vector<CSmEffectMove*> flights = Effects<CSmEffectMove>();
  ASSERT_EQ(flights.size(), 1u);
  CSmEffectMove* bolt = flights[0];
  EXPECT_EQ(XY(bolt->getPosition()), XY(GetPosInAncestor(Slot(0, 1), m_pScreen)));
  EXPECT_EQ(bolt->getScale(), 1.5f);
  EXPECT_EQ(bolt->getRotation(), 30);
  EXPECT_TRUE(Shows(bolt, "Bolt", bolt->GetCurSprite()));
  Run(0.1f);
  // The spin (90° a second at 0.5) started before the row's rotation was
  // set: it turns the flight on from 0, not from 30.
  EXPECT_GT(bolt->getRotation(), 10);
  // The bound lies below the row's 30, so a spin that went on from 30 would fail.
  EXPECT_LT(bolt->getRotation(), 25);
  // The flight leaves its parent on arrival, which could free it; the extra reference keeps it
  // readable for the two checks that follow and is given back right after them.
  bolt->retain();
  Run(0.15f);  // the flight takes 0.4 × 0.5 s
  EXPECT_EQ(XY(bolt->getPosition()), XY(GetPosInAncestor(Slot(1, 0), m_pScreen)));
  EXPECT_EQ(bolt->getParent(), nullptr);
  bolt->release();
  // No flight for a missing target slot, side or row.
  for (const SBattlePresentEvent& event : {Event(eBattleEvent_Projectile, 0, 1, 6, kBoltRow),
                                           Event(eBattleEvent_Projectile, 2, 1, 0, kBoltRow),
                                           Event(eBattleEvent_Projectile, 0, 1, 0, kMissingRow)}) {
    Play(event);
  }
  EXPECT_TRUE(Effects<CSmEffectMove>().empty());
}

TEST_F(BattleEventsTest, ChantsAndHitEffectsPlayAtTheSlotCentre) {
  LineUp(1, 1);
  const gx::GxPoint centre = GetCenterPosInAncestor(Slot(0, 0), m_pScreen);
  Play(Event(eBattleEvent_Chant, 0, 0, kChargeRow));
  Play(Event(eBattleEvent_LineChant, 0, 0, kChargeRow));
  Play(Event(eBattleEvent_HitEffect, 0, 0, kChargeRow));
  Play(Event(eBattleEvent_HitEffect, 0, 0, kNoEffectsRow));
  const std::vector<CSmEffectNormal*> effects = Effects();
  // Four events give three effects, since the row without effect names adds none. The list keeps
  // the order of play, which the indices below rely on.
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(XY(effects[0]->getPosition()), XY(centre.x - 10, centre.y));
  EXPECT_EQ(XY(effects[1]->getPosition()), XY(centre.x - 10, centre.y));
  EXPECT_TRUE(Shows(effects[1], "ZD_FaShuYinChang_001", effects[1]->GetSprite()));
  EXPECT_EQ(XY(effects[2]->getPosition()), XY(centre));
  EXPECT_TRUE(Shows(effects[2], "HitFx", effects[2]->GetSprite()));
  // One pass of four frames for the chant, three for the line skill's.
  Run(0.5f);
  EXPECT_EQ(Effects().size(), 1u);
  Run(0.6f);
  EXPECT_TRUE(Effects().empty());
}

}  // namespace
}  // namespace battletest
