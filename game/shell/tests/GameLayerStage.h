#pragma once

#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"

// A main game layer on the off-screen stage with a recording double of its
// UI side (the client's team, mail and skill systems, which its messages
// reach, reset after each test), a bundle with a scene table and tile maps,
// and its game connection to a loopback server that records what it sends.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "audio/AudioEngine.h"
#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/combat/skill/CClientSkillSystem.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/scene/tests/MapFiles.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/HomeRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/SwardPointRecords.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/GameLayerUi.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"
#include "gx/scene/GxScheduler.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/TempFolder.h"

namespace shelltest {

// A record's tagged archive bytes, as a server's message carries them.
template <class Record>
std::vector<uint8_t> RecordBytes(Record record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

using Events = std::vector<std::string>;

class CRecordingUi : public CGameLayerUi {
 public:
  explicit CRecordingUi(Events& events) : m_Events(events) {}

  bool IsUpdateComplete() override { return m_bUpdateComplete; }
  void SetUpdateStage(int stage) override { Add("stage " + std::to_string(stage)); }
  void SetUpdateProgress(int percent) override { m_Progress.push_back(percent); }
  void HideUpdate() override { Add("update hidden"); }
  void HideLogo() override { Add("logo hidden"); }
  void AddUIRoot(gx::GxNode*) override { Add("root added"); }
  void BuildUIRootStep(int step) override { m_Steps.push_back(step); }
  bool IsUIRootBuilt() override { return !m_Steps.empty() && m_Steps.back() >= m_nBuiltAfter; }
  bool HasUIRoot() override { return true; }
  void ShowLogin() override { Add("login shown"); }
  void StartPreload(int mode) override { Add("preload " + std::to_string(mode)); }
  bool UpdatePreload() override { return --m_nPreloadSlices <= 0; }
  void ShowLoading(int progress) override { Add("loading " + std::to_string(progress)); }
  void AddLoadingProgress(int points) override { Add("loading +" + std::to_string(points)); }
  void CloseAllDlgs() override { Add("dialogs closed"); }
  void ArrangeMenu() override { Add("menu arranged"); }
  void ShowMessage(const std::string& text) override { Add("message " + text); }
  void ShowQuitPrompt() override { Add("quit prompt"); }
  void HideMessageBox() override { Add("message box hidden"); }
  void ShowTip(const std::string& text) override { Add("tip " + text); }
  void AddSystemNotice(const std::string& text, int kind) override {
    Add("notice " + std::to_string(kind) + " " + text);
  }
  void PlayCenterEffect(const SSimpleComMsg& msg) override {
    Add("centre effect of " + std::to_string(msg.m_ULongList.size()) + " numbers");
  }
  void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) override {
    m_LevelUps.push_back(std::to_string(info.m_Info.m_ExcelID) + " " + std::to_string(info.m_OldLevel) + "-" +
                         std::to_string(info.m_NewLevel));
  }
  void RefreshMingGeRoleCard() override { Add("role card"); }
  bool IsRoleWndVisible(bool inspecting) override { return inspecting ? m_bCheckRoleWndShown : m_bRoleWndShown; }
  void RoleWndUpdateAttrIndex(bool inspecting) override { Add(inspecting ? "inspect role index" : "role index"); }
  void UpdateFosterInfo() override { Add("foster info"); }
  void OnFosterResult(const S_GS_C_RoleFosterAttr& result) override {
    Add("foster result " + std::to_string(result.m_BuddyTableID) + " " + std::to_string(result.m_Attributes[0]));
  }
  void RefreshOwnPlayerDisplays() override { Add("own displays"); }
  void AddToUIRoot(gx::GxNode* /*node*/, int z) override { Add("over the dialogs " + std::to_string(z)); }
  // The item messages' receivers, each by a value that tells the record.
  void SetMenuBadge(int count) override { Add("menu badge " + std::to_string(count)); }
  int GetBuddyNumWhoNeedRefine() override { return m_nRefineCount; }
  void RefreshEquipPanel(bool inspecting) override { Add(inspecting ? "inspect equipment" : "own equipment"); }
  void UpdateItemPanelCell(const SGLItemInfo& item, bool removed) override {
    Add((removed ? "bag cell out " : "bag cell ") + std::to_string(item.m_ItemID));
  }
  void AddShowItemInfo(const SGLItemInfo& item) override { Add("item shown " + std::to_string(item.m_ItemID)); }
  // Kept apart from the log: every built map clears the wait.
  void SetWaitFight(int wait) override { m_WaitFights.push_back(wait); }
  void OnRefineEquipRt(const S_GS_C_RefineEquipRt& reply) override { Add("refine", reply.m_ItemID); }
  void OnComposeEquipRt(const S_GS_C_ComposeEquipRt& reply) override { Add("compose", reply.m_Item.m_ItemID); }
  void OnEquipUpStarRt(const S_GS_C_EquipUpStarRt& reply) override { Add("star-up", reply.m_ItemID); }
  void OnEquipSmeltRt(const SGS2CC_EquipSmeltRt& reply) override { Add("smelt", reply.m_ItemID); }
  void OnEquipBeSetRt(const SGS2CC_EquipBeSetInfoRt& reply) override { Add("inlay", reply.m_ItemID); }
  void OnGemTakeOffRt(const SCC2GS_GemTakeOffInfoRt& reply) override { Add("take-off", reply.m_ItemID); }
  void OnGemCarveRt(const SGS2CC_GemCarveInfoRt& reply) override { Add("carve", reply.m_CarveElement); }
  void OnGemComposeRt(const SGS2CC_GemCompseInfoRt& reply) override { Add("gem compose", reply.m_Result); }
  void OnJudgeResult(uint8_t result, const SGLItemInfo& item) override {
    Add("identify " + std::to_string(result), item.m_ItemID);
  }
  void ShowLinkItemTip(const SGLItemInfo& item) override { Add("link tip", item.m_ItemID); }
  void OnAskItemListRt(const SGS2CAskItemListRt& list) override { Add("compose list", list.m_Items.size()); }
  void OnRewardItems(const SGS2CAskItemListRt& list) override { Add("day-task rewards", list.m_Items.size()); }
  void OnGemComposeItemInfo(const SGS2CAskItemListRt& list) override { Add("gem list", list.m_Items.size()); }
  void SetBoard(const SGS2CAskItemListRt& list) override { Add("reward board", list.m_Items.size()); }
  void OnRewardList(const std::vector<SGLItemInfo>& items) override { Add("reward list", items.size()); }
  void SetPointInfo(const SActiveSwardPointInfo& info) override { Add("lottery cell", info.m_nBoardPos); }
  void RefreshSkillDlgPage() override { Add("skill page"); }
  void OnArenaPlayerInfoChanged() override { Add("arena standing"); }
  // The main screen's parts, kept apart from the log: every built scene and
  // every frame of the own player reach them.
  void SetEctypeMode(bool inEctype) override { m_EctypeModes.push_back(inEctype); }
  void RefreshExpBar() override { ++m_nExpBars; }
  void MovePlayerByStick() override { ++m_nStickMoves; }
  void RequestTaskList() override { Add("task list"); }
  // An NPC's offers by their count; the stage dialogs by the mission's value;
  // the shop by its NPC and goods.
  void OnNpcInfo(const SGS2CCNpcInfo& info) override { Add("npc talk " + std::to_string(info.m_Offers.size())); }
  void ShowMissionSelDlg(const SGodTaskMissionStruct& mission) override { Add("stages", mission); }
  void ShowJingYingMissionSelDlg(const SGodTaskMissionStruct& mission) override { Add("elite stages", mission); }
  void ShowActivityMissionDlg(const SGodTaskMissionStruct& mission, bool flag) override {
    Add(flag ? "activity stages, flagged" : "activity stages", mission);
  }
  void OpenTeamEyptMission(const SGodTaskMissionStruct& mission) override { Add("expedition stages", mission); }
  void OpenBigHeroMissionDlg(const SGodTaskMissionStruct& mission) override { Add("big-hero stages", mission); }
  void UpdateBigHeroInfo(const SAllBigHeroInfo& info) override {
    Add("big heroes " + std::to_string(info.m_Heroes.size()));
  }
  void UseBigHeroExpRt(const SGS2CC_UseHeroExpItemRt& result) override {
    Add("hero exp " + std::to_string(result.m_Result));
  }
  void ShowJingYingSelMission(const SGS2CCJingYingItemSel& selection) override {
    Add("elite stage " + std::to_string(selection.m_MissionNumber));
  }
  void ShowReliveRefused(const std::string& text) override { Add("relive refused " + text); }
  void OnRandAward(const SBattleRandAward_GS_C& award) override {
    Add("rand award " + std::to_string(award.m_Kind) + " " + std::to_string(award.m_CardIndex));
  }
  void QueueNoticeTip(const char* image, const char* font, long long value) override {
    Add(std::string("notice tip ") + image + " " + font + " " + std::to_string(value));
  }
  void StartBossWaitTime() override { Add("boss wait"); }
  void ShowDeadWarOverview(const S_GS_C_DeadWar_OpenDlgRt& run) override {
    Add("dead-war overview " + std::to_string(run.m_RemainingRuns));
  }
  void ShowDeadWarSelGroup(const S_GS_C_DeadWar_SelGroup& gate) override {
    Add("dead-war groups " + std::to_string(gate.m_GatesPassed));
  }
  void ShowDeadWarDraw() override { Add("dead-war draw"); }
  void ShowDeadWarGateBonus(const S_GS_C_DeadWar_Ask_Gate_AttrAdd& offer) override {
    Add("dead-war gate bonus " + std::to_string(offer.m_StarsAvailable));
  }
  void ShowDeadWarLastDayBonus(const S_GS_C_DeadWar_Ask_LastDay_AttrAdd& offer) override {
    Add("dead-war last-day bonus " + std::to_string(offer.m_Bonus));
  }
  void ShowDeadWarPrize(const S_GS_C_DeadWar_5GuanPrize& prize) override {
    Add("dead-war prize " + std::to_string(prize.m_Stars));
  }
  void SetDeadWarRemainTimes(int runs) override { Add("dead-war runs left " + std::to_string(runs)); }
  void ShowDeadWarDrawResult(const S_GS_C_DeadWar_DoAwardRst& award) override {
    Add("dead-war draw result " + std::to_string(award.m_Card));
  }
  void ShowArenaPrizeMark() override { Add("arena prize mark"); }
  void ShowDeadWarPrizeIcon() override { Add("dead-war prize icon"); }
  void RefreshArenaPlayerInfo() override { Add("arena panel"); }
  bool IsDynamicActivityVisible() override { return m_bDynamicActivityShown; }
  void RefreshActivityContent() override { Add("activity content"); }
  void RefreshActivityList() override { Add("activity list"); }
  void RefreshSelectedInfo() override { Add("activity details"); }

  void Add(const std::string& event) { m_Events.push_back(event); }
  void Add(const std::string& event, unsigned long long value) { Add(event + " " + std::to_string(value)); }
  void Add(const std::string& dialog, const SGodTaskMissionStruct& mission) {
    Add(dialog + " " + std::to_string(mission.m_Value));
  }

  bool m_bUpdateComplete = true;
  bool m_bRoleWndShown = false;
  bool m_bCheckRoleWndShown = false;
  bool m_bDynamicActivityShown = false;
  int m_nRefineCount = 3;
  int m_nBuiltAfter = 75;   // the root counts as built after this step
  int m_nPreloadSlices = 1;
  std::vector<int> m_Progress;
  std::vector<std::string> m_LevelUps;  // "buddy old-new"
  std::vector<bool> m_EctypeModes;
  std::vector<int> m_WaitFights;
  int m_nExpBars = 0;
  int m_nStickMoves = 0;
  std::vector<int> m_Steps;

 private:
  Events& m_Events;
};

// A map whose tile map has two tilesets (map 1), one whose tile map cannot be
// read (map 2), one without a scene file (map 3 is not in the table).
struct GameLayerStage : testing::Test {
  void SetUp() override {
    m_pStage = std::make_unique<gx::GxTestStage>(960, 640);
    ASSERT_TRUE(m_pStage->isOpen());
    gx::gxSetBundleFolder(m_Bundle.path());
    WriteSceneTable(m_Bundle, {{1, "town.tmx"}, {2, "broken.tmx"}, {7, "field.tmx"}});
    WriteTileMap(m_Bundle, "town.tmx", 40, 20, {});
    WriteTileMap(m_Bundle, "field.tmx", 40, 20, {});
    m_Bundle.write(kMapFolder + "broken.tmx", "<map");
    // The client's file utilities read a ".png" request from the ".pvr" file.
    for (auto [name, width, height] : {std::tuple{"small", 64u, 32u}, std::tuple{"large", 128u, 64u}}) {
      const gx::test::Bytes pvr =
          gx::test::pvrFile(0x12, width, height, gx::test::Bytes(width * height * 4, 200), 0xFF000000u);
      m_Bundle.write(kMapFolder + name + ".pvr", std::string(pvr.begin(), pvr.end()));
    }
    m_pRoot = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pRoot);
    m_pGame = new CSmGameLayer();
    m_pGame->SetUi(&ui);
    StageRoot(*m_pGame);
  }
  void TearDown() override {
    if (m_pGame->getParent() != nullptr) {
      m_pGame->removeFromParentAndCleanup(true);
    }
    // The dialogs of the layer's UI root stand in no tree here: the updates
    // they scheduled (a dialog redrawn in the next frame) go before they do.
    gx::GxDirector::sharedDirector()->getScheduler()->unscheduleAll();
    // So do the actions they made in this frame (a message box's float),
    // which the autorelease pool would let go of after them.
    gx::GxPoolManager::sharedPoolManager()->pop();
    m_pGame->release();
    gxaudio::AudioEngine::end();
    m_pStage.reset();
    gx::gxSetBundleFolder("");
    ResetSystems();
  }
  // The client's team, mail and skill systems, which the layer's messages
  // reach, as a process starts with them.
  static void ResetSystems() {
    CClientTeam* team = GetTeamClientSystem();
    team->SetNotifyCallBackFun(nullptr);
    team->SetSelfInfo(0xFFFFFFFFu, "");
    team->Reset();
    GetClientMailSystem().Reset();
    GetClientSkillSystem().GetSkillMng_SwardSoul().InitSkills({}, CSkillPutonSystem());
  }
  // Connects the layer's game connection to the loopback server.
  void Connect() {
    ASSERT_TRUE(m_pGame->GetNet().Connect("127.0.0.1", server.GamePort()));
    conn = server.AcceptGame();
    ASSERT_TRUE(conn);
  }
  // The ids the client has sent once `count` messages arrived.
  std::vector<uint16_t> SentIds(size_t count) {
    conn->WaitMessages(count, 5000);
    std::vector<uint16_t> ids;
    for (const nettest::SClientMsg& msg : conn->Messages()) ids.push_back(msg.id);
    return ids;
  }
  // Dispatches one message as the poll would: header and payload in one buffer.
  bool Dispatch(uint16_t id, const std::vector<uint8_t>& payload = {}) {
    std::vector<uint8_t> message(NFX30::MPACK_HEADER_SIZE + payload.size());
    auto* header = reinterpret_cast<NFX30::MPackHeader*>(message.data());
    header->Set(static_cast<uint32_t>(message.size()), 0, id, 0, 0);
    std::copy(payload.begin(), payload.end(), header->GetMPackData());
    return m_pGame->DispatchNetMessage(id, header->GetMPackData(), static_cast<uint32_t>(payload.size()), *header);
  }
  // Polls the game connection frame after frame after frame until the condition holds (at most 5 s).
  bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      m_pGame->UpdateNet(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The layer's UI root as the tests see it: the dialogs whose shows the
  // layer consults hidden, as the root's build steps leave them; those the
  // layer shows or hides log each show and hide they are given, in order
  // with the recording screens' calls.
  void StageRoot(CSmGameLayer& game) {
    CSmUIBase& root = game.GetUIRoot();
    for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(&root.m_UILineup), static_cast<CSmUIXMLBase*>(&root.m_UIMingGeDlg),
                                 static_cast<CSmUIXMLBase*>(&root.m_UIMingGeZhaoHun),
                                 static_cast<CSmUIXMLBase*>(&root.m_UIMingGeHeCheng),
                                 static_cast<CSmUIXMLBase*>(&root.m_UIEquipGetTipsDlg)}) {
      dialog->setVisible(false);
    }
    Watch(root.m_UIMessageWaiting, "waiting shown", "waiting hidden");
    Watch(root.m_UILoading, nullptr, "loading hidden");
    Watch(root.m_UIPreloadDlg, nullptr, "preload hidden");
    Watch(root.m_UIMessageBoxAskRelive, nullptr, "relive question hidden");
    Watch(root.m_UITeamHeader, "team header shown", "team header hidden");
    Watch(root.m_UIBossInner, nullptr, "boss inner hidden");
    Watch(root.m_UIHome, "home shown", nullptr);
    Watch(root.m_UIMallDlg, "mall shown", nullptr);
    Watch(root.m_UIHomeRewardViewer, "home rewards shown", nullptr);
    Watch(root.m_UIFuLiNewDlg, "login days shown", nullptr);
    Watch(root.m_UIActivitySelWnd, "activity window", nullptr);
    Watch(root.m_UIPayDlg, nullptr, "recharge hidden");
    Watch(root.m_UINpcShop, "shop shown", "shop closed");
    // The main screen and the notice bars, kept apart from the log: every
    // built scene reaches them.
    dialogkit::WatchShows(root.m_UIMain, [this](bool shown) { m_MainScreenShows.push_back(shown); });
    dialogkit::WatchShows(root.m_UICenterTop, [this](bool shown) { m_NoticeBarShows.push_back(shown); });
  }
  // A dialog's shows and hides logged as the lines given (none for null).
  void Watch(CSmUIXMLBase& dialog, const char* shown, const char* hidden) {
    dialogkit::WatchShows(dialog, [this, shown, hidden](bool show) {
      if (const char* line = show ? shown : hidden) events.push_back(line);
    });
  }
  bool Has(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
  }

  Events events;
  std::vector<bool> m_MainScreenShows;
  std::vector<bool> m_NoticeBarShows;
  CRecordingUi ui{events};
  TempFolder m_Bundle;
  std::unique_ptr<gx::GxTestStage> m_pStage;
  gx::GxScene* m_pRoot = nullptr;
  CSmGameLayer* m_pGame = nullptr;
  nettest::CLoopbackServer server;
  std::unique_ptr<nettest::CServerConn> conn;
};

}  // namespace shelltest
