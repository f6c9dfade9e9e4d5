/*
 * Turns the text form of a bitmap-font description into lookup tables of character definitions and
 * kerning pairs, and shares the result through a cache keyed by file name. A load goes from
 * FNTConfigLoadFile through create to initWithFNTfile, which reads the file, turns away other
 * forms, has parseConfigText walk the lines and then checks the atlas picture. Metrics are scaled
 * once, while parsing, so a later change of the content scale factor does not reach configurations
 * already cached. The tables are uthash hashes whose entries the configuration owns and frees in
 * purge.
 */
#include "gx/labels/GxBMFontConfiguration.h"

#include <uthash.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>

#include "gx/base/GxDictionary.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"

namespace gx {

// uthash compares the raw bytes of key, so key must stay as it was when the entry was added; only
// def may be replaced. An entry has to leave the table before it is deleted, because hh links it
// to its neighbours.
struct GxBMFontConfiguration::CharEntry {
  unsigned key;
  GxBMFontDef def;
  UT_hash_handle hh;
};

// key packs both characters of a pair, first in the upper 16 bits and second in the lower;
// parseKerning and getKerningAmount must build it the same way.
struct GxBMFontConfiguration::KerningEntry {
  unsigned key;
  int amount;
  UT_hash_handle hh;
};

namespace {

// The text after key up to the next space; empty when the line lacks the key.
std::string valueOf(std::string_view line, std::string_view key) {
  // The first match in the line counts. "x=" finds the x field of a char line, since neither
  // "xoffset=" nor "xadvance=" contains it.
  const size_t at = line.find(key);
  if (at == std::string_view::npos) return {};
  const size_t from = at + key.size();
  const size_t end = line.find(' ', from);
  return std::string(line.substr(from, end == std::string_view::npos ? end : end - from));
}

long clampLong(long value, long low, long high) { return std::clamp(value, low, high); }

// The decimal integer after key (0 when there is none), kept within int.
int intAfterKey(std::string_view line, std::string_view key) {
  // strtol stops at the first non-digit and saturates at the range of long, which can be wider
  // than int. Without the clamp the cast could turn 4294967297 into 1.
  const long value = std::strtol(valueOf(line, key).c_str(), nullptr, 10);
  return static_cast<int>(clampLong(value, INT_MIN, INT_MAX));
}

short shortAfterKey(std::string_view line, std::string_view key) {
  return static_cast<short>(clampLong(intAfterKey(line, key), SHRT_MIN, SHRT_MAX));
}

float floatAfterKey(std::string_view line, std::string_view key) {
  return std::strtof(valueOf(line, key).c_str(), nullptr);
}

unsigned unsignedAfterKey(std::string_view line, std::string_view key) {
  // strtoul accepts a minus sign and wraps, so "id=-1" becomes 4294967295, which no 16-bit
  // character can match.
  return static_cast<unsigned>(std::strtoul(valueOf(line, key).c_str(), nullptr, 10));
}

// value × scale, truncated and kept within [low, high].
long scaledWithin(long value, float scale, long low, long high) {
  const double product = static_cast<double>(value) * scale;
  // The negated test also catches a NaN product, which must not reach the cast below. At scale
  // 1.5, 7 gives 10.5 and returns 10, while -7 returns -10.
  if (!(product > static_cast<double>(low))) return low;
  if (product > static_cast<double>(high)) return high;
  return static_cast<long>(product);
}

short scaledShort(short value, float scale) {
  return static_cast<short>(scaledWithin(value, scale, SHRT_MIN, SHRT_MAX));
}

bool lineStartsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// Why the file is a bitmap-font description in a form other than text (the
// font tools also write XML, binary and JSON); empty for text.
std::string otherFormOf(std::string_view file) {
  if (lineStartsWith(file, "BMF")) return "binary font description; only the text form is read";
  if (lineStartsWith(file, "\xEF\xBB\xBF")) file.remove_prefix(3);
  const size_t first = file.find_first_not_of(" \t\r\n");
  // A blank file passes as text here and is refused later for naming no atlas page.
  if (first == std::string_view::npos) return {};
  if (file[first] == '<') return "XML font description; only the text form is read";
  if (file[first] == '{') return "JSON font description; only the text form is read";
  return {};
}

// Configurations by the file name their users gave.
GxDictionary* g_pConfigurations = nullptr;
// The refusals ("file: reason") logged while the cache lives: a label whose
// font is missing asks again with every text it is given.
std::set<std::string> g_LoggedRefusals;

}  // namespace

// The cache holds the configuration returned, so a caller that needs it after FNTConfigRemoveCache
// must retain it, as GxLabelBMFont::useConfiguration does.
GxBMFontConfiguration* FNTConfigLoadFile(const char* fntFile) {
  if (!fntFile) return nullptr;
  if (!g_pConfigurations) {
    g_pConfigurations = GxDictionary::create();
    g_pConfigurations->retain();
    // The director's purge reaches the cache through the label's purgeCachedData.
    GxDirector::registerCachePurge(GxCachePurgeRank::BitmapFonts, &GxLabelBMFont::purgeCachedData);
  }
  if (GxObject* cached = g_pConfigurations->objectForKey(fntFile)) {
    return static_cast<GxBMFontConfiguration*>(cached);
  }
  std::string refusal;
  GxBMFontConfiguration* configuration = GxBMFontConfiguration::create(fntFile, &refusal);
  if (configuration) {
    g_pConfigurations->setObject(configuration, fntFile);
  } else if (g_LoggedRefusals.insert(refusal).second) {
    GxLog("font %s", refusal.c_str());
  }
  return configuration;
}

void FNTConfigRemoveCache() {
  // With the refusals forgotten, a font that still fails after a purge is logged once more.
  g_LoggedRefusals.clear();
  if (!g_pConfigurations) return;
  g_pConfigurations->removeAllObjects();
  g_pConfigurations->release();
  g_pConfigurations = nullptr;
}

GxBMFontConfiguration* GxBMFontConfiguration::create(const char* fntFile, std::string* refusal) {
  auto* configuration = new GxBMFontConfiguration();
  if (!configuration->initWithFNTfile(fntFile, refusal)) {
    // A failed init can leave filled tables behind; this release ends in the destructor, which
    // frees them.
    configuration->release();
    return nullptr;
  }
  configuration->autorelease();
  return configuration;
}

bool GxBMFontConfiguration::initWithFNTfile(const char* fntFile, std::string* refusal) {
  if (!fntFile) return false;
  GxFileUtils* files = GxFileUtils::sharedFileUtils();
  const std::string path = files->fullPathFromRelativePath(fntFile);
  // Returns false in every case, so a failing path can report and return in one expression.
  const auto refuse = [&path, refusal](const std::string& reason) {
    if (refusal) {
      *refusal = path + ": " + reason;
    } else {
      GxLog("font %s: %s", path.c_str(), reason.c_str());
    }
    return false;
  };
  unsigned long size = 0;
  unsigned char* data = files->getFileData(path.c_str(), "rb", &size);
  if (!data) return refuse("cannot be read");
  const float scale = GxDirector::hasSharedDirector()
                          ? GxDirector::sharedDirector()->getContentScaleFactor()
                          : 1.0f;
  // The view points into data, so parsing has to finish before the delete[] below, and
  // parseConfigText must copy whatever it stores.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string reason = otherFormOf(text);
  if (reason.empty() && !parseConfigText(text, fntFile, scale))
    reason = "uses more than one atlas page; a label draws from one";
  delete[] data;
  // Each check runs only while reason is empty, so the first failure is the one reported.
  if (reason.empty() && m_sAtlasName.empty()) reason = "names no atlas page";
  if (reason.empty() && !files->hasFile(files->fullPathFromRelativePath(m_sAtlasName.c_str())))
    reason = "atlas page picture is missing: " + m_sAtlasName;
  return reason.empty() || refuse(reason);
}

GxBMFontConfiguration::~GxBMFontConfiguration() { purge(); }

void GxBMFontConfiguration::purge() {
  CharEntry* entry = nullptr;
  CharEntry* next = nullptr;
  // HASH_ITER fetches the next entry before the body runs, which allows deleting the current one.
  // Removing the last entry sets the head to null, so purge can run again on empty tables.
  HASH_ITER(hh, m_pCharacters, entry, next) {
    HASH_DEL(m_pCharacters, entry);
    delete entry;
  }
  KerningEntry* pair = nullptr;
  KerningEntry* nextPair = nullptr;
  HASH_ITER(hh, m_pKerning, pair, nextPair) {
    HASH_DEL(m_pKerning, pair);
    delete pair;
  }
}

// A line is recognised by its opening words, so an info line that starts with a key other than
// face is skipped. When this returns false, what earlier lines stored stays in the object.
bool GxBMFontConfiguration::parseConfigText(std::string_view text, const char* fntFile,
                                            float contentScale) {
  int pages = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its line feed.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;

    if (lineStartsWith(line, "info face")) {
      // padding=top,right,bottom,left
      const std::string padding = valueOf(line, "padding=");
      int* fields[] = {&m_tPadding.top, &m_tPadding.right, &m_tPadding.bottom, &m_tPadding.left};
      const char* at = padding.c_str();
      // "1,2,3,4" gives top 1, right 2, bottom 3 and left 4: strtol stops at each comma and the
      // next number starts just after it. With "1,2" the loop ends early and bottom and left keep
      // their values.
      for (int* field : fields) {
        char* stop = nullptr;
        const long value = std::strtol(at, &stop, 10);
        if (stop == at) break;
        *field = static_cast<int>(clampLong(value, INT_MIN, INT_MAX));
        if (*stop != ',') break;
        at = stop + 1;
      }
    } else if (lineStartsWith(line, "common lineHeight")) {
      m_nCommonHeight =
          static_cast<int>(scaledWithin(intAfterKey(line, "lineHeight="), contentScale, INT_MIN, INT_MAX));
      // Pages are checked twice, by the announced count here and by counting page lines below,
      // since either alone may exceed one.
      if (intAfterKey(line, "pages=") > 1) return false;
    } else if (lineStartsWith(line, "page id")) {
      if (++pages > 1) return false;
      const size_t open = line.find('"');
      const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
      // Without both quotes the atlas name is left as it was; in a new configuration that is
      // empty, and initWithFNTfile refuses it.
      if (close != std::string_view::npos) {
        const std::string atlas(line.substr(open + 1, close - open - 1));
        m_sAtlasName =
            fntFile ? GxFileUtils::sharedFileUtils()->fullPathFromRelativeFile(atlas.c_str(), fntFile)
                    : atlas;
      }
    } else if (lineStartsWith(line, "chars c")) {
      // The character count: every "char" line is read anyway.
    } else if (lineStartsWith(line, "char")) {
      // The test for "chars c" has to come first: "chars count=95" also starts with "char" and
      // would otherwise define a character with id 0.
      parseCharacter(line, contentScale);
    } else if (lineStartsWith(line, "kerning first")) {
      parseKerning(line);
    }
  }
  return true;
}

