/*
 * Checks how a figure on the map is placed, animated, labelled and commanded, using a stage
 * fixture that builds monsters and players from small resources. Many tests run a table of cases
 * and make or drop the scene before the figure acts, because the same call answers differently
 * with a scene, in battle or for the own player. Animation time passes when a test calls Frames,
 * so the state of an action or effect is read after explicit steps. Hook calls and tips are
 * compared as whole lists, so a surplus call fails a test as surely as a lacking one.
 */
#include "game/scene/figures/CSmPerson.h"

#include "game/battle/playback/CBattleTipSceneOps.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/MsgPos.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/PersonStage.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"
#include "gx/base/GxArray.h"
#include "gx/sprites/GxSprite.h"

#include <cmath>

namespace {

class CSmPersonTest : public PersonStage {};

}  // namespace

TEST_F(CSmPersonTest, MapPositionPlacesAndOrdersTheFigure) {
  CTestFigure* figure = Built(PERSON_TYPE_MONSTER);
  figure->SetMapPos(gx::GxPoint(1.0f, 2.5f), false);
  // One map unit is 128 points, so x 1 gives 128 and y 2.5 gives 320. The z order is the height in
  // points times -100, here -32000, so a figure with a smaller y gets the higher order and is
  // drawn over one further up.
  EXPECT_FLOAT_EQ(figure->getPositionX(), 128);
  EXPECT_FLOAT_EQ(figure->getPositionY(), 320);
  EXPECT_EQ(figure->getZOrder(), -32000);
  EXPECT_EQ(figure->getName(), "CSmPerson");
  // Half the figure's 100-point width in map units: 50 / 128 = 0.390625.
  EXPECT_FLOAT_EQ(figure->GetHalfBoundWidth(), 0.390625f);

  // Move rectangle (128, 64, 1024 × 320): map x 1 to 9, y 0.5 to 3.
  MakeFigureScene();
  // Clamping needs three things at once: a scene with its move rectangle, the clamp argument and
  // the figure's own limit flag. The first three rows have them all: (0.5, 4) is pulled to (1, 3)
  // and (12, 0.1) to (9, 0.5), while (2, 1) lies inside and stays. Each later row lacks one of the
  // three and keeps its position as given.
  const struct {
    bool scene, clamp, limit;
    float x, y, expectedX, expectedY;
  } cases[] = {
      {true, true, true, 0.5f, 4.0f, 1.0f, 3.0f},   {true, true, true, 12.0f, 0.1f, 9.0f, 0.5f},
      {true, true, true, 2.0f, 1.0f, 2.0f, 1.0f},   {true, false, true, 0.5f, 4.0f, 0.5f, 4.0f},
      {true, true, false, 0.5f, 4.0f, 0.5f, 4.0f},  {false, true, true, 0.5f, 4.0f, 0.5f, 4.0f},
  };
  for (const auto& c : cases) {
    // The scene is not made again inside the loop, so rows that need it must stand before the
    // first row without one.
    if (!c.scene) DropFigureScene();
    figure->SetLimitMove(c.limit);
    figure->SetMapPos(gx::GxPoint(c.x, c.y), c.clamp);
    EXPECT_FLOAT_EQ(figure->GetMapPos().x, c.expectedX) << c.scene << c.clamp << c.limit << " " << c.x;
    EXPECT_FLOAT_EQ(figure->GetMapPos().y, c.expectedY) << c.scene << c.clamp << c.limit << " " << c.y;
  }
}

// The busiest figure gives every figure room for twice its children, so that
// effects added to any of them later find the room made.
TEST_F(CSmPersonTest, AFigureKeepsRoomForTwiceTheMostChildrenAnyFigureHeld) {
  CTestFigure* busy = Built(PERSON_TYPE_MONSTER);
  CTestFigure* quiet = Built(PERSON_TYPE_MONSTER);
  while (busy->getChildrenCount() < 20) busy->addChild(gx::GxNode::create(), 1);
  // Children added by the build itself count towards the 20, and twice 20 gives the 40 asked for
  // here.
  EXPECT_GE(busy->getChildren()->capacity(), 40u);
  // This figure holds few children, so room for 40 can come only from a maximum shared between
  // figures. Adding one child gives it the occasion to take up that room.
  quiet->addChild(gx::GxNode::create(), 1);
  EXPECT_GE(quiet->getChildren()->capacity(), 40u);
}

