#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"
#include "gx/maps/GxTMXHexLayout.h"
#include "gx/maps/GxTMXObjectTemplate.h"
#include "gx/platform/GxSAXParser.h"
#include "gx/render/GxQuad.h"

namespace gx {

class GxArray;
class GxDictionary;

enum GxTMXOrientation {
  kGxTMXOrientationOrtho = 0,
  kGxTMXOrientationHex = 1,
  kGxTMXOrientationIso = 2,
};

// Which element a "property" belongs to.
enum GxTMXProperty {
  kGxTMXPropertyNone = 0,
  kGxTMXPropertyMap = 1,
  kGxTMXPropertyLayer = 2,
  kGxTMXPropertyObjectGroup = 3,
  kGxTMXPropertyObject = 4,
  kGxTMXPropertyTile = 5,
};

// How the current layer's data is stored.
enum GxTMXLayerAttrib {
  kGxTMXLayerAttribNone = 1 << 0,
  kGxTMXLayerAttribBase64 = 1 << 1,
  kGxTMXLayerAttribGzip = 1 << 2,
  kGxTMXLayerAttribZlib = 1 << 3,
};

// A TMX tile map (the Tiled editor's XML format) read into plain descriptions:
// the map, its tilesets (external ".tsx" files included), its layers with
// their cells, its object groups and the properties of single tiles. Layer
// data must be base64, plain or compressed with zlib or gzip. Groups of layers
// are not kept as such: their offsets add to those of the layers and object
// groups inside them, their opacities and tints multiply the layers' own, and
// a hidden group hides its layers.
//
// What it does not read or draw, it refuses with one log line naming the file
// and the reason: other layer encodings (CSV, XML tile elements) or
// compressions (zstd), infinite maps, orientations other than orthogonal,
// isometric and hexagonal, image layers, a missing tileset file or object
// template, a layer or group tint that is no colour, and a layer with tiles
// of two tilesets. A tileset that cannot be drawn (single-tile images, no
// image, a missing image, a colour key that is no colour) is refused only when
// a tile layer uses it: maps of objects alone keep their objects.
class GxTMXMapInfo : public GxObject, public GxSAXDelegator {
 public:
  // Autoreleased; null (with a log line) when the file cannot be read or
  // parsed, describes a layer of more than GxTMXLayerInfo::kMaxTiles cells or
  // a tileset that refers to itself, or holds what the engine does not read.
  static GxTMXMapInfo* formatWithTMXFile(const char* tmxFile);

  GxTMXMapInfo();
  ~GxTMXMapInfo() override;
  GxTMXMapInfo(const GxTMXMapInfo&) = delete;
  GxTMXMapInfo& operator=(const GxTMXMapInfo&) = delete;

  bool initWithTMXFile(const char* tmxFile);
  // Parses a map or tileset file into this description.
  bool parseXMLFile(const char* xmlFile);

  virtual int getOrientation() const { return m_nOrientation; }
  virtual void setOrientation(int orientation) { m_nOrientation = orientation; }
  // In tiles.
  virtual const GxSize& getMapSize() const { return m_tMapSize; }
  virtual void setMapSize(const GxSize& size) { m_tMapSize = size; }
  virtual const GxSize& getTileSize() const { return m_tTileSize; }
  virtual void setTileSize(const GxSize& size) { m_tTileSize = size; }
  // GxTMXLayerInfo, GxTMXTilesetInfo and GxTMXObjectGroup in file order;
  // the object setters retain.
  virtual GxArray* getLayers() const { return m_pLayers; }
  virtual void setLayers(GxArray* layers);
  virtual GxArray* getTilesets() const { return m_pTilesets; }
  virtual void setTilesets(GxArray* tilesets);
  virtual GxArray* getObjectGroups() const { return m_pObjectGroups; }
  virtual void setObjectGroups(GxArray* groups);
  virtual int getParentElement() const { return m_nParentElement; }
  virtual void setParentElement(int element) { m_nParentElement = element; }
  virtual uint32_t getParentGID() const { return m_uParentGID; }
  virtual void setParentGID(uint32_t gid) { m_uParentGID = gid; }
  virtual int getLayerAttribs() const { return m_nLayerAttribs; }
  virtual void setLayerAttribs(int attribs) { m_nLayerAttribs = attribs; }
  virtual bool getStoringCharacters() const { return m_bStoringCharacters; }
  virtual void setStoringCharacters(bool storing) { m_bStoringCharacters = storing; }
  virtual GxDictionary* getProperties() const { return m_pProperties; }
  virtual void setProperties(GxDictionary* properties);

