// The chat window: building, showing, tabs, sending, recording and playing
// voice lines, and the item tips of touched links.
#include "game/dialogs/social/CChatTotalDlg.h"

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/social/ChatPeerDialogs.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/dialogs/social/ChatVoiceDevice.h"
#include "game/dialogs/social/SendText.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr char kChannelImage[] = "Images/ui_datafiles/imagesets/UI_YU_RenWuBeiBao.png";
// One cut per send channel, in the order of the handlers in BuildChannelMenu. The last cut also
// serves as the popup menu's item.
const gx::GxRect kChannelRects[CChatTotalDlg::kChannelCount] = {
    {7, 622, 38, 18}, {7, 643, 38, 18}, {7, 664, 38, 18}, {7, 685, 38, 18}, {7, 605, 38, 14}};
const gx::GxPoint kChannelMenuPos(119, 124);
constexpr int kChannelMenuZOrder = 120;
constexpr int kPopupMenuZOrder = 15000;
// Kept as UTF-8 like the rest of the source, so it is converted to GB18030 before it goes to the
// chat manager, which converts its lines back.
constexpr char kTooLongVoice[] = "语音聊天时间不能超过20秒";

// A menu item showing one cut of the channel picture in all its states; null
// when the picture is missing.
gx::GxMenuItem* ChannelItem(const gx::GxRect& rect, gx::GxObject* target, gx::SEL_OBJECTFUNC selector) {
  gx::GxSprite* sprite = gx::GxSprite::create(kChannelImage, rect);
  if (sprite == nullptr) return nullptr;
  return gx::GxMenuItemSprite::create(sprite, nullptr, nullptr, target, selector);
}

}  // namespace

CChatTotalDlg::CChatTotalDlg()
    : m_pLabelMeasurer(std::make_unique<CLabelChatMeasurer>()) {
  // Set in the body and not in the initializer list: m_pMeasurer is declared before
  // m_pLabelMeasurer, so an initializer would read the unique_ptr before it is constructed.
  m_pMeasurer = m_pLabelMeasurer.get();
}

// Gives back the references taken with retain for effects that are still held when the window goes
// away.
CChatTotalDlg::~CChatTotalDlg() {
  if (m_pRecordEffect != nullptr) m_pRecordEffect->release();
  if (m_pVoicePlayEffect != nullptr) m_pVoicePlayEffect->release();
}

void CChatTotalDlg::SetMeasurer(CChatTextMeasurer* measurer) {
  m_pMeasurer = measurer != nullptr ? measurer : m_pLabelMeasurer.get();
}

