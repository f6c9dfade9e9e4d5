/*
 * Reads an object template by streaming its XML through a delegate that writes straight into the
 * template struct. The delegate keeps the first tileset that has a source and the first object,
 * and collects properties while that object is open. What was stored counts only when read()
 * returns true.
 */
#include "gx/maps/GxTMXObjectTemplate.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxSAXParser.h"

namespace gx {
namespace {

const char* attributeOf(const char** atts, const char* name) {
  // Names and values alternate and a null ends the list, hence the steps of two.
  for (const char** a = atts; a && a[0] && a[1]; a += 2)
    if (std::strcmp(a[0], name) == 0) return a[1];
  return nullptr;
}

// Takes the template's first tileset and its first object with the
// properties inside that object.
class TemplateReader : public GxSAXDelegator {
 public:
  TemplateReader(GxTMXObjectTemplate* result, std::string folder)
      : m_result(result), m_folder(std::move(folder)) {}

  bool hasObject() const { return m_objects > 0; }

  void startElement(void*, const char* name, const char** atts) override {
    if (std::strcmp(name, "tileset") == 0 && m_result->tilesetFile.empty()) {
      const char* source = attributeOf(atts, "source");
      const char* first = attributeOf(atts, "firstgid");
      // tilesetFile stays empty here, so a later tileset element can still be taken.
      if (!source) return;
      const std::string path =
          GxFileUtils::sharedFileUtils()->fullPathFromRelativePath((m_folder + source).c_str());
      // templateGid() compares this path as text, so "templates/../sets/rocks.tsx" has to become
      // "sets/rocks.tsx" under the same folder.
      m_result->tilesetFile = std::filesystem::path(path).lexically_normal().string();
      m_result->firstGid = first ? static_cast<uint32_t>(std::strtoul(first, nullptr, 10)) : 0;
    } else if (std::strcmp(name, "object") == 0) {
      // Returning before m_inObject is set keeps the properties of a later object out as well.
      if (m_objects++ > 0) return;
      for (const char** a = atts; a && a[0] && a[1]; a += 2)
        m_result->attributes.emplace_back(a[0], a[1]);
      m_inObject = true;
    } else if (std::strcmp(name, "property") == 0 && m_inObject) {
      const char* key = attributeOf(atts, "name");
      const char* value = attributeOf(atts, "value");
      if (key) m_result->properties.emplace_back(key, value ? value : "");
    }
  }
  void endElement(void*, const char* name) override {
    if (std::strcmp(name, "object") == 0) m_inObject = false;
  }
  void textHandler(void*, const char*, int) override {}

 private:
  GxTMXObjectTemplate* m_result;
  std::string m_folder;
  int m_objects = 0;
  bool m_inObject = false;
};

}  // namespace

const std::string* GxTMXObjectTemplate::attribute(const std::string& name) const {
  for (const auto& [key, value] : attributes)
    if (key == name) return &value;
  return nullptr;
}

bool GxTMXObjectTemplate::read(const std::string& path) {
  *this = GxTMXObjectTemplate();
  const size_t slash = path.find_last_of('/');
  // The folder keeps its final slash, so a source can be appended directly.
  TemplateReader reader(this, slash == std::string::npos ? "" : path.substr(0, slash + 1));
  GxSAXParser parser;
  if (!parser.init("UTF-8")) return false;
  parser.setDelegator(&reader);
  return parser.parse(path.c_str()) && reader.hasObject();
}

}  // namespace gx
