// NPC offers, the stage and big-hero records and the NPC shop through the
// game layer's dispatcher.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CommonFunctions.h"
#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/tests/TestMapScene.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/testing/ImageFixtures.h"

namespace {

using namespace shelltest;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kNpc = 70001;

SNpcTakeInfo OfferOfKind(uint8_t kind, uint32_t missionValue = 0) {
  SNpcTakeInfo offer;
  offer.m_Kind = kind;
  offer.m_Mission.m_Value = missionValue;
  return offer;
}

Bytes Offers(std::vector<SNpcTakeInfo> offers, bool flag = false) {
  SGS2CCNpcInfo info;
  info.m_NpcObjectID = kNpc;
  info.m_bFlag = flag;
  info.m_Offers = std::move(offers);
  return RecordBytes(info);
}

// The layer's UI root's NPC talk, its story dialogue, stage dialogs and big
// heroes log their shows and hides, and its message box the texts it shows.
// The scene talks to the NPC of the offers.
struct NpcRouting : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    m_pMap = std::make_unique<CTestMapScene>(
        m_Bundle, m_pRoot, std::map<int, std::string>{{1, "town.tmx"}, {2, "broken.tmx"}, {7, "field.tmx"}});
    CSmNpc* npc = m_pMap->Add(CSmNpc::create());
    npc->SetPersonType(PERSON_TYPE_GOOD_NPC);
    npc->setTag(static_cast<int>(kNpc));
    npc->SetTalkDefault("今天天气不错。");
    m_pMap->Scene().SetTalkPerson(npc);
    CSmUIBase& root = m_pGame->GetUIRoot();
    root.m_UIGutTalk.setVisible(false);
    Watch(root.m_UINpcDlg, "talk shown", "talk closed");
    Watch(root.m_UIGutTalk, "story shown", "story hidden");
    Watch(root.m_UIMissionSelDlg, "stages shown", "stages hidden");
    Watch(root.m_UIJingYingMissionSelDlg, "elite stages shown", "elite stages hidden");
    Watch(root.m_UIActivityMissionDlg, "activity stages shown", "activity stages hidden");
    Watch(root.m_UIBigHeroDlg, "big heroes shown", "big heroes hidden");
    m_pBox = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Bundle, root, [this](const std::string& text, bool) { events.push_back("message " + text); });
    events.clear();
  }
  void TearDown() override {
    m_pBox.reset();
    m_pMap.reset();
    GetCorrespondControlMng().Reset();
    CSmUIGutTalk::s_bMainAfterTalk = CSmUIGutTalk::s_bBarAfterTalk = false;
    // The dialogs' finished actions go before the layer that holds the dialogs.
    gx::GxPoolManager::sharedPoolManager()->pop();
    GameLayerStage::TearDown();
  }
  // What a dialog of the root holds of the records: a stage dialog's or the
  // big-hero chapters' offered mission, the heroes' count, the elite
  // dialog's selected stage (from 0), the NPC talk's state and lines.
  std::string Held(const std::string& dialog) {
    CSmUIBase& root = m_pGame->GetUIRoot();
    if (dialog == "stages") return std::to_string(root.m_UIMissionSelDlg.GetTaskMission().m_Value);
    if (dialog == "elite") return std::to_string(root.m_UIJingYingMissionSelDlg.GetTaskMission().m_Value);
    if (dialog == "activity") return std::to_string(root.m_UIActivityMissionDlg.GetTaskMission().m_Value);
    if (dialog == "big hero") return std::to_string(root.m_UIBigHeroDlg.GetBigHeroChild2Dlg()->GetTaskMission().m_Value);
    if (dialog == "heroes") return std::to_string(root.m_UIBigHeroDlg.GetBigHeroChild1Dlg()->GetHeroes().m_Heroes.size());
    if (dialog == "elite slot") return std::to_string(root.m_UIJingYingMissionSelDlg.GetSelectedSlot());
    if (dialog == "talk") {
      const CSmUINpcDlg& talk = root.m_UINpcDlg;
      return std::to_string(talk.GetState()) + (talk.HasTalk() ? " offers " : " no offers ") + talk.GetTalk() +
             "|" + talk.GetAnswer();
    }
    return "";
  }

  std::unique_ptr<CTestMapScene> m_pMap;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBox;
};

