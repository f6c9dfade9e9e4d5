#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/social/ChatRowDrawer.h"
#include "game/state/ChatLineRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CAtEffectPlayer;
class CChatItemLinkPicker;
class CChatTextMeasurer;
class CItemTips;
class CSmUIExpressionSelectDlg;
struct SGLItemInfo;

// The chat window ("ui_chat_dlg.layout"): the rows of the chat manager's
// world, team or person list, one cached node per row; an input with
// emoticons and item links sent on the chosen channel; voice lines recorded
// while "bt_Record" is held and played from a row's voice button; a touch on
// a row's link asks the game server for that item's tip. The chat manager
// shows its lists and plays its clips through the UI root's window.
class CChatTotalDlg : public CSmUIXMLBase {
 public:
  static constexpr int kChannelCount = 5;
  static constexpr float kRowHeight = 21;
  static constexpr float kTextRowWidth = 883;
  static constexpr size_t kMaxSendBytes = 100;
  static constexpr int kMaxVoiceMs = 20000;
  static constexpr int kMinVoiceMs = 1000;
  static constexpr int kRecordEffect = 177;
  static constexpr int kVoiceWaitEffect = 204;

  CChatTotalDlg();
  ~CChatTotalDlg() override;

  bool BuildDlg();
  void ShowDlg(bool show);
  void SelectTab();
  // Reloads the shown list (and the main screen's chat strip).
  void RefreshDlg() override;
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;
  // The first cached node record of the line; null when none.
  SChatControlInfo* FindLineControl(int lineID);
  // Drops the cached node of a line that left its list.
  void RemoveLineControl(int lineID);
  // Plays an AMR clip (the bytes are valid during the call only).
  void PlayVoice(const uint8_t* data, int length);
  // The picker's chosen face appended to the input as "/n>".
  void InsertExpression();
  // The item-link picker's choice appended to the input as "[name^number]".
  void InsertItemLink();
  void RequestItemInfo(int value);
  // The answered item's tip by its kind, view only, under the touched link.
  void ShowLinkItemTip(const SGLItemInfo& item);

  void LayoutVoiceControls(const SListChat& line, float x, gx::GxMenuItem* touchButton, gx::GxMenuItem* voiceButton,
                           gx::GxNode* timeLabel, gx::GxNode* mark);

  // The dialogs and measures the window uses; each may be null (a null
  // measurer puts back the label measurer).
  void SetExpressionPicker(CSmUIExpressionSelectDlg* picker) { m_pExpressionPicker = picker; }
  void SetItemLinkPicker(CChatItemLinkPicker* picker) { m_pItemLinkPicker = picker; }
  void SetItemTips(CItemTips* tips) { m_pItemTips = tips; }
  void SetMeasurer(CChatTextMeasurer* measurer);

  int GetCurTab() const { return m_nCurTab; }
  int GetSendChannel() const { return m_nSendChannel; }
  bool IsRecording() const { return m_bRecording != 0; }
  CSmEditBox* GetInputBox() const { return m_pInputBox; }
  CSmUIXMLScrollBase* GetChatList() const { return m_pChatList; }
  CAtEffectPlayer* GetRecordEffect() const { return m_pRecordEffect; }
  CAtEffectPlayer* GetVoicePlayEffect() const { return m_pVoicePlayEffect; }
  const std::vector<SChatControlInfo>& GetLineControls() const { return m_LineControls.Get(); }
  const std::map<int, std::vector<SLinkCtrlInfo>>& GetLinkCtrlMap() const { return m_LinkCtrlMap; }
  const std::vector<SItemLinkInfo>& GetItemLinks() const { return m_ItemLinks; }

  // Handlers, reached by the layout's buttons and the menus' items.
  void OnClose();
  void bt_callback_bt_world_();
  void bt_callback_bt_team_();
  void bt_callback_bt_person_();
  void OnSend();
  void OnExpressionButton();
  void OnItemLinkButton();
  void OnRecordButton() {}
  void OnLinkButton(gx::GxObject*) {}
  void OnRecordBegin(gx::GxTouch* touch);
  void OnRecordEnd(gx::GxTouch* touch);
  void OnVoiceButton(gx::GxObject* sender);
  void OnLineTouchBegan(gx::GxTouch* touch);
  void OnLineTouched(gx::GxObject* sender);
  void menu_callback_i_world_(gx::GxObject*);
  void menu_callback_i_team_(gx::GxObject*);
  void menu_callback_i_person_(gx::GxObject*);
  void menu_callback_i_faction_(gx::GxObject*);
  void menu_callback_i_gm_(gx::GxObject*);
  void OnChannelChanged() {}
  void OnPopupItem(gx::GxObject*);

 private:
  void SetSendChannel(int channel);
  void BuildChannelMenu();
  void BuildPopupMenu();
  void StopEffect(CAtEffectPlayer*& effect);

  gx::GxNode* m_pTouchedLineLink = nullptr;
  int m_nCurTab = 0;
  int m_nSendChannel = 0;
  int m_bRecording = 0;
  gx::GxMenuItem* m_pTabButton[3] = {};
  CSmEditBox* m_pInputBox = nullptr;
  CSmMenu* m_pChannelMenu = nullptr;
  CSmMenu* m_pPopupMenu = nullptr;
  CSmUIXMLScrollBase* m_pChatList = nullptr;
  gx::GxMenuItem* m_pRecordInputButton = nullptr;
  gx::GxNode* m_pRecordTimeLabel = nullptr;
  gx::GxMenuItem* m_pVoiceEffectPoint = nullptr;
  CAtEffectPlayer* m_pRecordEffect = nullptr;     // retained while it runs
  CAtEffectPlayer* m_pVoicePlayEffect = nullptr;  // retained while it runs
  CChatRowCache m_LineControls;
  std::vector<SItemLinkInfo> m_ItemLinks;
  std::map<int, std::vector<SLinkCtrlInfo>> m_LinkCtrlMap;
  gx::GxPoint m_TouchPosInView;
  gx::GxPoint m_TouchPos;
  // The row and voice a cell's buttons stand for (the nodes' own user data
  // holds their window kind).
  std::map<gx::GxNode*, int> m_LineOfButton;
  std::map<gx::GxNode*, uint32_t> m_VoiceOfButton;
  CSmUIExpressionSelectDlg* m_pExpressionPicker = nullptr;
  CChatItemLinkPicker* m_pItemLinkPicker = nullptr;
  CItemTips* m_pItemTips = nullptr;
  CChatTextMeasurer* m_pMeasurer;
  std::unique_ptr<CChatTextMeasurer> m_pLabelMeasurer;
};
