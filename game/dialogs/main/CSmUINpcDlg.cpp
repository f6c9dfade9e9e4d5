/*
 * Runs the talk with an NPC as a small state machine whose lines appear in the story dialogue. The
 * server's offers put it into kOffers, choosing a task leads to kTaskTalk, and a task still to be
 * accepted passes through kRewardTalk before the request is sent. Taps drive it through OnChoose,
 * which calls the handler of the current state and then shows the new lines. Close returns to
 * kNoTalk from any state, after which ShowTalk does nothing, so handlers may close the talk
 * without telling their caller.
 */
#include "game/dialogs/main/CSmUINpcDlg.h"

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/main/CSmUINpcShop.h"
#include "game/dialogs/main/CSmUITask.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

constexpr uint8_t kTaskOffer = 2;
constexpr uint8_t kShopOffer = 3;
constexpr uint8_t kCampOffer = 5;
// A task whose goal lies at another NPC, in a stage scene.
constexpr uint8_t kGoalAtTarget = 2;
constexpr uint8_t kAcceptForm = 0;
constexpr uint8_t kHandInForm = 1;

// What the NPC says about a task in a state, and the player's answer (UTF-8).
struct SLines {
  std::string m_Talk;
  std::string m_Answer;
};

// States 1 and 5 speak the task's own texts, converted from GB18030. States 2 to 4 have fixed
// lines for a task under way, failed or completed, and any other state gives two empty lines.
SLines TaskStateLines(const SNpcTakeInfo& offer) {
  const SExeclBaseTaskInfo_ToC& task = offer.m_TaskInfo;
  switch (GetOfferState(offer)) {
    case 1:
      return {GB18030ToUTF8(task.m_Description), GB18030ToUTF8(task.m_ThirdText)};
    case 2:
      return {"按我刚才跟你说的去做吧！", "哦，看我这记性！"};
    case 3:
      return {"失败是成功他三舅老爷，没关系再来一次吧！", "。。。。。"};
    case 4:
      return {"你已经顺利的完成了任务！", "哦"};
    case 5:
      return {GB18030ToUTF8(task.m_ShortText1), GB18030ToUTF8(task.m_ShortText2)};
    default:
      return {};
  }
}

// The scene's talk person while it is the NPC of the object id; else null.
CSmNpc* TalkingNpcOf(uint32_t npcObjectID) {
  CSmScene* scene = GetScene();
  CSmPerson* person = scene != nullptr ? scene->GetTalkPerson() : nullptr;
  // The id check drops an answer that arrives after the player has turned to another NPC.
  if (person == nullptr || !person->IsNpc() || person->GetCRID() != npcObjectID) return nullptr;
  return dynamic_cast<CSmNpc*>(person);
}

}  // namespace

CSmUINpcDlg::CSmUINpcDlg() { SetTouchEnable(true); }

bool CSmUINpcDlg::BuildDlg() {
  m_nState = kNoTalk;
  return true;
}

CSmNpc* CSmUINpcDlg::TalkingNpc() const { return TalkingNpcOf(m_NpcInfo.m_NpcObjectID); }

void CSmUINpcDlg::TakeNpcLooks(const CSmNpc& npc) {
  m_strNpcName = npc.GetName();
  m_strNpcAlias = npc.GetAlias();
}

void CSmUINpcDlg::OnNpcInfo(const SGS2CCNpcInfo& info) {
  // Comes before the NPC check, so the waiting display also goes away when the offers are dropped.
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(false);
  const CSmNpc* npc = TalkingNpcOf(info.m_NpcObjectID);
  if (npc == nullptr) {
    Close();
    return;
  }
  m_NpcInfo = info;
  m_nState = kOffers;
  TakeNpcLooks(*npc);
  m_strTalk = npc->GetTalkDefault();
  m_strAnswer.clear();
  m_bHasTalk = false;
  bool hasTask = false;
  for (size_t i = 0; i < info.m_Offers.size() && i < kCountedOffers; ++i) {
    m_bHasTalk = true;
    if (info.m_Offers[i].m_Kind == kTaskOffer) hasTask = true;
  }
  // A task among the first three offers skips the greeting and goes straight to the offer at
  // position 0. Otherwise the NPC's default line is shown and waits for a tap.
  if (hasTask) {
    OnChoose(0);
  } else {
    ShowTalk();
  }
}

