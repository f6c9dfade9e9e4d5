/*
 * Gives engine objects their identity, reference count and autorelease link. An object starts with
 * one reference, and the release that brings the count to 0 deletes it. The counters are plain
 * integers, so threads must not change them at the same time.
 */
#include "gx/base/GxObject.h"

#include <cassert>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxScriptEngine.h"

namespace gx {

namespace {
unsigned int g_uObjectCount = 0;
}  // namespace

GxObject* GxCopying::copyWithZone(GxZone*) { return nullptr; }

GxObject::GxObject() : m_uId(++g_uObjectCount) {}

GxObject::GxObject(const GxObject&) : GxObject() {}

GxObject& GxObject::operator=(const GxObject&) { return *this; }

GxObject::~GxObject() {
  // An object can be destroyed while pools still list it. Its entries must go now, or a later
  // clear would release freed memory.
  if (m_uAutoreleaseCount > 0) {
    GxPoolManager::sharedPoolManager()->removeObject(this);
  }
  if (GxScriptEngine* engine = GxScriptEngineManager::sharedManager()->getScriptEngine();
      engine && engine->getScriptType() == GxScriptEngine::kTracksEveryObject) {
    engine->forgetObject(this);
  }
}

bool GxObject::isEqual(const GxObject* other) const { return this == other; }

void GxObject::update(float) {}

void GxObject::retain() { ++m_uReference; }

void GxObject::release() {
  assert(m_uReference > 0 && "released more often than retained");
  if (--m_uReference == 0) {
    delete this;
  }
}

GxObject* GxObject::autorelease() {
  GxPoolManager::sharedPoolManager()->addObject(this);
  return this;
}

GxObject* GxObject::copy() { return copyWithZone(nullptr); }

}  // namespace gx