void GxBMFontConfiguration::parseCharacter(std::string_view line, float contentScale) {
  GxBMFontDef def;
  def.charID = unsignedAfterKey(line, "id=");
  def.rect.origin.x = floatAfterKey(line, "x=") * contentScale;
  def.rect.origin.y = floatAfterKey(line, "y=") * contentScale;
  def.rect.size.width = floatAfterKey(line, "width=") * contentScale;
  def.rect.size.height = floatAfterKey(line, "height=") * contentScale;
  // Offsets and advance lose their fraction, so 3 at scale 1.5 becomes 4, while the rectangle
  // above keeps it.
  def.xOffset = scaledShort(shortAfterKey(line, "xoffset="), contentScale);
  def.yOffset = scaledShort(shortAfterKey(line, "yoffset="), contentScale);
  def.xAdvance = scaledShort(shortAfterKey(line, "xadvance="), contentScale);

  CharEntry* entry = nullptr;
  HASH_FIND(hh, m_pCharacters, &def.charID, sizeof(unsigned), entry);
  // Overwriting in place keeps the entry's address, so pointers handed out by
  // getCharacterDefinition remain valid.
  if (entry) {
    entry->def = def;  // a later definition of an id wins
    return;
  }
  entry = new CharEntry{def.charID, def, {}};
  HASH_ADD(hh, m_pCharacters, key, sizeof(unsigned), entry);
}

