/*
 * Checks a generated sample client tree from end to end. It is read once as the client's bundle
 * through the real table, map, image, sound and XML readers, and it is also compared byte for byte
 * between runs and copies. The fixture's tests share one tree built for the suite with its data
 * tables already loaded, so a test that changes process-wide state, such as the package and
 * settings of the version test, has to put it back. Most checks follow an id or a name found in
 * one file to the row or file it points at. The plain tests write trees into temporary folders of
 * their own and need no loaded tables.
 */
#include "tools/sample/tree/SampleTree.h"
#include "tools/sample/tests/SampleTreeStage.h"
#include "tools/sample/servers/BuiltSampleTree.h"

#include "audio/AuAudioFileReader.h"
#include "game/data/CBigHeroAttrTable.h"
#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CExcelFightProcessTable.h"
#include "game/data/CExcelRandomNameTable.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/CExcelWorldBossActivityTable.h"
#include "game/data/CFFuncTable.h"
#include "game/data/CFashionDressTable.h"
#include "game/data/CMD5Checksum.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CMonsterSceneTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/CRoleDefaultSkillTable.h"
#include "game/data/CRoleShapeTable.h"
#include "game/data/CRuleFFuncTable.h"
#include "game/data/CSkillDescTable.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLearnTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/CTextTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/DictionaryFile.h"
#include "game/data/TextConvert.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/maps/GxTMXLayerInfo.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXObjectGroup.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxImage.h"
#include "gx/platform/GxSAXParser.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/render/GxTexturePVR.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleFigures.h"
#include "tools/sample/tree/SampleKit.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleSounds.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tree/SampleWeb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>

using namespace sample;

namespace {

// The ports the shared tree is written for, so the addresses expected below are built from the
// same numbers as the files they are compared with.
constexpr SSamplePorts kPorts = kSampleTreePorts;

// Every file under a folder by its relative name, with its bytes.
std::map<std::string, std::string> FilesOf(const TempFolder& folder) {
  // Keyed by relative path, so two trees in different folders compare equal and the order in which
  // the directory is walked doesn't matter. Only regular files are entered, so an empty folder
  // goes unnoticed in a comparison.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    if (!entry.is_regular_file()) continue;
    const std::string name = std::filesystem::relative(entry.path(), folder.path()).string();
    files[name] = folder.read(name);
  }
  return files;
}

// A null dictionary or a value that is not a GxString gives "(none)" instead of a crash, so a
// missing entry shows up as a readable mismatch in the comparisons that use this.
std::string Text(gx::GxDictionary* dictionary, const char* key) {
  auto* value = dictionary ? dynamic_cast<gx::GxString*>(dictionary->objectForKey(key)) : nullptr;
  return value ? value->getCString() : "(none)";
}

class SampleTreeTest : public SampleTreeStage {
 protected:
  // The web folder lies in the same tree as the bundle's resources but outside them, so its files
  // are reached by path and not through the client's file lookup.
  static std::string Web(const std::string& name) { return Tree().file(kSampleWeb + name); }
  static CExcelTextTable ParseWebTable(const std::string& name) {
    CExcelTextTable table(1, 1);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a function returning void. After a failed parse the caller still receives the table
    // and meets its own row count check.
    EXPECT_TRUE(table.Parse(Tree().read(kSampleWeb + name), 0, -1));
    return table;
  }
};

}  // namespace

TEST_F(SampleTreeTest, EveryCatalogueTableLoadsWithRows) {
  for (const SDataTableFile& file : GetDataTableCatalogue()) {
    SCOPED_TRACE(file.m_szName);
    // The catalogue gives the name a table is loaded by, while the file in the tree ends in
    // ".tx_": the last four characters are swapped, so "Text.txt" is looked for as "Text.tx_".
    std::string stored = std::string(kDataTableFolder) + file.m_szName;
    stored.replace(stored.size() - 4, 4, ".tx_");
    EXPECT_TRUE(std::filesystem::is_regular_file(Resource(stored)));
    // An entry without a table accessor has only its file checked.
    if (file.m_pfnTable) {
      EXPECT_GT(file.m_pfnTable().GetTable().GetMaxLn(), 0);
    }
  }
}

