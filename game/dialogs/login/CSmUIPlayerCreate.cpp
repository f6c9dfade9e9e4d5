/*
 * Runs the character creation dialog: it picks a class, proposes a name and sends the creation
 * request to the login server. Showing the dialog or pressing a class button leads to SelectClass,
 * which swaps the pictures and takes the sex from the class table. The chosen class, sex and slot
 * are kept in members until OnCreate copies them into the request. Class indexes count from 0 in
 * the tables and arrays, while m_byClass counts from 1. Names are GB18030 in the name table and
 * the request but UTF-8 in the edit box, so they are converted on each crossing.
 */
#include "game/dialogs/login/CSmUIPlayerCreate.h"

#include <cstdlib>

#include "extensions/gui/GxEditBox.h"
#include "game/data/CExcelRandomNameTable.h"
#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeShown.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/SoundPlaying.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"

namespace {

CSmUIPlayerCreate* g_pPlayerCreate = nullptr;

struct SClassInfo {
  const char* actor;
  const char* name;
  const char* picture;
  uint8_t sex;
  int textId;
  int sound;
};
// The row number is the class index: row 1 belongs to button bt_sel_1 and to m_byClass 2.
// Reordering rows would change which class number is sent for a picture.
constexpr SClassInfo kClassInfo[CSmUIPlayerCreate::kClasses] = {
    {"pic_zhanshi_actor", "pic_name_zhanshi", "pic_cike_zhanshi", 1, 16, 19},
    {"pic_cike_actor", "pic_name_cike", "pic_cike_cike", 2, 17, 20},
    {"pic_fashi_actor", "pic_name_fashi", "pic_cike_fashi", 1, 18, 18},
};

// Column column of the row drawn among the first count rows of RandomName.txt
// (the count being row 0's number for that column); empty when missing.
std::string DrawName(int column) {
  // Row 0 holds counts instead of names. Columns count from 1, so column 3 is m_strNames[2].
  const SRandomName* counts = g_RandomNameTable.GetRandomName(0);
  const int count = counts != nullptr ? std::atoi(counts->m_strNames[column - 1].c_str()) : 0;
  if (count <= 0) {
    return {};
  }
  // Adding 1 skips the count row: a count of 50 draws rows 1 to 50.
  const SRandomName* row = g_RandomNameTable.GetRandomName(static_cast<uint32_t>(std::rand() % count + 1));
  return row != nullptr ? row->m_strNames[column - 1] : std::string();
}

}  // namespace

CSmUIPlayerCreate* GetPlayerCreateDlg() { return g_pPlayerCreate; }

CSmUIPlayerCreate::CSmUIPlayerCreate() {
  g_pPlayerCreate = this;
  SetTouchEnable(true);
}

CSmUIPlayerCreate::~CSmUIPlayerCreate() {
  // A dialog constructed later may have taken over the registration, and destroying this one must
  // not clear it.
  if (g_pPlayerCreate == this) {
    g_pPlayerCreate = nullptr;
  }
}

