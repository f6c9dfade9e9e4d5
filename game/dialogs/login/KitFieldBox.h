#pragma once

#include <string>

#include "account_kit/screens/VelnorTextField.h"
#include "extensions/gui/GxEditBox.h"
#include "game/ui/CSmEditBox.h"

// An edit box of a kit view showing one of the kit screen's text fields: the
// screen's text goes into the box when it changed there (a fill, a pick) or
// when the view asks (typing the screen did not take).
struct SKitFieldBox {
  static constexpr int kFieldLength = 32;

  CSmEditBox* box = nullptr;
  std::string shown;

  bool Is(const gx::extension::GxEditBox* edit) const { return box != nullptr && edit == box->GetEdit(); }
  // The box's events go to the view (the box exists once the dialog entered the scene).
  void Take(gx::extension::GxEditBoxDelegate* view, bool password) {
    if (box == nullptr || box->GetEdit() == nullptr) return;
    box->GetEdit()->setMaxLength(kFieldLength);
    box->GetEdit()->setDelegate(view);
    if (password) box->GetEdit()->setInputFlag(gx::extension::kGxEditBoxInputFlagPassword);
  }
  // The box hands its events back to itself when the view goes.
  void Release(gx::extension::GxEditBoxDelegate* view) {
    if (box != nullptr && box->GetEdit() != nullptr && box->GetEdit()->getDelegate() == view)
      box->GetEdit()->setDelegate(box);
  }
  void Show(const VelnorTextField& field, bool force) {
    if (box == nullptr || (!force && field.text == shown)) return;
    shown = field.text;
    box->SetText(shown.c_str());
  }
  // The player typed: the screen's field takes the text.
  void Typed(VelnorTextField& field, const std::string& text) {
    shown = text;
    field.text = text;
  }
};