// Walks from each skill id through the tables that refer to one another. A pointer is asserted
// before it is followed, so a broken link ends the test at that link, with the skill id in the
// trace.
TEST_F(SampleTreeTest, SkillsReachTheirPresentationLogicEffectsAndCosts) {
  for (int id : kSkills) {
    SCOPED_TRACE(id);
    const SSkillTemplate* skill = FindSkillTemplate(id);
    ASSERT_NE(skill, nullptr);
    // Only a difference from the text that id 999999 gives is required; the wording itself is not
    // compared.
    EXPECT_NE(GetTextByID(skill->m_nNameTextID), GetTextByID(999999));
    const SSkillPresentInfo* present = skill->GetPresentInfo();
    ASSERT_NE(present, nullptr);
    const SRuleFFunc* rule = FindRuleFFunc(present->m_nMotionRuleID);
    ASSERT_NE(rule, nullptr);
    EXPECT_NE(FindFFunc(rule->m_SegmentIDs[0]), nullptr);
    // The presentation id has to be known to this second table as well, not only to the one the
    // template's own lookup uses.
    ASSERT_NE(g_ExcelSkillPresentTable.GetSkillPresent(present->m_nID), nullptr);

    // From the logic data the path splits: one id leads to the proficiency row, and the first
    // effect leads on to its shape.
    const SSkillLgcDataInfo* logic = skill->GetLgcDataInfo(0);
    ASSERT_NE(logic, nullptr);
    EXPECT_NE(FindSkillProficiencyConfig(static_cast<uint32_t>(logic->m_nProficiencyID)), nullptr);
    const SSkillEffectInfo* effect = logic->GetSkillEffect(0);
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(FindSkillEffectShapeInfo(effect->m_nShapeID), nullptr);

    // The cost row is the same for all the skills, number 1; a skill only chooses its entry in it
    // by index. An entry of UINT32_MAX fails the check.
    SSkillProficiencyConfigInfo costs;
    ASSERT_TRUE(GetSkillProficiencyConfig_Money(1, costs));
    EXPECT_NE(costs.m_Costs[skill->m_nMoneyCostIndex], UINT32_MAX);

    SExcelSkillDesc desc;
    ASSERT_TRUE(GetSkillDesc(id, desc));
    std::vector<int> values;
    EXPECT_EQ(GetSkillDescValues(desc.GetCount(), 2, desc, values), desc.GetCount());
    // Without this, a description with no values would pass the comparison above as 0 equal to 0.
    EXPECT_GT(desc.GetCount(), 0);
  }
  // The composed function must carry as many parts as the generator's list of growth functions, so
  // a part dropped on writing or parsing changes the count.
  const SFFunc* composed = FindFFunc(kComposedFunc);
  ASSERT_NE(composed, nullptr);
  EXPECT_EQ(composed->m_GFuncs.size(), std::size(kGrowthFuncs));

  // Professions count from 1, so the upper bound is included.
  for (int profession = 1; profession <= kProfessions; ++profession) {
    SCOPED_TRACE(profession);
    SSkillLearnInfo learn;
    ASSERT_TRUE(GetSkillLearnInfo(profession, learn));
    EXPECT_NE(FindSkillTemplate(learn.m_Skills[0].m_nSkillID), nullptr);
    EXPECT_NE(FindSkillTemplate(learn.m_Skills[1].m_nSkillID), nullptr);
    const auto& born = GetRoleDefaultSkillTable().GetMap();
    // Asserted before at() below, which throws for a missing key and would hide which profession
    // lacks its row.
    ASSERT_TRUE(born.count(profession));
    EXPECT_NE(FindSkillTemplate(born.at(profession).m_SkillIDs[0]), nullptr);
  }
}

