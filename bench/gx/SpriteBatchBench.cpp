// 10,000 sprites moving every frame in one batch node, beside a raw GLES2 loop
// that computes, uploads and draws the same 10,000 quads with one program,
// one texture, one vertex buffer and one indexed draw (the limit of this
// machine's renderer). Each frame clears, draws and waits for the GL, so both
// figures hold the same renderer work. A third
// figure is the engine's own part: moving the sprites and bringing their
// quads up to date, without drawing.
//
// The renderer's speed drifts while other programs load the machine: compare
// the two with --benchmark_repetitions=N --benchmark_enable_random_interleaving.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gx/render/GxGLProgram.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/render/GxQuad.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteBatchNode.h"
#include "gx/testing/GxTestStage.h"

namespace {

constexpr int kSprites = 10000;
constexpr float kCell = 16.0f;

gx::GxTexture2D* cellTexture() {
  std::vector<std::uint8_t> pixels(64 * 64 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
  auto* texture = new gx::GxTexture2D();
  texture->initWithData(pixels.data(), gx::kGxTexture2DPixelFormat_RGBA8888, 64, 64,
                        gx::GxSize(64, 64));
  texture->autorelease();
  return texture;
}

// Where sprite i stands in a frame: a grid, all shifted by the frame number.
gx::GxPoint placeOf(int i, int frame) {
  return gx::GxPoint(static_cast<float>((i % 100) * 9 + frame % 32),
                     static_cast<float>((i / 100) * 6 + frame % 16));
}

void clearFrame() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A batch node of 10,000 sprites on a fresh texture.
struct Batch {
  Batch() : node(gx::GxSpriteBatchNode::createWithTexture(cellTexture(), kSprites)) {
    gx::GxTexture2D* texture = node->getTexture();
    for (int i = 0; i < kSprites; ++i) {
      gx::GxSprite* sprite =
          gx::GxSprite::createWithTexture(texture, gx::GxRect(kCell * (i % 4), 0, kCell, kCell));
      node->addChild(sprite);
      sprites.push_back(sprite);
    }
  }
  void move(int frame) {
    for (int i = 0; i < kSprites; ++i) sprites[i]->setPosition(placeOf(i, frame));
  }

  gx::GxSpriteBatchNode* node;
  std::vector<gx::GxSprite*> sprites;
};

bool isOpen(const gx::GxTestStage& stage, benchmark::State& state) {
  if (stage.isOpen()) return true;
  state.SkipWithError("no off-screen GL surface");
  return false;
}

void BM_BatchNode10000MovingSprites(benchmark::State& state) {
  gx::GxTestStage stage;
  if (!isOpen(stage, state)) return;
  Batch batch;
  int frame = 0;
  for (auto _ : state) {
    batch.move(++frame);
    clearFrame();
    batch.node->visit();
    glFinish();
  }
}

void BM_EngineUpdate10000MovingSprites(benchmark::State& state) {
  gx::GxTestStage stage;
  if (!isOpen(stage, state)) return;
  Batch batch;
  int frame = 0;
  for (auto _ : state) {
    batch.move(++frame);
    for (gx::GxSprite* sprite : batch.sprites) sprite->updateTransform();
  }
}

void BM_RawGLES2_10000MovingQuads(benchmark::State& state) {
  gx::GxTestStage stage;
  if (!isOpen(stage, state)) return;
  gx::GxTexture2D* texture = cellTexture();
  gx::GxGLProgram* program =
      gx::GxShaderCache::sharedShaderCache()->programForKey(gx::kGxShader_PositionTextureColor);

  std::vector<gx::gxQuad> quads(kSprites);
  std::vector<std::uint16_t> indices;
  const gx::_gxColor4B white{255, 255, 255, 255};
  for (int i = 0; i < kSprites; ++i) {
    const float u0 = static_cast<float>(i % 4) * 0.25f;
    quads[i].tl = {0, 0, 0, white, u0, 0};
    quads[i].bl = {0, 0, 0, white, u0, 0.25f};
    quads[i].tr = {0, 0, 0, white, u0 + 0.25f, 0};
    quads[i].br = {0, 0, 0, white, u0 + 0.25f, 0.25f};
    const auto first = static_cast<std::uint16_t>(4 * i);
    for (int corner : {0, 1, 2, 3, 2, 1})
      indices.push_back(static_cast<std::uint16_t>(first + corner));
  }
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(gx::gxQuad)),
               quads.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  constexpr GLsizei kStride = sizeof(gx::gxQuadVertex);
  for (GLuint attribute : {0u, 1u, 2u}) glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<const void*>(12));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(16));
  glUseProgram(program->getProgram());
  const gx::GxMat4 mvp = gx::gxMat4Multiply(gx::gxMatrixCurrent(gx::GxMatrixKind::Projection),
                                            gx::gxMatrixCurrent(gx::GxMatrixKind::ModelView));
  glUniformMatrix4fv(program->getMVPMatrixLocation(), 1, GL_FALSE, mvp.m);
  glBindTexture(GL_TEXTURE_2D, texture->getName());
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kSprites; ++i) {
      const gx::GxPoint p = placeOf(i, frame);
      // The sprite's anchor is its centre.
      const float x1 = p.x - kCell / 2;
      const float y1 = p.y - kCell / 2;
      gx::gxQuad& q = quads[i];
      q.bl.x = q.tl.x = x1;
      q.br.x = q.tr.x = x1 + kCell;
      q.bl.y = q.br.y = y1;
      q.tl.y = q.tr.y = y1 + kCell;
    }
    clearFrame();
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads.size() * sizeof(gx::gxQuad)),
                    quads.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    glFinish();
  }
  for (GLuint attribute : {0u, 1u, 2u}) glDisableVertexAttribArray(attribute);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glDeleteBuffers(2, buffers);
}

BENCHMARK(BM_BatchNode10000MovingSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawGLES2_10000MovingQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineUpdate10000MovingSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
