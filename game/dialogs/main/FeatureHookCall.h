#pragma once

#include <utility>

// Runs a hook entry with the arguments when it is installed; an empty entry
// does nothing.
template <class Hook, class... Args>
void CallHook(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}
