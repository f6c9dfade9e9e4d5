#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gx {

class GxPlatformEvents;

// What the client asks of its drawing surface.
struct GxSurfaceConfig {
  int width = 960;   // pixels
  int height = 640;  // pixels
  bool windowed = false;
  std::string title = "Orlyx";
};

// The GL surface the engine draws on: an OpenGL ES 2.0 context with RGBA8
// colour and a 16-bit depth buffer, either off screen (EGL, no display needed)
// or in an SDL2 window. One surface is open at a time; it is the shared one.
class GxGLSurface {
 public:
  virtual ~GxGLSurface();
  GxGLSurface(const GxGLSurface&) = delete;
  GxGLSurface& operator=(const GxGLSurface&) = delete;

  // Closes the open surface, then opens a window when asked for one and a
  // display exists, else an off-screen surface. False when no GL context could
  // be made (the reason is logged).
  static bool open(const GxSurfaceConfig& config);
  // Closes the shared surface (a window's context goes with it; an off-screen
  // one is kept for the next off-screen surface).
  static void close();
  // The open surface, or null.
  static GxGLSurface* shared();

  // Size of the drawable in pixels.
  int getWidth() const { return m_width; }
  int getHeight() const { return m_height; }
  virtual bool isWindowed() const = 0;
  // Presents the frame drawn since the last swap (kept first when asked).
  void swapBuffers();
  // Hands pending window events on (touches, text, keys, focus); the
  // off-screen surface has none.
  virtual void pollEvents(GxPlatformEvents* events) = 0;
  // Starts or stops platform text entry (the on-screen keyboard's stand-in).
  virtual void setTextInput(bool on) = 0;
  virtual bool isTextInput() const = 0;
  // The player closed the window: the frame loop ends.
  bool isQuitRequested() const { return m_quitRequested; }
  // Ends the frame loop after the current frame, as closing the window does.
  void requestQuit() { m_quitRequested = true; }

  // The colour buffer as RGBA rows, top row first (width × height × 4 bytes).
  std::vector<std::uint8_t> readPixels() const;
  // While on, every swap first keeps the frame it presents.
  void setKeepFrames(bool on) { m_keepFrames = on; }
  // The frame of the last swap while keeping frames; empty before.
  const std::vector<std::uint8_t>& lastFrame() const { return m_lastFrame; }

 protected:
  GxGLSurface(int width, int height) : m_width(width), m_height(height) {}
  virtual void present() = 0;
  void setSize(int width, int height) {
    m_width = width;
    m_height = height;
  }

 private:
  // Reads into a buffer kept from frame to frame: a frame's worth of fresh
  // memory every frame costs more than the read itself.
  void readPixelsInto(std::vector<std::uint8_t>& pixels) const;

  int m_width;
  int m_height;
  bool m_quitRequested = false;
  bool m_keepFrames = false;
  std::vector<std::uint8_t> m_lastFrame;
};

}  // namespace gx
