#pragma once

#include <functional>
#include <string>

struct SGLItemInfo;

namespace gx {
class GxNode;
}

// What the feature dialogs ask of dialogs that live elsewhere: the UI root's
// common background and message tip (installed by the root), and the dialogs
// of other features, each installed by the feature that builds it. An empty
// entry is skipped, as when the dialog is not there.
struct SFeatureDlgHooks {
  // The common background behind a full-screen dialog, small or large.
  std::function<void(bool show, bool large)> m_ShowBg;
  // The tip bar with a GBK text.
  std::function<void(const std::string& gbkText)> m_ShowTip;

  // The ranking board opened again; the arena window shown or hidden.
  std::function<void()> m_ShowCreditBoard;
  std::function<void(bool show)> m_ShowGymkhana;
  // The fashion-dress dialog: where it returns when it closes (0 the role
  // page, 1 the bag page), and shown or hidden.
  std::function<void(int backType)> m_SetFashionBackType;
  std::function<void(bool show)> m_ShowFashionDress;
  // The foster dialog: whether it is up, and its values cleared or redrawn.
  std::function<bool()> m_IsFosterDlgVisible;
  std::function<void()> m_ClearFosterInfo;
  std::function<void()> m_RefreshFosterInfo;
  // The strengthening frame's role equipment panels draw one slot (null: empty).
  std::function<void(const SGLItemInfo* item, int slot)> m_UpdateRoleEquipGrid;
  // The item tips: the equipment and item tips hidden; the tip of an item by
  // its type (view only when inspecting another player), placed beside the
  // bag for bag items that are not equipment, opened by a tap on the control
  // (null: none), whose next tap the tip lets through; the equipment tip's take-off
  // of a worn item; a bag item's own action at once (equipment put on,
  // usable items used, nothing for the rest).
  std::function<void()> m_HideItemTips;
  std::function<void(const SGLItemInfo& item, bool viewOnly, gx::GxNode* opener)> m_ShowItemTipAt;
  std::function<void(const SGLItemInfo& item)> m_TakeOffEquip;
  std::function<void(const SGLItemInfo& item)> m_ActOnBagItem;
  // The NPC shop sells one unit of a bag item.
  std::function<void(unsigned long long itemID)> m_SellItem;
};

SFeatureDlgHooks& GetFeatureDlgHooks();
