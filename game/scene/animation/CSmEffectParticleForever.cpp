/*
 * Loads a particle property list by name and runs it as a child of the layer. PlayEffect replaces
 * the previous system after the new one has been initialised, so a failed load leaves the old one
 * running.
 */
#include "game/scene/animation/CSmEffectParticleForever.h"

#include "game/data/ResourceName.h"
#include "game/ui/CreateLayer.h"
#include "gx/base/GxDictionary.h"
#include "gx/particles/GxParticleSystemQuad.h"
#include "gx/platform/GxLog.h"

namespace {

const char kParticleFolder[] = "Images/god_res/Particles/";

}  // namespace

CSmEffectParticleForever* CSmEffectParticleForever::create() { return CreateLayer<CSmEffectParticleForever>(); }

void CSmEffectParticleForever::PlayEffect(const std::string& name) {
  const std::string path = ResourcePathInFolder(kParticleFolder, name + ".plist");
  if (path.empty()) return;
  gx::GxDictionary* dictionary = gx::GxDictionary::createWithContentsOfFileThreadSafe(path.c_str());
  auto* particles = new gx::GxParticleSystemQuad();
  particles->SetPlistFile(path.c_str());
  // The count is tested first, so an empty dictionary never reaches initWithDictionary and is
  // treated as an unreadable file.
  const bool made = dictionary->count() > 0 && particles->initWithDictionary(dictionary);
  // Released before the result is tested, so both outcomes give up the dictionary.
  dictionary->release();
  if (!made) {
    particles->release();
    gx::GxLog("%s: particle file cannot be read, effect not shown", path.c_str());
    return;
  }
  particles->autorelease();
  if (m_pParticle) removeChild(m_pParticle, true);
  m_pParticle = particles;
  addChild(m_pParticle);
  setPosition(m_tPos);
}

void CSmEffectParticleForever::cleanup() {
  if (m_pParticle) {
    removeChild(m_pParticle, true);
    m_pParticle = nullptr;
  }
  gx::GxLayer::cleanup();
}