  // How a hexagonal map staggers its cells.
  const GxTMXHexLayout& getHexLayout() const { return m_tHexLayout; }

  void startElement(void* ctx, const char* name, const char** atts) override;
  void endElement(void* ctx, const char* name) override;
  void textHandler(void* ctx, const char* s, int len) override;

  // Integer GIDs to dictionaries of the tile's properties.
  GxDictionary* getTileProperties() const { return m_pTileProperties; }
  // The full path of the map file.
  const std::string& getTMXFileName() const { return m_sTMXFileName; }

 private:
  class Attributes;
  // How the groups around an element, and a layer's own attributes, say it
  // is drawn.
  struct Look {
    GxPoint offset;  // in pixels, y down
    float opacity = 1;
    bool visible = true;
    _gxColor4B tint{255, 255, 255, 255};
  };

  void startMap(const Attributes& attributes);
  void startTileset(const Attributes& attributes);
  void startTile(const Attributes& attributes);
  void startLayer(const Attributes& attributes);
  void startObjectGroup(const Attributes& attributes);
  void startGroup(const Attributes& attributes);
  void startImage(const Attributes& attributes);
  void startData(const Attributes& attributes);
  void startObject(const Attributes& attributes);
  void startProperty(const Attributes& attributes);
  void startTileOffset(const Attributes& attributes);
  void startFrame(const Attributes& attributes);
  void endData();
  // What the groups being read pass on to the elements inside them.
  Look groupsLook() const { return m_vGroups.empty() ? Look{} : m_vGroups.back(); }
  // The element's offsets, opacity, visibility and tint ("kind" names it in a
  // refusal) composed with those of the groups around it.
  Look lookWithinGroups(const Attributes& attributes, const char* kind);
  // The path of a file named in the file being read, relative to its folder.
  std::string pathNextToFile(const std::string& name) const;
  void fail(const char* what, const std::string& detail);
  // The template file named in the file being read, read once; null (failed
  // with a log line) when it cannot be read.
  const GxTMXObjectTemplate* objectTemplate(const std::string& name);
  // A template object's GID in the map's numbering: the same tile of the same
  // tileset file. 0 (failed with a log line) when the map lacks that tileset.
  uint32_t templateGid(const GxTMXObjectTemplate& objectTemplate, uint32_t gid);
  // Fails when a layer's tiles come from more than one tileset, or from a
  // tileset that cannot be drawn.
  void checkLayerTilesets();

  int m_nOrientation = kGxTMXOrientationOrtho;
  GxSize m_tMapSize;
  GxSize m_tTileSize;
  GxArray* m_pLayers;
  GxArray* m_pTilesets;
  GxArray* m_pObjectGroups;
  int m_nParentElement = kGxTMXPropertyNone;
  uint32_t m_uParentGID = 0;
  int m_nLayerAttribs = kGxTMXLayerAttribNone;
  bool m_bStoringCharacters = false;
  GxDictionary* m_pProperties;
  std::string m_sTMXFileName;
  std::string m_sCurrentString;
  GxDictionary* m_pTileProperties;
  // Files being parsed, outermost first: a tileset that names one of them
  // would never end.
  std::vector<std::string> m_vOpenFiles;
  // First GIDs given by the elements that refer to the tileset files being read.
  std::vector<uint32_t> m_vPendingFirstGid;
  bool m_bFailed = false;
  // Inside a "tile" element.
  bool m_bInTile = false;
  // Depth of "tileset" elements (a tileset file's own inside the map's
  // reference), and the parent element to go back to after them.
  int m_nTilesetDepth = 0;
  int m_nParentBeforeTileset = kGxTMXPropertyNone;
  // Elements inside one that is skipped whole (a tile's collision shapes).
  int m_nSkipDepth = 0;
  GxTMXHexLayout m_tHexLayout;
  // The tileset files the map names (normal full paths), with their first GIDs.
  std::vector<std::pair<std::string, uint32_t>> m_vTilesetFiles;
  // The groups around the element being read, outermost first, each composed
  // with those around it.
  std::vector<Look> m_vGroups;
  // Object templates read, by normal full path.
  std::map<std::string, GxTMXObjectTemplate> m_mTemplates;
};

}  // namespace gx
