/*
 * Manages the two references a bone display holds, its record and its node, taking one when a
 * value is set and dropping it on replacement or destruction.
 */
#include "extensions/armature/display/GxDecorativeDisplay.h"

#include "extensions/armature/GxDisplayData.h"
#include "gx/scene/GxNode.h"

namespace gx::extension {

GxDecorativeDisplay* GxDecorativeDisplay::create() {
  auto* display = new GxDecorativeDisplay();
  display->init();
  display->autorelease();
  return display;
}

GxDecorativeDisplay::~GxDecorativeDisplay() {
  if (m_pDisplay) m_pDisplay->release();
  if (m_pDisplayData) m_pDisplayData->release();
}

void GxDecorativeDisplay::setDisplay(GxNode* display) {
  if (display == m_pDisplay) return;
  // The new node is retained first, in case the old one held its last reference.
  if (display) display->retain();
  if (m_pDisplay) m_pDisplay->release();
  m_pDisplay = display;
}

void GxDecorativeDisplay::setDisplayData(GxDisplayData* data) {
  if (data == m_pDisplayData) return;
  if (data) data->retain();
  if (m_pDisplayData) m_pDisplayData->release();
  m_pDisplayData = data;
}

}  // namespace gx::extension