TEST_F(CSmPersonTest, BuildingStartsIdlingWithAShadow) {
  CTestFigure* figure = Built(PERSON_TYPE_MONSTER);
  CAtAttackPlayer* player = figure->GetAtAttackPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetAttackID(), 3);
  EXPECT_EQ(figure->GetCurActType(), OBJ_ACTION_IDLE);
  EXPECT_EQ(figure->getContentSize().width, 100);
  gx::GxNode* shadow = figure->getChildByTag(CSmPerson::kShadowTag);
  ASSERT_NE(shadow, nullptr);
  // The shadow is stretched to the figure's content width, so its scale depends on the image's own
  // size.
  EXPECT_FLOAT_EQ(shadow->getScaleX(), 2.5f);  // 100 wide over a 40-point image
  EXPECT_EQ(shadow->getZOrder(), -100);

  const struct {
    int profession, attack;
  } players[] = {{1, 65}, {2, 51}, {3, 71}, {4, -1}};
  for (const auto& c : players) {
    CTestFigure* player = Built(PERSON_TYPE_PLAYER, c.profession);
    // A set that cannot be loaded leaves the id at -1 instead of the number asked for, so
    // profession 3 reads -1 although its set is 71.
    EXPECT_EQ(player->GetAtAttackPlayer()->GetAttackID(), c.attack == 71 ? -1 : c.attack) << c.profession;
    // 71 is not in the fixture: like a profession without a set, nothing plays.
    EXPECT_EQ(player->GetAtAttackPlayer()->isVisible(), c.attack == 65 || c.attack == 51) << c.profession;
  }
}

TEST_F(CSmPersonTest, TheRunningLoopAgainDoesNothingAOnceActionRestarts) {
  // The shakes counted below come from frame events of the actions, which makes them a counter of
  // how often an action has started.
  MakeFigureScene().m_bBattleMission = true;
  CTestFigure* figure = Built(PERSON_TYPE_MONSTER);
  Frames(1, 0.01);
  ASSERT_EQ(Shakes(), 1u);  // idle's frame 0
  // Time passes before idle is asked for again. A restart would then play frame 0 afresh and add a
  // second shake, so a count still at 1 shows that the request was ignored although it answered
  // true.
  Frames(1, 0.105);
  EXPECT_TRUE(figure->ChangeAction(OBJ_ACTION_IDLE, true));
  Frames(1, 0.01);
  EXPECT_EQ(Shakes(), 1u);
  EXPECT_TRUE(figure->ChangeAction(OBJ_ACTION_HIT, false));
  Frames(1, 0.105);
  EXPECT_TRUE(figure->ChangeAction(OBJ_ACTION_HIT, false));
  Frames(1, 0.01);
  // One shake from idle and one from each start of the hit action: 1 + 1 + 1 = 3. Asking for a
  // running action again is ignored only when it is a loop.
  EXPECT_EQ(Shakes(), 3u);
  // A new direction plays the loop again.
  EXPECT_TRUE(figure->ChangeAction(OBJ_ACTION_IDLE, true));
  figure->SetPersonDir(0);
  EXPECT_TRUE(figure->ChangeAction(OBJ_ACTION_IDLE, true));
  // The direction changed while idle was already running. The flipped sprite shows that asking for
  // the same loop was not skipped this time.
  EXPECT_TRUE(figure->GetAtAttackPlayer()->GetActionSprite(OBJ_ACTION_IDLE)->isFlipX());
}

