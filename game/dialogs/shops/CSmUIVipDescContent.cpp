// The grid of privilege cells: their places by row and column, and how far
// the grid can be dragged.
#include "game/dialogs/shops/CSmUIVipDescContent.h"

#include <algorithm>

#include "game/ui/CreateLayer.h"

namespace {

const gx::GxSize kGridSize(700, 347);
constexpr int kCellWidth = 117;
constexpr int kRowHeight = 160;
constexpr int kFirstRowY = 160;
// The height of two rows: a grid of up to two rows is not dragged.
constexpr int kShownHeight = 320;

}  // namespace

CSmUIVipDescContent* CSmUIVipDescContent::create() { return CreateLayer<CSmUIVipDescContent>(); }

// The cells are members: they leave the content layer before they go.
CSmUIVipDescContent::~CSmUIVipDescContent() {
  for (CSmUIVipDescSub& cell : m_Cells) {
    if (cell.getParent() != nullptr) cell.removeFromParentAndCleanup(true);
  }
}

void CSmUIVipDescContent::InitContent() {
  for (CSmUIVipDescSub& cell : m_Cells) {
    cell.BuildDlg();
    m_pContent->addChild(&cell);
  }
}

void CSmUIVipDescContent::Refresh(const std::vector<SVipDescInfo>& rows) {
  setContentSize(kGridSize);
  for (CSmUIVipDescSub& cell : m_Cells) cell.setVisible(false);
  const int count = static_cast<int>(std::min<size_t>(rows.size(), kCells));
  for (int i = 0; i < count; ++i) {
    const SVipDescInfo& row = rows[static_cast<size_t>(i)];
    CSmUIVipDescSub& cell = m_Cells[i];
    cell.setVisible(true);
    cell.SetIcon(static_cast<int>(row.m_nKind));
    cell.SetName(row.m_strName);
    cell.SetDesc(row.m_strDesc);
    cell.setPosition(gx::GxPoint(static_cast<float>((i % kColumns) * kCellWidth),
                                 static_cast<float>(kFirstRowY - (i / kColumns) * kRowHeight)));
  }
  const int lines = count > 0 ? (count - 1) / kColumns + 1 : 0;
  SetHeightDiff(std::min(kShownHeight - lines * kRowHeight, 0));
  m_pContent->setPosition(gx::GxPoint(0, 0));
}
