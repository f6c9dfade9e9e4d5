#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/tests/PersonStage.h"

#include <cstdint>

namespace {


class SceneAccessorsTest : public PersonStage {
 protected:
  void TearDown() override {
    SetSceneHooks(nullptr);
    PersonStage::TearDown();
  }
  // A figure of the type carrying the global id as its user data.
  static CTestFigure* Figure(enum_person_type type, uint32_t gid) {
    CTestFigure* figure = CTestFigure::create(type);
    figure->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(gid)));
    return figure;
  }
};

}  // namespace

TEST_F(SceneAccessorsTest, OnlyAPlayerFigureOfTheOwnGlobalIdIsTheOwnPlayer) {
  const struct {
    enum_person_type type;
    uint32_t gid;
    bool own;
  } cases[] = {
      {PERSON_TYPE_PLAYER, 70001, true},        {PERSON_TYPE_PLAYER, 70002, false},
      {PERSON_TYPE_MONSTER, 70001, false},      {PERSON_TYPE_NPC_SUMMON, 70001, false},
      {PERSON_TYPE_GOOD_NPC, 70001, false},     {PERSON_TYPE_PLAYER, 0, false},
  };
  COwnRecordHooks game;
  game.m_Record.m_CharInfo.m_GlobalID = 70001;
  SetSceneHooks(&game);
  for (const auto& c : cases) {
    EXPECT_EQ(IsMyPlayer(Figure(c.type, c.gid)), c.own) << c.type << " " << c.gid;
  }
  EXPECT_FALSE(IsMyPlayer(nullptr));

  // Without a game layer there is no own record: no figure is the own player.
  SetSceneHooks(nullptr);
  EXPECT_FALSE(IsMyPlayer(Figure(PERSON_TYPE_PLAYER, 70001)));
}

TEST_F(SceneAccessorsTest, TheCompanionManagersAreTheScenesOwnAndNullWithoutIt) {
  ASSERT_EQ(GetScene(), nullptr);
  EXPECT_EQ(GetMyBuddyMng(), nullptr);
  EXPECT_EQ(GetCheckBuddyMng(), nullptr);
  EXPECT_EQ(GetMyPlayer(), nullptr);

  auto* scene = new CSmScene();
  EXPECT_EQ(GetMyBuddyMng(), scene->GetMyBuddyMng());
  EXPECT_EQ(GetCheckBuddyMng(), scene->GetCheckBuddyMng());
  EXPECT_NE(GetMyBuddyMng(), GetCheckBuddyMng());
  // The scene schedules itself when made: its cleanup lets the scheduler go.
  scene->cleanup();
  scene->release();
  EXPECT_EQ(GetMyBuddyMng(), nullptr);
  EXPECT_EQ(GetCheckBuddyMng(), nullptr);
}

// Without a game layer there is no player record: no currency text.
TEST_F(SceneAccessorsTest, NoCurrencyTextWithoutAPlayerRecord) {
  EXPECT_EQ(GetPlayerCurrencyText(0), nullptr);
  EXPECT_EQ(GetPlayerCurrencyText(1), nullptr);
}
