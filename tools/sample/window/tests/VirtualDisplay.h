#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A virtual X display (Xvfb, 1024 × 768 at 24 bits) for as long as the
// object lives, on the first free display number.
class CVirtualDisplay {
 public:
  CVirtualDisplay();
  ~CVirtualDisplay();
  CVirtualDisplay(const CVirtualDisplay&) = delete;
  CVirtualDisplay& operator=(const CVirtualDisplay&) = delete;

  bool Ready() const { return !m_strName.empty(); }
  // ":N", for DISPLAY.
  const std::string& Name() const { return m_strName; }
  // What the display shows of a window: RGBA pixels, rows top first; empty
  // when the window cannot be read.
  std::vector<uint8_t> Screenshot(unsigned long window, int* width, int* height) const;

 private:
  int m_Pid = -1;
  std::string m_strName;
};