TEST_F(NpcRouting, EveryMessageOfTasksNpcsStoriesAndHeroesIsACaseOfItsOwn) {
  for (uint16_t id : {35003, 35352, 35353, 35354, 35358, 35367, 35368, 35369, 35370, 35371, 35372, 35373, 35374,
                      35375, 35376, 35377, 37111, 37112, 35802, 35803}) {
    EXPECT_EQ(GetGameMessageRoute(id), EGameMessageRoute::eCase) << id;
  }
}

// Each message reaches its dialog; the same bytes one short change nothing.
// The expedition's sub-window takes an offer without showing anything.
TEST_F(NpcRouting, OffersOpenTheStageDialogOfTheirIdOrTheTalk) {
  // Without heroes and goods: the client writes items in their short form.
  SAllBigHeroInfo heroes;
  SAllBigHeroInfo oneHero;
  oneHero.m_Heroes.resize(1);
  SGS2CC_UseHeroExpItemRt used;
  used.m_Result = 1;
  SGS2CCJingYingItemSel elite;
  elite.m_MissionNumber = 3;
  elite.m_Open = 1;
  SGS2CCJingYingItemSel closedElite = elite;
  closedElite.m_Open = 0;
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
    const char* holder;  // the dialog whose record Held reads; "" for none
    const char* held;
  };
  const SCase cases[] = {
      {"the first stage offer wins", NMSG_GS_C_NpcInfo, Offers({task, OfferOfKind(4, 7), OfferOfKind(4, 8)}),
       {"stages hidden", "elite stages hidden", "activity stages hidden", "talk closed", "shop closed",
        "big heroes hidden", "stages shown", "waiting hidden"}, "stages", "7"},
      // With a task among its offers the talk goes on with the first, the
      // shop: it asks for the shop and ends.
      {"no stage offer: the talk", NMSG_GS_C_NpcInfo, Offers({shopOffer, task}),
       {"waiting hidden", "waiting shown", "talk closed"}, "talk", "0 offers 今天天气不错。|"},
      // The NPC's greeting alone: the story dialogue takes the screen, the
      // top bar's dialogs close.
      {"no offers: the talk", NMSG_GS_C_NpcInfo, Offers({}),
       {"waiting hidden", "stages hidden", "elite stages hidden", "activity stages hidden", "talk closed",
        "shop closed", "big heroes hidden", "story shown"},
       "talk", "1 no offers 今天天气不错。|"},
      {"elite", NMSG_GS_C_NpcJingYing, Offers({task, OfferOfKind(4, 7)}),
       {"stages hidden", "elite stages hidden", "activity stages hidden", "talk closed", "shop closed",
        "big heroes hidden", "elite stages shown", "waiting hidden"}, "elite", "7"},
      {"elite without a stage offer", NMSG_GS_C_NpcJingYing, Offers({task}), {}, "", ""},
      {"activity, with the flag", NMSG_GS_C_NpcActivity, Offers({OfferOfKind(4, 7)}, true), {"waiting hidden"},
       "activity", "7"},
      {"activity", NMSG_GS_C_NpcActivity, Offers({OfferOfKind(4, 9)}),
       {"stages hidden", "elite stages hidden", "activity stages hidden", "talk closed", "shop closed",
        "big heroes hidden", "activity stages shown", "waiting hidden"}, "activity", "9"},
      {"activity without a stage offer", NMSG_GS_C_NpcActivity, Offers({}), {}, "", ""},
      {"expedition", NMSG_GS_C_NpcTeamExpedition, Offers({OfferOfKind(4, 7)}), {}, "", ""},
      {"big hero", NMSG_GS_C_NpcBigHero, Offers({OfferOfKind(4, 7)}), {}, "big hero", "7"},
      {"big hero without a stage offer", NMSG_GS_C_NpcBigHero, Offers({shopOffer}), {}, "big hero", "0"},
      {"big heroes", NMSG_GS_C_AllBigHeroInfo, RecordBytes(heroes), {}, "heroes", "0"},
      {"hero experience", NMSG_GS_C_UseHeroExpItemRt, RecordBytes(used), {"message 学艺成功！"}, "", ""},
      {"elite stage", NMSG_GS_C_JingYingItemSel, RecordBytes(elite),
       {"stages hidden", "elite stages hidden", "activity stages hidden", "talk closed", "shop closed",
        "big heroes hidden", "elite stages shown", "waiting hidden"}, "elite slot", "2"},
      {"elite stage not open", NMSG_GS_C_JingYingItemSel, RecordBytes(closedElite),
       {"message 该精英副本还没打开，不能前往"}, "", ""},
      {"shop list", NMSG_GS_C_NormalShopRet, RecordBytes(shop), {"waiting hidden", "shop shown"}, "", ""},
      {"shop closed", NMSG_GS_C_NormalShopClose, RecordBytes(closed), {"shop closed"}, "", ""},
  };
  Connect();
  CSmUIBase& root = m_pGame->GetUIRoot();
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    // The shop stands open, so that the server's close shows; the stage
    // dialogs and the message box are hidden.
    root.m_UINpcShop.setVisible(true);
    for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(&root.m_UIMissionSelDlg),
                                 static_cast<CSmUIXMLBase*>(&root.m_UIJingYingMissionSelDlg),
                                 static_cast<CSmUIXMLBase*>(&root.m_UIActivityMissionDlg)}) {
      dialog->CSmUIXMLBase::setVisible(false);
    }
    m_pBox->Hide();
    // The hero page holds a hero and the chapter page no mission, so that
    // the heroes' and the offers' records show.
    root.m_UIBigHeroDlg.UpdateBigHeroInfo(oneHero);
    root.m_UIBigHeroDlg.OpenBigHeroMissionDlg(SGodTaskMissionStruct());
    const std::string before = Held(test.holder);
    events.clear();
    EXPECT_TRUE(Dispatch(test.id, Bytes(test.bytes.begin(), test.bytes.end() - 1)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Held(test.holder), before);
    events.clear();
    EXPECT_TRUE(Dispatch(test.id, test.bytes));
    EXPECT_EQ(events, test.events);
    EXPECT_EQ(Held(test.holder), test.held);
  }
  // What went out, in order: the talk's request for the NPC's shop once,
  // among the closes each closing of all dialogs sends while the shop stands
  // open.
  const uint16_t open = NMSG_C_GS_NormalShopOpen;
  const uint16_t close = NMSG_C_GS_NormalShopClose;
  EXPECT_EQ(SentIds(6), (std::vector<uint16_t>{close, open, close, close, close, close}));
  // The list is the layer's UI root's shop's.
  const SGS2CC_NormalShopRet& list = m_pGame->GetUIRoot().m_UINpcShop.GetNowShopInfo();
  EXPECT_EQ(list.m_NpcObjectID, 70001u);
  EXPECT_TRUE(list.m_Goods.empty());
}