bool CSmUIPlayerCreate::BuildDlg() {
  if (!BuildByXml("ui_creatactor_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pEditName = GetTextInput("edit_name");
  if (m_pEditName != nullptr && m_pEditName->GetEdit() != nullptr) {
    m_pEditName->GetEdit()->setMaxLength(kNameLength);
  }
  for (int i = 0; i < kClasses; ++i) {
    const std::string n = std::to_string(i);
    m_pImgActor[i] = GetImage(kClassInfo[i].actor);
    // SelectClass takes a visible figure as already chosen and returns early, so the figures must
    // start hidden for the first choice to take effect.
    SetNodeShown(m_pImgActor[i], false);
    m_pBtnSel[i] = GetMenuItem("bt_sel_" + n);
    m_pImgText[i] = GetImageZoom("line_text_" + n);
    m_pImgName[i] = GetImage(kClassInfo[i].name);
    m_pImgClass[i] = GetImage(kClassInfo[i].picture);
    if (m_pImgClass[i] != nullptr) {
      // The layout's positions are remembered because SelectClass moves the chosen picture and
      // later has to put it back.
      m_ClassPosX[i] = m_pImgClass[i]->getPositionX();
      m_ClassPosY[i] = m_pImgClass[i]->getPositionY();
    }
  }
  RegisterCallFunc("bt_sel_0", static_cast<gx::SEL_CALLFUNC>(&CSmUIPlayerCreate::OnSelClass0));
  RegisterCallFunc("bt_sel_1", static_cast<gx::SEL_CALLFUNC>(&CSmUIPlayerCreate::OnSelClass1));
  RegisterCallFunc("bt_sel_2", static_cast<gx::SEL_CALLFUNC>(&CSmUIPlayerCreate::OnSelClass2));
  RegisterCallFunc("bt_creat", static_cast<gx::SEL_CALLFUNC>(&CSmUIPlayerCreate::OnCreate));
  RegisterCallFunc("bt_creatname", static_cast<gx::SEL_CALLFUNC>(&CSmUIPlayerCreate::RandomName));
  RegisterCallFunc("bt_fanhui", static_cast<gx::SEL_CALLFUNC>(&CSmUIPlayerCreate::OnBack));
  FitImageToScreenWidth(GetImage("pic_chuangjian_bg"));
  return true;
}

// The layout is built on the first call; if that fails nothing is shown, and the next call tries
// again.
void CSmUIPlayerCreate::ShowDlg() {
  if (!IsBuild() && !BuildDlg()) {
    return;
  }
  m_bySex = static_cast<uint8_t>(std::rand() % 2 + 1);
  // Gives 1 to 3, and SelectClass below gets it less 1 as an index from 0 to 2.
  m_byClass = static_cast<uint8_t>(std::rand() % 3 + 1);
  RandomName();
  setVisible(true);
  SelectClass(m_byClass - 1);
}

// SelectClass runs before RandomName because it sets the sex that decides the name columns. Index
// 1, for example, gives class 2 and sex 2, so the given name comes from column 3 or 5.
void CSmUIPlayerCreate::OnSelClass(int index) {
  m_byClass = static_cast<uint8_t>(index + 1);
  m_bySex = 1;
  SelectClass(index);
  RandomName();
}

void CSmUIPlayerCreate::SelectClass(int index) {
  if (index < 0 || index >= kClasses) {
    return;
  }
  // Set before the early return, so the sex follows the class even when its figure is already on
  // show.
  m_bySex = kClassInfo[index].sex;
  if (m_pImgActor[index] != nullptr && m_pImgActor[index]->isVisible()) {
    return;
  }
  SetLabelText(GetLabel("lab_text"), "%s", GetTextByID(static_cast<uint32_t>(kClassInfo[index].textId)).c_str());
  for (int i = 0; i < kClasses; ++i) {
    // Every figure is parked left of the screen, from where the chosen one slides in to x 40
    // below.
    if (m_pImgActor[i] != nullptr) m_pImgActor[i]->setPositionX(-500);
    // Puts back the picture that the previous choice had shifted.
    if (m_pImgClass[i] != nullptr) m_pImgClass[i]->setPosition(gx::GxPoint(m_ClassPosX[i], m_ClassPosY[i]));
  }
  const float height = gx::GxDirector::sharedDirector()->getWinSize().height;
  for (int i = 0; i < kClasses; ++i) {
    const bool chosen = i == index;
    SetNodeShown(m_pImgActor[i], chosen);
    SetNodeShown(m_pImgText[i], chosen);
    SetNodeShown(m_pImgName[i], chosen);
    if (m_pImgClass[i] != nullptr) m_pImgClass[i]->setScale(chosen ? 1.2f : 1.0f);
    if (!chosen) {
      continue;
    }
    if (m_pImgActor[i] != nullptr) {
      m_pImgActor[i]->runAction(gx::GxMoveTo::create(0.2f, gx::GxPoint(40, height / 3)));
    }
    if (m_pImgClass[i] != nullptr) {
      // The target is counted from the remembered x, so repeated choices never add up: a picture
      // laid out at 300 always ends at 250.
      m_pImgClass[i]->runAction(
          gx::GxMoveTo::create(0.1f, gx::GxPoint(m_ClassPosX[i] - 50, m_pImgClass[i]->getPositionY())));
    }
    PlayUISound(kClassInfo[i].sound);
  }
}

// Joins a family name from column 1 and a given name from one of two columns for the sex: 3 or 5
// for sex 2, otherwise 2 or 4. Without the edit box or the table's count row the present text
// stays.
void CSmUIPlayerCreate::RandomName() {
  if (m_pEditName == nullptr || g_RandomNameTable.GetRandomName(0) == nullptr) {
    return;
  }
  const std::string family = DrawName(1);
  const bool first = std::rand() % 2 == 0;
  const int column = m_bySex == 2 ? (first ? 3 : 5) : (first ? 2 : 4);
  const std::string given = DrawName(column);
  m_pEditName->SetText(GB18030ToUTF8(family + given).c_str());
}

void CSmUIPlayerCreate::OnCreate() {
  if (m_pEditName == nullptr) {
    return;
  }
  const char* text = m_pEditName->GetText();
  // Converted before the check, so a null text and an empty one take the same path and nothing is
  // sent.
  const std::string name = text != nullptr ? UTF8ToGB18030(text) : std::string();
  if (name.empty()) {
    ShowMsgBox(UTF8ToGB18030("角色名称重复，请重新输入角色名称！"));
    return;
  }
  S_C_LS_CreateCharacter request;
  // The slot travels in m_Look and the sex in m_ChoiceB; m_Flag and m_ChoiceA are the same for
  // every request.
  request.m_Look = m_bySlot;
  request.m_strName = name;
  request.m_Flag = 1;
  request.m_ChoiceA = 2;
  request.m_ChoiceB = m_bySex;
  request.m_Class = m_byClass;
  SendMsgClientToLoginServer(NMSG_C_LS_CreateCharacter, request, false);
  // The state moves on after the request is sent; OnCreateFailed sets it back so that the player
  // can try again.
  if (CSmUILogin* login = GetUILogin()) {
    login->SetLoginState(CSmUILogin::login_state_LS_CreateRequest);
  }
}

void CSmUIPlayerCreate::OnBack() {
  if (CSmUIListCharacterDlg* list = GetListCharacterDlg()) {
    list->ShowFromCreate();
  }
}

void CSmUIPlayerCreate::OnCreateFailed() {
  if (CSmUILogin* login = GetUILogin()) {
    login->SetLoginState(CSmUILogin::login_state_LS_Createcharacter);
  }
  if (GetGameLayerOps() != nullptr) {
    GetGameLayerOps()->ShowWaiting(false);
  }
}
