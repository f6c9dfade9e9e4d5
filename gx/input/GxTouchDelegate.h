#pragma once

namespace gx {

class GxEvent;
class GxSet;
class GxTouch;

// A receiver of touches. Targeted delegates get one touch at a time
// (gxTouch…), standard delegates the remaining touches as a set (gxTouches…).
// A delegate may name a father (not retained) that the touch dispatcher also
// gives its touches.
class GxTouchDelegate {
 public:
  virtual ~GxTouchDelegate() = default;

  // True claims the touch: its moves and end then come to this delegate.
  virtual bool gxTouchBegan(GxTouch* touch, GxEvent* event);
  virtual void gxTouchMoved(GxTouch* touch, GxEvent* event);
  virtual void gxTouchEnded(GxTouch* touch, GxEvent* event);
  virtual void gxTouchCancelled(GxTouch* touch, GxEvent* event);

  virtual void gxTouchesBegan(GxSet* touches, GxEvent* event);
  virtual void gxTouchesMoved(GxSet* touches, GxEvent* event);
  virtual void gxTouchesEnded(GxSet* touches, GxEvent* event);
  virtual void gxTouchesCancelled(GxSet* touches, GxEvent* event);

  virtual bool IsHaveFather() { return m_pFather != nullptr; }
  virtual GxTouchDelegate* GetFather() { return m_pFather; }
  virtual void SetFather(GxTouchDelegate* father) { m_pFather = father; }

 private:
  GxTouchDelegate* m_pFather = nullptr;
};

}  // namespace gx