// Loads the layout, registers the handlers and caches the nodes the other methods use. Only a
// missing layout or chat list makes it fail; the input, tabs, menus and voice nodes may be absent,
// and their users test for null.
bool CChatTotalDlg::BuildDlg() {
  if (!BuildByXml("ui_chat_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CChatTotalDlg::OnClose));
  RegisterCallFunc("bt_LiaoTian_1", static_cast<gx::SEL_CALLFUNC>(&CChatTotalDlg::bt_callback_bt_world_));
  RegisterCallFunc("bt_LiaoTian_2", static_cast<gx::SEL_CALLFUNC>(&CChatTotalDlg::bt_callback_bt_team_));
  RegisterCallFunc("bt_LiaoTian_3", static_cast<gx::SEL_CALLFUNC>(&CChatTotalDlg::bt_callback_bt_person_));
  RegisterCallFunc("bt_send", static_cast<gx::SEL_CALLFUNC>(&CChatTotalDlg::OnSend));
  RegisterCallFunc("bt_biaoqing", static_cast<gx::SEL_CALLFUNC>(&CChatTotalDlg::OnExpressionButton));
  RegisterCallFuncWithSender("bt_kong", static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::OnLineTouched));
  RegisterCallFuncWithSender("bt_VoiceChat", static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::OnVoiceButton));
  RegisterCallFuncWithSender("CTD_LinkButton", static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::OnLinkButton));
  m_pChatList = GetScrollWindow("chat_text_wnd");
  if (m_pChatList == nullptr) return false;
  // The input sits inside a nested window, so it has to be looked up through that container.
  if (CSmUIXMLBase* container = GetWindow("win_inputContainer")) m_pInputBox = container->GetTextInput("chat_input");
  const char* tabs[] = {"bt_LiaoTian_1", "bt_LiaoTian_2", "bt_LiaoTian_3"};
  for (int i = 0; i < 3; ++i) m_pTabButton[i] = GetMenuItem(tabs[i]);
  m_pRecordInputButton = GetMenuItem("bt_Record_Input");
  if (m_pRecordInputButton != nullptr) m_pRecordInputButton->setVisible(false);
  m_pRecordTimeLabel = GetLabel("label_RecordTime") != nullptr ? FindWnd("label_RecordTime") : nullptr;
  if (m_pRecordTimeLabel != nullptr) m_pRecordTimeLabel->setVisible(false);
  BuildChannelMenu();
  BuildPopupMenu();
  // In the chat manager's lists index 0 is the newest row, which matters for the direction in
  // which the list is filled.
  m_pChatList->SetFillTopDown(false);
  RegisterCallFunc("bt_Record", static_cast<gx::SEL_CALLFUNC>(&CChatTotalDlg::OnRecordButton));
  RegisterCallFunc("bt_link", static_cast<gx::SEL_CALLFUNC>(&CChatTotalDlg::OnItemLinkButton));
  // Recording runs on press and release, not on a click: OnRecordBegin and OnRecordEnd do the
  // work, and the click handler OnRecordButton is empty.
  if (gx::GxMenuItem* record = GetMenuItem("bt_Record")) {
    record->setTouchLister(this);
    record->setTouchBeginCallback(static_cast<gx::SEL_TOUCHFUNC>(&CChatTotalDlg::OnRecordBegin));
    record->setTouchEndCallback(static_cast<gx::SEL_TOUCHFUNC>(&CChatTotalDlg::OnRecordEnd));
  }
  m_pVoiceEffectPoint = GetMenuItem("pt_VoiceEffectBindPoint");
  if (m_pVoiceEffectPoint != nullptr) m_pVoiceEffectPoint->setVisible(false);
  // Has to follow the lookups above, since it sets the cached tab buttons and reloads the cached
  // list.
  SelectTab();
  OnChannelChanged();
  SetTouchEnable(true);
  return true;
}

// Item i picks send channel i, so the handlers must stay in the order of kChannelRects. A missing
// picture leaves its item out, and a menu that cannot be created leaves the pointer null, which
// SetSendChannel allows for.
void CChatTotalDlg::BuildChannelMenu() {
  const gx::SEL_OBJECTFUNC handlers[kChannelCount] = {
      static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::menu_callback_i_world_),
      static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::menu_callback_i_team_),
      static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::menu_callback_i_person_),
      static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::menu_callback_i_faction_),
      static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::menu_callback_i_gm_)};
  m_pChannelMenu = CSmMenu::create(nullptr, nullptr);
  if (m_pChannelMenu == nullptr) return;
  for (int i = 0; i < kChannelCount; ++i) {
    if (gx::GxMenuItem* item = ChannelItem(kChannelRects[i], this, handlers[i])) m_pChannelMenu->addChild(item);
  }
  m_pChannelMenu->alignItemsVertically();
  addChild(m_pChannelMenu, kChannelMenuZOrder);
  m_pChannelMenu->setPosition(kChannelMenuPos);
  m_pChannelMenu->setVisible(false);
}

// The popup has a single item that only closes it. Its z order of 15000 puts it above the channel
// menu at 120, and it stays hidden until OnLineTouched shows it.
void CChatTotalDlg::BuildPopupMenu() {
  m_pPopupMenu = CSmMenu::create(nullptr, nullptr);
  if (m_pPopupMenu == nullptr) return;
  gx::GxMenuItem* item =
      ChannelItem(kChannelRects[4], this, static_cast<gx::SEL_OBJECTFUNC>(&CChatTotalDlg::OnPopupItem));
  if (item != nullptr) m_pPopupMenu->addChild(item);
  addChild(m_pPopupMenu, kPopupMenuZOrder);
  m_pPopupMenu->setVisible(false);
}