TEST_F(CSmPersonTest, PlayersIdleAndRunPeacefullyInATown) {
  // The peaceful idle needs a scene, no battle mission, no synchronous battle and a set that holds
  // the action. The first row has all four. The others change one condition each, or ask for a
  // run, and fall back to the action asked for.
  const struct {
    bool scene, battle, sync;
    int profession, asked, shown;
  } cases[] = {
      {true, false, false, 1, OBJ_ACTION_IDLE, OBJ_ACTION_PEACEIDLE},
      {true, false, false, 1, OBJ_ACTION_RUN, OBJ_ACTION_RUN},  // the set has no peacerun
      {true, false, false, 2, OBJ_ACTION_IDLE, OBJ_ACTION_IDLE},
      {true, true, false, 1, OBJ_ACTION_IDLE, OBJ_ACTION_IDLE},
      {true, false, true, 1, OBJ_ACTION_IDLE, OBJ_ACTION_IDLE},
      {false, false, false, 1, OBJ_ACTION_IDLE, OBJ_ACTION_IDLE},
  };
  for (const auto& c : cases) {
    // Dropping the scene first keeps the battle flags of one row from reaching the next, and
    // leaves the last row with no scene at all.
    DropFigureScene();
    if (c.scene) {
      CFigureScene& scene = MakeFigureScene();
      scene.m_bBattleMission = c.battle;
      if (c.sync) scene.EnterSyncBattleMode();
    }
    // The figure is built after the scene is set up because building already starts an idle
    // action, which is chosen by the same conditions.
    CTestFigure* figure = Built(PERSON_TYPE_PLAYER, c.profession);
    EXPECT_TRUE(figure->ChangeAction(c.asked, true));
    EXPECT_EQ(figure->GetCurActType(), c.shown) << c.scene << c.battle << c.sync << c.profession << c.asked;
  }
  // The last row left no scene, so a peaceful one is made here. Otherwise the monster would stay
  // in the plain idle for the wrong reason.
  MakeFigureScene();
  CTestFigure* monster = Built(PERSON_TYPE_MONSTER);
  EXPECT_EQ(monster->GetCurActType(), OBJ_ACTION_IDLE);  // only players
}

// A town's run turns into the peaceful walk only for a set that has the
// peaceful idle as well: set 51 with the peaceful walk alone keeps running.
TEST_F(CSmPersonTest, PlayersWalkPeacefullyOnlyWithThePeacefulIdle) {
  LoadAttacks({{3, Figure({{OBJ_ACTION_IDLE, kIdle}, {OBJ_ACTION_RUN, kRun}})},
               {65, Figure({{OBJ_ACTION_IDLE, kIdle}, {OBJ_ACTION_PEACEIDLE, kPeace}, {OBJ_ACTION_RUN, kRun},
                            {OBJ_ACTION_PEACERUN, kRun}})},
               {51, Figure({{OBJ_ACTION_IDLE, kIdle}, {OBJ_ACTION_RUN, kRun}, {OBJ_ACTION_PEACERUN, kRun}})}},
              {{kIdle, "stand.plist"}, {kPeace, "calm.plist"}, {kRun, "run.plist"}});
  MakeFigureScene();
  const struct {
    int profession, shown;
  } cases[] = {{1, OBJ_ACTION_PEACERUN}, {2, OBJ_ACTION_RUN}};
  // Profession 1 plays set 65, which has both peaceful actions, and profession 2 plays set 51,
  // which has the peaceful walk alone. Asking both for the same run leaves the set as the one
  // difference between the rows.
  for (const auto& c : cases) {
    CTestFigure* figure = Built(PERSON_TYPE_PLAYER, c.profession);
    EXPECT_TRUE(figure->ChangeAction(OBJ_ACTION_RUN, true));
    EXPECT_EQ(figure->GetCurActType(), c.shown) << c.profession;
  }
}

TEST_F(CSmPersonTest, AnActionTheFigureLacksHidesIt) {
  CTestFigure* figure = Built(PERSON_TYPE_MONSTER);
  // The answer is false and the action player is hidden instead of going on with the old action.
  // The next action the set does hold must make it visible again, which the last two checks cover.
  EXPECT_FALSE(figure->ChangeAction(OBJ_ACTION_SKILL1, false));
  EXPECT_FALSE(figure->GetAtAttackPlayer()->isVisible());
  EXPECT_TRUE(figure->ChangeAction(OBJ_ACTION_RUN, true));
  EXPECT_TRUE(figure->GetAtAttackPlayer()->isVisible());
}

