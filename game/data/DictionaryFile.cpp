/*
 * Resolves a resource name to a full path and reads the property list there into a dictionary.
 */
#include "game/data/DictionaryFile.h"

#include "gx/base/GxDictionary.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxPropertyList.h"

#include <string>

gx::GxDictionary* LoadDictionaryFromFile(const char* fileName) {
  if (!fileName) return nullptr;
  const std::string fullPath = gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(fileName);
  gx::GxDictionary* dictionary = gx::gxDictionaryFromPropertyListFile(fullPath.c_str());
  // Hands ownership to the autorelease pool, so a caller that keeps the dictionary must retain it.
  if (dictionary) dictionary->autorelease();
  return dictionary;
}
