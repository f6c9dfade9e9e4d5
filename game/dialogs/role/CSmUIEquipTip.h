#pragma once

#include <map>
#include <string>

#include "game/dialogs/role/CSmUIItemTip.h"

class CSmLabel;

// The equipment tip ("ui_EquipTip.layout"): one equipment record in full
// (price, description, gems with the carving bonus, star grade,
// identification, attributes with their strengthening, level, slot, job and
// name), filled upward from the buttons inside a clipped text window that
// the player drags up and down. By mode it identifies or equips, takes off,
// sells or discards; equip, take-off and discard change the role window's
// lists at once, before the server answers. It centres itself vertically;
// the caller sets x.
class CSmUIEquipTip : public CSmUIItemTip {
 public:
  static constexpr int kStars = 7;
  static constexpr int kGemLines = 3;
  static constexpr int kIdentifiedLines = 5;
  static constexpr int kJudgeOk = 1;
  static constexpr int kJudgeNoScroll = 7;
  static constexpr int kIdentifiedEffect = 178;

  ~CSmUIEquipTip() override;

  bool BuildDlg() override;
  void ShowItemTip(const SGLItemInfo& item, int mode) override;

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  // The control whose tap opened the tip (null: none); every showing forgets
  // it. A touch that begins on it, outside the tip, closes the tip and goes
  // on to the control, so that a second tap there reaches it and a double
  // tap acts on the item; a touch anywhere else stays the tip's.
  void SetOpener(gx::GxNode* opener);

  // Identify an unidentified item; else put it on the role shown (swapping
  // with what is worn there), after the job and level checks.
  void OnEquipClicked();
  // Take it off into the first free bag cell; refused when the bag is full.
  void OnUnequipClicked();
  // Discard or sell, after a question.
  void OnDropClicked();
  void OnDropConfirmed();
  void OnSellClicked();
  void OnSellConfirmed();
  // The identification's answer: 1 shows the identified record, 7 says the
  // scrolls ran out.
  void OnJudgeResult(uint8_t result, const SGLItemInfo& item);

  // The grade name ("一品" … "五品") in the grade's colour.
  void SetGradeLabel(unsigned starLevel);

  float GetMinY() const { return m_MinY; }
  float GetMaxY() const { return m_MaxY; }
  gx::GxNode* GetTextWindow() const { return m_pWndCut; }
  gx::GxNode* GetViewport() const { return m_pWndShow; }
  gx::GxNode* GetStar(int i) const { return m_pStar[i]; }
  gx::GxNode* GetStarBack(int i) const { return m_pStarBack[i]; }
  // A label of the text window (null when the layout lacks it).
  CSmLabel* GetCutLabel(const std::string& name);
  gx::GxNode* GetCutNode(const std::string& name);

 private:
  // The text window's sections, each placing its lines from height h up.
  void LayGems(float& h);
  void LayStars(float& h);
  void LayIdentification(float& h);
  void LayAttributes(float& h);
  void LayFooter(float& h);
  // The buttons for the mode; their pair for the placing.
  void ShowButtons(int mode, gx::GxNode*& first, gx::GxNode*& second);
  // The name shown on the identify-or-equip button.
  void SetEquipButtonText(const std::string& utf8);
  bool IsUnidentified() const;
  // The point lies on the shown opener.
  bool IsOnOpener(const gx::GxPoint& point);

  gx::GxNode* m_pPinJie = nullptr;
  CSmUIXMLBase* m_pWndCut = nullptr;
  CSmUIXMLBase* m_pWndShow = nullptr;
  CSmLabel* m_pDescLabel = nullptr;
  gx::GxNode* m_pStar[kStars] = {};
  gx::GxNode* m_pStarBack[kStars] = {};
  gx::GxNode* m_pOpener = nullptr;  // retained
  gx::GxPoint m_DragOffset;
  float m_MinY = 0;
  float m_MaxY = 0;
  std::map<uint8_t, std::string> m_GemImages;
  std::map<uint8_t, std::string> m_StarFullImages;
  std::map<uint8_t, std::string> m_StarHalfImages;
  std::map<uint8_t, std::string> m_StarBackImages;
};
