// The main screen's and the top bar's messages through the game layer's
// dispatcher.
#include <vector>

#include "game/net/RecordBytes.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"

namespace {

using namespace shelltest;

struct MainMessages : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    m_Saved = gFormulaPara_Orlyx;
    events.clear();
  }
  void TearDown() override {
    gFormulaPara_Orlyx = m_Saved;
    GameLayerStage::TearDown();
  }
  SFormulaPara_Orlyx m_Saved;
};

// The menu-open levels replace the whole table, then both menus are arranged.
TEST_F(MainMessages, MenuOpenLevelsReplaceTheTableAndArrangeTheMenus) {
  EXPECT_EQ(GetGameMessageRoute(NMSG_GS_C_MenuOpenLevel), EGameMessageRoute::eCase);
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(99);
  SMenuOpenLevel levels;
  for (int i = 0; i < SMenuOpenLevel::kMenuCount; ++i) levels.m_Levels[i] = static_cast<uint16_t>(i + 1);
  const CMemoryBuffer bytes = WriteRecord(levels);
  ASSERT_TRUE(Dispatch(NMSG_GS_C_MenuOpenLevel, std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength())));
  for (int i = 0; i < SMenuOpenLevel::kMenuCount; ++i) EXPECT_EQ(gFormulaPara_Orlyx.m_MenuOpenLevels[i], i + 1) << i;
  EXPECT_EQ(events, (Events{"menu arranged"}));
}

// A short record changes nothing.
TEST_F(MainMessages, AShortMenuOpenLevelRecordIsDropped) {
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(99);
  EXPECT_TRUE(Dispatch(NMSG_GS_C_MenuOpenLevel, {1, 0, 2}));
  EXPECT_EQ(gFormulaPara_Orlyx.m_MenuOpenLevels[0], 99);
  EXPECT_TRUE(events.empty());
}

}  // namespace
