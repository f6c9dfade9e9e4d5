#pragma once

namespace gx {

// Readies libxml2 once per process (checking that the linked library speaks
// the 2.9 interface) and has its global state cleaned up once, at exit.
void gxXmlLibraryInit();

// Options for every document the engine reads: damaged files yield what can
// be recovered only when asked; never substitute entities, load a DTD or touch
// the network; no messages on standard error.
int gxXmlReadOptions();

}  // namespace gx
