#pragma once

namespace gx {

class GxTexture2D;

// A pair of GL blend factors (GL_ONE, GL_SRC_ALPHA...).
struct _gxBlendFunc {
  unsigned src;
  unsigned dst;
};

// Premultiplied textures, plain ones and glowing effects.
inline constexpr _gxBlendFunc kGxBlendPremultiplied{1, 0x0303};  // one, one-minus-source-alpha
inline constexpr _gxBlendFunc kGxBlendNonPremultiplied{0x0302, 0x0303};  // source alpha, …
inline constexpr _gxBlendFunc kGxBlendAdditive{0x0302, 1};               // source alpha, one

inline bool operator==(const _gxBlendFunc& a, const _gxBlendFunc& b) {
  return a.src == b.src && a.dst == b.dst;
}

// What a node that blends offers.
class GxBlendProtocol {
 public:
  virtual ~GxBlendProtocol() = default;
  virtual void setBlendFunc(_gxBlendFunc blendFunc) = 0;
  virtual _gxBlendFunc getBlendFunc() = 0;
};

// What a node drawing one texture offers.
class GxTextureProtocol : public GxBlendProtocol {
 public:
  virtual GxTexture2D* getTexture() = 0;
  virtual void setTexture(GxTexture2D* texture) = 0;
};

}  // namespace gx
