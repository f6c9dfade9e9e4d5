#pragma once

#include "game/protocol/PackageRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUIDoKeepingDlg;

// The VIP level packages as a list, one row a level: its icon, ingot worth,
// up to eight contained items and a claim button the player may use once his
// level reaches the package. The rows read the dialog's own package record
// (never filled, so they show empty packages) and the monthly-card record's
// claimed marks.
class CSmUIPackage_Vip : public CSmUIXMLBase {
 public:
  static constexpr int kItems = 8;

  CSmUIPackage_Vip();
  // The monthly-card record that carries the claimed marks.
  void SetKeepingDlg(const CSmUIDoKeepingDlg* keeping) { m_pKeeping = keeping; }
  // The list's visible rows filled again.
  void RefreshList();
  // Fills the row of a package index below 10.
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;

 private:
  const CSmUIDoKeepingDlg* m_pKeeping = nullptr;
  // The dialog's own packages, empty: nothing fills them.
  SGS2CC_PackageIncludeRt m_Packages;
};
