/*
 * Opens an SDL window with an OpenGL ES context and feeds its input to the engine. Creation runs
 * in a fixed order: video subsystem, surface object, GL attributes, window, context, and last the
 * message box panel. After that pollEvents drains SDL's queue and handleEvent sends each event on:
 * pointer input to the GL view as touches, text to the input dispatcher, Return and Escape to the
 * message boxes first. The m_mouseDown and m_textInput flags decide which of these events count.
 */
#include "gx/platform/linux/GxWindowSurface.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "gx/input/GxIMEDispatcher.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/platform/linux/GxMessageBoxPanel.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/platform/linux/GxPlatformEvents.h"

namespace gx {

namespace {

// The mouse's touch id; finger ids come from the platform.
constexpr std::int64_t kMouseTouchId = std::numeric_limits<std::int64_t>::min();

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The view takes parallel arrays of ids and coordinates; the addresses of the parameters serve as
// arrays of one and are valid only during the call.
void deliverTouch(TouchPhase phase, std::int64_t id, float x, float y) {
  GxEGLView* view = GxEGLView::sharedOpenGLView();
  switch (phase) {
    case TouchPhase::Began:
      view->handleTouchesBegin(1, &id, &x, &y);
      break;
    case TouchPhase::Moved:
      view->handleTouchesMove(1, &id, &x, &y);
      break;
    case TouchPhase::Ended:
      view->handleTouchesEnd(1, &id, &x, &y);
      break;
    case TouchPhase::Cancelled:
      view->handleTouchesCancel(1, &id, &x, &y);
      break;
  }
}

}  // namespace

std::unique_ptr<GxWindowSurface> GxWindowSurface::create(int width, int height,
                                                         const std::string& title) {
  // One non-empty variable is enough; a variable that is set but empty counts as missing.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) {
    GxLog("window: no display");
    return nullptr;
  }
  // Touches and the mouse are told apart here; SDL must not mirror one as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    GxLog("window: no display (%s)", SDL_GetError());
    return nullptr;
  }
  // Constructed only after SDL_InitSubSystem has succeeded, because the destructor calls
  // SDL_QuitSubSystem. From here on a failed step can just return null: the destructor undoes what
  // was done so far.
  std::unique_ptr<GxWindowSurface> surface(new GxWindowSurface(width, height));
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  surface->m_window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!surface->m_window) {
    GxLog("window: cannot open a %dx%d window (%s)", width, height, SDL_GetError());
    return nullptr;
  }
  surface->m_context = SDL_GL_CreateContext(surface->m_window);
  if (!surface->m_context || SDL_GL_MakeCurrent(surface->m_window, surface->m_context) != 0) {
    GxLog("window: no OpenGL ES 2.0 context (%s)", SDL_GetError());
    return nullptr;
  }
  // The frame loop paces itself; the swap must not wait for the display.
  SDL_GL_SetSwapInterval(0);
  // On a high-DPI display the drawable is larger than the window: an 800x600 window at scale 2 has
  // 1600x1200 pixels, and that is the size the surface takes.
  int drawableWidth = 0;
  int drawableHeight = 0;
  SDL_GL_GetDrawableSize(surface->m_window, &drawableWidth, &drawableHeight);
  surface->setSize(drawableWidth, drawableHeight);
  // Brings SDL in line with m_textInput, which starts false.
  SDL_StopTextInput();
  surface->m_boxPanel = GxMessageBoxPanel::create();
  surface->m_boxPanel->retain();
  GxMessageBoxes::setView(surface->m_boxPanel);
  return surface;
}

// Undoes create in reverse order; the null checks allow for a surface whose creation stopped
// halfway. The message boxes let go of the panel before it is released, and the context goes
// before its window.
GxWindowSurface::~GxWindowSurface() {
  if (m_boxPanel) {
    GxMessageBoxes::setView(nullptr);
    m_boxPanel->release();
  }
  if (m_context) {
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(m_context);
  }
  if (m_window) {
    SDL_DestroyWindow(m_window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GxWindowSurface::present() { SDL_GL_SwapWindow(m_window); }

void GxWindowSurface::setTextInput(bool on) {
  m_textInput = on;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void GxWindowSurface::pollEvents(GxPlatformEvents* events) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    handleEvent(&event, events);
  }
}

// Mouse positions come in window units, touches are in drawable pixels. With a window 800 wide and
// getWidth() 1600, x 100 becomes 200. A window size of 0 gives 0 instead of a division by zero.
void GxWindowSurface::mouseToPixels(int x, int y, float* px, float* py) const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
  *px = windowWidth > 0 ? static_cast<float>(x) * getWidth() / windowWidth : 0.0f;
  *py = windowHeight > 0 ? static_cast<float>(y) * getHeight() / windowHeight : 0.0f;
}

// The event is passed as a void pointer so that the header needs no SDL include. With null events,
// quitting and input still work; only the application callbacks are left out.
void GxWindowSurface::handleEvent(const void* raw, GxPlatformEvents* events) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  float x = 0.0f;
  float y = 0.0f;
  switch (event.type) {
    case SDL_QUIT:
      if (events) {
        events->applicationWillTerminate();
      }
      requestQuit();
      break;
    case SDL_WINDOWEVENT:
      m_lifecycle.windowEvent(event.window.event, events);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A press begins a touch only if none is held, so each Began is followed by one Ended before
      // the next.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
          !m_mouseDown) {
        m_mouseDown = true;
        mouseToPixels(event.button.x, event.button.y, &x, &y);
        deliverTouch(TouchPhase::Began, kMouseTouchId, x, y);
      }
      break;
    case SDL_MOUSEMOTION:
      // Movement without the button held is dropped, since a touch has no hovering.
      if (event.motion.which != SDL_TOUCH_MOUSEID && m_mouseDown) {
        mouseToPixels(event.motion.x, event.motion.y, &x, &y);
        deliverTouch(TouchPhase::Moved, kMouseTouchId, x, y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
          m_mouseDown) {
        m_mouseDown = false;
        mouseToPixels(event.button.x, event.button.y, &x, &y);
        deliverTouch(TouchPhase::Ended, kMouseTouchId, x, y);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so 0.5 on a 1600-pixel width is
      // 800.
      x = event.tfinger.x * getWidth();
      y = event.tfinger.y * getHeight();
      const TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      deliverTouch(phase, event.tfinger.fingerId, x, y);
      break;
    }
    case SDL_TEXTINPUT:
      if (m_textInput) {
        // The length is in bytes of UTF-8, not characters: "中" is passed with 3.
        GxIMEDispatcher::sharedDispatcher()->dispatchInsertText(
            event.text.text, static_cast<int>(std::strlen(event.text.text)));
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        // A message box gets the key first; a newline goes to the text only when answerKey returns
        // false and text entry is on. SDL sends Return and Backspace as keys, not as text input,
        // hence their handling here.
        if (!GxMessageBoxes::answerKey(true) && m_textInput) {
          GxIMEDispatcher::sharedDispatcher()->dispatchInsertText("\n", 1);
        }
      } else if (key == SDLK_ESCAPE) {
        GxMessageBoxes::answerKey(false);
      } else if (key == SDLK_BACKSPACE && m_textInput) {
        GxIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace gx
