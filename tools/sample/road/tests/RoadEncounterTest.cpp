// The road's stops on the first map's figures: the talk with the village
// chief, the bandit's encounter and field combat, the chief's bolt and its
// harm, the auto fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameHud.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/tree/SampleMainScreen.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tree/SampleTopBar.h"

namespace {

// Stop "npc": the player taps the village chief; the figure walks to 20
// points below its foot, (200, 200) or 1.5625 map units each way, which the
// move's position word packs as 31 (x, high half) and 31 (y, low half); next
// to the chief the talk is asked for with the chief's object id, and the
// server's offers open it with the chief's line about the task to hand in.
TEST(SampleRoad, StopNpcWalksToTheVillageChiefAndTalks) {
  SRoadRun run("npc");
  ASSERT_TRUE(ReachedTheStop(run));
  Screens screens = ToTheFirstMapAnd({{"village chief", {}}});
  screens.emplace_back("npc talk", kChiefTalk);
  EXPECT_EQ(run.screens, screens);
  const uint32_t chief = sample::kMapFigureObject + sample::kVillageChiefFigure.m_nRefreshID;
  EXPECT_EQ(ObjectCommands(run.game), (std::vector<nettest::Bytes>{Command(112, {kSampleSelfObject, 31u << 16 | 31u, 0}),
                                                                   Command(177, {kSampleSelfObject, chief})}));
  // The own figure stands below the chief: his name, over his taller
  // figure, clears the own one.
  EXPECT_EQ(OverlapsPictured(run.output, {"npc talk"}), std::vector<std::string>{});
  // The last frame (the sample's colours): the talk's panel at the bottom
  // left, its frame and its dark inside, no waiting shade over the sky; the
  // village chief (purple), the bandit (dark red) and the second character
  // (blue) where they stood.
  ASSERT_FALSE(run.last.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {300, 30, {130, 177, 235}},  // the sky above the far hills
      {10, 430, {210, 170, 90}},   // the talk's frame
      {186, 400, {150, 80, 170}},  // the chief's body
      {700, 316, {110, 40, 40}},   // the bandit's body
      {716, 430, {60, 110, 210}},  // the second character's body
  };
  for (const auto& p : pixels) {
    const std::vector<int> at = run.At(p.x, p.y);
    EXPECT_EQ(std::vector<int>(at.begin(), at.begin() + 3), p.rgb) << p.x << "," << p.y;
  }
  EXPECT_LT(run.At(40, 600)[0], 80);  // the talk's dark inside
}

// The damage reports (32133) the game server heard.
std::vector<SNewSync_Damage> DamageReports(const nettest::CGameTestServer& game) {
  return RecordsHeard<SNewSync_Damage>(game.Requests(), NMSG_C_GS_SYNC_Damage);
}

// Stop "encounter": the player taps the hunter; on the way the bandit finds
// the figure, chases it and touches it, which asks for the bandit's talk; the
// server's answer switches to field combat, hides the map's bandit and
// places the bandit and its chief by the player, the chief with an aura
// whose glow the stop waits for; the HUD and the pad show over the map. The
// pad steps the figure left to face the bandit; the held attack button
// strikes with the profession's first normal attack, whose band holds the
// bandit and not its chief; the strikes lower the bandit's HP, reported to
// the server, and the target panel shows it; the skill button of slot 0
// starts its sweep.
TEST(SampleRoad, StopEncounterStartsFieldCombatWhenTheBanditTouchesThePlayer) {
  SRoadRun run("encounter");
  ASSERT_TRUE(ReachedTheStop(run));
  const Names controls = {"battle hud", "direction pad"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"hunter", {}},
                                           {"encounter", {"waiting", "battle hud", "direction pad"}},
                                           {"struck bandit", controls},
                                           {"skill cool-down", controls}}));
  // Field combat's HUD on the first map: no control overlaps another.
  EXPECT_EQ(OverlapsPictured(run.output, {"first map", "encounter", "struck bandit", "skill cool-down"}),
            std::vector<std::string>{});
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[0][0], 112);
  const uint32_t bandit = sample::kMapFigureObject + sample::kBanditFigure.m_nRefreshID;
  // The touch asks for the bandit's talk; on a loaded machine the walk may
  // reach the hunter just before, whose talk request then comes first.
  const uint32_t hunter = sample::kMapFigureObject + sample::kHunterFigure.m_nRefreshID;
  const size_t touch = commands[1] == Command(177, {kSampleSelfObject, hunter}) ? 2 : 1;
  ASSERT_GT(commands.size(), touch);
  EXPECT_EQ(commands[touch], Command(177, {kSampleSelfObject, bandit}));
  // Every strike the server heard is the own figure's; the first is the
  // first normal attack of profession 1. The strikes that hit the bandit
  // were reported with the HP each took (32133), the chief out of their
  // band was not hit.
  const auto uses = RecordsHeard<SNewSync_UseSkill>(run.game.Requests(), NMSG_C_GS_SYNC_UseSkill);
  ASSERT_FALSE(uses.empty());
  EXPECT_EQ(uses[0].m_SkillID, static_cast<uint32_t>(sample::kComboSkills[0]));
  for (const SNewSync_UseSkill& use : uses) EXPECT_EQ(use.m_ObjID, kSampleSelfObject);
  int lost = 0;
  for (const SNewSync_Damage& damage : DamageReports(run.game)) {
    EXPECT_EQ(damage.m_SourceID, kSampleSelfObject);
    EXPECT_EQ(damage.m_TargetID, sample::kEncounterObject);
    EXPECT_LT(damage.m_HPChange, 0);
    lost -= damage.m_HPChange;
  }
  EXPECT_GT(lost, 0);
  const double share = std::max(sample::kBanditHp - lost, 0) / double(sample::kBanditHp);

  // The last frame: the bandit (brown) and its chief left of the own figure,
  // the chief's name in orange; the map's bandit has gone from its place. The
  // HUD over it: the own portrait and full HP bar, the target panel with the
  // bandit's head and its HP bar cut from the left by the share lost, the
  // skill's icon under its sweep, the attack button and the pad's knob.
  ASSERT_FALSE(run.last.empty());
  const int cut = 650 + static_cast<int>(220 * (1 - share));
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {535, 340, {130, 100, 70}},  // the bandit's body, left of the own figure
      {535, 524, {130, 100, 70}},  // its chief's body, lower
      {488, 454, {220, 110, 35}},  // a stroke of the chief's name
      {658, 365, {200, 60, 50}},   // the own figure, stepped left towards the bandit
      {716, 430, {60, 110, 210}},  // the second character's body
      {48, 56, {200, 60, 50}},     // the own portrait, the hero of profession 1
      {310, 32, {214, 40, 36}},    // the end of the full own HP bar
      {916, 52, {130, 100, 70}},   // the bandit's head in the target panel
      {cut + 4, 32, {214, 40, 36}},  // the bandit's bar just right of its cut
      {866, 32, {214, 40, 36}},      // and at its end
      {cut - 4, 32, {40, 20, 20}},   // the empty bar left of the cut
      {774, 560, {230, 150, 30}},  // the skill's icon right of twelve o'clock, swept free
      {752, 581, {95, 62, 12}},    // the icon darkened at nine o'clock, still under the sweep
      {768, 602, {95, 62, 12}},    // and at six o'clock
      {880, 600, {150, 44, 32}},   // the attack button
      {136, 515, {220, 224, 228}}, // the pad's knob at the stick's centre, over its ring
  };
  for (const auto& p : pixels) {
    const std::vector<int> at = run.At(p.x, p.y);
    EXPECT_TRUE(std::abs(at[0] - p.rgb[0]) < 12 && std::abs(at[1] - p.rgb[1]) < 12 && std::abs(at[2] - p.rgb[2]) < 12)
        << p.x << "," << p.y << ": " << at[0] << "," << at[1] << "," << at[2];
  }
  EXPECT_FALSE(IsShadeOf(run.At(700, 316), {110, 40, 40}));
}

