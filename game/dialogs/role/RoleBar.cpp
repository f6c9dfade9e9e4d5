/*
 * Creates the role window's progress bars and sets how full they are. CreateRoleBar may return
 * null, and SetRoleBar accepts that, so callers can store and refresh a bar without testing it.
 */
#include "game/dialogs/role/RoleBar.h"

#include <algorithm>

#include "game/ui/GUIImage.h"
#include "gx/sprites/GxProgressGeometry.h"
#include "gx/sprites/GxProgressTimer.h"
#include "gx/sprites/GxSprite.h"

gx::GxProgressTimer* CreateRoleBar(gx::GxNode* parent, const std::string& address, const gx::GxPoint& position,
                                   int zOrder) {
  gx::GxSprite* sprite = CreateSpriteFromGUIImage(address);
  if (sprite == nullptr || parent == nullptr) return nullptr;
  gx::GxProgressTimer* bar = gx::GxProgressTimer::create(sprite);
  if (bar == nullptr) return nullptr;
  bar->setType(gx::kGxProgressTimerTypeBarFromLeft);
  bar->setPosition(position);
  bar->setAnchorPoint(gx::GxPoint(0, 0));
  parent->addChild(bar, zOrder);
  return bar;
}

float RoleBarPercent(double value, double divisor) {
  // Tested first because 0 / 0 is not a number, and clamp would not bring that into the range.
  if (divisor == 0) return value > 0 ? 100.0f : 0.0f;
  // 30 of 120 gives 25, 150 of 120 is cut to 100, and -5 of 120 is raised to 0.
  return static_cast<float>(std::clamp(value / divisor * 100.0, 0.0, 100.0));
}

void SetRoleBar(gx::GxProgressTimer* bar, double value, double divisor) {
  if (bar != nullptr) bar->setPercentage(RoleBarPercent(value, divisor));
}
