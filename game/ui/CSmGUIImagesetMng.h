#pragma once

#include "game/ui/SmGUIImageset.h"

#include <map>
#include <string>

// The UI's pictures by address: "set:" + imageset name + " image:" + image
// name. Loads the imagesets named in "Images/ui_datafiles/imagesets/imagesets.xml"
// once while the client loads; textures load on the first lookup of one of
// their images and stay in the texture cache.
class CSmGUIImagesetMng {
 public:
  CSmGUIImagesetMng();
  ~CSmGUIImagesetMng();
  CSmGUIImagesetMng(const CSmGUIImagesetMng&) = delete;
  CSmGUIImagesetMng& operator=(const CSmGUIImagesetMng&) = delete;

  // Replaces every imageset by those of the list. False when the list is
  // missing (nothing changes) or an imageset cannot be read (those before it
  // stay loaded, the rest of the list is not read).
  bool LoadImagesets();
  // The addressed image with its texture (null when the texture cannot be
  // loaded); null for an empty or malformed address or one naming nothing
  // loaded. The image belongs to the manager until the next load.
  SmGUIImage* GetImage(const std::string& address);

  // Layout of the test dialog shown in place of the login, from the list's
  // "TestUIName" key; empty in normal use.
  std::string m_TestUIName;

 private:
  std::map<std::string, SmGUIImageset> m_Imagesets;
};

CSmGUIImagesetMng* GetImagesetMng();
