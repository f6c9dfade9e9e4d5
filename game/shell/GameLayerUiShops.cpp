// The game layer's screens for the home, the monthly card and the mall's
// purchase answers.
#include "game/data/TextConvert.h"
#include "game/protocol/KeepingRecords.h"
#include "game/shell/CSmGameLayerUi.h"

// The record's command picks the step of the home dialog, and the whole record goes along. For
// example, 3 goes to OnHarvestResult; a command outside 1 to 4 changes nothing on the screen.
void CSmGameLayerUi::OnHomeAnswer(const SPlayerWishTreeInfoCmd& record) {
  CSmUIHome& home = m_UIBase.m_UIHome;
  switch (record.m_Command) {
    case 1:
      home.OnPlantResult(record);
      break;
    case 2:
      home.OnFeedResult(record);
      break;
    case 3:
      home.OnHarvestResult(record);
      break;
    case 4:
      home.OnReleaseResult(record);
      break;
    default:
      break;
  }
}

void CSmGameLayerUi::OnKeepingInit(const SGS2CC_Keeping_Init& record) {
  m_UIBase.m_UIDoKeepingDlg.SetKeepingInit(record);
  m_UIBase.m_UIMain.OnKeepingState();
  m_UIBase.m_UIMessageWaiting.ShowWaiting(false);
  // The claimed marks came with the record.
  if (m_UIBase.m_UIPackage_Vip.isVisible()) m_UIBase.m_UIPackage_Vip.RefreshList();
}

// The offer dialog is hidden before it takes the record, and the same record then opens the
// keeping dialog, so the two do not show together.
void CSmGameLayerUi::OnKeepingOpen(const SGS2CC_Keeping_Open& record) {
  CSmUIDoKeepingDlg& offer = m_UIBase.m_UIDoKeepingDlg;
  offer.setVisible(false);
  offer.OnKeepingOpen(record);
  m_UIBase.m_UIKeepingDlg.ShowKeeping(record);
  m_UIBase.m_UIMain.OnKeepingState();
}

void CSmGameLayerUi::OnMallBuyResult(int goodsId, int count) {
  m_UIBase.m_UIMallDlg.OnBuyResult(goodsId, count);
  m_UIBase.m_UIMallDlg.RefreshMoney();
}

// The text comes in as UTF-8 and the UI root is given GB18030. Callers must not convert it
// beforehand, or it would be converted twice.
void CSmGameLayerUi::OfferRecharge(const std::string& text) { m_UIBase.OfferRecharge(UTF8ToGB18030(text)); }
