#pragma once

#include <string>

#include "game/protocol/NpcOfferRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmNpc;
class CSmUIGutTalk;
class CSmUINpcShop;

// The talk with an NPC, with no layout of its own: the story dialogue shows
// the NPC's line and the player's answer, and this controller decides what
// the NPC says and what each tap does: accept a task (30352), hand one in
// (30353), walk to a task's target, open the NPC's shop or end the talk.
// The scene asks for the talk (command 177); the server's offers (35358)
// start it. Every step first checks that the scene still talks to that NPC.
class CSmUINpcDlg : public CSmUIXMLBase {
 public:
  // Only the first offers of a list count.
  static constexpr int kCountedOffers = 3;

  enum EState { kNoTalk = 0, kOffers = 1, kTaskTalk = 2, kRewardTalk = 3 };

  CSmUINpcDlg();

  bool BuildDlg();
  // The story dialogue that shows the lines, and the shop a shop offer opens.
  void SetDialogs(CSmUIGutTalk* talk, CSmUINpcShop* shop) {
    m_pGutTalk = talk;
    m_pShop = shop;
  }

  // 35358 without a stage offer: the talk restarts with these offers.
  void OnNpcInfo(const SGS2CCNpcInfo& info);
  // The player tapped the talk.
  void OnTalkClicked();
  // Goes on with the talk; in state 1 about the offer at that position.
  void OnChoose(int index);
  void Close();

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;

  int GetState() const { return m_nState; }
  bool HasTalk() const { return m_bHasTalk; }
  // The lines in UTF-8.
  const std::string& GetTalk() const { return m_strTalk; }
  const std::string& GetAnswer() const { return m_strAnswer; }

 private:
  void SelectOffer(const SNpcTakeInfo& offer);
  void OnTaskTalkNext(const SNpcTakeInfo& offer);
  void OnAcceptTalk(const SNpcTakeInfo& offer);
  void ShowTalk();
  // The scene's talk person while it is the NPC of the offers; else null.
  CSmNpc* TalkingNpc() const;
  // The NPC's name and picture taken again.
  void TakeNpcLooks(const CSmNpc& npc);
  // Walks to the NPC of the union id and sets the stage dialog's task scene.
  static void WalkToTaskNpc(uint32_t npc, int sceneId);

  std::string m_strTalk;
  std::string m_strNpcName;
  std::string m_strNpcAlias;
  std::string m_strAnswer;
  SGS2CCNpcInfo m_NpcInfo;
  SNpcTakeInfo m_CurOffer;
  int m_nState = kNoTalk;
  bool m_bHasTalk = false;
  CSmUIGutTalk* m_pGutTalk = nullptr;
  CSmUINpcShop* m_pShop = nullptr;
};
