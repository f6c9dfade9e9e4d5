/*
 * Builds the map description from SAX callbacks: startElement hands an element to a handler that
 * appends an object to an array or fills the one appended last, so the result depends on file
 * order. Text is gathered only while a base64 data element is open, then decoded into the last
 * layer's cells. An external tileset is read by a nested parseXMLFile on the same object, so
 * nesting depth, parent element and open files are shared between the files. The first failure
 * sets m_bFailed, after which the callbacks return at once; tilesets are matched to layers last,
 * when the whole map is known.
 */
#include "gx/maps/GxTMXMapInfo.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxBase64.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxRetainAssign.h"
#include "gx/base/GxString.h"
#include "gx/maps/GxTMXLayerInfo.h"
#include "gx/maps/GxTMXMapAttributes.h"
#include "gx/maps/GxTMXObjectGroup.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/platform/GxCompressedData.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace gx {
namespace {

using tmx::clampToInt;
using tmx::lastOf;
using tmx::normalPath;

// Deepest chain of tileset files one map may pull in.
constexpr size_t kMaxNestedFiles = 8;

// A colour written as hexadecimal digits, with or without "#": "rrggbb", or
// "aarrggbb" where an alpha is allowed.
bool parseColour(std::string text, bool withAlpha, _gxColor4B* colour) {
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  if ((text.size() != 6 && (!withAlpha || text.size() != 8)) ||
      text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return false;
  const unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
  // Six digits mean opaque. "80ff0000" gives alpha 0x80 = 128, red 255, green and blue 0, as each
  // cast to unsigned char keeps the low byte.
  const unsigned long alpha = text.size() == 8 ? value >> 24 : 255;
  *colour = {static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
             static_cast<unsigned char>(value), static_cast<unsigned char>(alpha)};
  return true;
}

// The colours multiplied channel by channel, alpha too.
_gxColor4B multipliedColours(const _gxColor4B& a, const _gxColor4B& b) {
  const auto times = [](unsigned char x, unsigned char y) {
    // Adding 127 rounds to the nearest value: 128 × 128 + 127 = 16511, and 16511 / 255 gives 64. A
    // factor of 255 leaves the other channel unchanged.
    return static_cast<unsigned char>((x * y + 127) / 255);
  };
  return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

}  // namespace

GxTMXMapInfo* GxTMXMapInfo::formatWithTMXFile(const char* tmxFile) {
  auto* info = new GxTMXMapInfo();
  if (!info->initWithTMXFile(tmxFile)) {
    info->release();
    return nullptr;
  }
  info->autorelease();
  return info;
}

GxTMXMapInfo::GxTMXMapInfo()
    : m_pLayers(new GxArray()),
      m_pTilesets(new GxArray()),
      m_pObjectGroups(new GxArray()),
      m_pProperties(new GxDictionary()),
      m_pTileProperties(new GxDictionary()) {
  m_pObjectGroups->initWithCapacity(4);
}

GxTMXMapInfo::~GxTMXMapInfo() {
  // The casts give the five pointers one common type, which the braced list needs to be deduced.
  for (GxObject* object : {static_cast<GxObject*>(m_pLayers), static_cast<GxObject*>(m_pTilesets),
                           static_cast<GxObject*>(m_pObjectGroups),
                           static_cast<GxObject*>(m_pProperties),
                           static_cast<GxObject*>(m_pTileProperties)})
    if (object) object->release();
}

bool GxTMXMapInfo::initWithTMXFile(const char* tmxFile) {
  m_sTMXFileName = GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(tmxFile);
  m_sCurrentString.clear();
  m_bStoringCharacters = false;
  m_nLayerAttribs = kGxTMXLayerAttribNone;
  m_nParentElement = kGxTMXPropertyNone;
  m_bFailed = false;
  m_bInTile = false;
  m_nTilesetDepth = 0;
  m_nSkipDepth = 0;
  m_vGroups.clear();
  if (!parseXMLFile(m_sTMXFileName.c_str())) {
    // Since fail logs only the first reason, a refusal raised during parsing keeps its own
    // message; this one shows only when the file itself could not be read or parsed.
    fail("cannot be read or is not well-formed XML", "");
    return false;
  }
  // Waits for the end of the file because a tile's owner is known only once the first GIDs of the
  // map's tilesets can be compared.
  checkLayerTilesets();
  return !m_bFailed;
}

bool GxTMXMapInfo::parseXMLFile(const char* xmlFile) {
  GxSAXParser parser;
  if (!parser.init("UTF-8")) return false;
  parser.setDelegator(this);
  // The path stays on the stack while its file is parsed, so that pathNextToFile resolves names
  // against the innermost file and startTileset can spot a cycle. It is stored in normal form so
  // that two spellings of one path compare equal.
  m_vOpenFiles.push_back(normalPath(xmlFile));
  const bool parsed = parser.parse(xmlFile);
  m_vOpenFiles.pop_back();
  return parsed && !m_bFailed;
}

void GxTMXMapInfo::setLayers(GxArray* layers) { gxRetainAssign(m_pLayers, layers); }

void GxTMXMapInfo::setTilesets(GxArray* tilesets) { gxRetainAssign(m_pTilesets, tilesets); }

void GxTMXMapInfo::setObjectGroups(GxArray* groups) { gxRetainAssign(m_pObjectGroups, groups); }

void GxTMXMapInfo::setProperties(GxDictionary* properties) {
  gxRetainAssign(m_pProperties, properties);
}

void GxTMXMapInfo::fail(const char* what, const std::string& detail) {
  if (!m_bFailed)
    GxLog("TMX %s: %s%s%s", m_sTMXFileName.c_str(), what, detail.empty() ? "" : " ",
          detail.c_str());
  // The parser is not stopped here; it may run on, and the callbacks ignore what it still
  // delivers.
  m_bFailed = true;
}

void GxTMXMapInfo::checkLayerTilesets() {
  // A layer draws all its tiles from one tileset image.
  for (GxObject* object : *m_pLayers) {
    auto* layer = static_cast<GxTMXLayerInfo*>(object);
    if (!layer->m_pTiles || m_bFailed) continue;
    const GxObject* first = nullptr;
    for (uint64_t i = 0, cells = layer->cellCount(); i < cells; ++i) {
      // The flip flags must go first, or a flipped tile would look like a huge GID of the wrong
      // tileset.
      const uint32_t gid = layer->m_pTiles[i] & kGxTMXTileNumberMask;
      if (gid == 0) continue;
      const GxObject* owner = nullptr;
      uint32_t ownerFirst = 0;
      for (GxObject* candidate : *m_pTilesets) {
        const uint32_t firstGid = static_cast<GxTMXTilesetInfo*>(candidate)->m_uFirstGid;
        // The owner is the tileset with the greatest first GID not above the tile's. With first
        // GIDs 1 and 101, GID 100 belongs to the first tileset and GID 150 to the second. On equal
        // first GIDs the later tileset wins.
        if (firstGid <= gid && (!owner || firstGid >= ownerFirst)) {
          owner = candidate;
          ownerFirst = firstGid;
        }
      }
      if (!first) first = owner;
      // A GID below every first GID has a null owner, which also counts as a mismatch once an
      // earlier cell has found a tileset.
      if (owner != first) {
        fail("layer uses tiles of two tilesets:", layer->m_sName);
        break;
      }
    }
    // Still null when the cells are all empty or none of their GIDs has an owner; such a layer
    // passes.
    const auto* tileset = static_cast<const GxTMXTilesetInfo*>(first);
    // Invisible layers are never drawn.
    if (!tileset || m_bFailed || !layer->m_bVisible) continue;
    // startImage only noted this reason. It becomes a failure here, where a visible layer is found
    // to need the tileset.
    std::string refusal = tileset->m_sRefusal;
    if (refusal.empty() && tileset->m_sSourceImage.empty())
      refusal = "tileset has no image: " + tileset->m_sName;
    if (!refusal.empty()) {
      GxLog("TMX %s: %s (used by layer %s)", m_sTMXFileName.c_str(), refusal.c_str(),
            layer->m_sName.c_str());
      // Makes the loop pass over the remaining layers, so one refusal is logged rather than one
      // for each layer.
      m_bFailed = true;
    }
  }
}

std::string GxTMXMapInfo::pathNextToFile(const std::string& name) const {
  // Names in a file are relative to that file's folder.
  const std::string& file = m_vOpenFiles.empty() ? m_sTMXFileName : m_vOpenFiles.back();
  const size_t slash = file.find_last_of('/');
  // With "/maps/sets/a.tsx" being read, "img/b.png" becomes "/maps/sets/img/b.png". A file path
  // without a slash leaves the name as it is.
  return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

void GxTMXMapInfo::startElement(void*, const char* name, const char** atts) {
  if (m_bFailed) return;
  const std::string element = name;
  if (m_nSkipDepth > 0 || (element == "objectgroup" && m_bInTile)) {
    // A tile's collision shapes are no objects of the map.
    ++m_nSkipDepth;
    // endElement takes this back one for one. An objectgroup holding one object raises the depth
    // to 1 and 2, and the two end tags bring it back to 0, so the tile's own end tag is handled
    // normally.
    return;
  }
  const Attributes attributes(atts);
  if (element == "chunk") fail("infinite maps (layer data in chunks) are not read", "");
  else if (element == "imagelayer") fail("image layers are not drawn:", attributes.text("name"));
  else if (element == "map") startMap(attributes);
  else if (element == "tileset") startTileset(attributes);
  else if (element == "tile") startTile(attributes);
  else if (element == "layer") startLayer(attributes);
  else if (element == "objectgroup") startObjectGroup(attributes);
  else if (element == "group") startGroup(attributes);
  else if (element == "image") startImage(attributes);
  else if (element == "data") startData(attributes);
  else if (element == "object") startObject(attributes);
  else if (element == "property") startProperty(attributes);
  else if (element == "tileoffset") startTileOffset(attributes);
  else if (element == "frame") startFrame(attributes);
}

void GxTMXMapInfo::startMap(const Attributes& attributes) {
  // A missing orientation is accepted and leaves m_nOrientation as it was, orthogonal by default.
  const std::string orientation = attributes.text("orientation");
  if (orientation == "orthogonal") m_nOrientation = kGxTMXOrientationOrtho;
  else if (orientation == "isometric") m_nOrientation = kGxTMXOrientationIso;
  else if (orientation == "hexagonal") m_nOrientation = kGxTMXOrientationHex;
  else if (!orientation.empty()) fail("orientation is not drawn:", orientation);
  if (std::strcmp(attributes.text("infinite"), "1") == 0)
    fail("infinite maps (layer data in chunks) are not read", "");
  m_tMapSize = attributes.size("width", "height");
  m_tTileSize = attributes.size("tilewidth", "tileheight");
  m_nParentElement = kGxTMXPropertyMap;
  if (m_nOrientation != kGxTMXOrientationHex || !attributes.has("staggeraxis")) return;
  const std::string axis = attributes.text("staggeraxis");
  const std::string index = attributes.text("staggerindex");
  // A missing index is allowed and reads as odd, since only "even" sets staggerEven.
  if ((axis != "x" && axis != "y") || (!index.empty() && index != "odd" && index != "even")) {
    fail("hexagonal stagger is not drawn:", axis + " " + index);
    return;
  }
  m_tHexLayout.named = true;
  m_tHexLayout.staggerX = axis == "x";
  m_tHexLayout.staggerEven = index == "even";
  m_tHexLayout.sideLength = attributes.integer("hexsidelength");
}

void GxTMXMapInfo::startTileset(const Attributes& attributes) {
  // Properties inside a tileset are neither the map's nor a tile's.
  if (m_nTilesetDepth++ == 0) m_nParentBeforeTileset = m_nParentElement;
  m_nParentElement = kGxTMXPropertyNone;
  if (attributes.has("source")) {
    const std::string path =
        GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(
            pathNextToFile(attributes.text("source")).c_str());
    // Checked before parsing, as a file that is still open would otherwise be entered again and
    // again.
    if (std::find(m_vOpenFiles.begin(), m_vOpenFiles.end(), normalPath(path)) !=
        m_vOpenFiles.end()) {
      fail("tileset file refers to itself:", path);
      return;
    }
    // The map itself counts as an open file, so the limit of 8 leaves room for seven tileset files
    // inside one another.
    if (m_vOpenFiles.size() >= kMaxNestedFiles) {
      fail("tileset files nest too deep:", path);
      return;
    }
    // A tileset file carries no first GID of its own: it keeps the referring one.
    m_vPendingFirstGid.push_back(attributes.unsignedInteger("firstgid"));
    // The nested parse runs to its end before this returns, so the tileset elements in that file
    // find the first GID pushed above; it is popped only afterwards.
    if (!parseXMLFile(path.c_str())) fail("tileset file cannot be read or parsed:", path);
    m_vPendingFirstGid.pop_back();
    m_vTilesetFiles.emplace_back(normalPath(path), attributes.unsignedInteger("firstgid"));
    return;
  }
  auto* tileset = new GxTMXTilesetInfo();
  tileset->m_sName = attributes.text("name");
  // A first GID on the element itself wins. When the map refers to a file with firstgid 101 and
  // the file's tileset gives none, the tileset gets 101.
  tileset->m_uFirstGid = !attributes.has("firstgid") && !m_vPendingFirstGid.empty()
                             ? m_vPendingFirstGid.back()
                             : attributes.unsignedInteger("firstgid");
  tileset->m_uSpacing = attributes.unsignedInteger("spacing");
  tileset->m_uMargin = attributes.unsignedInteger("margin");
  tileset->m_tTileSize = attributes.size("tilewidth", "tileheight");
  m_pTilesets->addObject(tileset);
  tileset->release();
}

void GxTMXMapInfo::startTile(const Attributes& attributes) {
  auto* tileset = lastOf<GxTMXTilesetInfo>(m_pTilesets);
  if (!tileset) {
    m_nParentElement = kGxTMXPropertyNone;
    return;
  }
  // Tile ids count from 0 within their tileset: id 4 in a tileset starting at 101 is GID 105.
  // startProperty uses this GID to find the dictionary stored below.
  m_uParentGID = tileset->m_uFirstGid + attributes.unsignedInteger("id");
  auto* properties = new GxDictionary();
  m_pTileProperties->setObject(properties, static_cast<intptr_t>(m_uParentGID));
  properties->release();
  m_nParentElement = kGxTMXPropertyTile;
  // While this is set, object groups are skipped, an image marks the tileset as refused, and
  // frames are recorded.
  m_bInTile = true;
}

void GxTMXMapInfo::startLayer(const Attributes& attributes) {
  auto* layer = new GxTMXLayerInfo();
  m_pLayers->addObject(layer);
  // The array's reference keeps the layer alive, so the lines below go on filling the same object.
  layer->release();
  layer->m_sName = attributes.text("name");
  layer->m_tLayerSize = attributes.size("width", "height");
  const double width = layer->m_tLayerSize.width;
  const double height = layer->m_tLayerSize.height;
  const double limit = GxTMXLayerInfo::kMaxTiles;
  // Written as a negated test so that NaN is refused too. 128 × 128 = 16384 cells just pass and
  // 129 × 128 = 16512 do not. The sides are tested on their own because cellCount gives 0 for a
  // negative side, which would pass the last test.
  if (!(width >= 0 && height >= 0 && width <= limit && height <= limit &&
        static_cast<double>(layer->cellCount()) <= limit)) {
    fail("layer has more cells than a layer can draw:", layer->m_sName);
    return;
  }
  const Look look = lookWithinGroups(attributes, "layer");
  layer->m_bVisible = look.visible;
  // The fraction is cut off, not rounded: opacity 0.5 gives 127.5 and is stored as 127.
  layer->m_cOpacity =
      static_cast<unsigned char>(std::clamp(clampToInt(255.0 * look.opacity), 0, 255));
  layer->m_tOffset = GxPoint(attributes.number("x"), attributes.number("y"));
  layer->m_tPixelOffset = look.offset;
  layer->m_tTint = look.tint;
  m_nParentElement = kGxTMXPropertyLayer;
}

void GxTMXMapInfo::startGroup(const Attributes& attributes) {
  // The pushed look already includes the outer groups, so groupsLook needs only the last entry.
  // endElement pops it when the group closes.
  m_vGroups.push_back(lookWithinGroups(attributes, "group"));
  // A group's own properties are neither the map's nor a layer's.
  m_nParentElement = kGxTMXPropertyNone;
}

GxTMXMapInfo::Look GxTMXMapInfo::lookWithinGroups(const Attributes& attributes, const char* kind) {
  Look look = groupsLook();
  look.offset = look.offset + GxPoint(attributes.number("offsetx"), attributes.number("offsety"));
  // Only "0" hides; a missing attribute counts as visible. An element inside a hidden group cannot
  // show itself again.
  look.visible = look.visible && std::strcmp(attributes.text("visible"), "0") != 0;
  // The check for presence matters: a missing opacity would read as 0 and make the element fully
  // transparent. A group at 0.5 around a layer at 0.5 gives 0.25.
  if (attributes.has("opacity")) look.opacity *= std::clamp(attributes.number("opacity"), 0.0f, 1.0f);
  if (attributes.has("tintcolor")) {
    _gxColor4B tint{};
    if (parseColour(attributes.text("tintcolor"), true, &tint))
      look.tint = multipliedColours(look.tint, tint);
    else
      fail((std::string(kind) + " tint colour is not a colour:").c_str(), attributes.text("tintcolor"));
  }
  return look;
}

void GxTMXMapInfo::startImage(const Attributes& attributes) {
  // An image outside a tileset element must not change the last tileset read, hence the depth
  // test.
  auto* tileset = m_nTilesetDepth > 0 ? lastOf<GxTMXTilesetInfo>(m_pTilesets) : nullptr;
  if (!tileset) return;
  // The first reason found is the one a layer using the tileset reports.
  const auto refuse = [tileset](const std::string& reason) {
    if (tileset->m_sRefusal.empty()) tileset->m_sRefusal = reason;
  };
  if (m_bInTile) {
    refuse(std::string("tilesets of single-tile images are not drawn: ") + attributes.text("source"));
    return;
  }
  if (!attributes.has("source")) {
    refuse("tileset image has no source: " + tileset->m_sName);
    return;
  }
  // Resolved now, while the tileset's own file is on top of the open files; later the name would
  // be taken relative to another folder.
  tileset->m_sSourceImage = pathNextToFile(attributes.text("source"));
  if (attributes.has("trans")) {
    _gxColor4B key{};
    // No alpha is allowed here, so eight digits are refused like any other malformed key.
    tileset->m_bHasColourKey = parseColour(attributes.text("trans"), false, &key);
    tileset->m_tColourKey = {key.r, key.g, key.b};
    if (!tileset->m_bHasColourKey)
      refuse(std::string("tileset image colour key is not a colour: ") + attributes.text("trans"));
  }
  // The tile layers load the image through the same lookup.
  GxFileUtils* files = GxFileUtils::sharedFileUtils();
  const std::string full = files->fullPathFromRelativePath(tileset->m_sSourceImage.c_str());
  // A missing image does not fail the map yet; checkLayerTilesets decides that by whether a
  // visible layer uses the tileset.
  if (!files->hasFile(full.c_str())) refuse("tileset image is missing: " + full);
}

void GxTMXMapInfo::startTileOffset(const Attributes& attributes) {
  auto* tileset = m_nTilesetDepth > 0 ? lastOf<GxTMXTilesetInfo>(m_pTilesets) : nullptr;
  if (tileset) tileset->m_tTileOffset = GxPoint(attributes.number("x"), attributes.number("y"));
}

void GxTMXMapInfo::startFrame(const Attributes& attributes) {
  // The map is keyed by the id within the tileset, so GID 105 with first GID 101 gives key 4.
  // emplace keeps an existing entry, which is why later frames do not replace the first.
  auto* tileset = m_bInTile ? lastOf<GxTMXTilesetInfo>(m_pTilesets) : nullptr;
  // An animated tile is drawn as its first frame; the frames after it are not shown.
  if (tileset)
    tileset->m_mFirstFrames.emplace(m_uParentGID - tileset->m_uFirstGid,
                                    attributes.unsignedInteger("tileid"));
}

void GxTMXMapInfo::startData(const Attributes& attributes) {
  // Each layer's data says how it is stored.
  m_nLayerAttribs = kGxTMXLayerAttribNone;
  m_sCurrentString.clear();
  const std::string encoding = attributes.text("encoding");
  if (encoding != "base64") {
    fail("layer data encoding is not read (only base64):",
         encoding.empty() ? "XML tile elements" : encoding);
    return;
  }
  m_nLayerAttribs |= kGxTMXLayerAttribBase64;
  // From here textHandler collects characters, until endData turns it off.
  m_bStoringCharacters = true;
  const std::string compression = attributes.text("compression");
  if (compression == "gzip") m_nLayerAttribs |= kGxTMXLayerAttribGzip;
  else if (compression == "zlib") m_nLayerAttribs |= kGxTMXLayerAttribZlib;
  else if (!compression.empty()) fail("layer data compression is not read:", compression);
}

void GxTMXMapInfo::startProperty(const Attributes& attributes) {
  GxDictionary* target = nullptr;
  // The parent element names the receiver, and the open layer, group or object is the last one in
  // its array. With no parent, as directly inside a tileset or a layer group, the property is
  // dropped.
  switch (m_nParentElement) {
    case kGxTMXPropertyMap:
      target = m_pProperties;
      break;
    case kGxTMXPropertyLayer:
      if (auto* layer = lastOf<GxTMXLayerInfo>(m_pLayers)) target = layer->getProperties();
      break;
    case kGxTMXPropertyObjectGroup:
      if (auto* group = lastOf<GxTMXObjectGroup>(m_pObjectGroups))
        target = group->getProperties();
      break;
    case kGxTMXPropertyObject:
      // An object is itself a dictionary in its group's array, so its properties go straight into
      // the last one.
      if (auto* group = lastOf<GxTMXObjectGroup>(m_pObjectGroups))
        target = lastOf<GxDictionary>(group->getObjects());
      break;
    case kGxTMXPropertyTile:
      target = dynamic_cast<GxDictionary*>(
          m_pTileProperties->objectForKey(static_cast<intptr_t>(m_uParentGID)));
      break;
    default:
      break;
  }
  if (target) target->setObject(GxString::create(attributes.text("value")), attributes.text("name"));
}

void GxTMXMapInfo::endElement(void*, const char* name) {
  if (m_bFailed) return;
  if (m_nSkipDepth > 0) {
    --m_nSkipDepth;
    return;
  }
  const std::string element = name;
  if (element == "data") {
    if (m_nLayerAttribs & kGxTMXLayerAttribBase64) endData();
    m_sCurrentString.clear();
  } else if (element == "map" || element == "layer" || element == "objectgroup" ||
             element == "object") {
    m_nParentElement = kGxTMXPropertyNone;
  } else if (element == "group") {
    if (!m_vGroups.empty()) m_vGroups.pop_back();
    m_nParentElement = kGxTMXPropertyNone;
  } else if (element == "tile") {
    m_bInTile = false;
    // Back to none rather than to the tileset's parent, so that a property following the tile
    // inside the tileset does not reach the map.
    if (m_nTilesetDepth > 0) m_nParentElement = kGxTMXPropertyNone;
  } else if (element == "tileset" && m_nTilesetDepth > 0) {
    // Only the outermost end tag restores the parent, so properties of the map that follow a
    // tileset still reach the map.
    if (--m_nTilesetDepth == 0) m_nParentElement = m_nParentBeforeTileset;
  }
}

void GxTMXMapInfo::endData() {
  m_bStoringCharacters = false;
  auto* layer = lastOf<GxTMXLayerInfo>(m_pLayers);
  if (!layer) return;
  const uint64_t cells = layer->cellCount();
  unsigned char* decoded = nullptr;
  const int decodedLength =
      base64Decode(reinterpret_cast<const unsigned char*>(m_sCurrentString.data()),
                   static_cast<unsigned int>(std::min<size_t>(m_sCurrentString.size(), UINT_MAX)),
                   &decoded);
  // Takes over the decoded buffer, so each return below frees it.
  std::unique_ptr<unsigned char[]> bytes(decoded);
  int length = decodedLength;
  if (bytes && (m_nLayerAttribs & (kGxTMXLayerAttribGzip | kGxTMXLayerAttribZlib))) {
    unsigned char* inflated = nullptr;
    // The hint is the size the cells should fill: 100 × 50 cells give 20000 bytes. startLayer's
    // cell limit keeps it at 65536 or less.
    length = gxInflateMemoryWithHint(bytes.get(), static_cast<unsigned int>(decodedLength),
                                     &inflated, static_cast<unsigned int>(cells * 4));
    // Frees the compressed bytes, so it must follow the inflation that reads them. If nothing was
    // inflated, the pointer is null and the test below ends the method.
    bytes.reset(inflated);
  }
  // The layer then keeps the tiles it had, normally null, and checkLayerTilesets passes over a
  // layer without tiles.
  if (!bytes || length <= 0 || cells == 0) return;
  if (static_cast<uint64_t>(length) < cells * 4)
    GxLog("TMX %s: layer %s holds %d of %llu cells; the rest stay empty",
          m_sTMXFileName.c_str(), layer->m_sName.c_str(), length / 4,
          static_cast<unsigned long long>(cells));
  // GIDs are little-endian; cells the data does not reach stay empty.
  auto* tiles = new uint32_t[cells]();
  // Bytes beyond the last cell are ignored, and so is an incomplete cell at the end: 10 bytes fill
  // 2 cells.
  const uint64_t whole = std::min<uint64_t>(cells, static_cast<uint64_t>(length) / 4);
  for (uint64_t i = 0; i < whole; ++i) {
    const unsigned char* p = bytes.get() + i * 4;
    // Bytes 01 00 00 80 give 0x80000001. The top byte is widened to unsigned first because
    // shifting it as an int could run into the sign bit.
    tiles[i] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
  }
  // A second data element in the same layer replaces the first one's cells; an array that
  // something else has taken over is left alone.
  if (layer->m_bOwnTiles) delete[] layer->m_pTiles;
  layer->m_pTiles = tiles;
  layer->m_bOwnTiles = true;
}

void GxTMXMapInfo::textHandler(void*, const char* s, int len) {
  // A SAX parser may deliver one text in several pieces, without a terminating zero, so each piece
  // is appended by its length.
  if (m_bStoringCharacters && !m_bFailed && len > 0) m_sCurrentString.append(s, len);
}

}  // namespace gx
