#include "gx/sprites/GxSubQuads.h"

namespace gx {

namespace {

constexpr _gxColor4B kJoinColour{255, 255, 255, 0};

void setCorner(gxQuadVertex* vertex, float x, float y, float u, float v, _gxColor4B colour) {
  *vertex = gxQuadVertex{x, y, 0.0f, colour, u, v};
}

// A quad of the texture rectangle (x, y, width, height), placed at the same
// position plus the offset.
gxQuad wordQuad(const GxRect& box, const GxPoint& offset, const GxSize& rectSize,
                _gxColor4B colour) {
  const float x0 = offset.x + box.origin.x;
  const float y0 = offset.y + box.origin.y;
  const float x1 = x0 + box.size.width;
  const float y1 = y0 + box.size.height;
  const float u0 = box.origin.x / rectSize.width;
  const float u1 = (box.origin.x + box.size.width) / rectSize.width;
  const float vBottom = (rectSize.height - box.origin.y) / rectSize.height;
  const float vTop = (rectSize.height - box.origin.y - box.size.height) / rectSize.height;
  gxQuad quad;
  setCorner(&quad.bl, x0, y0, u0, vBottom, colour);
  setCorner(&quad.br, x1, y0, u1, vBottom, colour);
  setCorner(&quad.tl, x0, y1, u0, vTop, colour);
  setCorner(&quad.tr, x1, y1, u1, vTop, colour);
  return quad;
}

// A quad without area at one point of the texture, transparent; its texture
// coordinates follow the word's height so that the strip stays seamless.
gxQuad joinQuad(float x, float y, const GxRect& word, const GxPoint& offset,
                const GxSize& rectSize) {
  const GxRect point(x, y, 0.0f, 0.0f);
  gxQuad quad = wordQuad(point, offset, rectSize, kJoinColour);
  const float vBottom = (rectSize.height - word.origin.y) / rectSize.height;
  const float vTop = (rectSize.height - word.origin.y - word.size.height) / rectSize.height;
  quad.bl.v = quad.br.v = vBottom;
  quad.tl.v = quad.tr.v = vTop;
  return quad;
}

}  // namespace

std::vector<gxQuad> gxBuildSubQuads(const std::vector<WordInfo>& words, const GxPoint& offset,
                                    const GxSize& rectSize) {
  std::vector<gxQuad> quads;
  if (words.empty() || rectSize.width <= 0.0f || rectSize.height <= 0.0f) return quads;
  // One quad per word and two per change of line, however far the line
  // number jumps (a text starting with a break, two breaks in a row).
  std::size_t changes = 0;
  for (std::size_t i = 1; i < words.size(); ++i) changes += words[i].line != words[i - 1].line;
  quads.reserve(words.size() + 2 * changes);

  for (std::size_t i = 0; i < words.size(); ++i) {
    const GxRect& box = words[i].rect;
    if (i > 0 && words[i].line != words[i - 1].line) {
      const GxRect& previous = words[i - 1].rect;
      quads.push_back(joinQuad(previous.getMaxX(), previous.getMaxY(), previous, offset, rectSize));
      quads.push_back(joinQuad(box.origin.x, box.origin.y, box, offset, rectSize));
    }
    quads.push_back(wordQuad(box, offset, rectSize, words[i].colour));
  }
  return quads;
}

}  // namespace gx