TEST_F(CSmPersonTest, HeadLabelsWithAndWithoutTitleAndVipMark) {
  CTestFigure* figure = Built(PERSON_TYPE_PLAYER);
  figure->SetName("%s%n%d 名字");  // a name is text, never a format
  gx::GxNode* name = figure->getChildByTag(CSmPerson::kNameLabelTag);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(static_cast<CSmLabel*>(name)->getString(), "%s%n%d 名字");
  EXPECT_FLOAT_EQ(name->getPositionY(), 120);
  // The head point lies 20 above the topmost label: 120 + 20 with a name alone, and 150 + 20 once
  // a title stands 30 above the name.
  EXPECT_FLOAT_EQ(figure->GetHeadPoint().y, 140);

  figure->SetMonicker("Title");
  gx::GxNode* title = figure->getChildByTag(CSmPerson::kTitleLabelTag);
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(name->getPositionY(), 120);
  EXPECT_FLOAT_EQ(title->getPositionY(), 150);
  EXPECT_FLOAT_EQ(figure->GetHeadPoint().y, 170);
  // An empty title no longer counts for the head point, which falls back from 170 to 140.
  figure->SetMonicker("");
  EXPECT_FLOAT_EQ(figure->GetHeadPoint().y, 140);

  figure->SetNameColor(gx::_gxColor3B{255, 0, 0});
  figure->UpDataVipState(true);
  gx::GxNode* mark = getChildByName(figure, "pic_VIP");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isVisible());
  // Mark and name are centred as a pair. With a name 100 wide the mark goes to -(70 + 100) / 2 =
  // -85 and the name's middle to 35, so a 70-point mark reaches from -85 to -15, where the name
  // begins. The name also rises by 24, from 120 to 144.
  EXPECT_FLOAT_EQ(name->getPositionX(), 35);
  EXPECT_FLOAT_EQ(name->getPositionY(), 144);
  EXPECT_FLOAT_EQ(mark->getPositionX(), -(70 + name->getContentSize().width) / 2);
  EXPECT_FLOAT_EQ(mark->getPositionY(), 109);
  // A title goes over the raised name, whichever was set first; a new name
  // moves the mark beside its own width.
  figure->SetMonicker("Title");
  EXPECT_FLOAT_EQ(name->getPositionY(), 144);
  EXPECT_FLOAT_EQ(title->getPositionY(), 174);
  // The offsets add up from the raised name: 144 + 30 = 174 for the title and 174 + 20 = 194 for
  // the head point.
  EXPECT_FLOAT_EQ(figure->GetHeadPoint().y, 194);
  figure->SetName("一个长一点的名字");
  EXPECT_FLOAT_EQ(name->getPositionX(), 35);
  EXPECT_FLOAT_EQ(mark->getPositionX(), -(70 + name->getContentSize().width) / 2);
  figure->UpDataVipState(false);
  EXPECT_FALSE(mark->isVisible());
  // Hiding the mark centres the name again but does not lower it: name and title keep their raised
  // heights of 144 and 174.
  EXPECT_FLOAT_EQ(name->getPositionX(), 0);
  EXPECT_FLOAT_EQ(name->getPositionY(), 144);
  EXPECT_FLOAT_EQ(title->getPositionY(), 174);
  EXPECT_EQ(getChildByName(figure, "pic_VIP"), mark);  // made once
}

TEST_F(CSmPersonTest, MoveEndCountdownOnHalfSecondTicks) {
  // Each half-second tick takes one off the count, and the walk ends when it is used up: a count
  // of 2 is still walking after one tick and stops after two. A count of -1 means no end is
  // planned, so five ticks change nothing.
  const struct {
    bool scene;
    int count, ticks;
    bool ended;
  } cases[] = {{true, 1, 1, true}, {false, 1, 1, true}, {true, 2, 1, false}, {true, 2, 2, true}, {true, -1, 5, false}};
  for (const auto& c : cases) {
    // The own player's stop ends its walk on the scene.
    DropFigureScene();
    if (c.scene) MakeFigureScene();
    // The hook record is shared by the rows, so it is cleared to let each row compare its own
    // calls.
    m_FigureHooks.m_Calls.clear();
    CTestFigure* figure = Built(PERSON_TYPE_MONSTER);
    if (c.scene) AsOwn(figure);
    // Running is what makes the figure count as moving. The row with count -1 is still moving
    // after its ticks although no end was set.
    ASSERT_TRUE(figure->ChangeAction(OBJ_ACTION_RUN, true));
    figure->SetMoveEndCount(c.count);
    for (int i = 0; i < c.ticks; ++i) figure->CheckMoveEnd(0.5f);
    EXPECT_EQ(figure->IsMoving(), !c.ended) << c.count << " " << c.ticks;
    EXPECT_EQ(figure->GetCurActType(), c.ended ? OBJ_ACTION_IDLE : OBJ_ACTION_RUN);
    // An ended walk resets the count to -1 and an unplanned one stays at -1. Otherwise the rest is
    // left, for example 2 - 1 = 1.
    EXPECT_EQ(figure->GetMoveEndCount(), c.ended ? -1 : c.count < 0 ? -1 : c.count - c.ticks);
    // The scene hears of the end only in rows where there is a scene and the figure is the own
    // player. Without a scene the figure still stops and goes idle.
    EXPECT_EQ(m_FigureHooks.m_Calls, c.ended && c.scene ? std::vector<std::string>{"walk ended"}
                                                       : std::vector<std::string>{});
  }
}

