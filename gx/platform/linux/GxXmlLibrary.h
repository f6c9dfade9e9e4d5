#pragma once

#include <string>

struct _xmlNode;

namespace gx {

// Readies libxml2 once per process (checking that the linked library speaks
// the 2.9 interface) and has its global state cleaned up once, at exit.
void gxXmlLibraryInit();

// Options for every document the engine reads as a tree: entities are not
// substituted, no DTD or network resource is loaded, nothing is printed.
int gxXmlReadOptions();

// The text and CDATA children of node, joined (entity references, which are
// never expanded, are left out). False when the node has no children at all.
bool gxXmlNodeText(const _xmlNode* node, std::string* text);

}  // namespace gx
