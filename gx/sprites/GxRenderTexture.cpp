/*
 * Renders into a texture through a frame buffer of its own and shows the result with a child
 * sprite. A successful init must come first; it creates the texture, the frame buffer and, on
 * request, a depth buffer. Drawing then goes between begin(), or beginWithClear(), and end(),
 * which share the saved frame buffer in m_nOldFBO, so the calls must come in pairs. readPixels()
 * stands apart and can fetch the picture at other times.
 */
#include "gx/sprites/GxRenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdlib>
#include <cstring>

#include "gx/base/GxNextPOT.h"
#include "gx/base/GxNotificationCenter.h"
#include "gx/platform/GxLog.h"
#include "gx/render/GxConfiguration.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"

namespace gx {

namespace {

// Tiled renderers keep stale frame-buffer contents unless told otherwise.
bool needsTextureCopy() {
  return GxConfiguration::sharedConfiguration()->checkForGLExtension("GL_QCOM");
}

// The binding is asked for rather than taken to be 0, since on some platforms the screen's frame
// buffer has another name.
int boundFramebuffer() {
  int framebuffer = 0;
  GxGL::getIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  return framebuffer;
}

}  // namespace

GxRenderTexture* GxRenderTexture::create(int width, int height) {
  auto* renderTexture = new GxRenderTexture();
  if (!renderTexture->initWithWidthAndHeight(width, height, kGxTexture2DPixelFormat_RGBA8888, 0)) {
    // Drops the sole reference, so the destructor cleans up whatever the failed init had created.
    renderTexture->release();
    return nullptr;
  }
  renderTexture->autorelease();
  return renderTexture;
}

GxRenderTexture::GxRenderTexture() {
  // Registered in the constructor, not in init, so the destructor's removal has a match even when
  // init fails.
  GxNotificationCenter::sharedNotificationCenter()->addObserver(
      this, gxSelector(&GxRenderTexture::listenToBackground), kGxEventComeToBackground, nullptr);
}

GxRenderTexture::~GxRenderTexture() {
  GxNotificationCenter::sharedNotificationCenter()->removeObserver(this, kGxEventComeToBackground);
  if (m_pTextureCopy) m_pTextureCopy->release();
  // Name 0 means the object was never generated, for instance when init stopped early.
  if (m_uFBO) GxGL::deleteFramebuffers(1, &m_uFBO);
  if (m_uDepthRenderBuffer) GxGL::deleteRenderbuffers(1, &m_uDepthRenderBuffer);
}

bool GxRenderTexture::initWithWidthAndHeight(int width, int height, GxTexture2DPixelFormat format,
                                             unsigned depthStencilFormat) {
  const float scale = GxDirector::sharedDirector()->getContentScaleFactor();
  // Sizes come in points and are scaled to pixels with the fraction cut off: 101 at a scale of 1.5
  // gives 151.
  const int w = static_cast<int>(static_cast<float>(width) * scale);
  const int h = static_cast<int>(static_cast<float>(height) * scale);
  // Checked after scaling, as a small size can shrink to 0, and before any GL object is made.
  if (w <= 0 || h <= 0) return false;
  m_nOldFBO = boundFramebuffer();

  unsigned pixelsWide = static_cast<unsigned>(w);
  unsigned pixelsHigh = static_cast<unsigned>(h);
  if (!GxConfiguration::sharedConfiguration()->supportsNPOT()) {
    // Only the storage is padded: 300 × 200 becomes 512 × 256, while contentSize below stays 300 ×
    // 200.
    pixelsWide = gxNextPOT(pixelsWide);
    pixelsHigh = gxNextPOT(pixelsHigh);
  }
  // Zeroed memory makes the texture start out fully transparent; 4 bytes per pixel is what
  // RGBA8888 needs.
  void* pixels = std::calloc(static_cast<std::size_t>(pixelsWide) * pixelsHigh, 4);
  if (!pixels) return false;
  const GxSize contentSize(static_cast<float>(w), static_cast<float>(h));

  m_pTexture = new GxTexture2D();
  m_pTexture->initWithData(pixels, format, pixelsWide, pixelsHigh, contentSize);
  int oldRenderBuffer = 0;
  GxGL::getIntegerv(GL_RENDERBUFFER_BINDING, &oldRenderBuffer);
  if (needsTextureCopy()) {
    m_pTextureCopy = new GxTexture2D();
    m_pTextureCopy->initWithData(pixels, format, pixelsWide, pixelsHigh, contentSize);
  }
  // Freed only now because the texture copy is filled from the same block.
  std::free(pixels);

  GxGL::genFramebuffers(1, &m_uFBO);
  GxGL::bindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
  GxGL::framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                             m_pTexture->getName(), 0);
  if (depthStencilFormat != 0) {
    GxGL::genRenderbuffers(1, &m_uDepthRenderBuffer);
    GxGL::bindRenderbuffer(GL_RENDERBUFFER, m_uDepthRenderBuffer);
    GxGL::renderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, static_cast<int>(pixelsWide),
                              static_cast<int>(pixelsHigh));
    GxGL::framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  m_uDepthRenderBuffer);
    // This packed format holds depth and stencil together, so one render buffer is attached at
    // both points.
    if (depthStencilFormat == GL_DEPTH24_STENCIL8_OES) {
      GxGL::framebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                    m_uDepthRenderBuffer);
    }
  }
  // The check applies to the bound frame buffer, so it comes before the old bindings return; those
  // are restored whether or not it succeeds.
  const bool complete = GxGL::checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  GxGL::bindRenderbuffer(GL_RENDERBUFFER, static_cast<unsigned>(oldRenderBuffer));
  GxGL::bindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(m_nOldFBO));
  if (!complete) {
    GxLog("GxRenderTexture: the GL refuses a %d x %d target", w, h);
    // No sprite owns the texture yet, so it is released here; the frame and render buffers are
    // left to the destructor.
    m_pTexture->release();
    m_pTexture = nullptr;
    return false;
  }

  m_pTexture->setAliasTexParameters();
  m_pSprite = GxSprite::createWithTexture(m_pTexture);
  m_pTexture->release();  // the sprite keeps it
  // The frame buffer's rows run bottom up.
  m_pSprite->setScaleY(-1.0f);
  addChild(m_pSprite);
  // Colours in the target are taken as already multiplied by alpha, so the source factor is
  // GL_ONE; GL_SRC_ALPHA would darken translucent parts a second time.
  m_pSprite->setBlendFunc(_gxBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
  return true;
}

