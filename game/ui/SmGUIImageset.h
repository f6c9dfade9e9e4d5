#pragma once

#include "gx/base/GxGeometry.h"

#include <map>
#include <string>

namespace gx {
class GxTexture2D;
}

// One named rectangle of an imageset's texture.
struct SmGUIImage {
  std::string m_Name;
  gx::GxPoint m_Pos;  // left and top edge in the texture
  gx::GxSize m_Size;
  // Set by the imageset manager's lookup; owned by the texture cache.
  gx::GxTexture2D* m_pTexture = nullptr;
};

// The named rectangles of one texture file.
struct SmGUIImageset {
  std::string m_Name;
  // The texture, relative to "Images/ui_datafiles/imagesets/".
  std::string m_ImageFile;
  std::map<std::string, SmGUIImage> m_Images;

  void Clear() { *this = SmGUIImageset(); }
};
