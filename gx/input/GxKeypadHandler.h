#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxKeypadDelegate;

// A keypad delegate's registration; keeps the delegate alive (retains it as an
// object) while it exists.
class GxKeypadHandler : public GxObject {
 public:
  // Autoreleased; null for a null delegate.
  static GxKeypadHandler* create(GxKeypadDelegate* delegate);
  ~GxKeypadHandler() override;

  bool initWithDelegate(GxKeypadDelegate* delegate);
  GxKeypadDelegate* getDelegate() const { return m_pDelegate; }

 private:
  GxKeypadDelegate* m_pDelegate = nullptr;
};

}  // namespace gx