// Stop "monster cast": on through the encounter, where the player strikes
// and uses its first skill from the HUD, which the server hears as the
// skill's start (32134: the own object, the skill, the figure's facing);
// once that skill has ended the player pushes the pad down and its figure
// steps (32135); the server answers the step with the chief's flying skill:
// the stop is reached when the chief strikes with its bolt on the map, and
// pictured while the bolt flies.
TEST(SampleRoad, StopMonsterCastSendsTheChiefsBoltAtThePlayer) {
  SRoadRun run("monster cast");
  ASSERT_TRUE(ReachedTheStop(run));
  const Names controls = {"battle hud", "direction pad"};
  EXPECT_EQ(run.screens, ThroughTheEncounterAnd({{"monster cast", controls}}));
  SNewSync_UseSkill skill;
  skill.m_ObjID = kSampleSelfObject;
  skill.m_SkillID = static_cast<uint32_t>(sample::kSkills[0]);
  skill.m_Dir = 0;  // facing the bandit on its left
  const nettest::Bytes bytes = BytesOf(skill);
  size_t skillStarts = 0;
  size_t steps = 0;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    if (msg.id == NMSG_C_GS_SYNC_UseSkill && msg.payload == bytes) ++skillStarts;
    if (msg.id == NMSG_C_GS_SYNC_Move) ++steps;
  }
  EXPECT_EQ(skillStarts, 1u);
  EXPECT_GE(steps, 1u);

  // The own figure (red) stands a step below where it faced the bandit, a
  // little above the line of the chief; the hunter (yellow) by its place;
  // the bolt's violet core flies from the chief (brown) towards the figure,
  // at the chief's height.
  ASSERT_FALSE(run.last.empty());
  EXPECT_TRUE(IsShadeOf(run.At(658, 468), {200, 60, 50}));
  EXPECT_TRUE(IsShadeOf(run.At(750, 375), {220, 180, 40}));
  const std::vector<int> chief = run.At(528, 529);
  EXPECT_TRUE(std::abs(chief[0] - 130) < 12 && chief[1] <= 100 && chief[2] <= 70)
      << chief[0] << "," << chief[1] << "," << chief[2];
  // Most of the core's disc, clear of the strike's sparks.
  EXPECT_GE(CountShades(run.last, 540, 470, 640, 530, {200, 40, 230}), 80);
}

