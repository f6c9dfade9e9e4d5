#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/dialogs/social/ChatRowDrawer.h"
#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/base/GxGeometry.h"

class CChatTextMeasurer;
class CSmLabel;
class CSmUICenterMessageTop;
class CSmUIGongGaoDlg;
class CSmUIJiangLi;
class CSmUIMainUp;
class CSmUIXMLScrollBase;
class CSmUIRoleWnd;
struct SGodOnlineRewardAtrr;
struct S_GS_C_Vigor;
struct S_GS_C_ZhaoCaiShenFu;

namespace gx {
class GxTouch;
}

// The in-game main screen, from "ui_Main.layout": the left panel (money,
// vigor, level, experience, VIP, online reward, the direction stick) and the
// right panel (two rows of feature buttons, task tracking, instance
// buttons, monthly card and first recharge). Its buttons open the feature
// dialogs or send requests; it keeps notice marks on nine buttons, the
// online-reward countdown, a pending vigor reward and the system prizes.
// The rows follow the menu-open levels and slide with the top bar's menu; a
// newly opened button flies in for the tutorial. At the bottom left it shows
// the two newest world chat lines and a one-line ticker, and it passes system
// notices to the chat lists and the centre message bar (see
// CSmUIMainChat.cpp); the chat manager reaches the UI root's screen. The UI
// root holds the one screen.
class CSmUIMain : public CSmUIXMLBase {
 public:
  static constexpr int kFirstRowCount = 3;
  static constexpr int kSecondRowCount = 8;
  static constexpr int kMarkCount = 9;
  static constexpr int kOnlineRewardCount = 3;
  static constexpr uint8_t kNoButton = 255;
  static constexpr float kStickRadius = 40;
  // The dead-war board prize in the main-icon map.
  static constexpr int kDeadWarPrizeIcon = 4;

  CSmUIMain();
  ~CSmUIMain() override;

  // False after logging "BuildByXml failed!".
  bool BuildDlg();
  // The base's visibility, then marks 0 and 2 follow it and the mail mark
  // is redrawn.
  void setVisible(bool show) override;
  // Claimed only while shown and inside the root window, so that touches
  // elsewhere reach the map.
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  // A node of the screen by name at any depth below its root window (the
  // panels nest their buttons and labels); null when there is none.
  gx::GxNode* Find(const std::string& name);
  template <class T>
  T* FindAs(const std::string& name) {
    return dynamic_cast<T*>(Find(name));
  }
  // The root's dialogs that the buttons open.
  void SetDialogs(CSmUIMainUp* bar, CSmUIRoleWnd* roleWnd, CSmUIGongGaoDlg* notice);
  // The centre message bar the notices run through; null for none.
  void SetCenterMessageBar(CSmUICenterMessageTop* bar) { m_pCenterMessage = bar; }

