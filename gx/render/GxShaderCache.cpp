/*
 * Holds the GLSL sources of the built-in programs and a table that pairs them under their keys.
 * The first request for the shared cache compiles and links the whole table and stores the
 * programs in a dictionary, from which lookups by key are then answered. Purging drops the shared
 * cache, and the next request builds a new one with a higher generation number. Uniform locations
 * kept from an earlier generation must then be looked up again.
 */
#include "gx/render/GxShaderCache.h"

#include "gx/base/GxDictionary.h"
#include "gx/platform/GxLog.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"

namespace gx {
namespace {

// Fragment shaders run with low float precision.
#define GX_FRAGMENT_PRECISION "#ifdef GL_ES\nprecision lowp float;\n#endif\n"

// The position is a vec4 even where a vertex supplies three floats: the GL fills the missing w
// with 1, which the matrix needs to apply its translation.
constexpr const char* kVertexPositionTextureColor = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragmentPositionTextureColor = GX_FRAGMENT_PRECISION R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// The test reads the texel's own alpha, before the vertex colour is applied, so fading a sprite
// through its colour doesn't change which pixels are dropped. The limit itself is dropped too: at
// 0.5, a texel of exactly 0.5 is discarded.
constexpr const char* kFragmentPositionTextureColorAlphaTest = GX_FRAGMENT_PRECISION R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alpha_value;
void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  if (texel.a <= u_alpha_value) discard;
  gl_FragColor = texel * v_fragmentColor;
}
)";

constexpr const char* kVertexPositionColor = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
}
)";

constexpr const char* kFragmentPositionColor = GX_FRAGMENT_PRECISION R"(
varying vec4 v_fragmentColor;
void main() {
  gl_FragColor = v_fragmentColor;
}
)";

constexpr const char* kVertexPositionTexture = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_texCoord = a_texCoord;
}
)";

constexpr const char* kFragmentPositionTexture = GX_FRAGMENT_PRECISION R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

constexpr const char* kFragmentPositionTexture_uColor = GX_FRAGMENT_PRECISION R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * u_color;
}
)";

// Sampling an alpha-only texture gives 0 for red, green and blue, so multiplying whole colours
// would draw black. The colour comes from the vertex alone and the texture only scales its alpha.
constexpr const char* kFragmentPositionTextureA8Color = GX_FRAGMENT_PRECISION R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(u_texture, v_texCoord).a);
}
)";

// The point size has an effect only when points are drawn; lines and triangles ignore it.
constexpr const char* kVertexPosition_uColor = R"(
attribute vec4 a_position;
uniform mat4 u_MVPMatrix;
uniform float u_pointSize;
void main() {
  gl_Position = u_MVPMatrix * a_position;
  gl_PointSize = u_pointSize;
}
)";

constexpr const char* kFragmentPosition_uColor = GX_FRAGMENT_PRECISION R"(
uniform vec4 u_color;
void main() {
  gl_FragColor = u_color;
}
)";

#undef GX_FRAGMENT_PRECISION

// One row for each program. The attribute flags must match the attributes that the vertex source
// declares, since they decide which names are tied to the fixed attribute slots before linking.
struct BuiltIn {
  const char* key;
  const char* vertex;
  const char* fragment;
  unsigned attributes;  // kGxVertexAttribFlag_* bound by the program
};

// In the order of their type numbers.
constexpr BuiltIn kBuiltIns[] = {
    {kGxShader_PositionTextureColor, kVertexPositionTextureColor, kFragmentPositionTextureColor,
     kGxVertexAttribFlag_PosColorTex},
    {kGxShader_PositionTextureColorAlphaTest, kVertexPositionTextureColor,
     kFragmentPositionTextureColorAlphaTest, kGxVertexAttribFlag_PosColorTex},
    {kGxShader_PositionColor, kVertexPositionColor, kFragmentPositionColor,
     kGxVertexAttribFlag_Position | kGxVertexAttribFlag_Color},
    {kGxShader_PositionTexture, kVertexPositionTexture, kFragmentPositionTexture,
     kGxVertexAttribFlag_Position | kGxVertexAttribFlag_TexCoords},
    {kGxShader_PositionTexture_uColor, kVertexPositionTexture, kFragmentPositionTexture_uColor,
     kGxVertexAttribFlag_Position | kGxVertexAttribFlag_TexCoords},
    {kGxShader_PositionTextureA8Color, kVertexPositionTextureColor,
     kFragmentPositionTextureA8Color, kGxVertexAttribFlag_PosColorTex},
    {kGxShader_Position_uColor, kVertexPosition_uColor, kFragmentPosition_uColor,
     kGxVertexAttribFlag_Position},
};

GxShaderCache* g_sharedShaderCache = nullptr;
// Purging doesn't reset this count: the first cache gets 1, and the one made after a purge gets 2.
unsigned g_shaderCachesMade = 0;

}  // namespace

GxShaderCache* GxShaderCache::sharedShaderCache() {
  if (!g_sharedShaderCache) {
    g_sharedShaderCache = new GxShaderCache();
    g_sharedShaderCache->loadDefaultShaders();
  }
  return g_sharedShaderCache;
}

// The pointer is cleared so that the next sharedShaderCache() builds a new cache instead of
// returning the released one.
void GxShaderCache::purgeSharedShaderCache() {
  if (g_sharedShaderCache) {
    g_sharedShaderCache->release();
    g_sharedShaderCache = nullptr;
  }
}

GxShaderCache::GxShaderCache()
    : m_pPrograms(new GxDictionary()), m_uGeneration(++g_shaderCachesMade) {}

GxShaderCache::~GxShaderCache() { m_pPrograms->release(); }

// The cast relies on loadDefaultShaders() being the one place that fills the dictionary, and it
// stores nothing but programs.
GxGLProgram* GxShaderCache::programForKey(const char* key) const {
  return key ? static_cast<GxGLProgram*>(m_pPrograms->objectForKey(key)) : nullptr;
}

// The steps for each program have a fixed order: sources first, then attribute slots, then the
// link, then uniforms. The GL applies attribute bindings only when it links, and uniform locations
// exist only in a linked program.
void GxShaderCache::loadDefaultShaders() {
  for (const BuiltIn& builtIn : kBuiltIns) {
    auto* program = new GxGLProgram();
    bool ok = program->initWithVertexShaderByteArray(builtIn.vertex, builtIn.fragment);
    if (builtIn.attributes & kGxVertexAttribFlag_Position) {
      program->addAttribute(kGxAttributeNamePosition, kGxVertexAttrib_Position);
    }
    if (builtIn.attributes & kGxVertexAttribFlag_Color) {
      program->addAttribute(kGxAttributeNameColor, kGxVertexAttrib_Color);
    }
    if (builtIn.attributes & kGxVertexAttribFlag_TexCoords) {
      program->addAttribute(kGxAttributeNameTexCoord, kGxVertexAttrib_TexCoords);
    }
    // link() stands first so that it runs even when the sources have already failed; with the
    // operands swapped, && would skip it.
    ok = program->link() && ok;
    program->updateUniforms();
    // A broken program is still stored: its draws show nothing, callers
    // never get null for a built-in key.
    if (!ok) GxLog("ERROR: built-in shader program %s is not usable", builtIn.key);
    m_pPrograms->setObject(program, builtIn.key);
    // Gives up the reference from new; from here on the program lives by the one the dictionary
    // holds.
    program->release();
  }
}

}  // namespace gx
