// XML through the SAX parser (tile maps, dialog layouts, imagesets).
#include "../FuzzFrame.h"
#include "gx/platform/GxSAXParser.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Touches every byte it is given, so the sanitizers check the pointers.
class Reader : public gx::GxSAXDelegator {
 public:
  void startElement(void*, const char* name, const char** atts) override {
    m_sum += std::strlen(name);
    for (const char** a = atts; a && *a; ++a) m_sum += std::strlen(*a);
  }
  void endElement(void*, const char* name) override { m_sum += std::strlen(name); }
  void textHandler(void*, const char* s, int len) override {
    for (int i = 0; i < len; ++i) m_sum += static_cast<unsigned char>(s[i]);
  }

 private:
  size_t m_sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  Reader reader;
  gx::GxSAXParser parser;
  parser.setDelegator(&reader);
  parser.parse(reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
  return 0;
}
