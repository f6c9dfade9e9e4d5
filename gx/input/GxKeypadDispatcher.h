#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxArray;
class GxKeypadDelegate;

// The layers that asked for the back and menu keys. This platform has no such
// keys, so the dispatcher only records registrations.
class GxKeypadDispatcher : public GxObject {
 public:
  GxKeypadDispatcher();
  ~GxKeypadDispatcher() override;

  // Registers the delegate once more each call (no check for an existing one).
  void addDelegate(GxKeypadDelegate* delegate);
  // Removes the delegate's first registration.
  void removeDelegate(GxKeypadDelegate* delegate);
  // Number of registrations of the delegate.
  unsigned int countOf(GxKeypadDelegate* delegate) const;

 private:
  GxArray* m_pDelegates;
};

}  // namespace gx
