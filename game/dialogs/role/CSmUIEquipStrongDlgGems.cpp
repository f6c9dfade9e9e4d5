// The strengthening frame's gem pages: their tabs, and the routing of the
// gem list's picks and of the server's replies to them (a reply reaches its
// page also after the player closed the frame).
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/protocol/ItemRequestRecords.h"

namespace {

// Tab numbers of the gem pages. HasPage reads them as its tab argument, and the routing methods
// compare them with pageType, so both must keep the same numbering.
constexpr uint8_t kInlayTab = 2;
constexpr uint8_t kGemComposeTab = 3;
constexpr uint8_t kGemCarveTab = 4;

}  // namespace

// Tabs 0 and 5 count as present without a check. The other known tabs are present once their page
// reports itself built, and an unknown number gives false.
bool CSmUIEquipStrongDlg::HasPage(int tab) const {
  switch (tab) {
    case 0:
    case 5: return true;
    case 1: return m_EquipComposeDlg.IsBuild();
    case kInlayTab: return m_EquipAdornDlg.IsBuild();
    case kGemComposeTab: return m_GemComposeDlg.IsBuild();
    case kGemCarveTab: return m_GemCarveDlg.IsBuild();
    case 6: return m_EquipSmeltDlg.IsBuild();
    default: return false;
  }
}

void CSmUIEquipStrongDlg::ResetGemPage(uint8_t tab) {
  if (tab == kInlayTab) m_EquipAdornDlg.ResetDlg();
  if (tab == kGemComposeTab) m_GemComposeDlg.ResetDlg();
  if (tab == kGemCarveTab) m_GemCarveDlg.ResetDlg();
}

// The three pages switch together. Showing a single one needs a further call on that page.
void CSmUIEquipStrongDlg::ShowGemPages(bool show) {
  m_EquipAdornDlg.ShowDlg(show);
  m_GemCarveDlg.ShowDlg(show);
  m_GemComposeDlg.ShowDlg(show);
}

// Only composing limits the picks: it needs a free slot for the next gem. Carving and inlaying
// accept every pick, and the id plays no part in the answer.
bool CSmUIEquipStrongDlg::CanSelectGem(unsigned long long, uint8_t pageType) {
  return pageType != kGemComposeTab || m_GemComposeDlg.HasEmptySlot();
}

// A pageType that matches no gem page leaves all three untouched.
void CSmUIEquipStrongDlg::OnGemSelected(unsigned long long id, uint8_t pageType) {
  if (pageType == kGemComposeTab) m_GemComposeDlg.AddGem(id);
  if (pageType == kGemCarveTab) m_GemCarveDlg.OnGemSelected(id);
  if (pageType == kInlayTab) m_EquipAdornDlg.OnGemSelected(id);
}

void CSmUIEquipStrongDlg::OnGemUnselected(unsigned long long id, uint8_t pageType) {
  if (pageType == kGemComposeTab) m_GemComposeDlg.RemoveGem(id);
  if (pageType == kGemCarveTab) m_GemCarveDlg.OnGemDeselected(id);
  if (pageType == kInlayTab) m_EquipAdornDlg.OnGemDeselected(id);
}

void CSmUIEquipStrongDlg::OnEquipBeSetRt(const SGS2CC_EquipBeSetInfoRt& reply) {
  m_EquipAdornDlg.OnEquipBeSetRt(reply);
}

void CSmUIEquipStrongDlg::OnGemTakeOffRt(const SCC2GS_GemTakeOffInfoRt& reply) {
  m_EquipAdornDlg.OnGemTakeOffRt(reply);
}

void CSmUIEquipStrongDlg::OnGemCarveRt(const SGS2CC_GemCarveInfoRt& reply) {
  m_GemCarveDlg.OnGemCarveRt(reply);
}

void CSmUIEquipStrongDlg::OnGemComposeRt(const SGS2CC_GemCompseInfoRt& reply) {
  m_GemComposeDlg.OnGemComposeRt(reply);
}

// Only the first record feeds the preview. An empty list leaves the preview as it was, and the
// test must stay because front() on an empty list is undefined.
void CSmUIEquipStrongDlg::OnGemComposeItemInfo(const SGS2CAskItemListRt& reply) {
  if (!reply.m_Items.empty()) m_GemComposeDlg.ShowComposePreview(reply.m_Items.front());
}
