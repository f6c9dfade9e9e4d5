#pragma once

#include "gx/base/GxAffineTransform.h"
#include "gx/scene/GxNodeRGBA.h"

namespace gx::extension {

class GxArmature;
class GxBaseData;
class GxBoneData;
class GxDisplayManager;
class GxFrameData;
class GxTween;

// One joint of an armature: its setup pose, the pose computed for the current
// frame (tween data), its transform in armature space and its displays. A bone
// is a node child of its armature only; its child bones are kept apart.
class GxBone : public GxNodeRGBA {
 public:
  static GxBone* create(const char* name);

  GxBone();
  ~GxBone() override;

  bool init() override;
  virtual bool init(const char* name);

  // Computes the world pose when dirty, updates the current display and the
  // child bones.
  void update(float dt) override;

  // Set once, when the armature creates the bone: takes its name, z order and
  // display list.
  virtual void setBoneData(GxBoneData* boneData);
  virtual GxBoneData* getBoneData() const { return m_pBoneData; }
  virtual void setArmature(GxArmature* armature);
  virtual GxArmature* getArmature() const { return m_pArmature; }
  // Retained; the armature shown as this bone's display.
  virtual void setChildArmature(GxArmature* armature);
  virtual GxArmature* getChildArmature() const { return m_pChildArmature; }
  virtual GxDisplayManager* getDisplayManager() const { return m_pDisplayManager; }
  // Retained; replaces the bone's displays.
  virtual void setDisplayManager(GxDisplayManager* displayManager);
  GxTween* getTween() const { return m_pTween; }
  virtual GxFrameData* getTweenData() const { return m_pTweenData; }
  virtual GxBaseData* getWorldInfo() const { return m_pWorldInfo; }
  GxBone* getParentBone() const { return m_pParentBone; }
  GxArray* getChildBones() const { return m_pChildBones; }

  // Keep the display when a movement has no track for this bone.
  virtual void setIgnoreMovementBoneData(bool ignore) { m_bIgnoreMovementBoneData = ignore; }
  virtual bool getIgnoreMovementBoneData() const { return m_bIgnoreMovementBoneData; }
  virtual void setBlendType(int blendType) { m_nBlendType = blendType; }
  virtual int getBlendType() const { return m_nBlendType; }

  virtual void setTransformDirty(bool dirty) { m_bBoneTransformDirty = dirty; }
  virtual bool isTransformDirty() const { return m_bBoneTransformDirty; }
  // Bone space to armature space.
  virtual GxAffineTransform nodeToArmatureTransform() const { return m_tWorldTransform; }
  GxAffineTransform nodeToWorldTransform() override;

  // Reorders the bone only when z differs from its z order.
  virtual void setZOrder(int z);
  // The z order of the tween data (plus the setup pose's in combined data).
  void updateZOrder();

  void addChildBone(GxBone* child);
  // With recursive, the child's own child bones are detached first.
  void removeChildBone(GxBone* child, bool recursive);
  void removeFromParent(bool recursive);

  void changeDisplayWithIndex(int index, bool force);

  // Tints the display node by the bone's colour and the tween colour.
  void updateColor();
  void setOpacity(unsigned char opacity) override;
  void updateDisplayedOpacity(unsigned char parentOpacity) override;
  void setColor(const _gxColor3B& color) override;
  void updateDisplayedColor(const _gxColor3B& parentColor) override;
  void setOpacityModifyRGB(bool value) override;

 protected:
  virtual void applyParentTransform(GxBone* parent);

 private:
  // Whether the armature's data keeps key frames relative to the setup pose.
  bool dataIsCombined() const;

  GxBoneData* m_pBoneData = nullptr;  // retained
  GxArmature* m_pArmature = nullptr;
  GxArmature* m_pChildArmature = nullptr;  // retained
  GxDisplayManager* m_pDisplayManager = nullptr;
  bool m_bIgnoreMovementBoneData = false;
  int m_nBlendType = 0;
  GxTween* m_pTween = nullptr;
  GxFrameData* m_pTweenData = nullptr;
  GxBone* m_pParentBone = nullptr;
  GxArray* m_pChildBones = nullptr;  // created on first use, retained
  bool m_bBoneTransformDirty = true;
  GxAffineTransform m_tWorldTransform;
  GxBaseData* m_pWorldInfo = nullptr;  // the pose in armature space
};

}  // namespace gx::extension
