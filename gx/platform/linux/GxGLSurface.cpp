/*
 * Owns the one open drawing surface and chooses between a window and an off-screen one. Swapping
 * optionally copies the finished frame to memory, then lets the concrete surface present it.
 */
#include "gx/platform/linux/GxGLSurface.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <memory>

#include "gx/platform/linux/GxHeadlessSurface.h"
#include "gx/platform/linux/GxWindowSurface.h"
#include "gx/render/GxGL.h"

namespace gx {

namespace {
std::unique_ptr<GxGLSurface> g_surface;
}

GxGLSurface::~GxGLSurface() = default;

bool GxGLSurface::open(const GxSurfaceConfig& config) {
  close();
  if (config.windowed) {
    g_surface = GxWindowSurface::create(config.width, config.height, config.title);
  }
  // Reached without a surface when no window was asked for or creating one failed.
  if (!g_surface) {
    g_surface = GxHeadlessSurface::create(config.width, config.height);
  }
  return g_surface != nullptr;
}

void GxGLSurface::close() { g_surface.reset(); }

GxGLSurface* GxGLSurface::shared() { return g_surface.get(); }

void GxGLSurface::swapBuffers() {
  // Read before presenting, since a window's back buffer need not keep its contents after a swap.
  if (m_keepFrames) {
    readPixelsInto(m_lastFrame);
  }
  present();
}

std::vector<std::uint8_t> GxGLSurface::readPixels() const {
  std::vector<std::uint8_t> pixels;
  readPixelsInto(pixels);
  return pixels;
}

void GxGLSurface::readPixelsInto(std::vector<std::uint8_t>& pixels) const {
  const std::size_t row = static_cast<std::size_t>(m_width) * 4;
  pixels.resize(row * m_height);
  // Rows must be packed tightly to fit the buffer: at width 3 a row is 12 bytes, which an
  // alignment of 8 would pad to 16.
  GxGL::pixelStorei(GL_PACK_ALIGNMENT, 1);
  GxGL::readPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's first row is the bottom one.
  std::vector<std::uint8_t> line(row);
  // Swaps rows from the outside in: with height 5, rows 0 and 4, then 1 and 3, while row 2 stays.
  for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
    std::memcpy(line.data(), &pixels[top * row], row);
    std::memcpy(&pixels[top * row], &pixels[bottom * row], row);
    std::memcpy(&pixels[bottom * row], line.data(), row);
  }
}

}  // namespace gx