TEST_F(CSmPersonTest, DamageTips) {
  WriteTipResources(m_Bundle);
  // The figure faces right with its attacker on its left: a number flies
  // away from the attacker, to the right (by its own facing it would fly left).
  const struct {
    // A value of zero or less is a dodge, even when flagged critical. A critical hit adds its mark
    // on other figures, while the own player gets just the number in its own style.
    int value;
    bool critical, self;
    std::vector<std::string> shown;
  } cases[] = {
      {0, true, false, {"dodge"}},       {-3, false, false, {"dodge"}}, {25, true, false, {"second 25", "crit"}},
      {25, true, true, {"own 25"}}, {25, false, false, {"second 25"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << c.critical << c.self);
    MakeFigureScene();
    CTestFigure* figure = Built(PERSON_TYPE_MONSTER);
    figure->SetMapPos(gx::GxPoint(4, 2), false);
    CTestFigure* attacker = Built(PERSON_TYPE_PLAYER);
    attacker->SetMapPos(gx::GxPoint(2, 2), false);
    if (c.self) AsOwn(figure);
    figure->ShowDamageTip(true, c.value, c.critical, attacker);
    ASSERT_EQ(TipShown(), c.shown);
    gx::GxNode* shown = FirstTipShown();
    const gx::GxPoint origin = GetBattleTipSceneOps()->GetTipOrigin(figure);
    // With a critical mark beside it, the number starts 27 to the left of and 10 below the usual
    // origin. Such a row ends here, so the flight is checked on the rows that start at the origin
    // itself.
    if (c.critical && !c.self && c.value > 0) {
      EXPECT_TRUE(shown->getPosition().equals(gx::GxPoint(origin.x - 27, origin.y - 10)));
      continue;
    }
    EXPECT_TRUE(shown->getPosition().equals(origin));
    if (c.value <= 0) continue;
    // The tip's actions must be running before the frames below can move it.
    shown->resumeSchedulerAndActions();
    Frames(2, 0.25);  // an action's first step starts it
    EXPECT_GT(shown->getPositionX(), origin.x);
  }
  // Without a scene there is no tip to show.
  DropFigureScene();
  // Passing means returning without touching the missing scene or the null attacker.
  Built(PERSON_TYPE_MONSTER)->ShowDamageTip(true, 5, false, nullptr);
}

TEST_F(CSmPersonTest, HitEffectFlashAndSelection) {
  // Sheet, index and effect must be in place before a hit effect is played, since the figure finds
  // the effect by its number.
  WriteSheet("Images/god_res/new_Effect/", "spark", 0, 2);
  LoadEffects({{1, "spark.plist"}}, {{56, {Part(1, 0, 0.2f)}}, {77, {Part(1, 0, 0.2f)}}});
  CTestFigure* figure = Built(PERSON_TYPE_MONSTER);
  figure->SetPlayerYPosOffset(10);
  EXPECT_FLOAT_EQ(figure->GetAtAttackPlayer()->getPositionY(), 10);
  // Presentation rows: 1 shows effect 77 at the foot point, 2 has no hit
  // effect; skills 500 and 501 use them, 502 has no presentation.
  WriteTable("SkillShape.txt", {Row(45, {{0, "1"}, {16, "77"}, {17, "1"}}), Row(45, {{0, "2"}})});
  WriteTable("SkillTemplate.txt",
             {Row(39, {{0, "500"}, {26, "1"}}), Row(39, {{0, "501"}, {26, "2"}}), Row(39, {{0, "502"}})});
  GetSkillPresentTable().LoadTableFile((std::string(kDataTableFolder) + "SkillShape.txt").c_str());
  GetSkillTemplateTable().LoadTableFile((std::string(kDataTableFolder) + "SkillTemplate.txt").c_str());
  // The cases below hold pointers into this map, so both tables are loaded before the cases are
  // written down.
  const auto& skills = GetSkillTemplateTable().GetMap();
  ASSERT_EQ(skills.size(), 3u);
  const struct {
    const SSkillTemplate* skill;
    float y;
  } cases[] = {{nullptr, 60}, {&skills.at(500), 0}, {&skills.at(501), 60}, {&skills.at(502), 60}};
  // A null skill, a presentation without a hit effect and a skill without a presentation all end
  // in the same effect at height 60. Skill 500 alone reaches effect 77 at height 0.
  for (const auto& c : cases) {
    figure->PlayHitEffect(c.skill, 0);
    CAtEffectPlayer* effect = nullptr;
    // The cast picks the effect out of shadow and action player. The search is unambiguous because
    // each round waits until its effect has left.
    for (gx::GxObject* child : *figure->getChildren())
      if (auto* e = dynamic_cast<CAtEffectPlayer*>(child)) effect = e;
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlay());
    EXPECT_EQ(effect->getZOrder(), 200);
    EXPECT_FLOAT_EQ(effect->getPositionY(), c.y);
    Frames(20, 0.1);  // played once, it leaves the figure
    for (gx::GxObject* child : *figure->getChildren()) EXPECT_EQ(dynamic_cast<CAtEffectPlayer*>(child), nullptr);
  }

  figure->ShowHitFlash();
  figure->FlashSelected();
  // The fade is read after both requests, so 3 is the state they leave together. A frame must pass
  // before the colour reaches the sprite.
  EXPECT_EQ(figure->GetAtAttackPlayer()->GetFade(), 3);
  Frames(1, 0.01);
  EXPECT_LT(figure->GetAtAttackPlayer()->GetActionSprite(OBJ_ACTION_IDLE)->getColor().g, 10);
}

