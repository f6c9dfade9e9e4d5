#pragma once

#include <string>

// What the client is told on its command line: our stand-in for the device it
// would run on (screen size, bundle, writable folder) and for running it
// unattended (frame count, picture of the last frame).
struct SClientOptions {
  int m_nWidth = 960;  // window or surface size in pixels
  int m_nHeight = 640;
  std::string m_strResourceRoot;  // the bundle: where resources are read
  std::string m_strWritableFolder;  // empty: the platform's default
  bool m_bWindowed = true;  // a window where a display exists, else off screen
  unsigned m_uFrames = 0;  // frames to run; 0: until the window closes (off screen: 90)
  std::string m_strPngPath;  // write the last frame here when not empty
  bool m_bHelp = false;
};

// Frames an off-screen run takes when no count is given (3 s at 30 frames a second).
constexpr unsigned kHeadlessDefaultFrames = 90;

// Parses the arguments after the program name. False with a message in
// `error` for an unknown option, a missing or bad value, or a resource root
// that is not a folder.
bool ParseClientOptions(int argc, const char* const* argv, SClientOptions* options,
                        std::string* error);

// The usage text.
const char* ClientUsage();
