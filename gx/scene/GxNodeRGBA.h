#pragma once

#include "gx/scene/GxNode.h"
#include "gx/scene/GxRGBAProtocol.h"

namespace gx {

// A node with a colour and an opacity, both passed on to every child that has
// a colour too (whatever the cascade flags say).
class GxNodeRGBA : public GxNode, public GxRGBAProtocol {
 public:
  // Resets colour and opacity and turns opacity-modifies-colour on.
  virtual bool init();

  unsigned char getOpacity() const override { return m_cRealOpacity; }
  virtual unsigned char getDisplayedOpacity() const { return m_cDisplayedOpacity; }
  void setOpacity(unsigned char opacity) override;
  // Sets the displayed opacity on every child with a colour; the argument is
  // not used.
  virtual void updateDisplayedOpacity(unsigned char parentOpacity);
  virtual bool isCascadeOpacityEnabled() const { return m_bCascadeOpacityEnabled; }
  virtual void setCascadeOpacityEnabled(bool enabled) { m_bCascadeOpacityEnabled = enabled; }

  _gxColor3B getColor() const override { return m_tRealColor; }
  virtual _gxColor3B getDisplayedColor() const { return m_tDisplayedColor; }
  void setColor(const _gxColor3B& color) override;
  // Sets the displayed colour on every child with a colour; the argument is
  // not used.
  virtual void updateDisplayedColor(const _gxColor3B& parentColor);
  virtual bool isCascadeColorEnabled() const { return m_bCascadeColorEnabled; }
  virtual void setCascadeColorEnabled(bool enabled) { m_bCascadeColorEnabled = enabled; }

  void setOpacityModifyRGB(bool value) override;
  bool isOpacityModifyRGB() const override { return m_bOpacityModifyRGB; }

 protected:
  unsigned char m_cDisplayedOpacity = 255;
  unsigned char m_cRealOpacity = 255;
  _gxColor3B m_tDisplayedColor{255, 255, 255};
  _gxColor3B m_tRealColor{255, 255, 255};
  bool m_bCascadeColorEnabled = false;
  bool m_bCascadeOpacityEnabled = false;
  bool m_bOpacityModifyRGB = false;

 private:
  template <class Operation>
  void forEachColouredChild(Operation operation);
};

}  // namespace gx
