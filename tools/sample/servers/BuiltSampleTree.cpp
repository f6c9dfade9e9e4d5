/*
 * Forwards to CopySampleTree with ORLYX_BUILT_SAMPLE_TREE as the source folder.
 */
#include "tools/sample/servers/BuiltSampleTree.h"

bool CopyBuiltSampleTree(const std::string& folder, const SSamplePorts& ports) {
  return CopySampleTree(ORLYX_BUILT_SAMPLE_TREE, folder, ports);
}
