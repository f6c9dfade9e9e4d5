#include "gx/platform/linux/GxTextFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gx {

struct GxFontFace {
  FT_Face face = nullptr;
  std::string file;
  int size = 0;  // pixel size set on the face
  // Advances in whole pixels by (pixel size, glyph index).
  std::unordered_map<std::uint64_t, int> advances;
};

namespace {

// Outlines only: embedded bitmaps would give other advances at some sizes.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP;
constexpr int kMaxPixelSize = 4096;
constexpr unsigned kReferenceCodePoint = 0x4E2D;  // 中

// The font asked for when a name is not installed.
const char kFallbackFontName[] = "MarkerFelt-Wide";
// The system font: a sans serif that covers the game's Chinese texts.
const char kSystemFontPattern[] = "sans-serif:lang=zh-cn";

// The only families the engine draws with, whatever else the machine has:
// Liberation (the metrics of Arial, Times New Roman and Courier New) and
// WenQuanYi Micro Hei for Chinese and every glyph the others lack.
const char* const kEngineFamilies[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono",
                                       "WenQuanYi Micro Hei"};

// The names the game uses for Latin text, drawn in the Liberation family of
// the same metrics.
struct Alias {
  const char* name;
  const char* family;
};
constexpr Alias kAliases[] = {
    {"Arial", "Liberation Sans"},       {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"}, {"Courier", "Liberation Mono"},
};

// The rules of the engine's own font configuration: the aliases above, and
// generic families to WenQuanYi Micro Hei.
std::string configurationRules() {
  std::string rules = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const Alias& alias : kAliases)
    rules += std::string("<alias binding=\"same\"><family>") + alias.name +
             "</family><accept><family>" + alias.family + "</family></accept></alias>\n";
  for (const char* generic : {"sans-serif", "serif", "monospace"})
    rules += std::string("<alias><family>") + generic +
             "</family><prefer><family>WenQuanYi Micro Hei</family></prefer></alias>\n";
  return rules + "</fontconfig>\n";
}

// Whether a font of that family answers a request for the name.
bool answersName(const std::string& family, const std::string& name) {
  const auto same = [](const std::string& a, const char* b) {
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a.c_str()),
                              reinterpret_cast<const FcChar8*>(b)) == 0;
  };
  if (same(family, name.c_str())) return true;
  for (const Alias& alias : kAliases)
    if (same(name, alias.name) && same(family, alias.family)) return true;
  return false;
}

// A font configuration of the engine's families alone, found through the
// system's configuration: fonts that other packages install (Nimbus Sans for
// "Helvetica", Droid Sans Fallback for Chinese) never take their place.
FcConfig* engineConfiguration() {
  FcConfig* configuration = FcConfigCreate();
  FcConfig* system = FcInitLoadConfigAndFonts();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  for (const char* family : kEngineFamilies) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcFontSet* set = system ? FcFontList(system, pattern, objects) : nullptr;
    for (int i = 0; set && i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
        FcConfigAppFontAddFile(configuration, file);
    }
    if (set) FcFontSetDestroy(set);
    FcPatternDestroy(pattern);
  }
  FcObjectSetDestroy(objects);
  if (system) FcConfigDestroy(system);
  const std::string rules = configurationRules();
  FcConfigParseAndLoadFromMemory(configuration, reinterpret_cast<const FcChar8*>(rules.c_str()),
                                 FcTrue);
  return configuration;
}

struct FontFile {
  std::string path;
  int index = 0;
  bool operator<(const FontFile& other) const {
    return std::tie(path, index) < std::tie(other.path, other.index);
  }
};

