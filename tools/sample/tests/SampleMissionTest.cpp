// The camp's mission of the generated tree: its row, its map and its
// placements, read as the client reads them.
#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CMonsterSceneTable.h"
#include "game/data/DictionaryFile.h"
#include "game/data/TextConvert.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXObjectGroup.h"
#include "tools/sample/tests/SampleTreeStage.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sample;

namespace {

std::string PropertyText(gx::GxDictionary* dictionary, const char* key) {
  gx::GxString* value = dictionary ? dictionary->valueForKey(key) : nullptr;
  return value ? value->getCString() : "";
}

class SampleMissionTest : public SampleTreeStage {};

// The camp: two stages of two areas rated against 60 s with a kill counter
// up to its monsters, on the mission map, which is 25 map units wide, walkable
// along its whole width and holds the stages' exit.
TEST_F(SampleMissionTest, TheCampIsATwoStageMissionOnTheMissionMap) {
  SExcelMissionSel camp;
  ASSERT_TRUE(GetMissionSel(kCampMission, camp));
  EXPECT_EQ(GB18030ToUTF8(camp.m_strName), "山贼营地");
  EXPECT_EQ(camp.GetStageCount(), 2);
  EXPECT_EQ(camp.m_nRatingTime, 60);
  EXPECT_EQ(camp.m_nGoalDisplay, 1);
  EXPECT_EQ(camp.m_nGoalValue, kCampKills);
  EXPECT_EQ(camp.m_nCol25, kMissionMap);

  gx::GxDictionary* scenes = LoadDictionaryFromFile((std::string(kSceneFolder) + "scene_cfg.xml").c_str());
  ASSERT_EQ(PropertyText(scenes, std::to_string(kMissionMap).c_str()), kMissionMapFile);
  gx::GxTMXMapInfo* map =
      gx::GxTMXMapInfo::formatWithTMXFile(Resource(std::string(kSceneFolder) + kMissionMapFile).c_str());
  ASSERT_NE(map, nullptr);
  EXPECT_GE(map->getMapSize().width * map->getTileSize().width, 25 * 128);
  ASSERT_EQ(map->getObjectGroups()->count(), 1u);
  auto* group = static_cast<gx::GxTMXObjectGroup*>(map->getObjectGroups()->objectAtIndex(0));
  EXPECT_EQ(PropertyText(group->getProperties(), "PlayerLayer"), "true");
  ASSERT_EQ(group->getObjects()->count(), 2u);
  auto* walk = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(0));
  EXPECT_EQ(PropertyText(walk, "NpcType"), "PlayerRect");
  EXPECT_EQ(PropertyText(walk, "width"), std::to_string(kMissionMapWidth * kTileSize));
  auto* exit = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(1));
  EXPECT_EQ(PropertyText(exit, "NpcType"), "Npc");
  EXPECT_EQ(PropertyText(exit, "ChuanSongMen"), "3");
}

// The camp's placements expand into its ten monsters: bandits at birth points
// and from the areas' edges, and the bandit chief, a boss whose follow-up is
// the tenth entry, a follow-up kind.
TEST_F(SampleMissionTest, TheCampPlacesBanditsAndABossWithAFollowUp) {
  SExcelMissionSel camp;
  ASSERT_TRUE(GetMissionSel(kCampMission, camp));
  CMonsterSceneTable placements;
  placements.LoadTableFile((kDataTableFolder + camp.GetPlacementFile()).c_str());
  std::vector<SMonsterScene> entries;
  for (const auto& [id, row] : placements.GetMap()) {
    if (row.m_nMissionKey1 != static_cast<int32_t>(camp.m_nPlacementKey1) ||
        row.m_nMissionKey2 != static_cast<int32_t>(camp.m_nPlacementKey2))
      continue;
    for (uint32_t i = 0; i < row.m_nCount; ++i) entries.push_back(row);
  }
  ASSERT_EQ(entries.size(), static_cast<size_t>(kCampKills));
  int bosses = 0;
  for (const SMonsterScene& entry : entries) {
    SMonsterAttr monster;
    ASSERT_TRUE(GetMonsterAttr(static_cast<int32_t>(entry.m_nMonsterID), monster));
    EXPECT_GE(entry.m_nReleaseStage, 1);
    EXPECT_LE(entry.m_nReleaseStage, 2);
    if (entry.m_byGroupKind == 8) {
      SBirthPointInfo point;
      EXPECT_TRUE(GetExcelBirthPointTable().GetBirthPointInfo(static_cast<int32_t>(entry.m_nBirthPointID), point));
    }
    if (entry.m_byMonsterType != 2) continue;
    ++bosses;
    EXPECT_EQ(GB18030ToUTF8(monster.m_strName), "山贼头目");
    ASSERT_EQ(entry.m_nLink, static_cast<uint32_t>(kCampKills));
    EXPECT_EQ(entries[kCampKills - 1].m_byGroupKind, 11);
  }
  EXPECT_EQ(bosses, 1);
}

}  // namespace
