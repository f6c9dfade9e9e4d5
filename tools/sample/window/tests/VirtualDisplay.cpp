/*
 * Runs an Xvfb process of its own and reads back the pixels of windows on it. The constructor
 * waits until the server reports its display number through a pipe and only then sets the name, so
 * a failed start leaves the name empty. Screenshot opens a separate connection to that name on
 * each call, and the destructor ends the process.
 */
#include "tools/sample/window/tests/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

CVirtualDisplay::CVirtualDisplay() {
  // Xvfb picks a free display number and writes it to the pipe once it
  // accepts clients.
  int ready[2];
  if (pipe(ready) != 0) return;
  // Only the read end closes on exec; Xvfb must inherit the write end under the number passed in
  // argv.
  fcntl(ready[0], F_SETFD, FD_CLOEXEC);
  const std::string fd = std::to_string(ready[1]);
  const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                        "-noreset", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const bool started = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy closed, read returns 0 if Xvfb exits early, which ends the loop below.
  close(ready[1]);
  if (started) {
    m_Pid = pid;
    std::string number;
    pollfd readable{ready[0], POLLIN, 0};
    char byte = 0;
    while (poll(&readable, 1, 30000) == 1 && read(ready[0], &byte, 1) == 1 && byte != '\n') number += byte;
    // Without the newline the number may be cut short, so it is dropped; "99\n" gives ":99".
    if (!number.empty() && byte == '\n') m_strName = ":" + number;
  }
  close(ready[0]);
}

CVirtualDisplay::~CVirtualDisplay() {
  // A pid of -1 would make kill signal every process it may.
  if (m_Pid > 0) {
    kill(m_Pid, SIGTERM);
    waitpid(m_Pid, nullptr, 0);
  }
}

std::vector<uint8_t> CVirtualDisplay::Screenshot(unsigned long window, int* width, int* height) const {
  Display* display = XOpenDisplay(m_strName.c_str());
  if (display == nullptr) return {};
  std::vector<uint8_t> rgba;
  XWindowAttributes attributes;
  // XGetImage on an unmapped window raises an X error, which by default ends the program.
  if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable) {
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image != nullptr) {
      *width = attributes.width;
      *height = attributes.height;
      rgba.reserve(static_cast<size_t>(attributes.width) * attributes.height * 4);
      for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
          const unsigned long pixel = XGetPixel(image, x, y);
          // The shifts expect red in bits 16 to 23: 0x336699 gives 0x33, 0x66, 0x99.
          rgba.push_back(static_cast<uint8_t>((pixel & image->red_mask) >> 16));
          rgba.push_back(static_cast<uint8_t>((pixel & image->green_mask) >> 8));
          rgba.push_back(static_cast<uint8_t>(pixel & image->blue_mask));
          rgba.push_back(255);
        }
      }
      XDestroyImage(image);
    }
  }
  XCloseDisplay(display);
  return rgba;
}