// The NPC's 「?」 (a task to hand in there) comes with the task's update to
// state 5 and goes when the server takes the handed-in task away (35354):
// the sign follows the task list, not only its updates.
TEST_F(NpcRouting, AHandedInTaskTakesItsSignOffTheNpc) {
  // The client's file utilities read the ".png" sign from its ".pvr" file.
  const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 8, 8, gx::test::Bytes(8 * 8 * 4, 200), 0xFF000000u);
  m_Bundle.write("Images/god_res/other/npc_head_sign_wen.pvr", std::string(pvr.begin(), pvr.end()));
  constexpr uint32_t kAttr = 40;
  auto* npc = static_cast<CSmNpc*>(m_pMap->Scene().GetPersonLayer()->getChildByTag(static_cast<int>(kNpc)));
  ASSERT_NE(npc, nullptr);
  npc->SetAttrExcelID(kAttr);
  const auto sign = [npc] {
    gx::GxNode* node = npc->getChildByTag(CSmNpc::kHeadSignTag);
    return node != nullptr && node->isVisible();
  };
  SGS2CCBaseTaskInfoList list;
  SGS2CC_BaseTaskInfo& task = list.m_Tasks.emplace_back();
  task.m_Form = 0;
  task.m_Task.m_TaskID = 7;
  task.m_Task.m_State = 2;
  task.m_Task.m_Desc.m_Form = 1;
  task.m_Task.m_Desc.m_TargetNpc = MakeMapNPCUnionID(CTestMapScene::kMapId, kAttr);
  Dispatch(35352, RecordBytes(list));
  SGS2CC_UpdateTaskInfo update;
  update.m_TaskID = 7;
  update.m_State = 5;
  Dispatch(35353, RecordBytes(update));
  ASSERT_TRUE(sign()) << "a task to hand in at the NPC";
  SGS2CC_BaseTaskInfo removal;
  removal.m_Form = 1;
  removal.m_Task.m_TaskID = 7;
  Dispatch(35354, RecordBytes(removal));
  EXPECT_FALSE(sign());
}

}  // namespace
