// Button handlers of a dialog: registration by control name and the dispatch
// of a click.
#include "game/data/TextFormat.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/DialogHooks.h"
#include "game/ui/NodeEffect.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxNode.h"

namespace {

// menuCallback compares and cuts names by kTouchAreaSuffixLength, so that number must stay equal
// to the count of characters in this suffix, now six.
constexpr const char* kTouchAreaSuffix = "_alpha";
constexpr size_t kTouchAreaSuffixLength = 6;
constexpr int kHintEffectTag = 100024;

}  // namespace

// The member pointer picks which handler field of the entry is written. The other field keeps its
// value, so one name can hold both kinds, and menuCallback then prefers m_pCallFunc.
template <typename Handler>
bool CSmUIXMLBase::SetCallFunc(const std::string& name, Handler SCallFunc::*slot, Handler handler) {
  if (name.empty()) {
    gx::GxLog("strName null!");
    return false;
  }
  m_CallFuncMap[name].*slot = handler;
  return true;
}

bool CSmUIXMLBase::RegisterCallFunc(const std::string& name, gx::SEL_CALLFUNC handler) {
  return SetCallFunc(name, &SCallFunc::m_pCallFunc, handler);
}

bool CSmUIXMLBase::RegisterCallFuncWithSender(const std::string& name, gx::SEL_OBJECTFUNC handler) {
  return SetCallFunc(name, &SCallFunc::m_pCallFuncN, handler);
}

// The end is exclusive: prefix "btn" with begin 0 and end 3 registers btn0, btn1 and btn2 under
// the same handler, which can tell them apart by the sender.
bool CSmUIXMLBase::RegisterCallFuncRange(const std::string& prefix, gx::SEL_OBJECTFUNC handler, int begin,
                                         int end) {
  if (prefix.empty()) {
    gx::GxLog("strName null!");
    return false;
  }
  if (begin < 0 || end <= begin) {
    gx::GxLog("nEnd <= nBegin !");
    return false;
  }
  for (int i = begin; i < end; ++i) {
    RegisterCallFuncWithSender(FormatToString("%s%d", prefix.c_str(), i), handler);
  }
  return true;
}

void CSmUIXMLBase::menuCallback(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (!button) return;
  std::string name = button->getName();
  auto entry = m_CallFuncMap.find(name);
  // An exact name wins; only when it is unknown is the suffix cut. "ok_alpha" has 8 characters,
  // matches from position 2 and is looked up again as "ok". A name that is nothing but the suffix
  // is not cut.
  if (entry == m_CallFuncMap.end() && name.size() > kTouchAreaSuffixLength &&
      name.compare(name.size() - kTouchAreaSuffixLength, kTouchAreaSuffixLength, kTouchAreaSuffix) == 0) {
    name.resize(name.size() - kTouchAreaSuffixLength);
    entry = m_CallFuncMap.find(name);
  }
  if (entry == m_CallFuncMap.end()) {
    gx::GxLog("menuCallback");
    return;
  }
  ResetNodeEffect(button, -1, 10, kHintEffectTag);
  CDialogHooks& hooks = GetDialogHooks();
  bool allow = true;
  hooks.OnControlTouched(name, allow, this);
  // Asked after the touch has been reported, so the hooks hear of a click even when its handler is
  // held back here.
  if (hooks.IsInsertMenuGif()) return;
  // The handler may register further handlers; keep a copy of the entry.
  const SCallFunc handlers = entry->second;
  if (handlers.m_pCallFunc) {
    (this->*handlers.m_pCallFunc)();
  } else if (handlers.m_pCallFuncN) {
    (this->*handlers.m_pCallFuncN)(sender);
  }
}
