/*
 * Adapts a pair of functions to the root message box, which takes a target object with member
 * selectors.
 */
#include "game/dialogs/root/RootMessageBox.h"

#include <utility>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/platform/GxLog.h"

namespace {

// The answers of a box asked with functions: the box keeps it alive until
// it has answered.
class CBoxAnswers : public gx::GxObject {
 public:
  CBoxAnswers(std::function<void()> onOk, std::function<void()> onCancel)
      : m_OnOk(std::move(onOk)), m_OnCancel(std::move(onCancel)) {}
  void OnOk() { m_OnOk(); }
  void OnCancel() { m_OnCancel(); }

 private:
  std::function<void()> m_OnOk;
  std::function<void()> m_OnCancel;
};

}  // namespace

void ShowMsgBox(const std::string& gbkText, bool okCancel, std::function<void()> onOk,
                std::function<void()> onCancel, bool onTop) {
  CSmUIBase* ui = GetUI();
  if (!ui) {
    gx::GxLog("message box: %s", GB18030ToUTF8(gbkText).c_str());
    return;
  }
  // Both selectors are chosen before the functions are moved away below. An empty function gives a
  // null selector, because calling an empty std::function throws.
  const gx::SEL_CALLFUNC ok = onOk ? gx::gxSelector(&CBoxAnswers::OnOk) : nullptr;
  const gx::SEL_CALLFUNC cancel = onCancel ? gx::gxSelector(&CBoxAnswers::OnCancel) : nullptr;
  auto* answers = new CBoxAnswers(std::move(onOk), std::move(onCancel));
  ui->m_UIMessageBox.ShowMsg(gbkText, okCancel, answers, ok, cancel, onTop);
  // Drops the creator's reference; the box holds its own while it asks, and if it dropped the
  // message the answers are freed here.
  answers->release();
}
