#include "gx/platform/linux/GxXmlLibrary.h"

#include <libxml/parser.h>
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

}  // namespace gx
