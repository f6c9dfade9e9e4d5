// One dead-war run as the server plays it: its records go through the game
// layer's dispatcher to the UI root's own dialogs, and the taps on them send
// the run's requests to the loopback server.
#include <memory>
#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/Random.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/tests/ItemBytes.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/scene/tests/TestMapScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/WndKind.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

namespace {

using namespace shelltest;
using nettest::CTagged;

// A request as the loopback server received it.
struct SRequest {
  uint16_t id;
  std::vector<uint8_t> payload;
  bool operator==(const SRequest&) const = default;
};
using Requests = std::vector<SRequest>;

void PrintTo(const SRequest& request, std::ostream* out) {
  *out << request.id << " [";
  for (uint8_t byte : request.payload) *out << ' ' << static_cast<int>(byte);
  *out << " ]";
}

struct DeadWarRun : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    competitiontest::WriteLayouts(m_Bundle);
    competitiontest::WriteDeadWarLayouts(m_Bundle);
    competitiontest::WriteGatePictures(m_Bundle);
    ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
    // The game layer's own screens, with the root's dead-war dialogs and
    // prize; the root stands in the running scene, the layer does not run.
    m_pStage->frame(0);
    m_pGame->GetScreens().AddUIRoot(m_pRoot);
    for (int step : {35, 43}) m_pGame->GetScreens().BuildUIRootStep(step);
    ui_root = GetUI();
    ASSERT_NE(ui_root, nullptr);
    // The own figure on a map scene of its own.
    m_pMap = std::make_unique<CTestMapScene>(m_Bundle, m_pRoot,
                                             std::map<int, std::string>{{1, "town.tmx"}, {2, "broken.tmx"}, {7, "field.tmx"}});
    CSmPlayer* own = CSmPlayer::create();
    own->setTag(kOwnTag);
    m_pOwn = m_pMap->AddOwn(own);
    SetRandSource([] { return 0; });
    m_pStepper = std::make_unique<dialogkit::CSchedulerStepper>(m_pStage->director()->getScheduler(),
                                                                 m_pStage->clock());
    m_pStepper->Start();
    Connect();
  }
  void TearDown() override {
    competitiontest::LoadGateKinds(m_Bundle, 0, {});
    SetRandSource(nullptr);
    m_pMap.reset();
    // The dialogs' finished actions go before the layer that holds the dialogs.
    gx::GxPoolManager::sharedPoolManager()->pop();
    GameLayerStage::TearDown();
  }
  void Run(float seconds) { m_pStepper->Step(0.05f, static_cast<int>(seconds * 20 + 0.5f)); }
  static void Tap(CSmUIXMLBase& dialog, const std::string& button) {
    gx::GxMenuItem* item = dialog.GetMenuItem(button);
    ASSERT_NE(item, nullptr) << button;
    dialog.menuCallback(item);
  }
  // The requests received since the last call, once `count` of them are in.
  Requests Sent(size_t count) {
    conn->WaitMessages(m_nSeen + count, 5000);
    Requests requests;
    const std::vector<nettest::SClientMsg> messages = conn->Messages();
    for (size_t i = m_nSeen; i < messages.size(); ++i) requests.push_back({messages[i].id, messages[i].payload});
    m_nSeen = messages.size();
    return requests;
  }
  // A marker sent behind the taps: what came before it is all they sent.
  Requests SentUpToMarker() {
    SCC2GSMessageBase marker;
    SendMsgClientToGameServer(kMarker, marker, false);
    Requests requests;
    for (int i = 0; i < 20; ++i) {
      for (SRequest& request : Sent(1)) requests.push_back(std::move(request));
      if (!requests.empty() && requests.back().id == kMarker) break;
    }
    if (!requests.empty() && requests.back().id == kMarker) requests.pop_back();
    return requests;
  }
  static std::string TextOf(CSmLabel* label) { return label != nullptr ? label->getString() : "<none>"; }
  static bool Shown(gx::GxNode* node) { return node != nullptr && node->isVisible(); }
  // A group picture's texture rectangle against that of an image address.
  bool Pictures(const char* picture, const std::string& address) {
    auto* sprite = dynamic_cast<gx::GxSprite*>(
        ui_root->m_UIDeadWar_SelGroupDlg.GetImage(picture)->getChildByTag(kImageSpriteTag));
    gx::GxSpriteFrame* frame = GetGUIImageFrame(address);
    return sprite != nullptr && frame != nullptr && sprite->getTextureRect().origin.x == frame->getRect().origin.x &&
           sprite->getTextureRect().origin.y == frame->getRect().origin.y;
  }

  // Shows a gate's result as the battle's finish does: which mark shows, the
  // stars gained and the gate number.
  std::string ShowResult(bool won, uint8_t stars, uint8_t lit) {
    SGodBattle_ResultDeadWar record;
    record.m_StarsWon = stars;
    record.m_StarsLit = lit;
    ui_root->m_UIDeadWar_ResultDlg.ShowDlg(won, record);
    CSmUIDeadWar_ResultDlg& result = ui_root->m_UIDeadWar_ResultDlg;
    if (!result.isVisible()) return "<hidden>";
    const bool wonMarks = Shown(result.GetImage("pic_sheng")) && Shown(result.GetImage("pic_BenGuan"));
    const bool lostMarks = Shown(result.GetImage("pic_shibai")) && Shown(result.GetImage("pic_bai"));
    const std::string marks = wonMarks && !lostMarks ? "won" : lostMarks && !wonMarks ? "lost" : "<marks>";
    gx::GxLabelBMFont* gate = result.GetGateLabel();
    return marks + " " + TextOf(result.GetLabel("lbl_dexiing")) + " gate " + (gate ? gate->getString() : "<none>");
  }
  // The result dialog's lit stars.
  int LitStars() {
    int lit = 0;
    for (const char* star : {"pic_xingxing0", "pic_xingxing1", "pic_xingxing2"})
      lit += Shown(ui_root->m_UIDeadWar_ResultDlg.GetImage(star)) ? 1 : 0;
    return lit;
  }
  // A draw square's amount; "<hidden>" while face down.
  std::string Amount(int square) {
    gx::GxLabelBMFont* label = ui_root->m_UIDeadWar_RandAward.GetLabelBMFont("lab_yuanbao" + std::to_string(square));
    return label != nullptr && label->isVisible() ? label->getString() : "<hidden>";
  }
  bool FaceUp(int square) {
    return !ui_root->m_UIDeadWar_RandAward.GetImage("pic_Zheng_" + std::to_string(square))->isVisible();
  }
  // A prize row's name and count ("<hidden>" when its count is not shown); empty past the last row.
  std::string PrizeRow(unsigned row) {
    CSmTableView* table = ui_root->m_UIPrizeDlg.GetScrollWindow("scroll_list")->GetTableView();
    const std::vector<CSmUIXMLBase*> windows = GetCellWindows(table != nullptr ? table->cellAtIndex(row) : nullptr);
    if (windows.empty()) return "";
    auto* count = dynamic_cast<CSmLabel*>(getChildByName(windows.front()->GetImage("image_grid"), "label_num"));
    return TextOf(windows.front()->GetLabel("label_name")) + " " + (Shown(count) ? count->getString() : "<hidden>");
  }

  static constexpr uint16_t kMarker = 30224;

  static constexpr int kOwnTag = 77;
  std::unique_ptr<CTestMapScene> m_pMap;
  CSmPlayer* m_pOwn = nullptr;
  struct CScene : CSilentSceneHooks {
    void LeaveMissionScene(int reason) override { m_Left.push_back(reason); }
    std::vector<int> m_Left;
  } m_Scene;
  CSmUIBase* ui_root = nullptr;
  std::unique_ptr<dialogkit::CSchedulerStepper> m_pStepper;
  size_t m_nSeen = 0;
};