std::optional<FontFile> fileOfPattern(FcPattern* pattern) {
  FcChar8* path = nullptr;
  if (FcPatternGetString(pattern, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(path), index};
}

// The best font for a pattern after fontconfig's substitutions.
std::optional<FontFile> matchPattern(FcConfig* configuration, FcPattern* pattern,
                                     std::string* family) {
  FcConfigSubstitute(configuration, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(configuration, pattern, &result);
  if (!match) return std::nullopt;
  std::optional<FontFile> file = fileOfPattern(match);
  FcChar8* name = nullptr;
  if (family && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
    *family = reinterpret_cast<const char*>(name);
  }
  FcPatternDestroy(match);
  return file;
}

// An installed font whose property (full or PostScript name) is the name.
std::optional<FontFile> listByName(FcConfig* configuration, const char* property,
                                   const std::string& name) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, property, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* set = FcFontList(configuration, pattern, objects);
  std::optional<FontFile> best;
  for (int i = 0; set && i < set->nfont; ++i) {
    std::optional<FontFile> file = fileOfPattern(set->fonts[i]);
    // Several files may carry the name: take the same one every time.
    if (file && (!best || *file < *best)) best = file;
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return best;
}

class FontRegistry {
 public:
  static FontRegistry& shared() {
    static FontRegistry registry;
    return registry;
  }

  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  // The face of the font of that name, or of its fallbacks; null when none.
  GxFontFace* faceForName(const std::string& name) {
    for (const std::string& candidate : {name, std::string(kFallbackFontName)}) {
      if (std::optional<FontFile> file = installedFont(candidate)) {
        if (GxFontFace* face = load(*file)) return face;
      }
    }
    return systemFace();
  }

  GxFontFace* systemFace() {
    if (!m_systemLooked) {
      m_systemLooked = true;
      FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kSystemFontPattern));
      if (pattern) {
        if (std::optional<FontFile> file = matchPattern(m_pConfiguration, pattern, nullptr)) m_pSystem = load(*file);
        FcPatternDestroy(pattern);
      }
    }
    return m_pSystem;
  }

  static bool setSize(GxFontFace* face, int size) {
    if (face->size == size) return true;
    if (FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    face->size = size;
    return true;
  }

  static int advance(GxFontFace* face, int size, unsigned glyph) {
    const std::uint64_t key = (static_cast<std::uint64_t>(size) << 32) | glyph;
    auto it = face->advances.find(key);
    if (it != face->advances.end()) return it->second;
    int value = 0;
    if (setSize(face, size) && FT_Load_Glyph(face->face, glyph, kLoadFlags) == 0) {
      value = static_cast<int>((face->face->glyph->advance.x + 32) >> 6);
    }
    face->advances.emplace(key, value);
    return value;
  }

 private:
  FontRegistry() {
    m_ready = FT_Init_FreeType(&m_library) == 0;
    m_pConfiguration = engineConfiguration();
  }

  ~FontRegistry() {
    for (const std::unique_ptr<GxFontFace>& face : m_faces) FT_Done_Face(face->face);
    if (m_ready) FT_Done_FreeType(m_library);
    FcConfigDestroy(m_pConfiguration);
    // Frees what fontconfig keeps for the process.
    FcFini();
  }

  // A font installed under that name, or one that fontconfig puts in its place.
  std::optional<FontFile> installedFont(const std::string& name) {
    auto it = m_names.find(name);
    if (it != m_names.end()) return it->second;
    std::optional<FontFile> file = listByName(m_pConfiguration, FC_POSTSCRIPT_NAME, name);
    if (!file) file = listByName(m_pConfiguration, FC_FULLNAME, name);
    if (!file) {
      FcPattern* pattern = FcPatternCreate();
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
      std::string family;
      file = matchPattern(m_pConfiguration, pattern, &family);
      FcPatternDestroy(pattern);
      // fontconfig always offers something: only the family of that name or
      // its alias counts.
      if (file && !answersName(family, name)) file.reset();
    }
    m_names.emplace(name, file);
    return file;
  }

  GxFontFace* load(const FontFile& file) {
    auto it = m_loaded.find(file);
    if (it != m_loaded.end()) return it->second;
    GxFontFace* result = nullptr;
    FT_Face face = nullptr;
    if (m_ready && FT_New_Face(m_library, file.path.c_str(), file.index, &face) == 0) {
      if (FT_IS_SCALABLE(face)) {
        auto owned = std::make_unique<GxFontFace>();
        owned->face = face;
        owned->file = file.path;
        result = owned.get();
        m_faces.push_back(std::move(owned));
      } else {
        FT_Done_Face(face);
      }
    }
    m_loaded.emplace(file, result);
    return result;
  }

  FT_Library m_library = nullptr;
  bool m_ready = false;
  FcConfig* m_pConfiguration = nullptr;
  bool m_systemLooked = false;
  GxFontFace* m_pSystem = nullptr;
  std::map<std::string, std::optional<FontFile>> m_names;
  std::map<FontFile, GxFontFace*> m_loaded;
  std::vector<std::unique_ptr<GxFontFace>> m_faces;
};

struct Glyph {
  GxFontFace* face;
  unsigned index;
};

Glyph glyphFor(GxFontFace* face, GxFontFace* fallback, unsigned codePoint) {
  const unsigned index = FT_Get_Char_Index(face->face, codePoint);
  if (index != 0 || !fallback) return {face, index};
  const unsigned other = FT_Get_Char_Index(fallback->face, codePoint);
  return other != 0 ? Glyph{fallback, other} : Glyph{face, 0};
}

bool isDrawnByte(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

// The code point of one UTF-8 character, or 0 when the bytes are not one.
unsigned decodeCharacter(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const unsigned char lead = static_cast<unsigned char>(bytes[0]);
  size_t length = 0;
  unsigned value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  }
  if (length == 0 || bytes.size() != length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if ((byte & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte & 0x3F);
  }
  const unsigned minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return value;
}

// Renders the glyph with its pen at (x, baseline) over the bitmap: white,
// premultiplied, laid over what is there.
void drawGlyph(const Glyph& glyph, int size, int x, int baseline, unsigned char* pixels,
               int width, int height) {
  if (!FontRegistry::setSize(glyph.face, size)) return;
  FT_Face face = glyph.face->face;
  if (FT_Load_Glyph(face, glyph.index, kLoadFlags | FT_LOAD_RENDER) != 0) return;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  const int left = x + face->glyph->bitmap_left;
  const int top = baseline - face->glyph->bitmap_top;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int py = top + static_cast<int>(row);
    if (py < 0 || py >= height) continue;
    const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const int px = left + static_cast<int>(column);
      if (px < 0 || px >= width) continue;
      const unsigned coverage = source[column];
      if (coverage == 0) continue;
      unsigned char* pixel = pixels + (static_cast<long>(py) * width + px) * 4;
      const unsigned value = coverage + pixel[3] * (255 - coverage) / 255;
      std::fill(pixel, pixel + 4, static_cast<unsigned char>(value));
    }
  }
}

}  // namespace

