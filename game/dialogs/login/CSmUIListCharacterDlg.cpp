/*
 * Keeps the login server's character list, presents it in three slots and turns the player's
 * choice into enter, delete or create requests. OnCharacterList() stores the list and blanks the
 * slots, ShowModels() starts the animations, and the end of a frame's fade reveals the contents
 * and selects a slot. Taps on a slot and the default choice share SelectPos(). The later handlers
 * work from the selected position and m_CharacterInfo, which the server's replies update in place.
 */
#include "game/dialogs/login/CSmUIListCharacterDlg.h"

#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/CSmUIPlayerCreate.h"
#include "game/data/SavedPreloadStep.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "game/net/HttpAsync.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/ScreenFitting.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/sprites/GxSprite.h"

namespace {

CSmUIListCharacterDlg* g_pListCharacterDlg = nullptr;

constexpr int kEffect = 296;
constexpr int kActionIdle = 0;
constexpr int kActionEntrance = 6;
constexpr uint8_t kDeletedSlot = 255;

// A callback action on the dialog: the standard selector kind of the engine.
template <class Dialog>
gx::GxCallFunc* CallBack(Dialog* dialog, void (Dialog::*handler)()) {
  return gx::GxCallFunc::create(dialog, static_cast<gx::SEL_CALLFUNC>(handler));
}

// Looks the figure up by its tag, so a button without one is left alone. ShowModels() calls this
// before adding a figure, which keeps a button from collecting several.
void RemoveFigure(gx::GxNode* button) {
  if (gx::GxNode* figure = button->getChildByTag(CSmUIListCharacterDlg::kFigureTag)) {
    button->removeChild(figure, true);
  }
}

}  // namespace

CSmUIListCharacterDlg* GetListCharacterDlg() { return g_pListCharacterDlg; }

CSmUIListCharacterDlg::CSmUIListCharacterDlg() { g_pListCharacterDlg = this; }

CSmUIListCharacterDlg::~CSmUIListCharacterDlg() {
  // A dialog constructed later may have taken over the registration; it must not be cleared then.
  if (g_pListCharacterDlg == this) {
    g_pListCharacterDlg = nullptr;
  }
}

void CSmUIListCharacterDlg::onExit() {
  gx::GxLayer::onExit();
  StopHttpAsyncThread();
}