TEST_F(SampleTreeTest, MonstersMissionsAndActivitiesResolve) {
  // A fatal assertion inside the lambda returns from the lambda only, so after one bad monster the
  // loop still checks the others. The trace adds the id to the messages.
  const auto checkMonster = [](int id) {
    SCOPED_TRACE(id);
    SMonsterAttr monster;
    ASSERT_TRUE(GetMonsterAttr(id, monster));
    SRoleAttrBase base;
    SRoleAttrAdd add;
    EXPECT_TRUE(GetRoleAttrBase(monster.m_nRoleAttrID, base));
    EXPECT_TRUE(GetRoleAttrAdd(monster.m_nRoleAttrID, add));
    EXPECT_TRUE(GetRoleShapeTable().GetMap().count(monster.m_nShapeID));
    EXPECT_NE(FindSkillTemplate(monster.m_nSkillIDs[0]), nullptr);
    EXPECT_GE(monster.m_nLevel, 1);
  };
  for (int id : kMonsters) checkMonster(id);
  // This id must exist twice: as an ordinary monster with attributes, shape and skill, and as a
  // row of the hero table checked further down.
  checkMonster(kBigHero);
  // The first map's figures: the server's attribute rows, with their names,
  // and the figures they are drawn with.
  for (const SMapFigure& figure : kMapFigures) {
    SCOPED_TRACE(figure.m_pName);
    SMonsterAttr row;
    ASSERT_TRUE(GetMonsterAttr(figure.m_nAttrID, row));
    // The table keeps its names in GB18030 while the figure list is UTF-8, so the row's name is
    // converted before the two are compared.
    EXPECT_EQ(GB18030ToUTF8(row.m_strName), figure.m_pName);
    // A figure with shape 0 has none of its own and falls back to the common monster shape; either
    // way the result must be among the figures that have frames.
    const int shape = figure.m_nShape != 0 ? figure.m_nShape : kMapMonsterShape;
    EXPECT_NE(std::find(std::begin(kFrameFigures), std::end(kFrameFigures), shape), std::end(kFrameFigures));
  }
  SBigHeroAttriInfo hero;
  ASSERT_TRUE(GetBigHeroAttr(kBigHero, hero));

  // The guide mission's own placement file places known monsters at known birth points.
  SExcelMissionSel mission;
  // The mission row supplies both the placement file's name and the two keys that pick its rows,
  // so it has to be found before anything below makes sense.
  ASSERT_TRUE(GetMissionSel(kGuideMission, mission));
  ASSERT_EQ(mission.GetPlacementFile(), "Mission_" + std::to_string(kPlacementFile) + ".txt");
  CMonsterSceneTable placements;
  placements.LoadTableFile((kDataTableFolder + mission.GetPlacementFile()).c_str());
  int placed = 0;
  for (const auto& [id, row] : placements.GetMap()) {
    // Both keys must match for a row to belong to this mission; rows of the file with other keys
    // are passed over. The casts bring the mission's keys to the signed type they are compared in.
    if (row.m_nMissionKey1 != static_cast<int32_t>(mission.m_nPlacementKey1) ||
        row.m_nMissionKey2 != static_cast<int32_t>(mission.m_nPlacementKey2))
      continue;
    ++placed;
    SMonsterAttr monster;
    SBirthPointInfo point;
    EXPECT_TRUE(GetMonsterAttr(row.m_nMonsterID, monster));
    EXPECT_TRUE(GetExcelBirthPointTable().GetBirthPointInfo(row.m_nBirthPointID, point));
  }
  // The loop checks nothing when no row matches, so at least one match is required for its result
  // to count.
  EXPECT_GT(placed, 0);

  const CExcelFightProcessTable* process = g_HoleFightProcessData.GetTable(kFightProcess);
  ASSERT_NE(process, nullptr);
  EXPECT_FALSE(process->GetMap().empty());

  SWorldBossActivityInfo boss;
  ASSERT_TRUE(g_WorldBossActivityTable.GetActivityInfo(0, boss));
  for (uint32_t text : {boss.m_nTitleText, boss.m_nDescText, boss.m_nRewardText})
    EXPECT_NE(GetTextByID(text), GetTextByID(999999));
  for (int profession = 1; profession <= kProfessions; ++profession) {
    const SExcelFashionDress* dress = GetFashionDressTable().FindDefaultDress(profession);
    ASSERT_NE(dress, nullptr);
    EXPECT_NE(GetTextByID(dress->m_nDescText), GetTextByID(999999));
  }
  // Row 0 holds numbers written as text, and each names another row of the same table. A "2"
  // there, for example, requires a row 2.
  const SRandomName* lengths = g_RandomNameTable.GetRandomName(0);
  ASSERT_NE(lengths, nullptr);
  for (const std::string& length : lengths->m_strNames) {
    ASSERT_NE(g_RandomNameTable.GetRandomName(std::stoi(length)), nullptr);
  }
}

// The world map's places beyond the village each lead to a field of their own.
TEST_F(SampleTreeTest, TheWorldMapsPlacesAreMapsTheTmxReaderLoads) {
  // The scene table maps a map's number, written as text, to the name of a map file in the same
  // folder.
  gx::GxDictionary* scenes = LoadDictionaryFromFile((std::string(kSceneFolder) + "scene_cfg.xml").c_str());
  for (int map : {kSecondMap, kForestMap, kOldRoadMap, kFerryMap}) {
    SCOPED_TRACE(map);
    const std::string file = Text(scenes, std::to_string(map).c_str());
    ASSERT_FALSE(file.empty());
    gx::GxTMXMapInfo* info = gx::GxTMXMapInfo::formatWithTMXFile(Resource(std::string(kSceneFolder) + file).c_str());
    ASSERT_NE(info, nullptr);
    // The four fields share one size, that of the second map; a field given another size needs an
    // expectation of its own.
    EXPECT_TRUE(info->getMapSize().equals(gx::GxSize(kSecondMapWidth, kSecondMapHeight)));
  }
}