  // Chat: while shown, the strip takes the two newest world lines (the
  // newest at the bottom), each line's row built once and kept until the
  // chat manager drops the line.
  void RefreshChatList();
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned row) override;
  void RemoveChatControl(int lineID);
  // The chat button's hint blinks, or fades in and stays.
  void SetChatHint(bool blink);
  // Plays the GBK text on the ticker when it is idle; while it plays the
  // text is only kept.
  void ShowTicker(const std::string& text);
  const std::string& GetTickerText() const { return m_strTickerText; }
  bool IsTickerIdle() const { return m_bTickerIdle; }
  void OnTickerClicked();
  // A row's voice button: plays the held clip or asks for it; nothing for a
  // voice id negative as a signed number.
  void OnVoiceChatClicked(gx::GxObject* sender);
  // A GBK notice of a kind: 0, 1 and 3 become a system line of the chat
  // lists (3 in red, the others green), every kind but 0 runs through the
  // centre bar; kind 1 is prefixed "【系统公告】".
  void AddSystemNotice(const std::string& text, int kind);
  const std::vector<SChatControlInfo>& GetChatControls() const { return m_ChatControls.Get(); }
  // The rows' measurer; null puts back the label measurer.
  void SetChatMeasurer(CChatTextMeasurer* measurer);

  // Notice marks: 0 first recharge, 1 monthly card, 2 dynamic activities, 4
  // mail, 5 day task, 6 world boss, 7 online reward, 8 activity rewards; 3
  // and indexes above 8 mark nothing.
  void SetButtonTipMark(int index, bool show);
  // The effect of a mark; null when none is shown.
  gx::GxNode* GetTipMark(int index);
  void UpdateMailMark();
  void SetJingJiMark(int flag);

  void RefreshMoneyAndVigor();
  void RefreshLevel();
  void RefreshExpBar();
  void SetOnlineRewardButton(const SGodOnlineRewardAtrr& record);
  bool IsOnlineRewardRunning() const { return m_bOnlineRewardRunning; }
  void StartTrialCountdown(int minutes);
  void RefreshVipButton();
  void SetVigorReward(const S_GS_C_Vigor& vigor);
  void SetSysPrizeList(const SSysPrizeItemAll& prizes);
  void SetDeadWarPrizeButton(bool show);
  void ShowMainIcons(bool show);
  bool HasMainIcon(int key) const { return m_MainIcons.count(key) != 0; }
  // The server's silver-for-ingots info, handed to that dialog.
  void OnZhaoCaiShenFu(const S_GS_C_ZhaoCaiShenFu& info);
  void OnKeepingState();
  void SetTrackBadge(int count);
  void SetDayTaskBadge(int count);
  void RefreshTaskButton();
  void SetEctypeMode(bool inEctype);
  void RequestActivityMissionDlg(int id, int flag);
  void RequestPackageInclude2();
  // A head picture ("Images/god_res/Person/MonsterHead/<name>.png") on an
  // image node in place of its own sprite; nothing for a null node, a name
  // that is not a plain file name, or a picture that does not load.
  static void SetMonsterHead(gx::GxNode* image, const std::string& head);

  // Called after the prize icons change; they place nothing on their own.
  void OnArenaPrizeHook(bool) {}
  void OnSysPrizeHook(bool) {}
  // Called after the dead war's overview and its runs left arrive; the
  // screen shows no dead-war count.
  void OnDeadWarStateHook() {}
  // Called with the stages' and then the elite stages' runs (their low
  // byte) when the vigor costs arrive; shown nowhere but the task badge.
  void OnVigorCountHook(int) {}
  // Called with the activity list's runs left (their low byte); the count is
  // shown nowhere: the task button's badge is the stages' runs.
  void OnActivityInfoHook(int) {}
  // Called by the mall when it asks for its goods.
  void OnMallGoodsChanged(bool) {}
  void RelayoutMainIcons() {}
  // The UI root's rewards centre; null without a root.
  CSmUIJiangLi* GetJiangLiDlg();

  // Button actions, some also called by other dialogs.
  void OnLeaveEctypeClicked();
  void OnSkipGifClicked();
  void OnHuoDongClicked();
  void OnZhuShouClicked();
  void OnJingJiClicked();
  void OnShangChengClicked();
  void OnZhaoCaiClicked();
  void OnGymkhanaPrizeClicked();
  void OnSysPrizeClicked();
  void OnDeadWarPrizeClicked();
  void OnZhuiZongClicked();
  void OnMapClicked();
  void OnBossClicked();
  void OnRewardVigorClicked();
  void OnChuMoClicked();
  void OnChatClicked();
  void OnBaoYueClicked();
  void OnShouChongClicked();
  void OnOnlineRewardClicked(gx::GxObject* sender);
  void OnSystemClicked();
  void OnAddVigorClicked() {}
  void OnAddMoneyPointClicked();
  void OnDynamicActivityClicked();
  void OnVipClicked();
  void OnRoleClicked();
  void OnJingYinClicked();
  void OnYaoJiangClicked();
  void OnGongGaoClicked();
  void OnYouJianClicked();
  void OnRiChangClicked();
  void OnQianDaoClicked();
  void OnJingJiChangClicked();
  void OnGuideClicked();

  // The button rows: shown by the menu-open levels; slid away and back with
  // the top bar's menu.
  void RefreshFirstRow();
  void RefreshSecondRow();
  void HideFirstRow();
  void ShowFirstRow();
  void HideSecondRow();
  void ShowSecondRow();
  gx::GxMenuItem* GetFirstRowButton(int index) const;
  gx::GxMenuItem* GetSecondRowButton(int index) const;
  // The unlock flight of a row's button (255: nothing); the tutorial waits
  // while one runs.
  void FlyInFirstRowButton(int index);
  void FlyInSecondRowButton(int index);
  bool IsInsertMenuGif() const { return m_bInsertMenuGif; }

  // The direction stick: the own player walks at its angle while touched.
  void MovePlayerByStick();
  void OnStickBegan(gx::GxTouch* touch);
  void OnStickMoved(gx::GxTouch* touch);
  void OnStickEnded(gx::GxTouch* touch);
  void OnStickClicked(gx::GxObject* sender);
  // A finger at the point (left-panel space).
  void UpdateStick(const gx::GxPoint& point);
  // The point (cut to whole numbers) held inside the stick's circle, as
  // the field-combat pad holds its own; the centre when that fails.
  gx::GxPoint ClampToStickCircle(const gx::GxPoint& point) const;
  void StopStick();
  void OnStickReturned();
  const gx::GxPoint& GetStickCentre() const { return m_StickCentre; }
  float GetStickAngle() const { return m_fStickAngle; }
  bool IsStickTouching() const { return m_bStickTouching; }
  gx::GxMenuItem* GetStickKnob() const { return m_pStickKnob; }

  // The one-second tick (online reward) and the trial countdown's tick.
  void OnSecondTick(float dt);
  void OnTrialTick(float dt);

 private:
  void RegisterButtons();
  void LookUpMembers();
  void SetStartState();
  void PrepareRows();
  void PrepareStick();
  gx::GxNode* MarkButton(int index);
  void FlyInButton(int index, int rowCount);
  gx::GxMenuItem* RowButton(int index, int rowCount) const;
  void OnFlightEnd();
  void PlaceKnob(const gx::GxPoint& centre);
  void PrepareChat();
  void OnTickerEnd();
  void CloseAllDlgs();
  void ShowWaiting();

  gx::GxNode* m_pLeft = nullptr;
  gx::GxNode* m_pRight = nullptr;
  std::array<gx::GxMenuItem*, kFirstRowCount> m_pFirstRow{};
  std::array<gx::GxMenuItem*, kSecondRowCount> m_pSecondRow{};
  std::array<gx::GxMenuItem*, kOnlineRewardCount> m_pOnlineRewardBtn{};
  gx::GxMenuItem* m_pCurRewardBtn = nullptr;
  bool m_bOnlineRewardRunning = false;
  uint16_t m_nVigorAmount = 0;
  uint8_t m_byVigorKind = 255;
  SSysPrizeItemAll m_SysPrizes;
  int m_nTrialSeconds = 0;
  std::map<int, gx::GxMenuItem*> m_MainIcons;

  // Rows and slides.
  float m_fRowBaseX = 0;
  float m_fRowBaseY = 0;
  gx::GxNode* m_pDownBg = nullptr;
  gx::GxNode* m_pChatWnd = nullptr;
  gx::GxNode* m_pChatTextWnd = nullptr;
  // The unlock flight.
  int m_nFlightIndex = kNoButton;
  int m_nFlightRowCount = 0;
  bool m_bInsertMenuGif = false;
  gx::GxPoint m_FlightRest;
  // The stick.
  gx::GxMenuItem* m_pStickKnob = nullptr;
  gx::GxPoint m_StickCentre;
  float m_fStickAngle = 0;
  bool m_bStickTouching = false;

  // Chat.
  CSmUIXMLScrollBase* m_pChatList = nullptr;
  CChatRowCache m_ChatControls;
  std::map<gx::GxNode*, uint32_t> m_VoiceOfButton;  // the voice of a row's button
  std::unique_ptr<CChatTextMeasurer> m_pLabelMeasurer;
  CChatTextMeasurer* m_pChatMeasurer;
  gx::GxNode* m_pTickerWnd = nullptr;
  CSmLabel* m_pTickerLabel = nullptr;
  gx::GxNode* m_pTickerButton = nullptr;
  gx::GxPoint m_TickerPos;
  std::string m_strTickerText;
  bool m_bTickerIdle = true;
  CSmUICenterMessageTop* m_pCenterMessage = nullptr;

  CSmUIMainUp* m_pMainUp = nullptr;
  CSmUIRoleWnd* m_pRoleWnd = nullptr;
  CSmUIGongGaoDlg* m_pNoticeDlg = nullptr;
};
