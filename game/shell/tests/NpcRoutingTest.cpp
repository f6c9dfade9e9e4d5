// NPC offers, the stage and big-hero records and the NPC shop through the
// game layer's dispatcher.
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"

namespace {

using namespace shelltest;
using Bytes = std::vector<uint8_t>;

SNpcTakeInfo OfferOfKind(uint8_t kind, uint32_t missionValue = 0) {
  SNpcTakeInfo offer;
  offer.m_Kind = kind;
  offer.m_Mission.m_Value = missionValue;
  return offer;
}

Bytes Offers(std::vector<SNpcTakeInfo> offers, bool flag = false) {
  SGS2CCNpcInfo info;
  info.m_NpcObjectID = 70001;
  info.m_bFlag = flag;
  info.m_Offers = std::move(offers);
  return RecordBytes(info);
}

struct NpcRouting : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    events.clear();
  }
};

TEST_F(NpcRouting, EveryMessageOfTasksNpcsStoriesAndHeroesIsACaseOfItsOwn) {
  for (uint16_t id : {35003, 35352, 35353, 35354, 35358, 35367, 35368, 35369, 35370, 35371, 35372, 35373, 35374,
                      35375, 35376, 35377, 37111, 37112, 35802, 35803}) {
    EXPECT_EQ(GetGameMessageRoute(id), EGameMessageRoute::eCase) << id;
  }
}

// Each message reaches its dialog; the same bytes one short change nothing.
TEST_F(NpcRouting, OffersOpenTheStageDialogOfTheirIdOrTheTalk) {
  // Without heroes and goods: the client writes items in their short form.
  SAllBigHeroInfo heroes;
  SGS2CC_UseHeroExpItemRt used;
  used.m_Result = 1;
  SGS2CCJingYingItemSel elite;
  elite.m_MissionNumber = 3;
  SGS2CC_NormalShopRet shop;
  shop.m_NpcObjectID = 70001;
  shop.m_Kind = 1;
  SGS2CC_NormalShopRet closed;
  closed.m_Kind = 2;
  const SNpcTakeInfo task = OfferOfKind(2);
  const SNpcTakeInfo shopOffer = OfferOfKind(3);
  struct SCase {
    const char* name;
    uint16_t id;
    Bytes bytes;
    Events events;
  };
  const SCase cases[] = {
      {"the first stage offer wins", NMSG_GS_C_NpcInfo, Offers({task, OfferOfKind(4, 7), OfferOfKind(4, 8)}),
       {"stages 7"}},
      {"no stage offer: the talk", NMSG_GS_C_NpcInfo, Offers({shopOffer, task}), {"npc talk 2"}},
      {"no offers: the talk", NMSG_GS_C_NpcInfo, Offers({}), {"npc talk 0"}},
      {"elite", NMSG_GS_C_NpcJingYing, Offers({task, OfferOfKind(4, 7)}), {"elite stages 7"}},
      {"elite without a stage offer", NMSG_GS_C_NpcJingYing, Offers({task}), {}},
      {"activity, with the flag", NMSG_GS_C_NpcActivity, Offers({OfferOfKind(4, 7)}, true),
       {"activity stages, flagged 7"}},
      {"activity without a stage offer", NMSG_GS_C_NpcActivity, Offers({}), {}},
      {"expedition", NMSG_GS_C_NpcTeamExpedition, Offers({OfferOfKind(4, 7)}), {"expedition stages 7"}},
      {"big hero", NMSG_GS_C_NpcBigHero, Offers({OfferOfKind(4, 7)}), {"big-hero stages 7"}},
      {"big hero without a stage offer", NMSG_GS_C_NpcBigHero, Offers({shopOffer}), {}},
      {"big heroes", NMSG_GS_C_AllBigHeroInfo, RecordBytes(heroes), {"big heroes 0"}},
      {"hero experience", NMSG_GS_C_UseHeroExpItemRt, RecordBytes(used), {"hero exp 1"}},
      {"elite stage", NMSG_GS_C_JingYingItemSel, RecordBytes(elite), {"elite stage 3"}},
      {"shop list", NMSG_GS_C_NormalShopRet, RecordBytes(shop), {"waiting hidden", "shop shown"}},
      {"shop closed", NMSG_GS_C_NormalShopClose, RecordBytes(closed), {"shop closed"}},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    // The shop stands open, so that the server's close shows.
    m_pGame->GetUIRoot().m_UINpcShop.setVisible(true);
    events.clear();
    EXPECT_TRUE(Dispatch(test.id, test.bytes));
    EXPECT_EQ(events, test.events);
    events.clear();
    EXPECT_TRUE(Dispatch(test.id, Bytes(test.bytes.begin(), test.bytes.end() - 1)));
    EXPECT_TRUE(events.empty());
  }
  // The list is the layer's UI root's shop's.
  const SGS2CC_NormalShopRet& list = m_pGame->GetUIRoot().m_UINpcShop.GetNowShopInfo();
  EXPECT_EQ(list.m_NpcObjectID, 70001u);
  EXPECT_TRUE(list.m_Goods.empty());
}

}  // namespace
