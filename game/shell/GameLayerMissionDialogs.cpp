#include <vector>

#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/protocol/StoryRecords.h"
#include "game/shell/CSmGameLayer.h"

namespace {

// The kind of a story waiting to play before a mission starts.
constexpr uint8_t kMissionStoryKind = 1;
// The exit kinds of a PVP fight and the dialogs they lead to.
enum EExitKind : uint8_t { eExitStrengthen = 0, eExitSkillLearn = 1, eExitSoulSummon = 2, eExitArena = 4 };
// The PVP challenge's second value is the opponent's role id.
constexpr int kOpponentValue = 2;

}  // namespace

void CSmGameLayer::HideMissionEndDialogs() {
  CSmUIBase& root = GetUIRoot();
  root.m_FuBenJieShuDlg.setVisible(false);
  root.m_BattleRandAwardDlg.setVisible(false);
}

void CSmGameLayer::HideStageDialogs() {
  CSmUIBase& root = GetUIRoot();
  root.m_UIMissionSelDlg.setVisible(false);
  root.m_UIActivityMissionDlg.setVisible(false);
  root.m_UIJingYingMissionSelDlg.setVisible(false);
  root.m_UIGymkhana.setVisible(false);
}

void CSmGameLayer::HideStoryDialogue() { GetUIRoot().m_UIGutTalk.setVisible(false); }

// A story paused by the fight goes on in town.
void CSmGameLayer::ResumeStoryDialogue() { GetUIRoot().m_UIGutTalk.StartTalk(nullptr, nullptr); }

void CSmGameLayer::HideBigHeroDlg() {
  // Closing the big-hero dialog takes the common background away: only a
  // shown one closes.
  CSmUIBase& root = GetUIRoot();
  if (root.m_UIBigHeroDlg.isVisible()) root.m_UIBigHeroDlg.ShowDlg(false);
}

void CSmGameLayer::OpenExitDialog(uint8_t kind) {
  CSmUIMainUp& bar = GetUIRoot().m_UIMainUp;
  switch (kind) {
    case eExitStrengthen:
      bar.OpenEquipStrongDlg(0);
      break;
    case eExitSkillLearn:
      bar.OpenSkillLearn(0);
      break;
    case eExitSoulSummon:
      bar.OpenMingGeZhaoHun();
      break;
    case eExitArena:
      bar.OpenGymkhana();
      break;
    default:
      break;
  }
}

void CSmGameLayer::OpenArenaDlg() { GetUIRoot().m_UIGymkhana.ShowDlg(true); }

void CSmGameLayer::RefreshEquipPanel() { GetUIRoot().m_UIRoleWnd.RefreshEquipPanel(); }

uint32_t CSmGameLayer::GetPvpOpponentID() {
  int opponent = -1;
  GetUIRoot().m_UIBattle.m_sBattlePrepareData.m_Values.GetInt(kOpponentValue, opponent);
  return static_cast<uint32_t>(opponent);
}

const std::vector<SActBuddyInfo>* CSmGameLayer::GetPvpLineUp() {
  return &GetUIRoot().m_UIBattle.m_sBattlePrepareData.m_Side1;
}

bool CSmGameLayer::HasSceneStory() {
  const auto& talks = GetCorrespondControlMng().GetGutTalks();
  return !talks.empty() && talks.front().m_Byte == kMissionStoryKind;
}

// The first story is given to the dialogue and started, then dropped.
void CSmGameLayer::StartSceneStory(gx::GxObject* target, gx::SEL_CALLFUNC onDone) {
  if (!HasSceneStory()) return;
  SCorrespondControlMng& stories = GetCorrespondControlMng();
  CSmUIGutTalk& dialogue = GetUIRoot().m_UIGutTalk;
  dialogue.SetTalkInfo(stories.GetGutTalks().front());
  dialogue.StartTalk(target, onDone);
  SExcelGutTalkTableListInfo started;
  stories.TakeFirstGutTalk(started);
}