void GxBMFontConfiguration::parseKerning(std::string_view line) {
  const unsigned first = static_cast<unsigned>(intAfterKey(line, "first="));
  const unsigned second = static_cast<unsigned>(intAfterKey(line, "second="));
  // For 65 and 86 this is 65 × 65536 + 86 = 4259926. Only the low 16 bits of each character count,
  // so pairs equal in those bits share one entry.
  const unsigned key = (first << 16) | (second & 0xFFFF);
  const int amount = intAfterKey(line, "amount=");
  KerningEntry* entry = nullptr;
  HASH_FIND(hh, m_pKerning, &key, sizeof(unsigned), entry);
  if (entry) {
    entry->amount = amount;
    return;
  }
  entry = new KerningEntry{key, amount, {}};
  HASH_ADD(hh, m_pKerning, key, sizeof(unsigned), entry);
}

// The pointer leads into the table's own entry, so it may be used only while the configuration is
// alive.
const GxBMFontDef* GxBMFontConfiguration::getCharacterDefinition(unsigned charID) const {
  CharEntry* entry = nullptr;
  HASH_FIND(hh, m_pCharacters, &charID, sizeof(unsigned), entry);
  return entry ? &entry->def : nullptr;
}

// An id defined twice counts once, and an empty table gives 0.
unsigned GxBMFontConfiguration::getCharacterCount() const { return HASH_COUNT(m_pCharacters); }

int GxBMFontConfiguration::getKerningAmount(int first, int second) const {
  // Must match the packing in parseKerning. Casting before the shift keeps it well defined for
  // negative arguments.
  const unsigned key =
      (static_cast<unsigned>(first) << 16) | (static_cast<unsigned>(second) & 0xFFFF);
  KerningEntry* entry = nullptr;
  HASH_FIND(hh, m_pKerning, &key, sizeof(unsigned), entry);
  return entry ? entry->amount : 0;
}

}  // namespace gx