// When showing, the tab is selected and its rows are reloaded before the window becomes visible.
// Hiding skips the reload.
void CChatTotalDlg::ShowDlg(bool show) {
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(show, false);
  if (show) {
    if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.ShowCloseButton();
    SelectTab();
  }
  setVisible(show);
}

// Disables the button of the current tab so that it cannot be chosen again, and enables the other
// two. With tab 1 current, buttons 0 and 2 can be pressed.
void CChatTotalDlg::SelectTab() {
  for (int i = 0; i < 3; ++i) {
    if (m_pTabButton[i] != nullptr) m_pTabButton[i]->setEnabled(i != m_nCurTab);
  }
  RefreshDlg();
}

// The tab number is used directly as the list number of the chat manager, which calls this after
// every filed line. The main screen's strip is refreshed even when the window has no list of its
// own.
void CChatTotalDlg::RefreshDlg() {
  if (m_pChatList != nullptr) {
    m_pChatList->RefreshTableView(GetClientChatSystem()->GetChatCount(m_nCurTab), true, true);
  }
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.RefreshChatList();
}

void CChatTotalDlg::OnClose() {
  ShowDlg(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.OnMainMenu();  // closes the dialogs under the bar
}

void CChatTotalDlg::bt_callback_bt_world_() {
  m_nCurTab = 0;
  SelectTab();
}

void CChatTotalDlg::bt_callback_bt_team_() {
  m_nCurTab = 1;
  SelectTab();
}

void CChatTotalDlg::bt_callback_bt_person_() {
  m_nCurTab = 2;
  SelectTab();
}

// The send channel is independent of the shown tab, so a player can read one list and write to
// another channel.
void CChatTotalDlg::SetSendChannel(int channel) {
  m_nSendChannel = channel;
  OnChannelChanged();
  if (m_pChannelMenu != nullptr) m_pChannelMenu->setVisible(false);
}

void CChatTotalDlg::menu_callback_i_world_(gx::GxObject*) { SetSendChannel(0); }
void CChatTotalDlg::menu_callback_i_team_(gx::GxObject*) { SetSendChannel(1); }
void CChatTotalDlg::menu_callback_i_person_(gx::GxObject*) { SetSendChannel(2); }
void CChatTotalDlg::menu_callback_i_faction_(gx::GxObject*) { SetSendChannel(3); }
void CChatTotalDlg::menu_callback_i_gm_(gx::GxObject*) { SetSendChannel(4); }

void CChatTotalDlg::OnPopupItem(gx::GxObject*) {
  if (m_pPopupMenu != nullptr) m_pPopupMenu->setVisible(false);
}

// The byte limit applies to the typed text, before the item links in it are completed. The stored
// links belong to one message and are cleared with the input, so they cannot be matched against
// the next one.
void CChatTotalDlg::OnSend() {
  if (m_pInputBox == nullptr) return;
  const std::string typed = m_pInputBox->GetText();
  if (typed.empty()) return;
  const std::string text = CompleteItemLinks(CutToBytes(typed, kMaxSendBytes), m_ItemLinks);
  GetClientChatSystem()->SendChat(m_nSendChannel, text);
  m_pInputBox->SetText("");
  m_ItemLinks.clear();
}

void CChatTotalDlg::OnExpressionButton() {
  if (m_pExpressionPicker == nullptr) return;
  m_pExpressionPicker->setVisible(true);
  m_pExpressionPicker->SetTarget(CSmUIExpressionSelectDlg::kChatWindow);
}

void CChatTotalDlg::OnItemLinkButton() {
  if (m_pItemLinkPicker == nullptr) return;
  m_pItemLinkPicker->SetOpenType(0);
  m_pItemLinkPicker->Show();
}

// A selection of -1 means that no face was chosen and leaves the input alone. Face 12 after "hi"
// gives "hi/12>".
void CChatTotalDlg::InsertExpression() {
  if (m_pExpressionPicker == nullptr || m_pInputBox == nullptr) return;
  const int face = m_pExpressionPicker->GetSelectIndex();
  if (face == -1) return;
  m_pInputBox->SetText((std::string(m_pInputBox->GetText()) + FormatToString("/%d>", face)).c_str());
}

// Keeps a copy of the link for OnSend, which completes the short text "[name^number]" from it when
// the message goes out.
void CChatTotalDlg::InsertItemLink() {
  if (m_pItemLinkPicker == nullptr || m_pInputBox == nullptr) return;
  const SItemLinkInfo& link = m_pItemLinkPicker->GetLinkInfo();
  m_ItemLinks.push_back(link);
  // The item name is GB18030 while the input holds UTF-8, so the whole piece is converted before
  // it is appended.
  const std::string inserted = GB18030ToUTF8(FormatToString("[%s^%d]", link.m_strName.c_str(), link.m_nItemID));
  m_pInputBox->SetText((std::string(m_pInputBox->GetText()) + inserted).c_str());
}

// Recording starts before the effect is looked at, so a layout without the bind point loses only
// the animation.
void CChatTotalDlg::OnRecordBegin(gx::GxTouch*) {
  gx::GxLog("Record start!!!");
  m_bRecording = 1;
  CChatVoiceDevice& device = GetChatVoiceDevice();
  device.InitVoiceRecord();
  device.StartVoiceRecord();
  if (m_pVoiceEffectPoint == nullptr) return;
  m_pVoiceEffectPoint->setVisible(true);
  // An effect still held from an earlier press is used again instead of stacking a second one on
  // the node.
  if (m_pRecordEffect == nullptr) {
    m_pRecordEffect = CreateEffectOnNode(gx::GxPoint(0, 0), 0, kRecordEffect, m_pVoiceEffectPoint);
    // The extra reference keeps the pointer valid even if the node drops the effect; StopEffect or
    // the destructor releases it.
    if (m_pRecordEffect != nullptr) m_pRecordEffect->retain();
  }
}

// Ends the recording and sends it as a voice line on the chosen channel if its length fits. The
// bounds are in milliseconds: 1000 or less is dropped without a word, 1001 to 20000 is sent, and
// 20001 or more gives the player a message instead.
void CChatTotalDlg::OnRecordEnd(gx::GxTouch*) {
  if (m_pVoiceEffectPoint != nullptr && m_pRecordEffect != nullptr) {
    StopEffect(m_pRecordEffect);
    m_pVoiceEffectPoint->setVisible(false);
  }
  m_bRecording = 0;
  gx::GxLog("Record stop!!!");
  CChatVoiceDevice& device = GetChatVoiceDevice();
  const int32_t length = device.StopVoiceRecord();
  if (length > kMaxVoiceMs) {
    // Passed through "%s" because the first argument of AddSystemMsg is a format string.
    GetClientChatSystem()->AddSystemMsg("%s", UTF8ToGB18030(kTooLongVoice).c_str());
    return;
  }
  if (length <= kMinVoiceMs) return;
  gx::GxLog("######## Voice length: %ld", static_cast<long>(length));
  std::vector<uint8_t> clip;
  device.GetVoiceRecordAmr(clip);
  SCC2CS_ChanelChat line;
  // Nothing is sent when the device returns no bytes or the record cannot be filled from them.
  if (clip.empty() || !FillVoiceLine(line, m_nSendChannel, clip, static_cast<double>(length))) return;
  gx::GxLog("Send Voice Size: %d", static_cast<int>(clip.size()));
  SendMsgClientToCenterServer(NMSG_C_CS_CHAT_ChanelChat, line, false);
}

// Takes the pointer by reference so that the caller's member becomes null. That is what lets the
// next press or voice touch create a new effect, and what keeps the destructor from releasing it
// twice.
void CChatTotalDlg::StopEffect(CAtEffectPlayer*& effect) {
  if (effect == nullptr) return;
  effect->Stop();
  effect->release();
  effect = nullptr;
}

// Finds the clip through the button's entry in m_VoiceOfButton and shows the wait effect on that
// button. A clip already held is played at once; otherwise it is requested, and the effect runs on
// until PlayVoice stops it. A sender that is no node casts to null and is not found in the map.
void CChatTotalDlg::OnVoiceButton(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  const auto voice = m_VoiceOfButton.find(button);
  // A voice id negative as a signed number names no clip.
  if (voice == m_VoiceOfButton.end() || static_cast<int32_t>(voice->second) < 0) return;
  if (m_pVoicePlayEffect == nullptr) {
    m_pVoicePlayEffect = CreateEffectOnNode(gx::GxPoint(10, 10), 0, kVoiceWaitEffect, button);
    if (m_pVoicePlayEffect != nullptr) m_pVoicePlayEffect->retain();
  }
  CClientChat& chat = *GetClientChatSystem();
  if (chat.IsHaveVoiceData(voice->second)) {
    chat.PlayVoice(voice->second);
  } else {
    chat.RequestVoiceData(voice->second);
  }
}

// An empty clip returns first, leaving the wait effect and any running playback as they are.
// Otherwise playback is stopped before the new clip starts, so two voice lines do not overlap.
void CChatTotalDlg::PlayVoice(const uint8_t* data, int length) {
  if (length == 0) return;
  StopEffect(m_pVoicePlayEffect);
  CChatVoiceDevice& device = GetChatVoiceDevice();
  device.StopVoicePlay();
  device.PlayVoiceAmr(data, length);
}

// Remembers where the touch began, in view and in GL coordinates. OnLineTouched and
// ShowLinkItemTip use the GL point later, when the touch itself may be gone.
void CChatTotalDlg::OnLineTouchBegan(gx::GxTouch* touch) {
  m_TouchPosInView = touch->getLocationInView();
  m_TouchPos = gx::GxDirector::sharedDirector()->convertToGL(m_TouchPosInView);
}

// Turns the touch point into the button's own space and follows button to line id to link spans.
// Only x is compared, with both ends included: a span from 40 to 90 is hit at 40 and at 90 but not
// at 91. Each hit asks the game server for its item.
void CChatTotalDlg::OnLineTouched(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxMenuItem*>(sender);
  if (button == nullptr) return;
  // The GL point: its x is the view point's, and its y is the right way up.
  m_TouchPosInView = button->convertToNodeSpace(m_TouchPos);
  gx::GxLog("ChatClickPos:[%f,%f]", m_TouchPosInView.x, m_TouchPosInView.y);
  const auto line = m_LineOfButton.find(button);
  // A button without a line, or a line without links, ends in the same end iterator, so one test
  // covers both.
  const auto links = line != m_LineOfButton.end() ? m_LinkCtrlMap.find(line->second) : m_LinkCtrlMap.end();
  if (links != m_LinkCtrlMap.end()) {
    for (const SLinkCtrlInfo& link : links->second) {
      if (link.m_fBeginX <= m_TouchPosInView.x && m_TouchPosInView.x <= link.m_fEndX) {
        RequestItemInfo(link.m_nValue);
        gx::GxLog("Click Link[%s]", link.m_strText.c_str());
      }
    }
  }
  // The popup follows a line whose button carries a linked node (the cell
  // builder attaches none).
  m_pTouchedLineLink = button->getLinkedNode();
  if (m_pPopupMenu == nullptr) return;
  if (m_pTouchedLineLink == nullptr) {
    m_pPopupMenu->setVisible(false);
    return;
  }
  // Without a current touch the popup keeps the position it had before.
  if (gx::GxTouch* touch = button->getCurTouch()) m_pPopupMenu->setPosition(convertTouchToNodeSpace(touch));
  m_pPopupMenu->setVisible(true);
}

// The cast keeps the bits of the link value. This request goes to the game server, whereas voice
// lines go to the center server.
void CChatTotalDlg::RequestItemInfo(int value) {
  SItemInfoRequestCmd request;
  request.m_LinkID = static_cast<uint32_t>(value);
  SendMsgClientToGameServer(NMSG_C_GS_ItemInfoRequest, request, false);
}

void CChatTotalDlg::ShowLinkItemTip(const SGLItemInfo& item) {
  if (m_pItemTips == nullptr) return;
  CSmUIItemTip& tip = m_pItemTips->TipFor(item.m_Kind);
  tip.ShowItemTip(item, ITEM_TIP_VIEW);
  // Uses the point stored when the touch began, since the answer comes later. The tip is filled
  // first because its height enters the sum: a touch at (400, 500) with a tip 200 high gives (250,
  // 290).
  tip.setPosition(gx::GxPoint(m_TouchPos.x - 150, m_TouchPos.y - tip.getContentSize().height - 10));
}
