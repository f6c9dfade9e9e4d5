#pragma once

#include <array>
#include <memory>
#include <string>

class VelnorNavigationController;

// The user centre: five pages (game centre, forum, personal centre, payment
// or about, customer service), each the root of its own stack, under a bar of
// five buttons. The selected page's stack is the one on view. Buttons 2
// ("返  回") and 3 ("刷  新") act on the page on view instead of selecting
// theirs. Main thread only.
class VelnorTabBarController {
 public:
  static constexpr int kTabs = 5;
  static constexpr float kBarHeight = 49;

  struct SButton {
    std::string title;
    std::string image;
    bool selected = false;
    float x = 0, width = 0;
    float imageTop = 5, imageLeft = 0, imageBottom = 16, imageRight = 0;
    float titleTop = 20, titleLeft = -10;
  };

  static const std::array<const char*, kTabs> kTitles;

  VelnorTabBarController();

  void setViewControllers(std::array<std::shared_ptr<VelnorNavigationController>, kTabs> pages);
  // Selects the page (already selected: pops it to its root) and puts its stack on view.
  void when_tabbar_is_selected(int index);
  void button_clicked_tag(int tag);
  // A repeated tap: on the page on view, pops it to its root and reloads it.
  void multipleTap(int tag);
  // The bar for the view's size.
  void layout(float width, float height);
  // Closes the page on view.
  void dismiss();
  // Hides or shows the bar; the pages take the whole height while it is hidden.
  void hiddenTab(bool hidden) { m_barHidden = hidden; }
  bool barHidden() const { return m_barHidden; }

  int selectedIndex() const { return m_selected; }
  VelnorNavigationController* page(int index) const { return m_pages.at(static_cast<size_t>(index)).get(); }
  const SButton& button(int index) const { return m_buttons.at(static_cast<size_t>(index)); }
  const std::string& barImage() const { return m_barImage; }

 private:
  void popToRoot(int index);
  void show(int index);

  std::array<std::shared_ptr<VelnorNavigationController>, kTabs> m_pages;
  std::array<SButton, kTabs> m_buttons;
  std::string m_barImage;
  int m_selected = 0;
  bool m_barHidden = false;
};
