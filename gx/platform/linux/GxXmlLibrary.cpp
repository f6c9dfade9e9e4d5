/*
 * Holds what the engine's XML readers share: the one-time libxml2 set-up, the parse options and
 * the gathering of a node's direct text.
 */
#include "gx/platform/linux/GxXmlLibrary.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlversion.h>

#include <cstdlib>
#include <mutex>

namespace gx {

void gxXmlLibraryInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlCheckVersion(20900);
    xmlInitParser();
    std::atexit(xmlCleanupParser);
  });
}

int gxXmlReadOptions() { return XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING; }

bool gxXmlNodeText(const _xmlNode* node, std::string* text) {
  text->clear();
  for (const xmlNode* child = node->children; child; child = child->next) {
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
      text->append(reinterpret_cast<const char*>(child->content));
  }
  // A node with only element children gives true and an empty text, as text inside those elements
  // is not gathered.
  return node->children != nullptr;
}

}  // namespace gx