TEST_F(DeadWarRun, OverviewGroupsResultsBonusesDrawAndPrizeFollowTheServersRecords) {
  CSmUIDeadWar_ViewDlg& view = ui_root->m_UIDeadWar_ViewDlg;
  CSmUIDeadWar_BgDlg& backdrop = ui_root->m_UIDeadWar_BgDlg;
  CSmUIDeadWar_SelGroupDlg& groups = ui_root->m_UIDeadWar_SelGroupDlg;

  // 35221 with no tries left: the overview over the backdrop, enter disabled.
  S_GS_C_DeadWar_OpenDlgRt overview;
  overview.m_RunsPerDay = 3;
  overview.m_BestStars = 7;
  overview.m_BestGates = 4;
  overview.m_CurrentGate = 1;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarOpenDlg, RecordBytes(overview)));
  ASSERT_TRUE(view.isVisible());
  EXPECT_TRUE(backdrop.isVisible());
  EXPECT_FALSE(view.GetMenuItem("bt_JingRu")->isEnabled());
  EXPECT_EQ(TextOf(dynamic_cast<CSmLabel*>(getChildByName(view.GetImage("pic_DiTu_1"), "lab_ZuiDuo"))),
            "今日单场最多：闯关4　得星　7");
  EXPECT_EQ(TextOf(dynamic_cast<CSmLabel*>(getChildByName(view.GetImage("pic_DiTu_2"), "lab_PaiMing"))),
            "已守卫3场，还有0场机会。");
  EXPECT_EQ(TextOf(view.GetLabel("lab_DangQianGuanKa")), "当前第1关");
  // No own figure in the world: no band holds its level.
  EXPECT_EQ(TextOf(view.GetLabel("lab_FanWei")), "等级范围：");

  // With a try left enter asks for the run (30222) behind the waiting box.
  overview.m_RemainingRuns = 1;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarOpenDlg, RecordBytes(overview)));
  ASSERT_TRUE(view.GetMenuItem("bt_JingRu")->isEnabled());
  Tap(view, "bt_JingRu");
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(Sent(1), (Requests{{30222, {}}}));

  // 35223: the groups come over the backdrop, each with its kind's picture.
  competitiontest::LoadGateKinds(m_Bundle, 0, {0, 1, 2});
  S_GS_C_DeadWar_SelGroup gate;
  gate.m_Stars1 = 4;
  gate.m_Stars2 = 9;
  m_pOwn->SetDeadWarSelGroup(gate);
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarSelGroup, RecordBytes(gate)));
  ASSERT_TRUE(groups.isVisible());
  EXPECT_TRUE(backdrop.isVisible());
  EXPECT_EQ(TextOf(groups.GetLabel("lab_ChouJiang")), "再过3关可幸运抽奖");
  Run(0.5f);
  EXPECT_TRUE(Pictures("pic_normal", "set:GuanQia image:pic_pota"));
  EXPECT_TRUE(Pictures("pic_mid", "set:GuanQia image:pic_jisha"));
  EXPECT_TRUE(Pictures("pic_hard", "set:GuanQia image:pic_jiguan"));
  Tap(groups, "bt_GuanKa_1");
  EXPECT_FALSE(groups.isVisible());
  EXPECT_EQ(Sent(1), (Requests{{30228, CTagged().UChar(1).Get()}}));

  // The battle's finish shows the won gate: five lit stars show three, the
  // gate just passed; only the first touch goes on with the run (30222).
  CSmUIDeadWar_ResultDlg& result = ui_root->m_UIDeadWar_ResultDlg;
  EXPECT_EQ(ShowResult(true, 2, 5), "won ×2 gate 1");
  Run(1.1f);
  EXPECT_EQ(LitStars(), 3);
  for (int i = 0; i < 3; ++i) result.OnTouchClose();
  EXPECT_EQ(SentUpToMarker(), (Requests{{30222, {}}}));
  Run(0.7f);
  EXPECT_FALSE(result.isVisible());

  // 35226: a price equal to the stars is enabled, a higher one disabled, an
  // attribute past the three has no button; the close takes offer 0's
  // attribute and hides at once.
  CSmUIDeadWar_WinAttrAddDlg& gateBonus = ui_root->m_UIDeadWar_WinAttrAddDlg;
  S_GS_C_DeadWar_Ask_Gate_AttrAdd offer;
  offer.m_StarsAvailable = 3;
  const uint8_t kinds[] = {1, 0, 3};
  const uint16_t costs[] = {4, 3, 1};
  for (int p = 0; p < 3; ++p) {
    offer.m_OptionKinds[p] = kinds[p];
    offer.m_OptionCosts[p] = costs[p];
  }
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarAskGateAttrAdd, RecordBytes(offer)));
  Run(0.7f);
  ASSERT_TRUE(gateBonus.isVisible());
  EXPECT_FALSE(gateBonus.GetMenuItem("bt_pos0_1")->isEnabled());
  EXPECT_TRUE(gateBonus.GetMenuItem("bt_pos1_0")->isEnabled());
  for (int a = 0; a < 3; ++a) EXPECT_FALSE(Shown(gateBonus.GetMenuItem("bt_pos2_" + std::to_string(a)))) << a;
  Tap(gateBonus, "close_bt");
  EXPECT_FALSE(gateBonus.isVisible());
  EXPECT_EQ(Sent(1), (Requests{{30226, CTagged().UChar(1).Get()}}));

  // 35223 after two gates: one gate to the draw; kind 9 leaves the picture as it was.
  competitiontest::LoadGateKinds(m_Bundle, 2, {9, 9, 9});
  gate.m_GatesPassed = 2;
  m_pOwn->SetDeadWarSelGroup(gate);
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarSelGroup, RecordBytes(gate)));
  EXPECT_EQ(TextOf(groups.GetLabel("lab_ChouJiang")), "再过1关可幸运抽奖");
  Run(0.8f);
  EXPECT_TRUE(Pictures("pic_hard", "set:GuanQia image:pic_jiguan"));
  Tap(groups, "bt_GuanKa_0");
  EXPECT_EQ(Sent(1), (Requests{{30228, CTagged().UChar(0).Get()}}));

  // 35230: two taps pick one square (30229); 35231 with square 4 turns it
  // and the others 1, 2, 3; the next tap closes (30230).
  CSmUIDeadWar_RandAward& draw = ui_root->m_UIDeadWar_RandAward;
  S_GS_C_DeadWar_DoAwardRst award;
  award.m_Value1 = 2;
  award.m_Value2 = 40;
  for (uint32_t i = 0; i < 3; ++i) {
    award.m_CardValues[i][0] = 10 * (i + 1);
    award.m_CardValues[i][1] = i;
  }
  const S_GS_C_DeadWar_DoOpenRandAward open;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarDoOpenRandAward, RecordBytes(open)));
  Run(0.7f);
  ASSERT_TRUE(draw.isVisible());
  Tap(draw, "bt_fangkuai3");
  Tap(draw, "bt_fangkuai1");
  EXPECT_EQ(SentUpToMarker(), (Requests{{30229, CTagged().UChar(3).Get()}}));
  award.m_Card = 4;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarDoAwardRst, RecordBytes(award)));
  Run(0.5f);
  for (int square = 1; square <= 4; ++square) EXPECT_TRUE(FaceUp(square)) << square;
  EXPECT_EQ((std::vector<std::string>{Amount(1), Amount(2), Amount(3), Amount(4)}),
            (std::vector<std::string>{"10", "20", "30", "40"}));
  Tap(draw, "bt_fangkuai2");
  EXPECT_EQ(Sent(1), (Requests{{30230, CTagged().UChar(0).Get()}}));
  // A tap during the turn closes with one 30230.
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarDoOpenRandAward, RecordBytes(open)));
  Run(0.7f);
  Tap(draw, "bt_fangkuai4");
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarDoAwardRst, RecordBytes(award)));
  Run(0.1f);
  Tap(draw, "bt_fangkuai1");
  Tap(draw, "bt_fangkuai2");
  EXPECT_EQ(SentUpToMarker(), (Requests{{30229, CTagged().UChar(4).Get()}, {30230, CTagged().UChar(0).Get()}}));
  Run(0.7f);
  EXPECT_FALSE(draw.isVisible());
  // Squares 0 and 255 turn nothing.
  for (uint8_t card : {0, 255}) {
    SCOPED_TRACE(static_cast<int>(card));
    ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarDoOpenRandAward, RecordBytes(open)));
    Run(0.7f);
    award.m_Card = card;
    ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarDoAwardRst, RecordBytes(award)));
    Run(0.5f);
    for (int square = 1; square <= 4; ++square) EXPECT_FALSE(FaceUp(square)) << square;
    Tap(draw, "bt_fangkuai1");
    EXPECT_EQ(Sent(1), (Requests{{30230, CTagged().UChar(0).Get()}}));
  }

  // 35223 after three gates: three more to the next draw.
  gate.m_GatesPassed = 3;
  m_pOwn->SetDeadWarSelGroup(gate);
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarSelGroup, RecordBytes(gate)));
  EXPECT_EQ(TextOf(groups.GetLabel("lab_ChouJiang")), "再过3关可幸运抽奖");
  Run(0.8f);
  Tap(groups, "bt_GuanKa_2");
  EXPECT_EQ(Sent(1), (Requests{{30228, CTagged().UChar(2).Get()}}));

  // The lost gate: its marks, no stars gained, the gate it stayed on, the
  // dead war's runs asked for again (30186); only the first touch ends the
  // run (30221) and leaves the run's scene.
  SetSceneHooks(&m_Scene);
  EXPECT_EQ(ShowResult(false, 0, 2), "lost ×0 gate 3");
  result.OnTouchClose();
  result.OnTouchClose();
  SGetActivityInfoCmd runs;
  runs.m_Command = 1;
  runs.m_FirstInt = 10001;
  EXPECT_EQ(SentUpToMarker(), (Requests{{30186, RecordBytes(runs)}, {30221, {}}}));
  EXPECT_EQ(m_Scene.m_Left, std::vector<int>{11});
  SetSceneHooks(m_pGame);

  // 35225: each attribute sends its number and lets the backdrop go after the
  // delay; the close sends 0 and takes it away at once.
  CSmUIDeadWar_LastAttrAddDlg& lastDay = ui_root->m_UIDeadWar_LastAttrAddDlg;
  S_GS_C_DeadWar_Ask_LastDay_AttrAdd lastOffer;
  lastOffer.m_Stars = 12;
  lastOffer.m_Bonus = 7;
  const char* attributes[] = {"bt_attr_xue", "bt_attr_WuGong", "bt_attr_WuFang", "bt_attr_FaGong", "bt_attr_FaFang"};
  for (uint8_t a = 0; a < 5; ++a) {
    SCOPED_TRACE(attributes[a]);
    ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarAskLastDayAttrAdd, RecordBytes(lastOffer)));
    ASSERT_TRUE(lastDay.isVisible());
    EXPECT_TRUE(backdrop.isVisible());
    Tap(lastDay, attributes[a]);
    EXPECT_FALSE(lastDay.isVisible());
    EXPECT_EQ(Sent(1), (Requests{{30225, CTagged().UChar(a).Get()}}));
    EXPECT_TRUE(backdrop.isVisible());
    m_pStepper->Step(1.0f, 3);
    EXPECT_TRUE(backdrop.isVisible());
    m_pStepper->Step(1.0f);
    EXPECT_FALSE(backdrop.isVisible());
  }
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarAskLastDayAttrAdd, RecordBytes(lastOffer)));
  EXPECT_EQ(TextOf(lastDay.GetLabel("label_text_star")), "12");
  Tap(lastDay, "close_bt");
  EXPECT_FALSE(backdrop.isVisible());
  EXPECT_EQ(Sent(1), (Requests{{30225, CTagged().UChar(0).Get()}}));

  // 35227: the text without and with a last time (a worse one gives a
  // negative difference); a count of 1 is hidden; an empty prize lists nothing.
  CSmUIPrizeDlg& prizeDlg = ui_root->m_UIPrizeDlg;
  using wire::U16;
  const wire::Bytes prize =
      wire::Cat({U16(9), U16(0), U16(2), wire::GoodsItem(3, ""), wire::GoodsItem(1, "")});
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWar5GuanPrize, prize));
  ASSERT_TRUE(prizeDlg.isVisible());
  EXPECT_EQ(TextOf(prizeDlg.GetLabel("label_info")), "五关内得到9星，获得如下奖励：");
  EXPECT_EQ((std::vector<std::string>{PrizeRow(0), PrizeRow(1), PrizeRow(2)}),
            (std::vector<std::string>{"n 3", "n <hidden>", ""}));
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWar5GuanPrize, wire::Cat({U16(4), U16(7), U16(0)})));
  EXPECT_EQ(TextOf(prizeDlg.GetLabel("label_info")), "五关内得到4星，超过上次-3星，获得如下奖励：");
  EXPECT_EQ(PrizeRow(0), "");
  Tap(prizeDlg, "close_bt");
  EXPECT_FALSE(prizeDlg.isVisible());
  EXPECT_EQ(SentUpToMarker(), Requests{});
}

// The arena's prize from the server is kept by the root's arena window.
TEST_F(DeadWarRun, TheArenaPrizeIsKeptByTheArenaWindow) {
  S_DeadWar_QueryBoardPrizeRt prize;
  prize.m_Prize = 12;
  ASSERT_TRUE(Dispatch(NMSG_GS_C_DeadWarQueryBoardPrize, RecordBytes(prize)));
  EXPECT_EQ(ui_root->m_UIGymkhana.GetPrize(), 12);
}

}  // namespace
