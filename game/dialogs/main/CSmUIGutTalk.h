#pragma once

#include "game/protocol/StoryRecords.h"
#include "game/ui/CSmUIXMLBase.h"

#include <string>
#include <vector>

class CSmLabel;
struct SActPlayerInfo;

// The story dialogue: the lines of a dialogue the game server sends, each
// spoken on the left or right (the player, an NPC or a hero card) or shown
// as full-screen text, typed out at 21 characters a second. A tap completes
// the line, the next tap goes on. While it plays the main screen and the top
// bar are hidden and the tutorial manager waits; at the end the optional
// completion callback runs and the dialogue's id goes to the server (30368).
// The NPC talk uses it for a two-line exchange (its line, then the answer).
class CSmUIGutTalk : public CSmUIXMLBase {
 public:
  // The picture of a head inside its window.
  static constexpr int kHeadTag = 100005;
  static constexpr float kCharsPerSecond = 21.0f;
  static constexpr float kHideDelay = 0.7f;
  static constexpr float kHoleDelay = 0.5f;
  static constexpr float kTapHandDelay = 2.0f;

  bool BuildDlg();
  // Keeps a copy of the dialogue; its first line's id is reported at its end.
  void SetTalkInfo(const SExcelGutTalkTableListInfo& talk);
  // Plays the stored dialogue; without lines only the callback runs.
  void StartTalk(gx::GxObject* target, gx::SEL_CALLFUNC callback);
  // The tutorial manager's hand-over: stored, and played unless the loading
  // screen is up (the next map without a mission plays it then).
  void StartQueuedTalk(const SExcelGutTalkTableListInfo& talk);
  // The NPC talk: its line on the left at once, the answer after a tap.
  virtual void StartNpcTalk(const std::string& npcName, const std::string& npcHead, const std::string& npcText,
                            const std::string& answerName, const std::string& answerHead,
                            const std::string& answerText);
  // Shown or hidden; a hide that is not immediate happens 0.7 s later.
  virtual void Hide(bool show, bool immediate);

  bool IsNpcTalk() const { return m_npcTalkStep > 0; }
  bool IsHaveGutTalk() const { return !m_talkInfo.m_Lines.empty(); }
  const SExcelGutTalkTable& GetNowGutTalkTable() const { return m_talkInfo.m_Lines.front(); }
  void DelNowGutTalkTable() {
    if (IsHaveGutTalk()) m_talkInfo.m_Lines.erase(m_talkInfo.m_Lines.begin());
  }
  // The story step of the game layer: the full-screen text held back (and
  // hidden) or let go; both speaker windows hidden.
  void HoldHoleText();
  void ReleaseHoldHoleText() { m_bHoldHole = false; }
  void HideSpeakers();

  virtual void UpdateTyping(float dt);
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;

  // The main screen and the top bar come back after the dialogue.
  static bool s_bMainAfterTalk;
  static bool s_bBarAfterTalk;

  int32_t GetNowTalkId() const { return static_cast<int32_t>(m_nowTalkId); }
  bool IsTyping() const { return m_pTypingLabel != nullptr; }

 private:
  struct SSide {
    gx::GxNode* m_pWnd = nullptr;
    CSmLabel* m_pName = nullptr;
    CSmLabel* m_pTalk = nullptr;
    gx::GxNode* m_pHead = nullptr;
  };

  // A speaker window's name and talk labels and head window.
  static SSide TakeSide(CSmUIXMLBase* window, const std::string& side);
  void ShowNextLine();
  void StartHoleTyping();
  void PrepareHoleParts();
  void ShowLeftLine(const std::string& name, const std::string& head, const std::string& text, bool mirror,
                    bool cardHead);
  void ShowRightLine(const std::string& name, const std::string& head, const std::string& text, bool mirror,
                     bool cardHead);
  void ShowHead(gx::GxNode* window, const std::string& head, bool mirror, bool cardHead);
  void ShowHeadPicture(gx::GxNode* window, const std::string& head, bool mirror);
  void ShowTapHand(bool show);
  void ApplyShown();
  void CallBack();
  // The typed label shows the first count characters, the rest as spaces.
  void ShowTyped(size_t count);
  void SetText(const std::string& gbkText);

  SExcelGutTalkTableListInfo m_talkInfo;
  uint32_t m_nowTalkId = UINT32_MAX;
  int m_npcTalkStep = 0;
  std::string m_answerName, m_answerHead, m_answerText;
  SSide m_left, m_right;
  float m_headRightX = 0;
  gx::GxNode* m_pHandClick = nullptr;
  gx::GxNode* m_pHoleBack = nullptr;
  gx::GxNode* m_pHoleWhite = nullptr;
  CSmLabel* m_pHoleText = nullptr;
  gx::GxNode* m_pHoleHand = nullptr;
  CSmUIXMLBase* m_pPrologue = nullptr;
  gx::GxObject* m_callbackTarget = nullptr;
  gx::SEL_CALLFUNC m_callback = nullptr;
  bool m_shown = false;
  bool m_wantShown = false;
  bool m_bHoleMode = false;
  bool m_bHoldHole = false;
  std::vector<std::string> m_text;  // UTF-8 characters
  CSmLabel* m_pTypingLabel = nullptr;
  float m_typeTime = 0;
  float m_idleTime = 0;
};

// The sex text of a sex code: 1 "Man", 2 "Wo", else "".
const char* GetSexStr(uint8_t sex);
// The player's portrait name: the sex text and the profession, "Man_1".
std::string GetPlayerPortrait(const SActPlayerInfo& player);
