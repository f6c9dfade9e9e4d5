/*
 * Copies, subtracts and packs the pose and colour records that armature animation works with. A
 * record filled by subtract holds offsets rather than a pose, so its scale and colour fields can
 * be zero or negative. Copying into a key frame takes the playback fields along only when the
 * source is a key frame too.
 */
#include "extensions/armature/GxBaseData.h"

namespace gx::extension {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr float kTwoPi = 6.2831855f;
}  // namespace

void GxBaseData::copy(const GxBaseData* node) {
  x = node->x;
  y = node->y;
  zOrder = node->zOrder;
  scaleX = node->scaleX;
  scaleY = node->scaleY;
  skewX = node->skewX;
  skewY = node->skewY;
  tweenRotate = node->tweenRotate;
  useColor = node->useColor;
  r = node->r;
  g = node->g;
  b = node->b;
  a = node->a;
}

void GxBaseData::subtract(const GxBaseData* from, const GxBaseData* to, bool limit) {
  x = to->x - from->x;
  y = to->y - from->y;
  scaleX = to->scaleX - from->scaleX;
  scaleY = to->scaleY - from->scaleY;
  skewX = to->skewX - from->skewX;
  skewY = to->skewY - from->skewY;
  if (useColor || from->useColor || to->useColor) {
    a = to->a - from->a;
    r = to->r - from->r;
    g = to->g - from->g;
    b = to->b - from->b;
    useColor = true;
  } else {
    a = r = g = b = 0;
    useColor = false;
  }
  if (limit) {
    // One full turn is added or taken off: from 3.0 to -3.0 the difference is -6.0, which becomes
    // about 0.28.
    if (skewX > kPi)
      skewX -= kTwoPi;
    else if (skewX < -kPi)
      skewX += kTwoPi;
    if (skewY > kPi)
      skewY -= kTwoPi;
    else if (skewY < -kPi)
      skewY += kTwoPi;
  }
  // Comes after the limit so that a deliberate full turn is not folded away. The signs differ
  // because the two skews turn in opposite directions.
  if (to->tweenRotate != 0) {
    skewX += to->tweenRotate;
    skewY -= to->tweenRotate;
  }
}

void GxBaseData::setColor(const _gxColor4B& color) {
  r = color.r;
  g = color.g;
  b = color.b;
  a = color.a;
}

_gxColor4B GxBaseData::getColor() const {
  return _gxColor4B{static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                    static_cast<unsigned char>(b), static_cast<unsigned char>(a)};
}

void GxFrameData::copy(const GxBaseData* node) {
  GxBaseData::copy(node);
  if (auto* frame = dynamic_cast<const GxFrameData*>(node)) {
    duration = frame->duration;
    displayIndex = frame->displayIndex;
    tweenEasing = frame->tweenEasing;
    blendType = frame->blendType;
    tweenFrame = frame->tweenFrame;
  }
}

}  // namespace gx::extension
