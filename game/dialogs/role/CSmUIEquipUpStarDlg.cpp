/*
 * Shows one worn item with its star row, its present and next star bonus, and the stones and
 * silver that the next step costs. Showing the dialog picks the first worn item, and SetEquip
 * copies it and redraws everything from that copy. The redraw blanks the dialog first and then
 * switches on what applies, so the drawing steps rely on the clearing before them. The star level
 * alone decides the grade, the number of stars and the kind of stone. Text from the item records
 * is GB18030, so the UTF-8 names kept here are converted before they are shown.
 */
#include "game/dialogs/role/CSmUIEquipUpStarDlg.h"

#include <algorithm>
#include <vector>

#include "game/data/AttrName.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/RefineRules.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kLevelsPerGrade = 14;
constexpr int kTopGrade = 5;
constexpr int kStarCount = 7;
constexpr int kImageMargin = 5;
// Three grades of 14 levels: levels 0 to 41 take the primary stone, and the fourth grade starts
// the advanced one.
constexpr unsigned short kAdvancedFrom = 42;
constexpr uint8_t kStoneDrawType = 3;  // drawn like a gem
const gx::_gxColor3B kLackingColour = {255, 0, 0};
const gx::_gxColor3B kEnoughColour = {0, 255, 0};

const SStarStone kPrimaryStone = {31600, 220, 4, 60, "初级升星石", "提高装备1-3星品的材料"};
const SStarStone kAdvancedStone = {31601, 221, 5, 80, "高级升星石", "提高装备4-5星品的材料"};

const char* const kGradeNames[] = {"一品", "二品", "三品", "四品", "五品"};

std::string Image(const char* name) { return std::string("set:NewCommon_02 image:") + name; }

}  // namespace

const SStarStone& StarStoneFor(unsigned short starLevel) {
  return starLevel < kAdvancedFrom ? kPrimaryStone : kAdvancedStone;
}

// Splits a level into its grade and seven marks, where 1 is a half star and 2 a full one. Level 33
// is grade 3 with rest 5, giving two full stars and a half. From level 70 the grade would pass the
// fifth, so it is held there with all seven stars full.
SStarRow StarRowFor(unsigned short starLevel) {
  const int level = starLevel;
  SStarRow row;
  row.m_Grade = level / kLevelsPerGrade + 1;
  int rest = level % kLevelsPerGrade;
  if (row.m_Grade > kTopGrade) {
    row.m_Grade = kTopGrade;
    rest = kLevelsPerGrade;
  }
  for (int j = 0; rest > 0 && j < kStarCount; ++j, rest -= 2) row.m_Stars[j] = rest < 2 ? 1 : 2;
  return row;
}

CSmUIEquipUpStarDlg::CSmUIEquipUpStarDlg() { SetTouchEnable(true); }

CSmUIEquipUpStarDlg::~CSmUIEquipUpStarDlg() {
  // The equipment list is a member of this dialog but hangs in the node tree under a label. It
  // must leave its parent before it is destroyed, or the parent would keep a pointer to a dead
  // child.
  if (m_RoleEquipDlg.getParent() != nullptr) m_RoleEquipDlg.removeFromParentAndCleanup(true);
}

