/*
 * Shows the emoticon faces as a grid and passes the chosen one to the dialog that opened the
 * picker. Filling a row records which face each button stands for, and a click looks the button up
 * in that record, stores the face and calls the target set through SetTarget. The same image
 * naming serves other code that draws a face from its number.
 */
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"

#include "game/data/TextFormat.h"
#include "game/dialogs/missions/CSmUIEyptCreate.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/GUIImage.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr char kImagePrefix[] = "set:UI_New_GuanQia_28 image:pic_biaoqing_";

}  // namespace

CSmUIExpressionSelectDlg::CSmUIExpressionSelectDlg() { SetTouchEnable(true); }

// Faces count from 0 and pictures from 1, so face 0 uses the name ending in 1 and face 23 the one
// ending in 24. The sum is done in long long because adding 1 to the largest int would overflow.
std::string CSmUIExpressionSelectDlg::GetExpressionImageName(int face) {
  // Any face number a chat row names, the largest too.
  return FormatToString("%s%lld", kImagePrefix, static_cast<long long>(face) + 1);
}

bool CSmUIExpressionSelectDlg::BuildDlg() {
  m_bMenuSwallow = false;
  if (!BuildByXml("ui_expression_sel_dlg.layout")) return false;
  m_pScrollWnd = GetScrollWindow("ScrollView");
  if (m_pScrollWnd != nullptr && m_pScrollWnd->GetTableView() != nullptr) {
    m_pScrollWnd->GetTableView()->setBounceable(true);
  }
  RefreshList();
  // Every row uses the same six button names, btn_icon_0 to btn_icon_5, so one handler per column
  // covers the whole grid.
  for (int column = 0; column < kColumns; ++column) {
    RegisterCallFuncWithSender(FormatToString("%s%d", "btn_icon_", column),
                               static_cast<gx::SEL_OBJECTFUNC>(&CSmUIExpressionSelectDlg::OnIconClicked));
  }
  return true;
}

void CSmUIExpressionSelectDlg::RefreshList() {
  if (m_pScrollWnd != nullptr) m_pScrollWnd->RefreshTableView(kRows, false, true);
}

void CSmUIExpressionSelectDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned row) {
  if (cell == nullptr) return;
  for (int column = 0; column < kColumns; ++column) {
    gx::GxMenuItem* button = cell->GetMenuItem(FormatToString("%s%d", "btn_icon_", column));
    // Faces run along the rows: row 2, column 3 is 2 * 6 + 3 = 15.
    const int face = static_cast<int>(row) * kColumns + column;
    if (button == nullptr) continue;
    // Hides buttons from face 24 on. Four rows of six end at 23, so this matters only if the grid
    // outgrows the faces.
    if (face + 1 >= kFaceCount + 1) {
      button->setVisible(false);
      continue;
    }
    button->setVisible(true);
    // Recorded before the picture is looked up, so a face whose image is missing can still be
    // chosen. A reused button simply gets its new face.
    m_FaceOfButton[button] = face;
    gx::GxNode* holder = cell->GetImage(FormatToString("%s%d", "image", column));
    gx::GxSprite* sprite = GetWindowSprite(holder);
    SmGUIImage* image = GetImagesetMng()->GetImage(GetExpressionImageName(face));
    if (sprite == nullptr || image == nullptr || image->m_pTexture == nullptr) continue;
    sprite->setTexture(image->m_pTexture);
    sprite->setTextureRect(gx::GxRect(image->m_Pos.x, image->m_Pos.y, image->m_Size.width, image->m_Size.height));
    sprite->setPosition(gx::GxPoint(0, 0));
    sprite->setScaleX(1);
    sprite->setScaleY(1);
    sprite->setAnchorPoint(gx::GxPoint(0, 0));
  }
}

void CSmUIExpressionSelectDlg::OnIconClicked(gx::GxObject* sender) {
  // An unknown sender keeps the previous choice. The new one is stored before the target is
  // called, so GetSelectIndex already returns it during that call.
  const auto face = m_FaceOfButton.find(dynamic_cast<gx::GxNode*>(sender));
  if (face != m_FaceOfButton.end()) m_nSelectIndex = face->second;
  if (CSmUIBase* ui = GetUI()) {
    if (m_nTarget == kChatWindow) ui->m_ChatTotalDlg.InsertExpression();
    if (m_nTarget == kTeamRoom) ui->m_UIEyptCreate.InsertEmoticon();
  }
  setVisible(false);
}
