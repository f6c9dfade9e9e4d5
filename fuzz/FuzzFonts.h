#pragma once

#include "FuzzFrame.h"
#include "gx/labels/GxLabelTTF.h"

#include <sanitizer/lsan_interface.h>

// The font system sets itself up, for good, on the first text drawn; fontconfig
// keeps that set-up where the leak checker cannot see it until the process
// ends. A target whose inputs may draw text sets it up once beforehand.
inline void SetUpFontsOutsideTheLeakCheck() {
  __lsan_disable();
  {
    const FuzzFrame frame;
    gx::GxLabelTTF::create("A \xe4\xb8\xad", "", 12);
  }
  __lsan_enable();
}
