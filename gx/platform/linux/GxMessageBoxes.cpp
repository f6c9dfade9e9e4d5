/*
 * Keeps the list of open message boxes and runs the answer of whichever button is pressed. The
 * functions that open a box all end in show, which numbers it, logs it, stores it and tells the
 * view. A press goes the other way: the box leaves the list, the view is told, and then the
 * callback runs. The view is given no box and reads the list through shown, so the list must be up
 * to date before each notice.
 */
#include "gx/platform/linux/GxMessageBoxes.h"

#include <algorithm>
#include <memory>

#include "gx/platform/GxLog.h"
#include "gx/platform/GxMessageBox.h"
#include "gx/platform/linux/SmAlertViewController.h"

namespace gx {

namespace {

// A box with neither delegate nor answer, such as the plain OK box, just closes when pressed.
struct Box {
  GxShownMessageBox shown;
  std::shared_ptr<SmAlertViewController> delegate;  // a confirmation box
  std::function<void(int)> answer;                  // a box with named buttons
};

std::vector<Box>& boxes() {
  static std::vector<Box> list;
  return list;
}

int g_nextId = 1;
GxMessageBoxKeyHandler g_keyHandler = nullptr;
GxMessageBoxView* g_boxView = nullptr;

void tellBoxView() {
  if (g_boxView) g_boxView->boxesChanged();
}

void show(Box box, const char* message, const char* title) {
  // Ids are not reused when a box closes, so a late press with an old id finds no box instead of
  // hitting a newer one.
  box.shown.id = g_nextId++;
  box.shown.title = title ? title : "";
  box.shown.message = message ? message : "";
  std::string captions;
  for (const std::string& caption : box.shown.buttons) {
    captions += " [" + caption + "]";
  }
  GxLog("message box %d: %s: %s%s", box.shown.id, box.shown.title.c_str(),
        box.shown.message.c_str(), captions.c_str());
  boxes().push_back(std::move(box));
  tellBoxView();
}

}  // namespace

void GxMessageBox(const char* message, const char* title) {
  Box box;
  box.shown.buttons = {"OK"};
  show(std::move(box), message, title);
}

void GxMessageBoxOkCancel(const char* message, const char* title, GxObject* target,
                          SEL_CALLFUNC confirm, SEL_CALLFUNC cancel, const char*, const char*) {
  // The controller must be owned by a shared_ptr because buttonPressed calls shared_from_this.
  // This temporary pointer ends with the statement; the copy in the box keeps the controller alive
  // until the box goes.
  std::make_shared<SmAlertViewController>(target, confirm, cancel)->buttonPressed(message, title);
}

SmAlertViewController::SmAlertViewController(GxObject* target, SEL_CALLFUNC confirm,
                                             SEL_CALLFUNC cancel)
    : m_pTarget(target), m_pConfirm(confirm), m_pCancel(cancel) {
  // Holds the target for as long as the controller lives, so it still exists when a button is
  // pressed much later; the destructor gives the reference back.
  if (m_pTarget) {
    m_pTarget->retain();
  }
}

SmAlertViewController::~SmAlertViewController() {
  if (m_pTarget) {
    m_pTarget->release();
  }
}

// Opens the box, in spite of its name; the press arrives later in alertViewClickedButtonAtIndex.
void SmAlertViewController::buttonPressed(const char* message, const char* title) {
  Box box;
  box.shown.buttons = {"取消", "确定"};
  box.delegate = shared_from_this();
  show(std::move(box), message, title);
}

void SmAlertViewController::alertViewClickedButtonAtIndex(int index) {
  // The indexes follow the caption order set in buttonPressed: 0 is cancel, 1 is confirm. Changing
  // one means changing the other.
  const SEL_CALLFUNC callback = index == 1 ? m_pConfirm : index == 0 ? m_pCancel : nullptr;
  if (m_pTarget && callback) {
    (m_pTarget->*callback)();
  }
}

void GxMessageBoxButtons(const char* message, const char* title, const std::vector<std::string>& buttons,
                         std::function<void(int)> answer) {
  Box box;
  // An empty list becomes one button, so each box can be answered and the panel never divides by a
  // count of zero.
  box.shown.buttons = buttons.empty() ? std::vector<std::string>{"确定"} : buttons;
  box.answer = std::move(answer);
  show(std::move(box), message, title);
}

void GxMessageBoxes::setView(GxMessageBoxView* view) { g_boxView = view; }

std::vector<GxShownMessageBox> GxMessageBoxes::shown() {
  std::vector<GxShownMessageBox> result;
  for (const Box& box : boxes()) {
    result.push_back(box.shown);
  }
  return result;
}

bool GxMessageBoxes::press(int id, int button) {
  auto& list = boxes();
  auto it = std::find_if(list.begin(), list.end(), [id](const Box& box) { return box.shown.id == id; });
  if (it == list.end()) {
    return false;
  }
  const int buttons = static_cast<int>(it->shown.buttons.size());
  // Resolved before the range test: with two buttons, -1 becomes 1, while -2 or 2 is refused and
  // the box stays open.
  if (button == kLastButton) {
    button = buttons - 1;
  }
  if (button < 0 || button >= buttons) {
    return false;
  }
  // Close first: the callback may show another box.
  Box box = std::move(*it);
  // From here only the local box is used, since erasing ends the iterator and a callback may
  // change the list.
  list.erase(it);
  tellBoxView();
  if (box.answer) box.answer(button);
  if (box.delegate) box.delegate->alertViewClickedButtonAtIndex(button);
  return true;  // the closed box lets its delegate (and so its target) go here
}

bool GxMessageBoxes::pressNewest(int button) {
  const auto& list = boxes();
  return !list.empty() && press(list.back().shown.id, button);
}

bool GxMessageBoxes::answerKey(bool confirm) {
  // Fails only when no box is open, so the key handler is not asked while one is. With a single
  // button, both keys press it.
  if (pressNewest(confirm ? kLastButton : 0)) {
    return true;
  }
  return g_keyHandler && g_keyHandler(confirm);
}

void GxSetMessageBoxKeyHandler(GxMessageBoxKeyHandler handler) { g_keyHandler = handler; }

void GxMessageBoxes::closeAll() {
  // Moved into a local so that the targets are released at the end of the function, when the list
  // is already empty and the view has been told.
  std::vector<Box> closing = std::move(boxes());
  boxes().clear();
  tellBoxView();
  // The boxes' delegates, and with them their targets, go as closing does.
}

}  // namespace gx