// Stop "monster hit": on through the monster cast, the chief's bolt lands on
// the player's figure, which staggers under a damage number, and leaves its
// lasting harm, whose green bubbles show while it takes HP at each of its
// ticks. The client reports each change it made to the figure's HP (32133):
// the bolt's, then the harm's, once as it lands and once at each of the three
// ticks, all of them the chief's; the server's HP (the hero's life, its coat's
// included, less those changes)
// is the one the HUD's bar shows at the end, the bubbles gone.
TEST(SampleRoad, StopMonsterHitStrikesThePlayerAndItsHarmTicksThreeTimes) {
  TempFolder pictures;
  SRoadRun run("monster hit", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names controls = {"battle hud", "direction pad"};
  EXPECT_EQ(run.screens, ThroughTheEncounterAnd({{"monster cast", controls},
                                                 {"monster hit", controls},
                                                 {"harm ticks", controls},
                                                 {"harm gone", controls}}));
  std::vector<int> changes;
  for (const SNewSync_Damage& damage : DamageReports(run.game)) {
    if (damage.m_TargetID != kSampleSelfObject) continue;
    EXPECT_EQ(damage.m_SourceID, sample::kEncounterObject + 1);
    changes.push_back(damage.m_HPChange);
  }
  ASSERT_EQ(changes.size(), 5u);
  EXPECT_LT(changes[0], 0);
  const int loss = -sample::kHpOverTimeLoss;
  EXPECT_EQ(std::vector<int>(changes.begin() + 1, changes.end()), (std::vector<int>{loss, loss, loss, loss}));

  // The own HP bar (red from x 99, 221 points for the full HP) ends where the
  // HP leaves it; the sky shows beyond.
  constexpr int life = sample::kHeroLife + sample::kWornCoatLife;
  const auto expectBar = [](const SPicture& picture, int hp) {
    const int end = 99 + 221 * hp / life;
    EXPECT_EQ(picture.At(end - 4, 32), (std::vector<int>{214, 40, 36, 255})) << hp;
    EXPECT_EQ(picture.At(end + 4, 32), (std::vector<int>{130, 178, 235, 255})) << hp;
  };
  // Pixels of a colour (each channel within the tolerance) in a box.
  const auto count = [](const SPicture& picture, int x0, int y0, int x1, int y1, const std::vector<int>& colour,
                        int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::vector<int> at = picture.At(x, y);
        n += std::abs(at[0] - colour[0]) < tolerance && std::abs(at[1] - colour[1]) < tolerance &&
                     std::abs(at[2] - colour[2]) < tolerance
                 ? 1
                 : 0;
      }
    }
    return n;
  };
  const std::vector<int> bubble = {90, 220, 60};  // the harm's bubbles over the figure
  const std::vector<int> number = {240, 70, 60};  // the own figure's damage numbers
  // The hit: the figure staggers under its numbers (the bolt's and the
  // harm's first), the bubbles over it; the HP bar short by both.
  const SPicture hit = ReadPicture(run.folder + "monster_hit.png");
  ASSERT_FALSE(hit.empty());
  EXPECT_GE(count(hit, 600, 380, 710, 500, bubble, 40), 50);
  // The number flies from over the figure to a random end up to 250 points
  // aside and 200 up, fast at first: on a slow frame the picture finds it
  // anywhere on that way (below the target panel at the top right).
  EXPECT_GE(count(hit, 380, 100, 960, 440, number, 12), 100);
  expectBar(hit, life + changes[0] + changes[1]);
  // Mid-harm: the bubbles still show, the first tick has taken its HP.
  const SPicture ticks = ReadPicture(run.folder + "harm_ticks.png");
  ASSERT_FALSE(ticks.empty());
  EXPECT_GE(count(ticks, 600, 380, 710, 500, bubble, 40), 50);
  expectBar(ticks, life + changes[0] + changes[1] + changes[2]);
  // The last frame: the harm and its bubbles gone, the bar at the HP the
  // server decided.
  int hp = life;
  for (int change : changes) hp += change;
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(count(run.last, 600, 380, 710, 500, bubble, 40), 0);
  expectBar(run.last, hp);
}