TEST_F(SampleTreeTest, TheSceneTableNamesAMapTheTmxReaderLoads) {
  gx::GxDictionary* scenes = LoadDictionaryFromFile((std::string(kSceneFolder) + "scene_cfg.xml").c_str());
  ASSERT_EQ(Text(scenes, std::to_string(kFirstMap).c_str()), kMapFile);

  gx::GxTMXMapInfo* map = gx::GxTMXMapInfo::formatWithTMXFile(Resource(std::string(kSceneFolder) + kMapFile).c_str());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getOrientation(), gx::kGxTMXOrientationOrtho);
  EXPECT_TRUE(map->getMapSize().equals(gx::GxSize(kMapWidth, kMapHeight)));
  ASSERT_EQ(map->getTilesets()->count(), 2u);
  auto* tileset = static_cast<gx::GxTMXTilesetInfo*>(map->getTilesets()->objectAtIndex(0));
  // The reader is expected to have joined the image name to the map's folder, so the full path is
  // compared and not the bare name.
  EXPECT_EQ(tileset->m_sSourceImage, Resource(std::string(kSceneFolder) + kTilesetImage));
  auto* hills = static_cast<gx::GxTMXTilesetInfo*>(map->getTilesets()->objectAtIndex(1));
  // The first id of the hills tileset must equal the constant, since the hill objects further down
  // refer to their picture by that same number.
  EXPECT_EQ(hills->m_uFirstGid, static_cast<uint32_t>(kHillsGid));
  EXPECT_EQ(hills->m_sSourceImage, Resource(std::string(kSceneFolder) + kHillsImage));
  // The client reads the ".pvr" file of a ".png" name.
  const std::string pvr = std::string(kSampleResources) + kSceneFolder + "map_1_tiles.pvr";
  gx::GxImage* image = new gx::GxImage;
  const std::string png = Tree().read(std::string(kSampleResources) + kSceneFolder + kTilesetImage);
  ASSERT_TRUE(image->initWithImageData(png.data(), static_cast<int>(png.size()), gx::kGxImageFormat_PNG, 0, 0, 8));
  // The number of whole tiles in the picture, columns times rows: were a tile 32 pixels wide, a
  // 256 by 128 picture would hold 8 × 4 = 32.
  const unsigned tiles = (image->getWidth() / kTileSize) * (image->getHeight() / kTileSize);
  gx::GxTexturePVR* texture = new gx::GxTexturePVR;
  const std::string bytes = Tree().read(pvr);
  ASSERT_TRUE(texture->unpackPVRData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), false));
  // The PVR twin must have the PNG's exact size, because tile positions worked out for one are
  // used on the other.
  EXPECT_EQ(texture->getWidth(), image->getWidth());
  EXPECT_EQ(texture->getHeight(), image->getHeight());
  EXPECT_EQ(texture->getFormat(), gx::kGxTexture2DPixelFormat_RGBA8888);
  // Both objects were made with new, so they are released here by hand.
  texture->release();
  image->release();

  ASSERT_EQ(map->getLayers()->count(), 2u);
  for (unsigned i = 0; i < 2; ++i) {
    auto* layer = static_cast<gx::GxTMXLayerInfo*>(map->getLayers()->objectAtIndex(i));
    ASSERT_NE(layer->m_pTiles, nullptr);
    ASSERT_EQ(layer->cellCount(), static_cast<uint64_t>(kMapWidth * kMapHeight));
    // Tile ids in a TMX layer start at 1, with 0 for an empty cell, so the tile count is itself a
    // valid id and the bound is inclusive. The assertion is fatal so that a wrong layer reports
    // its first bad cell, not thousands.
    for (uint64_t cell = 0; cell < layer->cellCount(); ++cell) ASSERT_LE(layer->m_pTiles[cell], tiles);
  }
  // The hills behind, then the person layer with its walking area, a glow
  // effect, a corpse mark and the map's figures (the trial envoy the last).
  ASSERT_EQ(map->getObjectGroups()->count(), 2u);
  // The order of the groups matters here: index 0 is the back group and index 1 the person layer.
  // Property values arrive as text, so they are compared as strings.
  auto* back = static_cast<gx::GxTMXObjectGroup*>(map->getObjectGroups()->objectAtIndex(0));
  EXPECT_EQ(Text(back->getProperties(), "Back"), "0.5");
  ASSERT_EQ(back->getObjects()->count(), 2u);
  EXPECT_EQ(Text(static_cast<gx::GxDictionary*>(back->getObjects()->objectAtIndex(0)), "gid"),
            std::to_string(kHillsGid));
  auto* group = static_cast<gx::GxTMXObjectGroup*>(map->getObjectGroups()->objectAtIndex(1));
  EXPECT_EQ(Text(group->getProperties(), "PlayerLayer"), "true");
  ASSERT_EQ(group->getObjects()->count(), 9u);
  // Three fixed objects come first and the map's figures follow, so figure 0 is object 3 and the
  // nine objects leave room for six figures. Adding a figure means changing the count, this list
  // and the loop bound together.
  const char* kinds[] = {"PlayerRect", "Effect", "Corpse", "Npc", "Monster", "Npc", "Npc", "Npc", "Npc"};
  for (unsigned i = 0; i < 9; ++i)
    EXPECT_EQ(Text(static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(i)), "NpcType"), kinds[i]);
  EXPECT_EQ(Text(static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(1)), "NpcID"),
            std::to_string(kGlowEffect));
  for (unsigned i = 0; i < std::size(kMapFigures); ++i) {
    auto* object = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(3 + i));
    EXPECT_EQ(Text(object, "name"), kMapFigures[i].m_pName);
    EXPECT_EQ(Text(object, "NpcID"), std::to_string(kMapFigures[i].m_nRefreshID));
  }
}

