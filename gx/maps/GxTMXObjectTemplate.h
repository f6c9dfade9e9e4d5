#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gx {

// An object template (".tx"): the attributes and properties an object of a
// map takes unless it gives its own, and the tileset its tile number counts in.
struct GxTMXObjectTemplate {
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  // The template's object: its attributes and its properties, in file order.
  Pairs attributes;
  Pairs properties;
  // The tileset file the object's "gid" counts in (a normal full path; empty
  // without one) and its first GID there.
  std::string tilesetFile;
  uint32_t firstGid = 0;

  // The attribute's value, or null.
  const std::string* attribute(const std::string& name) const;

  // Reads the template file; false when it cannot be read, is not
  // well-formed or holds no object.
  bool read(const std::string& path);
};

}  // namespace gx