// Stop "auto fight": on through the encounter, the held attack fells the
// bandit; the server answers the blow that takes it to 0 with its death and
// a pack. Auto fight then beats the chief with the banner showing and walks
// to both packs, whose pick-ups the server answers by taking them away. The
// player leaves with the exit button and confirms: the map is built again
// (its load reported a second time) without the fight, the main screen and
// its top bar are back, and a tap on the village chief walks there and
// opens his talk.
TEST(SampleRoad, StopAutoFightBeatsTheChiefPicksUpTheLootAndLeaves) {
  TempFolder pictures;
  SRoadRun run("auto fight", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names controls = {"battle hud", "direction pad"};
  const Names fighting = {"battle hud", "direction pad", "auto-fight banner"};
  Screens screens = ThroughTheEncounterAnd({{"bandit down", controls},
                                            {"auto fight", fighting},
                                            {"loot picked", fighting},
                                            {"exit question", {"message box", "battle hud", "direction pad"}},
                                            {"main screen again", {}}});
  screens.emplace_back("npc talk", kChiefTalk);
  // Mid-fight a reported hit or pick-up shows the waiting box until its
  // answer comes; whether one is pending as a screen is taken is timing.
  Screens shown = run.screens;
  for (auto& [name, dialogs] : shown) {
    if (name == "auto fight" || name == "loot picked") std::erase(dialogs, "waiting");
  }
  EXPECT_EQ(shown, screens);
  // The banner's picture carries its words, light on its green.
  const SPicture fight = ReadPicture(run.folder + "auto_fight.png");
  ASSERT_FALSE(fight.empty());
  EXPECT_GT(CountShades(fight, 400, 116, 488, 140, {255, 250, 230}), 20) << "the auto-fight banner's words";
  std::set<uint32_t> struck;
  for (const SNewSync_Damage& damage : DamageReports(run.game)) {
    if (damage.m_SourceID == kSampleSelfObject) struck.insert(damage.m_TargetID);
  }
  std::set<uint32_t> picked;
  for (const SSimpleComMsg& pick : RecordsHeard<SSimpleComMsg>(run.game.Requests(), NMSG_C_GS_SCENE_PickUpDropPack)) {
    uint32_t pack = 0;
    ASSERT_TRUE(pick.GetULong(1, pack));
    picked.insert(pack);
  }
  EXPECT_EQ(struck, (std::set<uint32_t>{sample::kEncounterObject, sample::kEncounterObject + 1}));
  EXPECT_EQ(picked, (std::set<uint32_t>{sample::kDropPackObject, sample::kDropPackObject + 1}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SCENE_ClientSceneLoadOK).size(), 2u);
  const uint32_t chief = sample::kMapFigureObject + sample::kVillageChiefFigure.m_nRefreshID;
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), Command(177, {kSampleSelfObject, chief}));
  // Back on the main screen: the map fills the screen up to the top of its
  // sky, the own figure stands where the server placed it, the main
  // screen's panel and the top bar's toggle show, and the grass where the
  // HUD's attack button was.
  ExpectScreenPixels(run.folder + "main_screen_again.png",
                     {{300, 8, {123, 172, 235}, "the sky at the map's top edge"},
                      {476, 462, {200, 60, 50}, "the own figure's body"},
                      {188, 456, {sample::kMainPanelColour[0], sample::kMainPanelColour[1], sample::kMainPanelColour[2]},
                       "the main screen's panel"},
                      {920, 600,
                       {sample::kToggleRegainColour.r, sample::kToggleRegainColour.g, sample::kToggleRegainColour.b},
                       "the top bar's toggle"},
                      {880, 570, {86, 150, 70}, "the grass"}},
                     false);
}

}  // namespace
