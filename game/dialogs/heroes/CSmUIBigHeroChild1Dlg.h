#pragma once

#include <cstdint>
#include <map>

#include "game/protocol/BigHeroRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxProgressTimer;
}
class CSmPlayer;
class CSmUIBigHeroDlg;
class CSmUIItemTip;
struct SMonsterAttr;

// The big-hero dialog's hero page ("ui_DaXiaA1.layout"): a list of the
// player's big heroes (figure, befriended, in-battle and visit marks) and a
// detail page for one hero (level, experience bar, attributes at its level
// and at level 10, skill, learning item) from which the player learns with
// the item, invites the hero to fight, looks at the item or is led to its
// mission. A hero not yet befriended is reached through the chapter of the
// same index, on the big-hero dialog that holds the page. The hero data
// comes only from the server (35375).
class CSmUIBigHeroChild1Dlg : public CSmUIXMLBase {
 public:
  static constexpr int kRowNameImages = 10;
  // The tag of the figure a holder shows.
  static constexpr int kFigureTag = 100005;

  CSmUIBigHeroChild1Dlg() = default;
  ~CSmUIBigHeroChild1Dlg() override;
  CSmUIBigHeroChild1Dlg(const CSmUIBigHeroChild1Dlg&) = delete;
  CSmUIBigHeroChild1Dlg& operator=(const CSmUIBigHeroChild1Dlg&) = delete;

  bool BuildDlg();
  void ShowDlg(bool show);
  void ShowHeroList() { ShowPage(true); }
  // 35375: the list replaced, the figures cached, the in-battle hero's
  // skill given to the own figure, the page in view redrawn.
  void UpdateBigHeroInfo(const SAllBigHeroInfo& info);
  // 35376: the learning result's message.
  void UseBigHeroExpRt(const SGS2CC_UseHeroExpItemRt& result);

  // Button handlers.
  void OnViewClicked(gx::GxObject* sender);
  void OnBackClicked() { ShowPage(true); }
  void OnInviteClicked();
  void OnLearnClicked();
  void OnItemClicked();
  void OnGoToItemMissionClicked();

  void tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell*) override {}
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;

  // Where the item tip lives; the learning item's icon opens it.
  void SetItemTip(CSmUIItemTip* tip) { m_pItemTip = tip; }
  // The big-hero dialog that holds the page; null for a page on its own.
  void SetOwner(CSmUIBigHeroDlg* owner) { m_pOwner = owner; }

  const SAllBigHeroInfo& GetHeroes() const { return m_Heroes; }
  int GetSelectedHero() const { return m_nSelHero; }
  gx::GxProgressTimer* GetExpBar() const { return m_pExpBar; }
  size_t GetCachedFigureCount() const { return m_FigureCache.size(); }
  // The cached figure of the shape; null when none.
  CSmPlayer* GetCachedFigure(int32_t shape) const;
  CSmUIXMLBase* GetListPage() const { return m_pListPage; }
  CSmUIXMLBase* GetInfoPage() const { return m_pInfoPage; }

  // The experience bar's percentage: 100 × experience ÷ experience needed,
  // at most 100; 0 when nothing is needed.
  static uint32_t ExpPercent(uint32_t exp, uint32_t needed);

 private:
  // The list page or the detail page shown, the other hidden.
  void ShowPage(bool listPage);
  void ShowListPage();
  void ShowInfoPage();
  void RefreshHeroList();
  void RefreshHeroInfo();
  // The experience bar on the root window at the detail page's mark.
  void CreateExpBar();
  // The hero's figure on the detail page's holder, or on a list row's.
  static void ShowHeroFigure(gx::GxNode* holder, const SMonsterAttr& monster);
  static void ShowRowFigure(gx::GxNode* holder, const SMonsterAttr& monster);
  void ShowHeroInfo(const SBigHeroInfo& hero);
  void ShowAttributes(const SBigHeroInfo& hero);
  void ShowSkill(const SMonsterAttr& monster, const SBigHeroInfo& hero);
  const SBigHeroInfo* SelectedHero() const;
  CSmUIXMLBase* ListWindow() const;

  CSmUIXMLBase* m_pListPage = nullptr;
  CSmUIXMLBase* m_pInfoPage = nullptr;
  SAllBigHeroInfo m_Heroes;
  int m_nSelHero = -1;
  gx::GxProgressTimer* m_pExpBar = nullptr;
  // One figure per shape, retained, built the first time a hero of that
  // shape arrives.
  std::map<int32_t, CSmPlayer*> m_FigureCache;
  CSmUIItemTip* m_pItemTip = nullptr;
  CSmUIBigHeroDlg* m_pOwner = nullptr;
};