TEST_F(CSmPersonTest, CommandsAndRemovalGoWhereTheyBelong) {
  CTestFigure* figure = Built(PERSON_TYPE_MONSTER);
  CMemoryBuffer written;
  CSerializer out;
  out.BeginWriting(written, true);
  gx::GxPoint target(2.5f, 1.25f);
  SerializeMsgPos(target, out);
  out.EndWriting();
  // Each code gets its own buffer and serializer over the same bytes, because reading moves the
  // position forward. Codes 5 and 39 carry a valid position too, so the code alone decides that
  // nothing moves.
  for (uint8_t code : {5, 7, 39}) {
    CMemoryBuffer buffer(written.GetData(), written.GetLength());
    CSerializer in;
    in.BeginReading(buffer, true);
    figure->ProcessCommand(code, in);
  }
  ASSERT_EQ(figure->m_Moves.size(), 1u);  // code 7 only
  EXPECT_FLOAT_EQ(figure->m_Moves[0].x, 2.5f);
  EXPECT_FLOAT_EQ(figure->m_Moves[0].y, 1.25f);
  CMemoryBuffer empty;
  CSerializer cut;
  cut.BeginReading(empty, true);
  figure->ProcessCommand(7, cut);  // a failed read moves nothing
  EXPECT_EQ(figure->m_Moves.size(), 1u);

  MakeFigureScene();
  // Leaving the map drops the parent's hold on the figure. This extra reference keeps it alive for
  // the checks that follow, and the release at the end gives it back.
  figure->retain();
  figure->RemoveFromScene();
  EXPECT_EQ(figure->getParent(), nullptr);  // the scene took it off the map
  // Directions are kept as angles: a quarter turn (π / 2) at first, and three quarters (3π / 2)
  // after direction 0 is set.
  EXPECT_FLOAT_EQ(figure->GetDir(), 1.5707964f);
  figure->SetPersonDir(0);
  EXPECT_FLOAT_EQ(figure->GetDir(), 4.712389f);
  figure->SetSpeed(0.05f);
  // A speed as small as 0.05 is stored as 0, while 2.2 is kept as given.
  EXPECT_FLOAT_EQ(figure->GetSpeed(), 0);
  figure->SetSpeed(2.2f);
  EXPECT_FLOAT_EQ(figure->GetSpeed(), 2.2f);
  figure->release();
}
