// 100 monsters of field combat moved every frame: by the server's new-sync
// moves (37186) through the game layer's dispatcher, then the frame's update
// of the figures, beside the same moves set straight on the figures' nodes.
// The ratio of the two is the price of reading and routing a move.
#include <benchmark/benchmark.h>

#include "audio/AudioEngine.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/tests/MapFiles.h"
#include "game/shell/CSmGameLayer.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kMonsters = 100;
constexpr uint32_t kFirstMonster = 5000;

// A 4096 × 640 field with 100 monsters the server announced, standing in
// rows, on a game layer whose UI root is not built.
struct SFieldBench {
  SFieldBench() {
    gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
    gx::gxSetBundleFolder(m_Bundle.path());
    WriteSceneTable(m_Bundle, {{1, "field.tmx"}});
    WriteTileMap(m_Bundle, "field.tmx", 128, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "4096"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    // The game layer's files read a tileset's ".png" from its ".pvr" file.
    for (auto [name, width, height] : {std::tuple{"small", 64u, 32u}, std::tuple{"large", 128u, 64u}}) {
      const gx::test::Bytes pvr =
          gx::test::pvrFile(0x12, width, height, gx::test::Bytes(width * height * 4, 200), 0xFF000000u);
      m_Bundle.write(kMapFolder + name + ".pvr", std::string(pvr.begin(), pvr.end()));
    }
    m_pRoot = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pRoot);
    m_pGame = new CSmGameLayer();
    // The game layer's files read a ".txt" request from the ".tx_" file.
    m_Bundle.write(std::string(kDataTableFolder) + "MonsterAttr.tx_", "2001\t1001\tbandit\t\t\t1\r\n");
    GetMonsterAttrTable().LoadTableFile((std::string(kDataTableFolder) + "MonsterAttr.txt").c_str());
    m_pGame->GetScene()->EnterMap(SCENE_ID(1, 0), 0, 0);
    for (int i = 0; i < kMonsters; ++i) {
      SRefreshNewNpcObj monster;
      monster.m_ObjID = kFirstMonster + static_cast<uint32_t>(i);
      monster.m_MonsterID = 2001;
      monster.m_PosX = 1.0f + static_cast<float>(i % 20);
      monster.m_PosY = 0.5f + static_cast<float>(i / 20) * 0.8f;
      m_pGame->GetScene()->AddNewMonster(monster);
    }
    // Each monster's move as the server sends it: header and payload.
    for (int i = 0; i < kMonsters; ++i) {
      SNewSync_Move move;
      move.m_ObjID = kFirstMonster + static_cast<uint32_t>(i);
      move.m_TargetX = 2.0f + static_cast<float>(i % 20);
      move.m_TargetY = 0.5f + static_cast<float>(i / 20) * 0.8f;
      const CMemoryBuffer bytes = WriteRecord(move);
      std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + bytes.GetLength());
      auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
      header->Set(static_cast<uint32_t>(message.size()), 0, NMSG_GS_C_SYNC_Move, 0, 0);
      std::copy(bytes.GetData(), bytes.GetData() + bytes.GetLength(), header->GetMPackData());
      m_Moves.push_back(std::move(message));
      m_Targets.emplace_back(move.m_TargetX, move.m_TargetY);
    }
  }
  ~SFieldBench() {
    m_pGame->release();
    GetMonsterAttrTable().Clear();
    gxaudio::AudioEngine::end();
    gx::gxSetBundleFolder("");
  }

  TempFolder m_Bundle;
  gx::GxScene* m_pRoot = nullptr;
  CSmGameLayer* m_pGame = nullptr;
  std::vector<std::vector<uint8_t>> m_Moves;
  std::vector<gx::GxPoint> m_Targets;
};

// Every frame each monster's move is dispatched, then the scene's frame
// update walks them.
void BM_100MonstersMovedByTheServer(benchmark::State& state) {
  gx::GxTestStage stage(64, 64);
  SFieldBench field;
  CSmScene* scene = field.m_pGame->GetScene();
  for (auto _ : state) {
    for (std::vector<uint8_t>& message : field.m_Moves) {
      auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
      field.m_pGame->DispatchNetMessage(NMSG_GS_C_SYNC_Move, header->GetMPackData(),
                                        static_cast<uint32_t>(message.size() - NFX30::MPACK_HEADER_SIZE), *header);
    }
    scene->UpdateFrame(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * kMonsters);
}
BENCHMARK(BM_100MonstersMovedByTheServer);

// The same moves set on the figures themselves, then the same frame update.
void BM_100MonstersMovedOnTheirNodes(benchmark::State& state) {
  gx::GxTestStage stage(64, 64);
  SFieldBench field;
  CSmScene* scene = field.m_pGame->GetScene();
  std::vector<CSmPerson*> monsters;
  for (int i = 0; i < kMonsters; ++i) monsters.push_back(scene->GetPersonByTag(kFirstMonster + i));
  if (std::count(monsters.begin(), monsters.end(), nullptr) > 0) {
    state.SkipWithError("the monsters are not on the map");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < kMonsters; ++i) monsters[i]->MoveToPos(field.m_Targets[i]);
    scene->UpdateFrame(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * kMonsters);
}
BENCHMARK(BM_100MonstersMovedOnTheirNodes);

}  // namespace
