#pragma once

// A new layer of type T, initialised, whose one reference the caller owns;
// null when its initialisation fails.
template <class T>
T* NewLayer() {
  auto* layer = new T();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  return layer;
}

// A new layer of type T, initialised and autoreleased; null when its
// initialisation fails.
template <class T>
T* CreateLayer() {
  T* layer = NewLayer<T>();
  if (layer) layer->autorelease();
  return layer;
}
