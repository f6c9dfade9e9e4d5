/*
 * Default reactions of a touch receiver: every call is ignored and no touch is claimed, so a
 * subclass overrides just the calls it needs.
 */
#include "gx/input/GxTouchDelegate.h"

namespace gx {

bool GxTouchDelegate::gxTouchBegan(GxTouch*, GxEvent*) { return false; }
void GxTouchDelegate::gxTouchMoved(GxTouch*, GxEvent*) {}
void GxTouchDelegate::gxTouchEnded(GxTouch*, GxEvent*) {}
void GxTouchDelegate::gxTouchCancelled(GxTouch*, GxEvent*) {}
void GxTouchDelegate::gxTouchesBegan(GxSet*, GxEvent*) {}
void GxTouchDelegate::gxTouchesMoved(GxSet*, GxEvent*) {}
void GxTouchDelegate::gxTouchesEnded(GxSet*, GxEvent*) {}
void GxTouchDelegate::gxTouchesCancelled(GxSet*, GxEvent*) {}

}  // namespace gx
