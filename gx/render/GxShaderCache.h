#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxDictionary;
class GxGLProgram;

// Keys of the built-in programs.
inline constexpr const char* kGxShader_PositionTextureColor = "ShaderPositionTextureColor";
inline constexpr const char* kGxShader_PositionTextureColorAlphaTest =
    "ShaderPositionTextureColorAlphaTest";
inline constexpr const char* kGxShader_PositionColor = "ShaderPositionColor";
inline constexpr const char* kGxShader_PositionTexture = "ShaderPositionTexture";
inline constexpr const char* kGxShader_PositionTexture_uColor = "ShaderPositionTexture_uColor";
inline constexpr const char* kGxShader_PositionTextureA8Color = "ShaderPositionTextureA8Color";
inline constexpr const char* kGxShader_Position_uColor = "ShaderPosition_uColor";

// The seven built-in shader programs, made when the cache is first used (a
// GL context must be current then).
class GxShaderCache : public GxObject {
 public:
  static GxShaderCache* sharedShaderCache();
  // Releases the cache and its programs (those no node holds).
  static void purgeSharedShaderCache();

  ~GxShaderCache() override;
  // The program, not retained; null for an unknown key.
  GxGLProgram* programForKey(const char* key) const;
  // Counts the caches made in this process, from 1: a value kept beside a
  // program's uniform locations tells whether the program is still the one
  // they were looked up in.
  unsigned getGeneration() const { return m_uGeneration; }

 private:
  GxShaderCache();
  void loadDefaultShaders();

  GxDictionary* m_pPrograms;
  unsigned m_uGeneration;
};

}  // namespace gx