TEST_F(SampleTreeTest, SoundsOpenAsPcm) {
  for (const char* name : kSounds) {
    SCOPED_TRACE(name);
    // Gives samples only if the file could be opened as plain PCM, so has_value is tested before
    // the fields are read.
    const auto sound = gxaudio::AuPlainPcmFileData(Resource(std::string(kSoundFolder) + name));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->sampleRate, 22050);
    // Guards against a file with a good header and next to no sound: at 22050 per second, 1000
    // samples of one channel last about 45 ms.
    EXPECT_GT(sound->samples.size(), 1000u);
  }
}

TEST_F(SampleTreeTest, TheConfigurationNamesTheLocalServers) {
  gx::GxDictionary* client = LoadDictionaryFromFile("Images/client_cfg.xml");
  // Ends with a slash because the file names are appended to it directly, and the download address
  // is this base alone.
  const std::string base = "http://127.0.0.1:" + std::to_string(kPorts.m_nHttp) + "/";
  EXPECT_EQ(Text(client, "ServerListUrl"), base + kServerListFile);
  EXPECT_EQ(Text(client, "VersionUrl"), base + kVersionFile);
  EXPECT_EQ(Text(client, "DownloadUrl"), base);
  EXPECT_EQ(Text(client, "GongGaoUrl"), base + kNoticeFile);
  EXPECT_EQ(Text(client, "VelnorPayUrl"), sample::kit::ServiceUrl(kPorts) + "pay/");
  gx::GxDictionary* business = LoadDictionaryFromFile("Images/business_cfg.xml");
  // A lookup in two steps: the value of CurAdverID completes the key of the entry to read, so an
  // id of 7 would lead to "Adverinfo_7".
  EXPECT_EQ(Text(business, ("Adverinfo_" + Text(business, "CurAdverID")).c_str()), "local");
  EXPECT_EQ(gx::CSmFileUtils::sharedSmFileUtils()->GetResVersion(), kSampleBaseVersion);

  // Listed worlds (state 3 or 30) on the local login server.
  const CExcelTextTable servers = ParseWebTable(kServerListFile);
  ASSERT_EQ(servers.GetMaxLn(), 3);
  for (int line = 0; line < servers.GetMaxLn(); ++line) {
    // Cells are C strings, so two of them are compared by content with STREQ; EXPECT_EQ would
    // compare the pointers. Where the other side is a std::string, as for the port, EXPECT_EQ
    // compares the text.
    EXPECT_STREQ(servers.GetCell(line, 5), "127.0.0.1");
    EXPECT_EQ(servers.GetCell(line, 6), std::to_string(kPorts.m_nLogin));
    const std::string state = servers.GetCell(line, 8);
    EXPECT_TRUE(state == "3" || state == "30") << state;
  }
  // Position 0 means the notice opens with its title tag; a tag further on, or none, gives another
  // result.
  EXPECT_EQ(Tree().read(std::string(kSampleWeb) + kNoticeFile).find("<title>"), 0u);
}

TEST_F(SampleTreeTest, TheVersionListOffersThePackageWithItsDigest) {
  const CExcelTextTable versions = ParseWebTable(kVersionFile);
  ASSERT_EQ(versions.GetMaxLn(), 2);
  EXPECT_EQ(versions.GetCell(0, 0), std::to_string(kSampleBaseVersion));
  EXPECT_STREQ(versions.GetCell(0, 1), kSamplePackage);
  // Room for the 32 hexadecimal digits of an MD5 and the closing zero.
  char digest[33] = {};
  ASSERT_TRUE(CMD5Checksum::GetFileMD5(digest, Web(kSamplePackage).c_str()));
  EXPECT_STREQ(versions.GetCell(0, 2), digest);
  // The size is listed in kilobytes rounded up: 1024 bytes give 2047 / 1024 = 1, and 1025 bytes
  // give 2048 / 1024 = 2.
  EXPECT_EQ(versions.GetCell(0, 3),
            std::to_string((std::filesystem::file_size(Web(kSamplePackage)) + 1023) / 1024));
  // The last row is one version above the base, the same number the package is recorded under
  // below.
  EXPECT_EQ(versions.GetCell(1, 0), std::to_string(kSampleBaseVersion + 1));

  // Recorded as the update records it, the package overrides the bundle.
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  const int version = kSampleBaseVersion + 1;
  // Three settings describe the package: its path under a key ending in its version, that version,
  // and the highest one. They are set before LoadConfig is called, which is expected to take the
  // package up from them.
  settings->setStringForKey(("Pak2Res_V" + std::to_string(version)).c_str(), Web(kSamplePackage));
  settings->setIntegerForKey("Pak2Res_Version", version);
  settings->setIntegerForKey("Pak2Res_Max", version);
  ASSERT_TRUE(gx::CSmFileUtils::sharedSmFileUtils()->LoadConfig());
  // A table of its own, loaded after the package was taken up; the suite's text table was read
  // from the bundle alone before that and could not show the override.
  CTextTable texts;
  texts.LoadTableFile((std::string(kDataTableFolder) + "Text.txt").c_str());
  std::string text;
  EXPECT_TRUE(texts.FillTextTableInfo(kPackageTextId, text));
  EXPECT_TRUE(texts.FillTextTableInfo(1, text));  // the bundle's rows stay
  // Undoes the change for the tests that follow in this process: the package is closed, the shared
  // settings object dropped, and its file deleted. Deleting the file alone would leave the values
  // in memory.
  gx::GxFileUtils::closePak2ZipFiles();
  gx::GxUserDefault::purgeSharedUserDefault();
  std::filesystem::remove(SampleDataFolder().file("UserDefault.xml"));
}