void GxRenderTexture::begin() {
  gxMatrixPush();
  const GxSize& texture = m_pTexture->getContentSizeInPixels();
  const GxSize window = GxDirector::sharedDirector()->getWinSizeInPixels();
  // The projection scales by window over texture to keep drawings at their pixel size. With a
  // window 960 wide and a texture of 480 the ratio is 2, the bounds are -0.5 to 0.5, and the
  // middle half of the window's width fills the texture.
  const float widthRatio = window.width / texture.width;
  const float heightRatio = window.height / texture.height;
  GxGL::viewport(0, 0, static_cast<int>(texture.width), static_cast<int>(texture.height));
  gxMatrixMultiply(gxMat4Orthographic(-1.0f / widthRatio, 1.0f / widthRatio, -1.0f / heightRatio,
                                      1.0f / heightRatio, -1.0f, 1.0f));

  // Read again on each begin, as another frame buffer may be bound now than during init.
  m_nOldFBO = boundFramebuffer();
  GxGL::bindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
  if (m_pTextureCopy) {
    // The colour clear lands on the copy, so the picture already in m_pTexture survives, and
    // m_pTexture is attached again before drawing starts. A depth buffer, if there is one, is
    // cleared for real.
    GxGL::framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               m_pTextureCopy->getName(), 0);
    GxGL::clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GxGL::framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               m_pTexture->getName(), 0);
  }
}

void GxRenderTexture::beginWithClear(float red, float green, float blue, float alpha, float depth,
                                     int stencil) {
  // Has to come first, so that the clear below hits this texture and not the frame buffer bound
  // before.
  begin();
  float oldColour[4] = {};
  float oldDepth = 0.0f;
  int oldStencil = 0;
  // Clear values are global GL state; they are saved here and put back after the clear, so that
  // later clears elsewhere keep their own.
  GxGL::getFloatv(GL_COLOR_CLEAR_VALUE, oldColour);
  GxGL::getFloatv(GL_DEPTH_CLEAR_VALUE, &oldDepth);
  GxGL::getIntegerv(GL_STENCIL_CLEAR_VALUE, &oldStencil);

  GxGL::clearColor(red, green, blue, alpha);
  GxGL::clearDepthf(depth);
  GxGL::clearStencil(stencil);
  GxGL::clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  GxGL::clearColor(oldColour[0], oldColour[1], oldColour[2], oldColour[3]);
  GxGL::clearDepthf(oldDepth);
  GxGL::clearStencil(oldStencil);
}

void GxRenderTexture::end() {
  GxGL::bindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(m_nOldFBO));
  gxMatrixPop();
  GxDirector* director = GxDirector::sharedDirector();
  // Setting the projection to its current value makes the director apply it again, after begin()
  // changed the viewport and the matrix.
  director->setProjection(director->getProjection());
}

std::vector<std::uint8_t> GxRenderTexture::readPixels() const {
  // The content size leaves out power-of-two padding, so the result holds width × height × 4 bytes
  // of picture.
  const GxSize& size = m_pTexture->getContentSizeInPixels();
  const auto width = static_cast<std::size_t>(size.width);
  const auto height = static_cast<std::size_t>(size.height);
  std::vector<std::uint8_t> bottomUp(width * height * 4);
  // Kept in a local, not in m_nOldFBO, so a call between begin() and end() doesn't disturb what
  // end() restores.
  const int oldFBO = boundFramebuffer();
  GxGL::bindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
  GxGL::readPixels(0, 0, static_cast<int>(width), static_cast<int>(height), GL_RGBA,
                   GL_UNSIGNED_BYTE, bottomUp.data());
  GxGL::bindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(oldFBO));

  std::vector<std::uint8_t> topDown(bottomUp.size());
  const std::size_t row = width * 4;
  for (std::size_t y = 0; y < height; ++y) {
    // GL returns the bottom row first. With a height of 3, output row 0 takes input row 2, row 1
    // stays and row 2 takes row 0.
    std::memcpy(&topDown[y * row], &bottomUp[(height - 1 - y) * row], row);
  }
  return topDown;
}

}  // namespace gx