// The position 0 matters only in kOffers, because the later states go on with m_CurOffer. Without
// an offer the tap ends the talk.
void CSmUINpcDlg::OnTalkClicked() {
  if (m_bHasTalk && m_nState != kNoTalk) {
    OnChoose(0);
  } else {
    Close();
  }
}

bool CSmUINpcDlg::gxTouchBegan(gx::GxTouch* /*touch*/, gx::GxEvent* /*event*/) {
  // A hidden talk must not claim the touch, or the controls below it would not get it.
  if (!isVisible()) return false;
  OnTalkClicked();
  return true;
}

void CSmUINpcDlg::OnChoose(int index) {
  switch (m_nState) {
    case kOffers: {
      if (index < 0 || index >= kCountedOffers || index >= static_cast<int>(m_NpcInfo.m_Offers.size())) return;
      // A copy, so that the later taps keep working on the same offer without its position in the
      // list.
      m_CurOffer = m_NpcInfo.m_Offers[static_cast<size_t>(index)];
      SelectOffer(m_CurOffer);
      ShowTalk();
      GetCorrespondControlMng().SetStoryBusy(true);
      // The shop hid the talk at once: no delayed hide is left to clear the
      // flag, so guides and stories would wait for good.
      if (m_CurOffer.m_Kind == kShopOffer) GetCorrespondControlMng().SetStoryBusy(false);
      return;
    }
    case kTaskTalk:
      OnTaskTalkNext(m_CurOffer);
      break;
    case kRewardTalk:
      OnAcceptTalk(m_CurOffer);
      break;
    default:
      break;
  }
  ShowTalk();
}

// Starts the chosen offer. A task sets the first pair of lines and waits in kTaskTalk, while shop
// and camp offers end the talk. Any other kind changes nothing, so the caller shows the present
// lines again.
void CSmUINpcDlg::SelectOffer(const SNpcTakeInfo& offer) {
  const CSmNpc* npc = TalkingNpc();
  if (npc == nullptr) {
    Close();
    return;
  }
  switch (offer.m_Kind) {
    case kTaskOffer: {
      m_nState = kTaskTalk;
      SLines lines = TaskStateLines(offer);
      m_strTalk = std::move(lines.m_Talk);
      m_strAnswer = std::move(lines.m_Answer);
      TakeNpcLooks(*npc);
      m_bHasTalk = true;
      break;
    }
    case kShopOffer:
      // The talk ends at once: the shop covers the screen that the talk
      // gives back when it closes.
      if (m_pGutTalk != nullptr && m_pGutTalk->IsNpcTalk()) m_pGutTalk->Hide(false, true);
      if (m_pShop != nullptr) m_pShop->OpenShop(m_NpcInfo.m_NpcObjectID, static_cast<int>(offer.m_Values[0]), 0);
      Close();
      break;
    case kCampOffer:
      Close();
      break;
    default:
      break;
  }
}