TEST(SampleTree, TwoRunsWriteTheSameBytes) {
  TempFolder first, second;
  ASSERT_TRUE(WriteSampleTree(first.path(), kPorts));
  ASSERT_TRUE(WriteSampleTree(second.path(), kPorts));
  const auto files = FilesOf(first);
  // Two empty trees would be equal too, so a fair number of files is required first.
  EXPECT_GT(files.size(), 60u);
  // Compared inside EXPECT_TRUE so that a failure doesn't print the contents of both trees.
  EXPECT_TRUE(files == FilesOf(second));
  // A second run over an existing tree leaves it as it was.
  ASSERT_TRUE(WriteSampleTree(first.path(), kPorts));
  EXPECT_TRUE(files == FilesOf(first));
}

// A copy of a tree written for other ports is the tree written for its own:
// the files naming the ports are written anew, the rest copied.
TEST(SampleTree, ACopyOfATreeForOtherPortsHasTheBytesOfTheTreeWrittenForItsPorts) {
  // Each port is moved by 10, so the login port 41002 becomes 41012 and files naming ports must
  // differ between the two trees.
  constexpr SSamplePorts kOther{kPorts.m_nHttp + 10, kPorts.m_nLogin + 10, kPorts.m_nGame + 10, kPorts.m_nKit + 10};
  TempFolder written, copied, overwritten;
  ASSERT_TRUE(WriteSampleTree(written.path(), kOther));
  const auto files = FilesOf(written);
  // The build's tree, written for the default ports.
  ASSERT_TRUE(CopyBuiltSampleTree(copied.path(), kOther));
  EXPECT_TRUE(FilesOf(copied) == files);
  // Over a tree for other ports.
  ASSERT_TRUE(CopyBuiltSampleTree(overwritten.path(), kPorts));
  // Makes sure the starting tree really differs; otherwise the copy over it could do nothing and
  // still pass.
  EXPECT_FALSE(FilesOf(overwritten) == files);
  ASSERT_TRUE(CopySampleTree(written.path(), overwritten.path(), kOther));
  EXPECT_TRUE(FilesOf(overwritten) == files);
  // Capturing starts just before the call meant to fail and ends when the text is fetched, so the
  // expected message stays out of the test output. The source folder does not exist, and the copy
  // must report that as well as return false.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CopySampleTree(written.file("no-tree"), copied.path(), kPorts));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("sample tree: cannot copy"), std::string::npos);
}

namespace {

// The elements of an XML file with their attributes, in file order, and the
// depth of each.
class CElements : public gx::GxSAXDelegator {
 public:
  struct SElement {
    std::string m_strName;
    std::map<std::string, std::string> m_Attributes;
    int m_nDepth;
  };
  // Elements are appended to what is already there, so a fresh object is used for each file. False
  // means the parse failed.
  bool Read(const std::string& path) {
    gx::GxSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    return parser.parse(path.c_str());
  }
  void startElement(void*, const char* name, const char** atts) override {
    // The depth is stored before it is raised, and endElement lowers it again: the root gets 0,
    // its children 1, their children 2.
    SElement element{name, {}, m_nDepth++};
    // Attributes come as a flat list of name and value in turn, closed by a null, hence the step
    // of two.
    for (int i = 0; atts && atts[i]; i += 2) element.m_Attributes.emplace(atts[i], atts[i + 1]);
    m_Elements.push_back(std::move(element));
  }
  void endElement(void*, const char*) override { --m_nDepth; }
  void textHandler(void*, const char*, int) override {}

  std::vector<SElement> m_Elements;
  int m_nDepth = 0;
};

}  // namespace

