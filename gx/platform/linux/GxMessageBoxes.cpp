#include "gx/platform/linux/GxMessageBoxes.h"

#include <algorithm>

#include "gx/platform/GxLog.h"
#include "gx/platform/GxMessageBox.h"

namespace gx {

namespace {

struct Box {
  GxShownMessageBox shown;
  GxObject* target = nullptr;  // retained while the box is open
  SEL_CALLFUNC confirm = nullptr;
  SEL_CALLFUNC cancel = nullptr;
  std::function<void(int)> answer;  // a box with named buttons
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
  box.shown.id = g_nextId++;
  box.shown.title = title ? title : "";
  box.shown.message = message ? message : "";
  if (box.target) {
    box.target->retain();
  }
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
  Box box;
  box.shown.buttons = {"取消", "确定"};
  box.target = target;
  box.confirm = confirm;
  box.cancel = cancel;
  show(std::move(box), message, title);
}

void GxMessageBoxButtons(const char* message, const char* title, const std::vector<std::string>& buttons,
                         std::function<void(int)> answer) {
  Box box;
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
  if (button == kLastButton) {
    button = buttons - 1;
  }
  if (button < 0 || button >= buttons) {
    return false;
  }
  // Close first: the callback may show another box.
  Box box = std::move(*it);
  list.erase(it);
  tellBoxView();
  if (box.answer) box.answer(button);
  SEL_CALLFUNC callback = nullptr;
  if (box.shown.buttons.size() == 2) {
    callback = button == 1 ? box.confirm : box.cancel;
  }
  if (box.target && callback) {
    (box.target->*callback)();
  }
  if (box.target) {
    box.target->release();
  }
  return true;
}

bool GxMessageBoxes::pressNewest(int button) {
  const auto& list = boxes();
  return !list.empty() && press(list.back().shown.id, button);
}

bool GxMessageBoxes::answerKey(bool confirm) {
  if (pressNewest(confirm ? kLastButton : 0)) {
    return true;
  }
  return g_keyHandler && g_keyHandler(confirm);
}

void GxSetMessageBoxKeyHandler(GxMessageBoxKeyHandler handler) { g_keyHandler = handler; }

void GxMessageBoxes::closeAll() {
  std::vector<Box> closing = std::move(boxes());
  boxes().clear();
  tellBoxView();
  for (Box& box : closing) {
    if (box.target) {
      box.target->release();
    }
  }
}

}  // namespace gx