bool CSmUIEquipUpStarDlg::BuildDlg() {
  if (!BuildByXml("ui_EquipUpStar.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pChildLabel = GetLabel("lab_DingWei_zuo");
  m_RoleEquipDlg.BuildDlg();
  m_RoleEquipDlg.SetDlgType(5);
  if (m_pChildLabel != nullptr) m_pChildLabel->addChild(&m_RoleEquipDlg);
  RegisterCallFunc("bt_shengpin", gx::gxSelector(&CSmUIEquipUpStarDlg::OnUpStarClicked));
  RegisterCallFunc("gol2", gx::gxSelector(&CSmUIEquipUpStarDlg::OnEquipSlotClicked));
  RegisterCallFunc("gol4", gx::gxSelector(&CSmUIEquipUpStarDlg::OnStoneSlotClicked));
  m_pEquipButton = GetMenuItem("gol2");
  // The stone slot, the action button and the stone's name sit in the nested window "xia" and are
  // looked up through it. If the layout lacks that window their pointers are not set here, so
  // their users test for null.
  if (CSmUIXMLBase* lower = GetWindow("xia")) {
    m_pStoneButton = lower->GetMenuItem("gol4");
    m_pActionButton = lower->GetMenuItem("bt_shengpin");
    m_pStoneNameLabel = lower->GetLabel("lib_mingzi2");
  }
  m_pCurAttrLabel = GetLabel("lib_zi1");
  m_pNextAttrLabel = GetLabel("lib_zi01");
  if (m_pStoneButton != nullptr) m_pStoneCountLabel = dynamic_cast<CSmLabel*>(getChildByName(m_pStoneButton, "lib_8"));
  m_StarFullImages = {{1, Image("pic_starup_all_bai")}, {2, Image("pic_starup_all")},
                      {3, Image("pic_starup_all_lan")}, {4, Image("pic_starup_all_zi")},
                      {5, Image("pic_starup_all_cheng")}, {6, Image("pic_starup_all")}};
  m_StarHalfImages = {{1, Image("pic_starup_half_bai")}, {2, Image("pic_starup_half")},
                      {3, Image("pic_starup_half_lan")}, {4, Image("pic_starup_half_zi")},
                      {5, Image("pic_starup_half_cheng")}, {6, Image("pic_starup_half")}};
  m_StarBackImages = {{1, Image("pic_starup_baidi")}, {2, Image("pic_starback_2")},
                      {3, Image("pic_starup_landi")}, {4, Image("pic_starup_zidi")},
                      {5, Image("pic_starup_chengdi")}, {6, Image("pic_starback_1")}};
  for (int i = 0; i < kStarCount; ++i) {
    m_pStar[i] = FindWnd("pic_star_" + std::to_string(i));
    m_pStarBack[i] = FindWnd("pic_star_up_" + std::to_string(i));
  }
  return true;
}

void CSmUIEquipUpStarDlg::ShowDlg(bool show) {
  setVisible(show);
  if (show) {
    CSmUIRoleWnd* role = GetOwnRoleWnd();
    std::vector<SGLItemInfo>* worn = role != nullptr ? &role->GetEquipPanel_ItemList() : nullptr;
    const int roleIndex = role != nullptr ? role->GetRoleAttrIndex() : 0;
    if (worn != nullptr && !worn->empty()) {
      SetEquip(&worn->front(), roleIndex);
    } else {
      // This disabling holds because SetEquip returns early for null and never reaches
      // RefreshDlgInfo, which would enable the action again.
      SetActionEnabled(false);
      SetEquip(nullptr, roleIndex);
    }
    m_RoleEquipDlg.ShowDlg();
  } else {
    m_RoleEquipDlg.setVisible(false);
  }
}

// A null item clears the record and skips the redraw. The role index is not used.
void CSmUIEquipUpStarDlg::SetEquip(const SGLItemInfo* item, int /*roleIndex*/) {
  if (item == nullptr) {
    m_Equip.Clear();
    return;
  }
  m_bSelected = 1;
  // A copy, because the pointer may lead into the role window's list, whose elements can move or
  // vanish when the equipment changes.
  m_Equip = *item;
  RefreshDlgInfo();
}

void CSmUIEquipUpStarDlg::ClearDisplay() {
  if (m_pEquipButton != nullptr) SetItemIconInfo(m_pEquipButton, nullptr, 0);
  if (m_pStoneButton != nullptr) SetItemIconInfo(m_pStoneButton, nullptr, 0);
  for (CSmLabel* label : {m_pCurAttrLabel, m_pNextAttrLabel, m_pStoneCountLabel, m_pStoneNameLabel}) {
    if (label != nullptr) label->setString("");
  }
  SetNodeShown(m_pStoneCountLabel, false);
  for (int i = 0; i < kStarCount; ++i) {
    SetNodeShown(m_pStar[i], false);
    SetNodeShown(m_pStarBack[i], false);
  }
}

// Adds up all bag stacks of the stone, so stacks of 30 and 15 count as 45. Without a role window
// the result is 0.
int CSmUIEquipUpStarDlg::HeldStones(uint32_t excelID) {
  CSmUIRoleWnd* role = GetOwnRoleWnd();
  if (role == nullptr) return 0;
  int held = 0;
  for (const SGLItemInfo& item : role->GetItemPanel_ItemList()) {
    if (item.m_ExcelID == excelID) held += item.m_StackCount;
  }
  return held;
}

// Starts from the equipment's record, so every field not overwritten here still holds the
// equipment's value. RefreshDlgInfo also resets the star level and the kind before it draws the
// icon.
SGLItemInfo CSmUIEquipUpStarDlg::StoneRecord(const SStarStone& stone) const {
  SGLItemInfo record = m_Equip;
  record.m_Icon = stone.m_Icon;
  record.m_Quality = stone.m_Quality;
  record.m_StrengthenLevel = 0;
  record.m_strName = UTF8ToGB18030(stone.m_NameUtf8);
  return record;
}

void CSmUIEquipUpStarDlg::RefreshDlgInfo() {
  // Must come before ShowStars, which only switches stars on. After a change from five stars to
  // two, the other three would otherwise remain.
  ClearDisplay();
  ShowStars(m_Equip.m_StarLevel);
  SetActionEnabled(true);
  const SStarStone& stone = StarStoneFor(m_Equip.m_StarLevel);
  if (m_pEquipButton != nullptr) SetItemIconInfo(m_pEquipButton, &m_Equip, 0);
  SGLItemInfo shown = StoneRecord(stone);
  shown.m_StarLevel = 0;
  shown.m_Kind = kStoneDrawType;
  if (m_pStoneButton != nullptr) SetItemIconInfo(m_pStoneButton, &shown, 0);
  const int held = HeldStones(stone.m_ExcelID);
  // The item's own record carries the price of the next step: m_StarByte is the number of stones
  // and m_StarValue3 the silver. Holding 3 of 5 stones shows "3/5" in red. A shortage changes only
  // the colours here, not whether the action is enabled.
  const int needed = m_Equip.m_StarByte;
  if (CSmLabel* fee = GetLabel("lab_zi11")) {
    fee->setColor(HasSilverFor(GetSceneHooks().GetPlayerInfo(), m_Equip.m_StarValue3) ? kEnoughColour : kLackingColour);
    SetLabelText(fee, "%u", m_Equip.m_StarValue3);
  }
  if (m_pStoneCountLabel != nullptr) {
    m_pStoneCountLabel->setColor(held < needed ? kLackingColour : kEnoughColour);
    SetLabelText(m_pStoneCountLabel, "%d/%d", held, needed);
    m_pStoneCountLabel->setVisible(true);
  }
  SetLabelText(m_pStoneNameLabel, "%s", shown.m_strName.c_str());
}

void CSmUIEquipUpStarDlg::ShowStars(unsigned short starLevel) {
  // The star bonus has no attribute id of its own, so the first slot in use names both the present
  // and the next value.
  const auto attr = std::find_if(m_Equip.m_AttrID.begin(), m_Equip.m_AttrID.end(),
                                 [](uint8_t kind) { return kind != kEmptyAttrID; });
  const char* name = attr != m_Equip.m_AttrID.end() ? GetAttrID_Def(*attr) : "";
  // Covers an item without attributes as well as an id whose name is null or empty. Both labels
  // are then blank rather than showing a number without a name.
  if (name != nullptr && name[0] != '\0') {
    SetLabelText(m_pCurAttrLabel, "%s +%d", name, m_Equip.m_StarValue1);
    SetLabelText(m_pNextAttrLabel, "%s +%d", name, m_Equip.m_StarValue2);
  } else {
    SetLabelText(m_pCurAttrLabel, "%s", "");
    SetLabelText(m_pNextAttrLabel, "%s", "");
  }
  ShowGradeName(starLevel);
  const SStarRow row = StarRowFor(starLevel);
  const auto grade = static_cast<uint8_t>(row.m_Grade);
  for (int i = 0; i < kStarCount; ++i) {
    if (m_pStarBack[i] != nullptr) {
      SetNodeGUIImage(m_pStarBack[i], m_StarBackImages[grade], 0, kImageMargin);
      m_pStarBack[i]->setVisible(true);
    }
    // A mark of 0 needs no hiding, since ClearDisplay has already hidden every star.
    if (row.m_Stars[i] == 0 || m_pStar[i] == nullptr) continue;
    SetNodeGUIImage(m_pStar[i], row.m_Stars[i] == 1 ? m_StarHalfImages[grade] : m_StarFullImages[grade], 0,
                    kImageMargin);
    m_pStar[i]->setVisible(true);
  }
}

void CSmUIEquipUpStarDlg::ShowGradeName(unsigned short starLevel) {
  // The level is unsigned, so the grade is at least 1 and the name index below never goes
  // negative. Level 84 gives grade 7, which is cut to 5 and reads the last name.
  const int grade = starLevel / kLevelsPerGrade + 1;
  CSmLabel* label = GetLabel("lb_pinjie");
  if (label == nullptr) return;
  label->setColor(GetQualityColor(static_cast<unsigned char>(grade)));
  // Every grade above the fifth is named as the fifth.
  SetLabelText(label, "%s", UTF8ToGB18030(kGradeNames[std::min(grade, kTopGrade) - 1]).c_str());
}
