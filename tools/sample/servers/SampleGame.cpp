#include "tools/sample/servers/SampleGame.h"

#include "tools/sample/servers/SampleGameBattle.h"
#include "tools/sample/servers/SampleCharacters.h"

#include "tools/sample/servers/SampleGameActivities.h"
#include "tools/sample/servers/SampleGameActivityWindow.h"
#include "tools/sample/servers/SampleGameRewards.h"
#include "tools/sample/servers/SampleGameAward.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameBigHeroes.h"
#include "tools/sample/servers/SampleGameBoss.h"
#include "tools/sample/servers/SampleGameChat.h"
#include "tools/sample/servers/SampleGameEntry.h"
#include "tools/sample/servers/SampleGameExpedition.h"
#include "tools/sample/servers/SampleGameFortune.h"
#include "tools/sample/servers/SampleGameHit.h"
#include "tools/sample/servers/SampleGameHome.h"
#include "tools/sample/servers/SampleGameItemLink.h"
#include "tools/sample/servers/SampleGameKeeping.h"
#include "tools/sample/servers/SampleGameLottery.h"
#include "tools/sample/servers/SampleGameMain.h"
#include "tools/sample/servers/SampleGameMall.h"
#include "tools/sample/servers/SampleGameHud.h"
#include "tools/sample/servers/SampleGameArena.h"
#include "tools/sample/servers/SampleGameInspect.h"
#include "tools/sample/servers/SampleGameDeadWar.h"
#include "tools/sample/servers/SampleGameMail.h"
#include "tools/sample/servers/SampleGameMonsterCast.h"
#include "tools/sample/servers/SampleGameNotices.h"
#include "tools/sample/servers/SampleGameNpcs.h"
#include "tools/sample/servers/SampleGamePay.h"
#include "tools/sample/servers/SampleGameVip.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleGameSettings.h"
#include "tools/sample/servers/SampleGameShop.h"
#include "tools/sample/servers/SampleGameSkillDlg.h"
#include "tools/sample/servers/SampleGameSkills.h"
#include "tools/sample/servers/SampleGameStages.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/servers/SampleGameTutorial.h"
#include "tools/sample/servers/SampleGameTeam.h"
#include "tools/sample/tree/SampleScene.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

nettest::SGameScript SampleGameScript(nettest::SLoginScript& login, SamplePaySite paid, const std::string& data,
                                      SampleClock clock) {
  nettest::SGameScript script;
  if (!clock) clock = SampleSystemClock();
  auto characters = std::make_shared<CSampleCharacters>(data);
  // A new character's purse and level: the sample's silver, the login
  // server's ingots and level.
  characters->AddStart([](const nettest::SGameScript& entered, SSampleCharacter& character) {
    character.m_Silver = kSampleSilver;
    character.m_Ingots = entered.character.ingots;
    character.m_Level = entered.character.level;
  });
  script.silver = kSampleSilver;
  if (!login.accounts.empty() && !login.accounts.front().characters.empty()) {
    script.character = login.accounts.front().characters.front();
  }
  script.gameKey = login.gameKey;
  script.keyA = login.keyA;
  script.keyB = login.keyB;
  script.firstMap = sample::kFirstMap;
  const float width = sample::kMapWidth * sample::kTileSize;
  const float height = sample::kMapHeight * sample::kTileSize;
  script.birthX = width / 2;
  script.birthY = height / 4;
  // Once the map is built the own figure stands in its middle, and the
  // account's other character (if any) a little to the right.
  const auto& listed = login.accounts.empty() ? std::vector<nettest::SLoginCharacter>()
                                              : login.accounts.front().characters;
  StandSampleFigures(script, listed.size() > 1 ? &listed[1] : nullptr);
  const SampleBeside beside =
      ShareEnteringCharacter(login, script, listed.size() > 1 ? std::optional(listed[1]) : std::nullopt);
  // Before the team server, whose members show their fight power.
  const SSampleRoleOf role = AddSampleRoleWorld(script, characters);
  // The team server's and the notices' GM commands run in the chat's GM
  // table; the team's lines reach its members.
  const SSampleTeam team = AddSampleTeam(script, login, role.m_Power);
  AddSampleChat(script, beside, {{"invite", team.m_Invite}, {"notices", SampleNoticesCommand()},
                                {"levelup", SampleLevelUpCommand()}, {"home", AddSampleHome(script)},
                                {"fate", SampleFateGuideCommand()}, {"story", SampleStoryMissionCommand()}, {"mall", AddSampleMall(script)},
                                {"fortune", AddSampleFortune(script)}, {"win", AddSampleStageAward(script)}},
                team.m_Mates);
  AddSampleItemLinks(script);
  const uint32_t chief = sample::kMapFigureObject + static_cast<uint32_t>(sample::kVillageChiefFigure.m_nRefreshID);
  // The ring's talk is answered with the scripted battle.
  const uint32_t ring = sample::kMapFigureObject + static_cast<uint32_t>(sample::kRingFigure.m_nRefreshID);
  const uint32_t envoy = sample::kMapFigureObject + static_cast<uint32_t>(sample::kTrialEnvoyFigure.m_nRefreshID);
  const auto stamina = std::make_shared<std::map<uint32_t, SSampleVigor>>();
  AddSampleMapFigures(script, {{chief, AddSampleChiefTalk(script, characters)},
                               {ring, [](const nettest::SGameScript&) { return SampleBattleMessages(); }},
                               {envoy, AddSampleStages(script, stamina)}});
  // After the stage map: hero chapters are answered before its chapters.
  AddSampleBigHeroes(script);
  AddSampleExpedition(script);
  AddSampleMonsterCast(script);
  AddSampleSkills(script, characters);
  // After the role world: its standing (honour, fight power) is the first
  // player-record update among the scene messages, the silver follows.
  AddSampleSkillLearning(script, characters);
  AddSampleStamina(script, stamina);
  const SampleBagGain gain = AddSampleBag(script, characters);
  AddSampleFightPowerUpdates(script, role);
  AddSampleAwardGains(script, gain);
  AddSampleMallGains(script, gain);
  AddSampleShop(script, gain);
  AddSampleMainScreen(script);
  AddSampleTasks(script, characters, gain);
  AddSampleHud(script, role);
  AddSampleMail(script, characters, gain);
  AddSampleArena(script, characters, stamina);
  AddSampleInspect(script);
  AddSampleDeadWar(script);
  AddSampleRelive(script);
  // A whole record of the player is followed by its standing and stamina.
  AddSamplePay(script, std::move(paid), characters, clock, [role, stamina](const nettest::SGameScript& current) {
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{role.m_Standing(current), SampleStaminaLeft(current, stamina)};
  });
  AddSampleKeeping(script, characters, clock);
  AddSampleActivities(script, characters, gain, clock);
  AddSampleLottery(script, characters, gain);
  AddSampleActivityWindow(script);
  AddSampleRewards(script, characters, gain);
  AddSampleVip(script, characters, clock);
  const SampleBossFight boss = AddSampleBoss(script);
  // After the entry is shared: it decides by the character that enters.
  AddSampleTutorial(script, characters);
  // After every hook that stands figures: it takes the other player's off.
  AddSampleHidePlayers(script);
  // The hits of field combat, on the hero's HP, the bandit's and its chief's,
  // which the server holds at the bandit's full HP.
  AddSampleHits(script, role,
                {{sample::kEncounterObject, sample::kBanditHp}, {sample::kEncounterObject + 1, sample::kBanditHp}});
  AddSampleDailyTaskKills(script, characters);
  AddSampleBossDamage(script, boss);
  KeepSampleCharacters(script, characters);
  return script;
}
