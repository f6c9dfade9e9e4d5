#pragma once

#include <string>

#include "gx/base/GxObject.h"

namespace gx {
class GxDictionary;
}

namespace gx::extension {

class GxAnimationData;
class GxArmatureData;
class GxTextureData;

// The one registry of loaded armature data: skeletons, movements and
// sub-texture descriptions by name, and the front that loads export files.
class GxArmatureDataManager : public GxObject {
 public:
  static GxArmatureDataManager* sharedArmatureDataManager();
  virtual bool init();

  // Store a record under the name, replacing (and releasing) an earlier one.
  void addArmatureData(const std::string& name, GxArmatureData* data);
  void addAnimationData(const std::string& name, GxAnimationData* data);
  void addTextureData(const std::string& name, GxTextureData* data);
  // The record stored under the name, or null.
  GxArmatureData* getArmatureData(const std::string& name) const;
  GxAnimationData* getAnimationData(const std::string& name) const;
  GxTextureData* getTextureData(const std::string& name) const;

  // Loads an export file (decoded once however often it is added; counted
  // per path) and registers its records.
  void addArmatureFileInfo(const std::string& path);
  // Forgets one use of the file; the records it brought stay registered.
  void removeArmatureFileInfo(const std::string& path);
  // Loads a sprite sheet for the skins.
  void addSpriteFrameFromFile(const std::string& plistPath, const std::string& imagePath);
  // Whether the sprite sheets named inside JSON exports load with them.
  bool isAutoLoadSpriteFile() const { return m_bAutoLoadSpriteFile; }
  // Forgets every record and every counted file.
  void removeAll();

 private:
  ~GxArmatureDataManager() override;

  GxDictionary* m_pArmatureDatas = nullptr;
  GxDictionary* m_pAnimationDatas = nullptr;
  GxDictionary* m_pTextureDatas = nullptr;
  bool m_bAutoLoadSpriteFile = false;
};

}  // namespace gx::extension
