#pragma once

#include "gx/base/GxObject.h"

namespace gx {
class GxNode;
}

namespace gx::extension {

class GxDisplayData;

// One display of a bone: its record and the node built for it (both
// retained).
class GxDecorativeDisplay : public GxObject {
 public:
  static GxDecorativeDisplay* create();
  ~GxDecorativeDisplay() override;

  virtual bool init() { return true; }
  virtual GxNode* getDisplay() const { return m_pDisplay; }
  virtual void setDisplay(GxNode* display);
  virtual GxDisplayData* getDisplayData() const { return m_pDisplayData; }
  virtual void setDisplayData(GxDisplayData* data);

 private:
  GxNode* m_pDisplay = nullptr;
  GxDisplayData* m_pDisplayData = nullptr;
};

}  // namespace gx::extension