bool GxTextFont::open(const char* name, int pixelSize) {
  if (pixelSize < 1 || pixelSize > kMaxPixelSize) return false;
  FontRegistry& registry = FontRegistry::shared();
  m_pFace = registry.faceForName(name ? name : "");
  if (!m_pFace) return false;
  m_pFallback = registry.systemFace();
  if (m_pFallback == m_pFace) m_pFallback = nullptr;
  m_size = pixelSize;
  m_ascender = 0;
  m_descender = 0;
  for (GxFontFace* face : {m_pFace, m_pFallback}) {
    if (!face) continue;
    if (!FontRegistry::setSize(face, pixelSize)) return false;
    const FT_Size_Metrics& metrics = face->face->size->metrics;
    m_ascender = std::max(m_ascender, static_cast<int>((metrics.ascender + 63) >> 6));
    m_descender = std::max(m_descender, static_cast<int>((-metrics.descender + 63) >> 6));
  }
  const Glyph reference = glyphFor(m_pFace, m_pFallback, kReferenceCodePoint);
  m_wideWidth = FontRegistry::advance(reference.face, m_size, reference.index);
  return true;
}

const std::string& GxTextFont::file() const { return m_pFace->file; }

int GxTextFont::runWidth(std::string_view text) const {
  int width = 0;
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (!isDrawnByte(byte)) continue;
    const Glyph glyph = glyphFor(m_pFace, m_pFallback, byte);
    width += FontRegistry::advance(glyph.face, m_size, glyph.index);
  }
  return width;
}

void GxTextFont::drawRun(std::string_view text, int x, int baseline, unsigned char* pixels,
                         int width, int height) const {
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (!isDrawnByte(byte)) continue;
    const Glyph glyph = glyphFor(m_pFace, m_pFallback, byte);
    drawGlyph(glyph, m_size, x, baseline, pixels, width, height);
    x += FontRegistry::advance(glyph.face, m_size, glyph.index);
  }
}

void GxTextFont::drawCharacter(std::string_view character, int x, int baseline,
                               unsigned char* pixels, int width, int height) const {
  const unsigned codePoint = decodeCharacter(character);
  if (codePoint == 0) return;
  drawGlyph(glyphFor(m_pFace, m_pFallback, codePoint), m_size, x, baseline, pixels, width,
            height);
}

}  // namespace gx
