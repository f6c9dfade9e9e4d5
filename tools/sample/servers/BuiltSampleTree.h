#pragma once

#include <string>

#include "tools/sample/tree/SampleTree.h"

// The tree the build writes once for the tests (tools/sample/CMakeLists.txt)
// copied into folder for these ports (CopySampleTree): a test process starts
// on the sample world without painting its pictures again.
bool CopyBuiltSampleTree(const std::string& folder, const SSamplePorts& ports);