TEST_F(SampleTreeTest, TheLoginLayoutNamesImagesOfTheListedImagesets) {
  // Every imageset of the list, its images by address.
  gx::GxDictionary* list = LoadDictionaryFromFile((std::string(kImagesetFolder) + "imagesets.xml").c_str());
  // A missing count reads as "(none)", which atoi turns into 0, and the assertion below stops the
  // test.
  const int count = std::atoi(Text(list, "ImageSetsNumber").c_str());
  ASSERT_GT(count, 0);
  std::map<std::string, std::pair<int, int>> images;  // address → right and bottom edge
  for (int i = 0; i < count; ++i) {
    CElements imageset;
    ASSERT_TRUE(imageset.Read(Resource(kImagesetFolder + Text(list, ("ImageSet" + std::to_string(i)).c_str()))));
    ASSERT_EQ(imageset.m_Elements[0].m_strName, "Imageset");
    const std::string set = imageset.m_Elements[0].m_Attributes["Name"];
    const std::string png = Tree().read(kSampleResources + (kImagesetFolder + imageset.m_Elements[0].m_Attributes["Imagefile"]));
    gx::GxImage* texture = new gx::GxImage;
    ASSERT_TRUE(texture->initWithImageData(png.data(), static_cast<int>(png.size()), gx::kGxImageFormat_PNG, 0, 0, 8));
    for (auto& image : imageset.m_Elements) {
      if (image.m_strName != "Image") continue;
      // The edge is where the image ends, so it may equal the texture's size: a position of 100
      // and a width of 28 just fit a texture 128 wide.
      const int right = std::atoi(image.m_Attributes["XPos"].c_str()) + std::atoi(image.m_Attributes["Width"].c_str());
      const int bottom = std::atoi(image.m_Attributes["YPos"].c_str()) + std::atoi(image.m_Attributes["Height"].c_str());
      EXPECT_LE(right, texture->getWidth()) << image.m_Attributes["Name"];
      EXPECT_LE(bottom, texture->getHeight()) << image.m_Attributes["Name"];
      // The key is spelled exactly as layouts write an image in their properties, so a property
      // value can be looked up as it stands.
      images["set:" + set + " image:" + image.m_Attributes["Name"]] = {right, bottom};
    }
    texture->release();
  }

  // Each layout: its windows by name with their type and the window that
  // holds them; every image it names is one of the imagesets'.
  struct SLayoutWindow {
    const char* m_szName;
    const char* m_szType;
    const char* m_szParent;
  };
  constexpr const char* kImage = "WindowsLook/StaticImage";
  constexpr const char* kButton = "WindowsLook/ImageButton";
  constexpr const char* kWindow = "WindowsLook/StaticWindow";
  constexpr const char* kText = "WindowsLook/StaticText";
  // Windows of a layout that are not listed here are not compared, though their image properties
  // are still checked.
  const std::pair<const char*, std::vector<SLayoutWindow>> layouts[] = {
      {kLoginLayout,
       {{"denglu_dlg", kWindow, "Root"}, {"bt_server_0", kButton, "login_frame_0"}, {"bt_server_1", kButton, "login_frame_1"},
        {"login_frame_0", kWindow, "denglu_dlg"},        {"login_frame_1", kWindow, "denglu_dlg"},
        {"bt_start", kButton, "denglu_dlg"},             {"bt_zhuce", kButton, "denglu_dlg"},
        {"pic_back", kImage, "denglu_dlg"},              {"pic_QianJing", kImage, "denglu_dlg"},
        {"lab_ver", kText, "denglu_dlg"},                {"pic_Yun", kImage, "denglu_dlg"},
        {"pic_Yun_4", kImage, "denglu_dlg"},             {"pic_XiaoHai_1", kImage, "denglu_dlg"},
        {"pic_XiaoHai_2", kImage, "denglu_dlg"},         {"pic_Corvalune", kImage, "denglu_dlg"}}},
      {kCharacterListLayout,
       {{"jiaose_zi2_dlg", kWindow, "list_character_dlg"}, {"bt_anniu1", kButton, "jiaose_zi2_dlg"},  {"bt_anniu2", kButton, "jiaose_zi2_dlg"},
        {"bt_anniu3", kButton, "jiaose_zi2_dlg"},  {"bt_anniu", kButton, "list_character_dlg"},
        {"bt_ren1", kButton, "list_character_dlg"},              {"bt_ren3", kButton, "list_character_dlg"},
        {"text_wenben", kText, "list_character_dlg"},            {"text_wenben5", kText, "list_character_dlg"},
        {"pic_lan1", kImage, "list_character_dlg"},              {"pic_lan3", kImage, "list_character_dlg"},
        {"pic_huang1", kImage, "list_character_dlg"},            {"pic_huang3", kImage, "list_character_dlg"},
        {"pic_Character_Create_Pos1", kImage, "list_character_dlg"}, {"pic_Character_Create_Pos3", kImage, "list_character_dlg"},
        {"pic_jiemianBK4", kImage, "jiaose_zi1_dlg"}, {"pic_JiaoSe_bg", kImage, "list_character_dlg"}}},
  };
  for (const auto& [file, expected] : layouts) {
    SCOPED_TRACE(file);
    CElements layout;
    ASSERT_TRUE(layout.Read(Resource(std::string(kLayoutFolder) + file)));
    std::map<std::string, std::pair<std::string, std::string>> windows;  // name → type, parent
    std::vector<std::string> open;  // the windows holding the current element, by depth
    for (auto& element : layout.m_Elements) {
      // Cutting the list to the element's depth drops its earlier siblings and all that was inside
      // them, so what remains are its containers. After windows at depths 0, 1 and 2, another at
      // depth 1 keeps only the first.
      open.resize(element.m_nDepth);
      // Elements other than windows put in an empty name, which keeps each place in the list equal
      // to a depth.
      open.push_back(element.m_strName == "Window" ? element.m_Attributes["Name"] : "");
      if (element.m_strName == "Window") {
        std::string parent;
        // The decrement in the condition skips the window itself: with three entries, index 1 is
        // tried, then 0. Empty names are passed over, so the nearest named window is the parent;
        // the outermost window gets an empty one.
        for (size_t i = open.size() - 1; i-- > 0 && parent.empty();) parent = open[i];
        windows[element.m_Attributes["Name"]] = {element.m_Attributes["Type"], parent};
      } else if (element.m_strName == "Property" && element.m_Attributes["Name"].find("Image") != std::string::npos) {
        EXPECT_TRUE(images.count(element.m_Attributes["Value"])) << element.m_Attributes["Value"];
      }
    }
    EXPECT_EQ(windows["Root"].first, "DefaultWindow");
    for (const SLayoutWindow& window : expected) {
      // Indexing adds an empty pair for a window the layout lacks, so it fails as a mismatch under
      // its name. The C strings are turned into std::string to compare their content.
      EXPECT_EQ(windows[window.m_szName], std::make_pair(std::string(window.m_szType), std::string(window.m_szParent)))
          << window.m_szName;
    }
  }
  // The logo screen's pictures lie beside the imagesets.
  for (const char* logo : {"login_logo.png", "qudaologo.png"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(Resource(std::string(kImagesetFolder) + logo))) << logo;
  }
}