bool CSmUIListCharacterDlg::BuildDlg() {
  if (!BuildByXml("ui_list_character.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // If this window is missing, the three pointers stay null, which is why their users test them
  // first.
  if (CSmUIXMLBase* actions = GetWindow("jiaose_zi2_dlg")) {
    m_pBtnEnter = actions->GetMenuItem("bt_anniu1");
    m_pBtnDelete = actions->GetMenuItem("bt_anniu2");
    m_pBtnCreate = actions->GetMenuItem("bt_anniu3");
  }
  RegisterCallFunc("bt_anniu1", static_cast<gx::SEL_CALLFUNC>(&CSmUIListCharacterDlg::OnEnterGame));
  RegisterCallFunc("bt_anniu2", static_cast<gx::SEL_CALLFUNC>(&CSmUIListCharacterDlg::OnDeleteCharacter));
  RegisterCallFunc("bt_anniu3", static_cast<gx::SEL_CALLFUNC>(&CSmUIListCharacterDlg::OnCreateCharacter));
  RegisterCallFunc("bt_ren1", static_cast<gx::SEL_CALLFUNC>(&CSmUIListCharacterDlg::OnSelectPos0));
  RegisterCallFunc("bt_ren2", static_cast<gx::SEL_CALLFUNC>(&CSmUIListCharacterDlg::OnSelectPos1));
  RegisterCallFunc("bt_ren3", static_cast<gx::SEL_CALLFUNC>(&CSmUIListCharacterDlg::OnSelectPos2));
  RegisterCallFunc("bt_anniu", static_cast<gx::SEL_CALLFUNC>(&CSmUIListCharacterDlg::OnBack));
  for (int i = 0; i < kSlots; ++i) {
    const std::string n = std::to_string(i + 1);
    m_pBtnModel[i] = GetMenuItem("bt_ren" + n);
    // The first level label has no number: slots 0, 1 and 2 use text_wenben, text_wenben1 and
    // text_wenben2, while their names use text_wenben3, text_wenben4 and text_wenben5.
    m_pLabLevel[i] = GetLabel(i == 0 ? "text_wenben" : "text_wenben" + std::to_string(i));
    m_pLabName[i] = GetLabel("text_wenben" + std::to_string(i + 3));
    m_pImgCreatePos[i] = GetImage("pic_Character_Create_Pos" + n);
    m_pWndSlot[i] = FindWnd("pic_lan" + n);
    m_pWndSelect[i] = FindWnd("pic_huang" + n);
    if (m_pWndSlot[i] != nullptr) {
      // The frame's layout position is kept as the point where ShowModels() lets the slot's button
      // come to rest.
      m_SlotPos[i] = m_pWndSlot[i]->getPosition();
    }
  }
  if (CSmUIXMLBase* top = GetWindow("jiaose_zi1_dlg")) {
    ResetNodeEffect(top->GetImage("pic_jiemianBK4"), kEffect, 10, kEffect);
  }
  FitImageToScreenWidth(GetImage("pic_JiaoSe_bg"));
  return true;
}

bool CSmUIListCharacterDlg::HasCharacter(int slot) const {
  // The range test comes before the array access, so callers may pass an unchecked number, such as
  // the slot read from the settings.
  return slot >= 0 && slot < kSlots && m_CharacterInfo.m_Characters[slot].IsValid();
}

void CSmUIListCharacterDlg::SetActionButtons(bool enter, bool remove, bool create) {
  if (m_pBtnEnter != nullptr) m_pBtnEnter->setEnabled(enter);
  if (m_pBtnDelete != nullptr) m_pBtnDelete->setEnabled(remove);
  if (m_pBtnCreate != nullptr) m_pBtnCreate->setEnabled(create);
}

// Result 0 means that the listing failed and leaves the slots blank. On either result the old
// contents are hidden first and the waiting display is switched off last. The action buttons stay
// disabled until OnSlotsFadedIn(), so they cannot be used while the figures are still arriving.
void CSmUIListCharacterDlg::OnCharacterList(const SActCharacterInfoR& list) {
  m_CharacterInfo = list;
  for (int i = 0; i < kSlots; ++i) {
    for (gx::GxNode* node : {m_pWndSlot[i], m_pImgCreatePos[i], m_pWndSelect[i]}) {
      if (node != nullptr) node->setVisible(false);
    }
    if (m_pLabLevel[i] != nullptr) m_pLabLevel[i]->setVisible(false);
    if (m_pLabName[i] != nullptr) m_pLabName[i]->setVisible(false);
  }
  SetActionButtons(false, false, false);
  if (list.m_Result == 0) {
    ShowMsgBox(UTF8ToGB18030("登录失败！列角色失败。"));
  } else {
    RefreshLabels();
    ShowModels();
  }
  if (GetGameLayerOps() != nullptr) {
    GetGameLayerOps()->ShowWaiting(false);
  }
}

void CSmUIListCharacterDlg::RefreshLabels() {
  for (int i = 0; i < kSlots; ++i) {
    const SActCharacterInfo& entry = m_CharacterInfo.m_Characters[i];
    if (HasCharacter(i)) {
      SetLabelText(m_pLabLevel[i], "Lv %d", entry.GetClientShowLevel());
      // The name goes through "%s", so a percent sign in it is not read as a format.
      SetLabelText(m_pLabName[i], "%s", entry.m_strName.c_str());
    } else {
      SetLabelText(m_pLabLevel[i], "%s", "");
      SetLabelText(m_pLabName[i], "%s", "");
    }
  }
}

// Starts two independent animations for a slot: its frame fades for 1.8 s, while its button slides
// for 0.6 + 1.0 = 1.6 s. The figures have therefore come to rest about 0.2 s before the contents
// are revealed. Each frame present has its own callback, so OnSlotsFadedIn() can run up to three
// times for one list.
void CSmUIListCharacterDlg::ShowModels() {
  for (gx::GxNode* mark : m_pWndSelect) {
    if (mark != nullptr) mark->setVisible(false);
  }
  for (int i = 0; i < kSlots; ++i) {
    if (m_pWndSlot[i] != nullptr) {
      // The frame, hidden with the list's arrival, fades in unseen: its end
      // shows every frame at once.
      m_pWndSlot[i]->runAction(gx::GxSequence::createWithTwoActions(
          gx::GxFadeIn::create(1.8f), CallBack(this, &CSmUIListCharacterDlg::OnSlotsFadedIn)));
    }
    gx::GxMenuItem* button = m_pBtnModel[i];
    if (button == nullptr) {
      continue;
    }
    // Done before the check for a character, so a slot that has become empty loses its old figure
    // too.
    RemoveFigure(button);
    if (!HasCharacter(i)) {
      continue;
    }
    const SActCharacterInfo& entry = m_CharacterInfo.m_Characters[i];
    CSmPlayer* figure = CSmPlayer::create();
    if (figure == nullptr) {
      break;
    }
    if (!figure->BuildPlayer(0, entry.m_ZhiYe, "", entry.m_ModelValue, false)) {
      continue;
    }
    if (entry.m_ZhiYe == 3) {
      figure->SetPlayerYPosOffset(20);
    }
    figure->ChangeAction(kActionEntrance, true);
    const gx::GxSize size = button->getContentSize();
    figure->setPosition(gx::GxPoint(size.width / 2, size.height / 8));
    button->addChild(figure, kFigureTag, kFigureTag);
    const float y = m_SlotPos[i].y;
    // Buttons start left of their parent's origin, the first slot farthest out: x is -960, -640
    // and -320 for slots 0, 1 and 2. With a button 300 wide, the first move ends at -300, -200 and
    // -100, and the second at the saved slot position.
    button->setPosition(gx::GxPoint(-(3 - i) * 320.0f, y));
    auto* slide = gx::GxSequence::create(gx::GxMoveTo::create(0.6f, gx::GxPoint(-size.width * (3 - i) / 3, y)),
                                         gx::GxMoveTo::create(1.0f, m_SlotPos[i]),
                                         gx::GxCallFuncN::create(this, static_cast<gx::SEL_NODEFUNC>(
                                                                           &CSmUIListCharacterDlg::OnFigureArrived)));
    button->runAction(slide);
  }
}

void CSmUIListCharacterDlg::OnFigureArrived(gx::GxNode* button) {
  // The figure may have been removed during the slide, for example by a deletion reply; the cast
  // then gives null and nothing happens.
  if (auto* figure = dynamic_cast<CSmPerson*>(button->getChildByTag(kFigureTag))) {
    figure->ChangeAction(kActionIdle, true);
  }
}

// An occupied slot shows level and name, an empty one the creation mark, never both. It depends
// only on HasCharacter(), so it can be repeated after the list changes.
void CSmUIListCharacterDlg::ShowSlotContents() {
  for (int i = 0; i < kSlots; ++i) {
    if (m_pWndSlot[i] != nullptr) m_pWndSlot[i]->setVisible(true);
    const bool character = HasCharacter(i);
    if (m_pLabLevel[i] != nullptr) m_pLabLevel[i]->setVisible(character);
    if (m_pLabName[i] != nullptr) m_pLabName[i]->setVisible(character);
    if (m_pImgCreatePos[i] != nullptr) m_pImgCreatePos[i]->setVisible(!character);
  }
}

void CSmUIListCharacterDlg::OnSlotsFadedIn() {
  ShowSlotContents();
  SelectDefaultSlot();
  SetActionButtons(true, true, true);
}

void CSmUIListCharacterDlg::SelectDefaultSlot() {
  int slot = 0;
  if (gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault()) {
    slot = settings->getIntegerForKey("SelectCharacter", 0);
  }
  // The saved slot may be empty or out of range for this list. The first occupied slot then
  // replaces it: with 2 saved and only slots 0 and 1 occupied, the loop stops at 0. If none is
  // occupied, slot stays -1.
  if (!HasCharacter(slot)) {
    slot = -1;
    for (int i = 0; i < kSlots && slot < 0; ++i) {
      if (HasCharacter(i)) slot = i;
    }
  }
  if (slot < 0) {
    ShowNoCharacter();
    return;
  }
  SelectPos(static_cast<uint8_t>(slot));
}

void CSmUIListCharacterDlg::ShowNoCharacter() {
  SetActionButtons(false, false, false);
  // With an empty list this selects the middle slot, and SelectPos() goes on to open character
  // creation for it. Position 1 is below the limit at which SelectPos() calls back here, so the
  // two cannot recurse endlessly.
  SelectPos(1);
}

// Sorts positions by range: 5 and above fall back to ShowNoCharacter(), 3 and 4 are stored and
// saved but have no slot to mark, and 0 to 2 are drawn. The position is stored first because
// OnCreateCharacter() reads it back through getSelectCharacterPos().
void CSmUIListCharacterDlg::SelectPos(uint8_t pos) {
  setSelectCharacterPos(pos);
  if (pos >= 5) {
    ShowNoCharacter();
    return;
  }
  if (gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault()) {
    settings->setIntegerForKey("SelectCharacter", pos);
  }
  if (pos >= kSlots) {
    return;
  }
  if (!HasCharacter(pos)) {
    for (gx::GxNode* mark : m_pWndSelect) {
      if (mark != nullptr) mark->setVisible(false);
    }
    if (m_pBtnEnter != nullptr) m_pBtnEnter->setEnabled(false);
    if (m_pBtnDelete != nullptr) m_pBtnDelete->setEnabled(false);
    if (m_pBtnCreate != nullptr) m_pBtnCreate->setEnabled(true);
    if (m_pWndSelect[pos] != nullptr) m_pWndSelect[pos]->setVisible(true);
    // Choosing an empty slot leads straight to creation, which hides this dialog.
    OnCreateCharacter();
    return;
  }
  const uint8_t profession = m_CharacterInfo.m_Characters[pos].m_ZhiYe;
  // For a profession outside 1 to 5 the position is already stored and saved, but the buttons and
  // marks keep their previous state.
  if (profession < 1 || profession > 5) {
    return;
  }
  if (m_pBtnEnter != nullptr) m_pBtnEnter->setEnabled(true);
  if (m_pBtnDelete != nullptr) {
    m_pBtnDelete->setEnabled(true);
    m_pBtnDelete->setVisible(true);
  }
  if (m_pBtnCreate != nullptr) {
    m_pBtnCreate->setEnabled(false);
    m_pBtnCreate->setVisible(false);
  }
  if (m_pImgCreatePos[pos] != nullptr) {
    if (auto* sprite = dynamic_cast<gx::GxSprite*>(m_pImgCreatePos[pos]->getChildByTag(151))) {
      sprite->setColor(gx::_gxColor3B{255, 255, 255});
    }
  }
  for (gx::GxNode* mark : m_pWndSelect) {
    if (mark != nullptr) mark->setVisible(false);
  }
  if (m_pWndSelect[pos] != nullptr) m_pWndSelect[pos]->setVisible(true);
}

void CSmUIListCharacterDlg::OpenCreation(uint8_t slot) {
  setVisible(false);
  if (CSmUIPlayerCreate* create = GetPlayerCreateDlg()) {
    create->SetSlot(slot);
    create->ShowDlg();
  }
}

// An empty slot leads to creation instead of the game. For an occupied one the loading screen
// comes up, and the saved preload step decides what follows: with step 1, preloading towards step
// 2 starts and no enter request is sent from here; with step 2 or more, the request goes out at
// once.
void CSmUIListCharacterDlg::OnEnterGame() {
  const uint8_t pos = getSelectCharacterPos();
  if (pos < kSlots && !HasCharacter(pos)) {
    OpenCreation(pos);
    return;
  }
  if (pos >= kSlots) {
    return;
  }
  CSmUIBase* ui = GetUI();
  setVisible(false);
  if (CSmUIPlayerCreate* create = GetPlayerCreateDlg()) {
    create->setVisible(false);
  }
  if (ui) ui->m_UILoading.setVisible(true);
  if (GetSavedPreloadStep() < 2) {
    if (ui) ui->m_UILoading.setNoAutoProgress(true);
    if (CSmUILogin* login = GetUILogin()) login->SetLoginState(CSmUILogin::login_state_Preload);
    if (ui) ui->m_UIPreloadDlg.StartPreload(2);
    return;
  }
  if (ui) {
    ui->m_UILoading.setNoAutoProgress(false);
    ui->m_UILoading.SetProgress(10);
  }
  if (CSmUILogin* login = GetUILogin()) login->SetLoginState(CSmUILogin::login_state_LS_EnterGame);
  gx::GxLog("====m_eLoginState = login_state_LS_EnterGame");
  EnterGame(pos);
}

// Indexes the list without a check, so the caller must have bounded the slot: OnEnterGame() does
// so with kSlots, OnCreateCharacterReply() with kCharacterListSize. The selection is set again
// because a creation reply brings its own slot number, which need not be the selected one.
void CSmUIListCharacterDlg::EnterGame(uint8_t slot) {
  setSelectCharacterPos(slot);
  const SActCharacterInfo& entry = m_CharacterInfo.m_Characters[slot];
  S_C_LS_EnterGame enter;
  enter.m_Slot = slot;
  enter.m_CharacterID = entry.m_CharacterID;
  SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enter, false);
  if (CSmUILogin* login = GetUILogin()) login->SetEnterPos(slot);
  if (GetGameLayerOps() != nullptr) GetGameLayerOps()->SetPlayerInfo(entry);
}

void CSmUIListCharacterDlg::OnCreateCharacter() {
  const uint8_t pos = getSelectCharacterPos();
  if (pos >= kSlots) {
    return;
  }
  if (!HasCharacter(pos)) {
    OpenCreation(pos);
  } else {
    ShowMsgBox(UTF8ToGB18030("该位置已经存在角色,请在其他空位创建！"));
  }
}

void CSmUIListCharacterDlg::OnDeleteCharacter() {
  const uint8_t pos = getSelectCharacterPos();
  if (!HasCharacter(pos)) {
    return;
  }
  // Only the literals are converted from UTF-8; the name is joined as it is stored in the list.
  ShowMsgBox(UTF8ToGB18030("确定要删除角色'") + m_CharacterInfo.m_Characters[pos].m_strName + UTF8ToGB18030("'吗？"), true,
               [this] { OnConfirmDelete(); });
}

void CSmUIListCharacterDlg::OnConfirmDelete() {
  S_C_LS_DeleteCharacter remove;
  // The position is read when the player confirms. The local list stays unchanged until
  // OnDeleteCharacterReply().
  remove.m_Slot = getSelectCharacterPos();
  SendMsgClientToLoginServer(NMSG_C_LS_DeleteCharacter, remove, false);
}

void CSmUIListCharacterDlg::OnDeleteCharacterReply(uint8_t slot) {
  if (slot >= kSlots) {
    return;
  }
  // Only the slot number is overwritten; the entry's other fields stay. The labels and marks are
  // then derived afresh from the list.
  m_CharacterInfo.m_Characters[slot].m_Slot = kDeletedSlot;
  if (m_pBtnModel[slot] != nullptr) {
    RemoveFigure(m_pBtnModel[slot]);
  }
  RefreshLabels();
  ShowSlotContents();
}

// m_SlotOrReason has two meanings: with result 1 it is the new character's slot, otherwise the
// reason for the refusal. Result 1 with slot 2 stores the character in entry 2 and enters the game
// with it, skipping the list; a refusal with reason 0 shows the message and tells the creation
// dialog.
void CSmUIListCharacterDlg::OnCreateCharacterReply(const S_LS_C_CreateCharacter_Return& reply) {
  CSmUIPlayerCreate* create = GetPlayerCreateDlg();
  if (reply.m_Result == 1) {
    // A slot the list does not have is not one the player can enter.
    if (reply.m_SlotOrReason >= kCharacterListSize) {
      gx::GxLog("OnCreateCharacterReply slot <%d> ignored", reply.m_SlotOrReason);
      return;
    }
    if (create != nullptr) create->setVisible(false);
    // Must precede EnterGame(), which takes the character's ID from this entry.
    m_CharacterInfo.m_Characters[reply.m_SlotOrReason] = reply.m_Character;
    if (CSmUIBase* ui = GetUI()) ui->m_UILoading.setVisible(true);
    EnterGame(reply.m_SlotOrReason);
    return;
  }
  if (reply.m_SlotOrReason == 0) {
    ShowMsgBox(UTF8ToGB18030("角色名重复或有敏感词汇！"));
    if (create != nullptr) create->OnCreateFailed();
  }
}

void CSmUIListCharacterDlg::ShowFromCreate() {
  setVisible(true);
  if (CSmUIPlayerCreate* create = GetPlayerCreateDlg()) create->setVisible(false);
  RefreshLabels();
}

void CSmUIListCharacterDlg::OnBack() {
  setVisible(false);
  CSmUILogin* login = GetUILogin();
  if (login != nullptr) {
    login->SetLoginState(CSmUILogin::login_state_null);
    login->DisconnectLoginServer();
    login->ShowDlg(true);
  }
  // Runs even when no login dialog is registered.
  VnSDK_Logout();
}
