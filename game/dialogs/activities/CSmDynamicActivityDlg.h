#pragma once

#include "game/ui/CSmUIXMLBase.h"

class ActivityContentLayer;
class TableViewActivityNameListLayer;

// The full-screen dialog of the server's dynamic activities
// ("ui_DynamicActivityDlg.layout"): the activity names on the left, the
// selected activity's content with its reward rows on the right. It shows
// what the game state holds and follows the server's messages through its
// two refreshes. A member of the UI root for the life of the process.
class CSmDynamicActivityDlg : public CSmUIXMLBase {
 public:
  bool BuildDlg();
  // With the full-screen backdrop and the top bar hidden; showing reloads
  // the list.
  void setVisible(bool show) override;
  // The names reloaded, scrolled to the selection, which is kept or becomes
  // the first activity, and shown.
  void RefreshActivityList();
  // The shown activity rebuilt at once from the stored state.
  void RefreshActivityContent();
  void OnCloseClicked() { setVisible(false); }

  TableViewActivityNameListLayer* GetNameList() const { return m_pNameList; }
  ActivityContentLayer* GetContentLayer() const { return m_pContentLayer; }

 private:
  TableViewActivityNameListLayer* m_pNameList = nullptr;
  ActivityContentLayer* m_pContentLayer = nullptr;
};