TEST_F(SampleTreeTest, TheStrengthenPanelsSlotNamesHoldTheSamplesEquipmentNames) {
  // The client writes a text in a box 8 points narrower than its window.
  const std::map<std::string, int> fontSizes = {{"1_Biggest", 38}, {"2_Big", 34}, {"3_Mid", 30},
                                                {"4_Small", 26}, {"5_Smallest", 22}};
  CElements layout;
  ASSERT_TRUE(layout.Read(Resource(std::string(kLayoutFolder) + "ui_QiangHua_zuo.layout")));
  std::map<std::string, std::pair<int, int>> slots;  // name → text box width, font size
  std::string window;
  for (auto& element : layout.m_Elements) {
    // Properties are credited to the window opened last, which relies on a window's own properties
    // standing before any window nested in it.
    if (element.m_strName == "Window") window = element.m_Attributes["Name"];
    if (!window.starts_with("lab_Name_") || element.m_strName != "Property") continue;
    const std::string& value = element.m_Attributes["Value"];
    int l = 0, t = 0, r = 0, b = 0;
    // All four offsets must be read, and the pattern accepts only 0 as the relative part of a
    // side; anything else leaves the width at 0. A left of 10 and a right of 90 give 90 - 10 - 8 =
    // 72.
    if (element.m_Attributes["Name"] == "UnifiedAreaRect" &&
        std::sscanf(value.c_str(), "{{0,%d},{0,%d},{0,%d},{0,%d}}", &l, &t, &r, &b) == 4) {
      slots[window].first = r - l - 8;
    } else if (element.m_Attributes["Name"] == "Font") {
      // A font name outside the five listed makes at() throw, so a new font has to be added to the
      // sizes above.
      slots[window].second = fontSizes.at(value);
    }
  }
  ASSERT_EQ(slots.size(), 8u);
  // The worn sword, the bag's broadsword (the longest name) and the camp's sword.
  for (const char* name : {"青锋剑", "玄铁重剑", "精钢剑"}) {
    // Any of the names may appear in any slot and a slot has its own width and font size, so all 3
    // × 8 = 24 pairs are measured.
    for (const auto& [slot, box] : slots) {
      float width = 0;
      float height = 0;
      gx::GxImage::measureString(name, &width, &height, 0, "", box.second);
      EXPECT_LE(width, static_cast<float>(box.first)) << slot << " " << name;
    }
  }
}
