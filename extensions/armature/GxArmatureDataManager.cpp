/*
 * Keeps the three name-keyed tables of armature data behind one shared instance. Records arrive
 * through the add methods, and the getters look them up by name. Loading and forgetting of export
 * files goes to the data reader, and sprite sheets go to the skin atlas cache.
 */
#include "extensions/armature/GxArmatureDataManager.h"

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxDataReaderHelper.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/GxTextureData.h"
#include "extensions/armature/display/GxSkinAtlasCache.h"
#include "gx/base/GxDictionary.h"

namespace gx::extension {

namespace {
// Holds the creation reference. The destructor does not reset it, so callers must not release the
// manager.
GxArmatureDataManager* g_sharedArmatureDataManager = nullptr;
}  // namespace

// Created on the first call. If init fails the pointer stays null, so null is returned and the
// next call tries again.
GxArmatureDataManager* GxArmatureDataManager::sharedArmatureDataManager() {
  if (!g_sharedArmatureDataManager) {
    auto* manager = new GxArmatureDataManager();
    if (manager->init())
      g_sharedArmatureDataManager = manager;
    else
      manager->release();
  }
  return g_sharedArmatureDataManager;
}

// The null checks cover a manager whose init never ran.
GxArmatureDataManager::~GxArmatureDataManager() {
  removeAll();
  if (m_pArmatureDatas) m_pArmatureDatas->release();
  if (m_pAnimationDatas) m_pAnimationDatas->release();
  if (m_pTextureDatas) m_pTextureDatas->release();
}

bool GxArmatureDataManager::init() {
  m_pArmatureDatas = new GxDictionary();
  m_pAnimationDatas = new GxDictionary();
  m_pTextureDatas = new GxDictionary();
  return true;
}

void GxArmatureDataManager::addArmatureData(const std::string& name, GxArmatureData* data) {
  if (m_pArmatureDatas) m_pArmatureDatas->setObject(data, name);
}

void GxArmatureDataManager::addAnimationData(const std::string& name, GxAnimationData* data) {
  if (m_pAnimationDatas) m_pAnimationDatas->setObject(data, name);
}

void GxArmatureDataManager::addTextureData(const std::string& name, GxTextureData* data) {
  if (m_pTextureDatas) m_pTextureDatas->setObject(data, name);
}

GxArmatureData* GxArmatureDataManager::getArmatureData(const std::string& name) const {
  return m_pArmatureDatas ? static_cast<GxArmatureData*>(m_pArmatureDatas->objectForKey(name))
                          : nullptr;
}

GxAnimationData* GxArmatureDataManager::getAnimationData(const std::string& name) const {
  return m_pAnimationDatas ? static_cast<GxAnimationData*>(m_pAnimationDatas->objectForKey(name))
                           : nullptr;
}

GxTextureData* GxArmatureDataManager::getTextureData(const std::string& name) const {
  return m_pTextureDatas ? static_cast<GxTextureData*>(m_pTextureDatas->objectForKey(name))
                         : nullptr;
}

void GxArmatureDataManager::addArmatureFileInfo(const std::string& path) {
  // Set before the load so that it already holds while the first file is read; it stays set
  // afterwards, even through removeAll.
  m_bAutoLoadSpriteFile = true;
  GxDataReaderHelper::addDataFromFile(path);
}

void GxArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
  GxDataReaderHelper::removeConfigFile(path);
}

void GxArmatureDataManager::addSpriteFrameFromFile(const std::string& plistPath,
                                                   const std::string& imagePath) {
  GxSkinAtlasCache::sharedSkinAtlasCache()->addSpriteFrameFromFile(plistPath, imagePath);
}

// Clearing the reader belongs to this: with the old counts kept, a file added again would pass as
// loaded and its records would stay missing.
void GxArmatureDataManager::removeAll() {
  if (m_pArmatureDatas) m_pArmatureDatas->removeAllObjects();
  if (m_pAnimationDatas) m_pAnimationDatas->removeAllObjects();
  if (m_pTextureDatas) m_pTextureDatas->removeAllObjects();
  GxDataReaderHelper::clear();
}

}  // namespace gx::extension
