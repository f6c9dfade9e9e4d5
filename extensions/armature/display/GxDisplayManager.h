#pragma once

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

namespace gx {
class GxArray;
class GxNode;
}  // namespace gx

namespace gx::extension {

class GxBone;
class GxBoneData;
class GxDecorativeDisplay;

// The displays of one bone, one per display record, and which one is shown.
// The current display's node is the bone's render node.
class GxDisplayManager : public GxObject {
 public:
  ~GxDisplayManager() override;

  virtual bool init(GxBone* bone);
  // Builds one display per record of the bone record (none for null).
  virtual void initDisplayList(GxBoneData* boneData);

  // Shows the display at that index; -1, or an index outside the display
  // list, shows none. With force set, key frames leave the display alone.
  void changeDisplayWithIndex(int index, bool force);
  virtual void setCurrentDecorativeDisplay(GxDecorativeDisplay* display);
  virtual GxDecorativeDisplay* getCurrentDecorativeDisplay() const { return m_pCurrentDecoDisplay; }
  virtual GxDecorativeDisplay* getDecorativeDisplayByIndex(int index) const;
  GxNode* getDisplayRenderNode() const { return m_pDisplayRenderNode; }
  int getCurrentDisplayIndex() const { return m_nDisplayIndex; }

  // The render node's bounding box, or the zero rectangle.
  GxRect getBoundingBox() const;

  virtual void setVisible(bool visible);
  virtual bool isVisible() const { return m_bVisible; }
  // Whether the world point lies on the current skin.
  virtual bool containPoint(const GxPoint& point);
  virtual bool containPoint(float x, float y);
  virtual bool getForceChangeDisplay() const { return m_bForceChangeDisplay; }
  virtual void setForceChangeDisplay(bool force) { m_bForceChangeDisplay = force; }

 private:
  GxArray* m_pDecoDisplayList = nullptr;
  GxNode* m_pDisplayRenderNode = nullptr;  // retained
  GxDecorativeDisplay* m_pCurrentDecoDisplay = nullptr;
  int m_nDisplayIndex = -1;
  bool m_bForceChangeDisplay = false;
  bool m_bVisible = true;
  GxBone* m_pBone = nullptr;
};

}  // namespace gx::extension
