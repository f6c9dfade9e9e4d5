#pragma once

#include <cstdint>

#include "game/ui/CSmUIXMLBase.h"

class CSmUI360Helper;
class CSmUIXMLScrollBase;
struct SDetailHelper;
struct SHelperInfo;

// The helper guide's entry pane: the entries of one category of the
// "360Help" table, each with its item icon, name, description and a go
// button that closes the guide and opens what the entry names.
class CSmUI360SubHelper : public CSmUIXMLBase {
 public:
  static constexpr uint32_t kNoCategory = UINT32_MAX;

  // The frame whose guide a go button closes and whose opener it calls.
  explicit CSmUI360SubHelper(CSmUI360Helper& frame) : m_Frame(frame) {}

  bool BuildDlg();
  // Shows the entries of the category of that id (nothing for an unknown id).
  void SetHelperID(uint32_t id);
  uint32_t GetHelperID() const { return m_nHelperID; }
  // The category of an id in the table; null when there is none.
  static const SHelperInfo* FindHelperInfo(uint32_t id);
  // The row-th entry (from 0) of the current category; null beyond them.
  const SDetailHelper* GetDetailByRow(int row) const;
  CSmUIXMLScrollBase* GetList() const { return m_pList; }

  void setVisible(bool visible) override { CSmUIXMLBase::setVisible(visible); }
  void tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell*) override {}
  void OnScrollWndScroll(CSmUIXMLBase* item, unsigned row) override;
  void OnGoClicked(gx::GxObject* sender);

 private:
  CSmUI360Helper& m_Frame;
  uint32_t m_nHelperID = kNoCategory;
  CSmUIXMLScrollBase* m_pList = nullptr;
};
