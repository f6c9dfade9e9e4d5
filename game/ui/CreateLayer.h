#pragma once

// A new layer of type T, initialised and autoreleased; null when its
// initialisation fails.
template <class T>
T* CreateLayer() {
  auto* layer = new T();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}
