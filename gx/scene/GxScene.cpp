/*
 * Builds a root node sized to the director's window; create returns it autoreleased, or null after
 * deleting it when init fails.
 */
#include "gx/scene/GxScene.h"

#include "gx/scene/GxDirector.h"

namespace gx {

GxScene* GxScene::create() {
  auto* scene = new GxScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

GxScene::GxScene() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(GxPoint(0.5f, 0.5f));
}

bool GxScene::init() {
  setContentSize(GxDirector::sharedDirector()->getWinSize());
  return true;
}

}  // namespace gx