// The second tap on a task. State 1 goes on to the reward line, state 2 may walk to the goal, and
// state 5 hands the task in. Apart from state 1 each of them closes the talk.
void CSmUINpcDlg::OnTaskTalkNext(const SNpcTakeInfo& offer) {
  const CSmNpc* npc = TalkingNpc();
  if (npc == nullptr) {
    Close();
    return;
  }
  const SExeclBaseTaskInfo_ToC& task = offer.m_TaskInfo;
  switch (GetOfferState(offer)) {
    case 1:
      // Adds the reward to the offer text: 100 experience and 50 silver end it with "奖励：经验 100 银两
      // 50". Both sources must be UTF-8 here, because ShowTalk converts the whole line to GBK
      // afterwards.
      m_strTalk = FormatToString("%s\r\n奖励：经验 %d 银两 %d ", GB18030ToUTF8(task.m_OfferTalk).c_str(),
                                 task.m_ExpReward, task.m_SilverReward);
      m_strAnswer = "我这就去。";
      TakeNpcLooks(*npc);
      m_bHasTalk = true;
      // The talk stays open, and the next tap goes to OnAcceptTalk.
      m_nState = kRewardTalk;
      break;
    case 2:
      // Only a goal at another NPC starts a walk; for other place forms the reminder just closes.
      if (task.m_PlaceForm == kGoalAtTarget) WalkToTaskNpc(task.m_SceneNpc, static_cast<int>(task.m_TaskScene));
      Close();
      break;
    case 5: {
      SCC2GS_BaseTaskInfo handIn;
      handIn.m_Form = kHandInForm;
      handIn.m_NpcTableID = npc->GetAttrExcelID();
      // The object id comes from the stored offers. TalkingNpc has just confirmed that the scene's
      // NPC carries the same one.
      handIn.m_NpcObjectID = m_NpcInfo.m_NpcObjectID;
      handIn.m_TaskID = GetOfferTaskID(offer);
      SendMsgClientToGameServer(NMSG_C_GS_HandInTask, handIn, false);
      Close();
      break;
    }
    default:
      // Failed, completed, or a state without a talk: the talk ends.
      Close();
      break;
  }
}

// The third tap: sends the acceptance and starts walking at once, without waiting for the server's
// answer.
void CSmUINpcDlg::OnAcceptTalk(const SNpcTakeInfo& offer) {
  if (TalkingNpc() == nullptr) {
    Close();
    return;
  }
  SCC2GS_BaseTaskInfo accept;
  accept.m_Form = kAcceptForm;
  accept.m_TaskID = GetOfferTaskID(offer);
  accept.m_ActionFlag = 1;
  accept.m_NpcObjectID = m_NpcInfo.m_NpcObjectID;
  accept.m_Value = 0xFFFFFFFF;
  SendMsgClientToGameServer(NMSG_C_GS_AcceptTask, accept, false);
  const SExeclBaseTaskInfo_ToC& task = offer.m_TaskInfo;
  if (task.m_PlaceForm == kGoalAtTarget) {
    WalkToTaskNpc(task.m_SceneNpc, static_cast<int>(task.m_TaskScene));
  } else {
    // No scene goes with this target. The -1 reaches the stage dialog as 0xFFFFFFFF after the cast
    // to unsigned.
    WalkToTaskNpc(task.m_TargetNpc, -1);
  }
  Close();
}

void CSmUINpcDlg::WalkToTaskNpc(uint32_t npc, int sceneId) {
  if (CGameLayerOps* game = GetGameLayerOps()) game->AutoWalkToNpc(static_cast<int>(npc));
  if (CSmUIBase* ui = GetUI()) ui->m_UIMissionSelDlg.SetNowTaskSceneID(static_cast<uint32_t>(sceneId));
}

void CSmUINpcDlg::ShowTalk() {
  // This check lets OnChoose call ShowTalk after every handler, even one that closed the talk.
  if (m_nState == kNoTalk || m_pGutTalk == nullptr) return;
  std::string playerName;
  std::string portrait;
  // Without player data the name and portrait are passed as empty strings and the talk still
  // starts.
  if (const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo()) {
    playerName = player->m_CharInfo.m_strName;
    portrait = GetPlayerPortrait(*player);
  }
  // The story dialogue takes its texts in GBK.
  m_pGutTalk->StartNpcTalk(UTF8ToGB18030(m_strNpcName), m_strNpcAlias, UTF8ToGB18030(m_strTalk), playerName,
                           portrait, UTF8ToGB18030(m_strAnswer));
}

void CSmUINpcDlg::Close() {
  // The story dialogue is shared with the stories, so it is hidden only while it shows an NPC
  // talk. The offers and lines are kept, and the state alone marks the end, so closing twice does
  // no harm.
  if (m_pGutTalk != nullptr && m_pGutTalk->IsNpcTalk()) m_pGutTalk->Hide(false, false);
  m_nState = kNoTalk;
  setVisible(false);
}
