/*
 * Parses property list XML into dictionaries, arrays and strings, and checks file loading and path
 * lookup around it. The plist helper wraps a body in the usual header, parse turns it into a
 * dictionary, and Owned gives back the reference when the test ends. Tests that go through the
 * bundle set its folder, which is global, and set it again at the end so the temporary one does
 * not stay in force.
 */
#include "gx/platform/GxPropertyList.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

std::string plist(const std::string& body) { return kHead + ("<plist version=\"1.0\">" + body + "</plist>"); }

// Holds the one reference that parse returns and releases it on every way out, failed assertions
// included. Null is allowed, for lists that were refused.
struct Owned {
  gx::GxDictionary* dictionary;
  ~Owned() {
    if (dictionary) dictionary->release();
  }
};

gx::GxDictionary* parse(const std::string& text) {
  return gx::gxDictionaryFromPropertyList(reinterpret_cast<const unsigned char*>(text.data()),
                                          text.size());
}

std::string text(gx::GxDictionary* dictionary, const char* key) {
  auto* string = dynamic_cast<gx::GxString*>(dictionary->objectForKey(key));
  // The marker tells a missing or non-string value from an empty string, which the entity test
  // relies on.
  return string ? string->getCString() : "(none)";
}

}  // namespace

TEST(PropertyList, ReadsNestedDictionariesArraysAndValues) {
  // Scalars come out as strings in a normal form: " -007 " loses its spaces and zeros, 2.0 becomes
  // "2", and true and false become "1" and "0". Dates, data and a key without a value are dropped.
  const Owned root{parse(plist(
      "<dict>"
      "<key>name</key><string>a &amp; b</string>"
      "<key>count</key><integer>5</integer>"
      "<key>negative</key><integer> -007 </integer>"
      "<key>scale</key><real>1.5</real>"
      "<key>whole</key><real>2.0</real>"
      "<key>on</key><true/><key>off</key><false/>"
      "<key>when</key><date>2013-01-01T00:00:00Z</date>"
      "<key>blob</key><data>AAEC</data>"
      "<key>frames</key><array><dict><key>x</key><integer>1</integer></dict>"
      "<string>s</string><date>2013-01-01T00:00:00Z</date><dict/></array>"
      "<key>inner</key><dict><key>deep</key><dict><key>v</key><string>leaf</string></dict></dict>"
      "<key>dangling</key>"
      "</dict>"))};
  ASSERT_NE(root.dictionary, nullptr);
  gx::GxDictionary* d = root.dictionary;
  EXPECT_EQ(text(d, "name"), "a & b");
  EXPECT_EQ(text(d, "count"), "5");
  EXPECT_EQ(text(d, "negative"), "-7");
  EXPECT_EQ(text(d, "scale"), "1.5");
  EXPECT_EQ(text(d, "whole"), "2");
  EXPECT_EQ(text(d, "on"), "1");
  EXPECT_EQ(text(d, "off"), "0");
  EXPECT_EQ(d->objectForKey("when"), nullptr);
  EXPECT_EQ(d->objectForKey("blob"), nullptr);
  EXPECT_EQ(d->objectForKey("dangling"), nullptr);
  // Twelve keys go in; when, blob and dangling are left out.
  EXPECT_EQ(d->count(), 9u);

  auto* frames = dynamic_cast<gx::GxArray*>(d->objectForKey("frames"));
  ASSERT_NE(frames, nullptr);
  // The date is dropped from the array as well, so the empty dictionary written fourth sits at
  // index 2.
  ASSERT_EQ(frames->count(), 3u);
  auto* first = dynamic_cast<gx::GxDictionary*>(frames->objectAtIndex(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(text(first, "x"), "1");
  EXPECT_NE(dynamic_cast<gx::GxString*>(frames->objectAtIndex(1)), nullptr);
  EXPECT_NE(dynamic_cast<gx::GxDictionary*>(frames->objectAtIndex(2)), nullptr);

  auto* inner = dynamic_cast<gx::GxDictionary*>(d->objectForKey("inner"));
  ASSERT_NE(inner, nullptr);
  auto* deep = dynamic_cast<gx::GxDictionary*>(inner->objectForKey("deep"));
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(text(deep, "v"), "leaf");
  EXPECT_EQ(deep->retainCount(), 1u);  // its parent holds the only reference
}

TEST(PropertyList, RefusesWhatIsNotADictionaryList) {
  // In turn: a list whose root is an array, one with no root value, the binary format, no bytes at
  // all, XML that breaks off, and the older brace syntax.
  for (const std::string& bytes : {plist("<array><string>a</string></array>"), plist(""),
                                   std::string("bplist00\x01\x02", 10), std::string(""),
                                   std::string("<plist><dict><key>a</key>"),
                                   std::string("{ a = b; }")}) {
    const Owned parsed{parse(bytes)};
    EXPECT_EQ(parsed.dictionary, nullptr) << bytes;
  }
  // Neither the XML header nor the plist element is required around the dictionary.
  const Owned bare{parse("<dict><key>a</key><string>b</string></dict>")};
  ASSERT_NE(bare.dictionary, nullptr);
  EXPECT_EQ(text(bare.dictionary, "a"), "b");
}

TEST(PropertyList, NeverExpandsOrLoadsEntities) {
  TempFolder folder;
  const std::string secret = folder.write("secret.txt", "SECRET");
  // The entity b stands for eight times ten letters, and x names a real file. The references
  // vanish while the rest of the list is still read, so both keys exist with empty strings.
  const Owned parsed{parse(
      "<!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY x SYSTEM \"file://" + secret + "\">]>"
      "<plist><dict><key>laughs</key><string>&b;&b;&b;</string>"
      "<key>file</key><string>&x;</string></dict></plist>")};
  ASSERT_NE(parsed.dictionary, nullptr);
  EXPECT_EQ(text(parsed.dictionary, "laughs"), "");
  EXPECT_EQ(text(parsed.dictionary, "file"), "");
}

TEST(PropertyList, FilesResolveThroughTheBundleAndAreNeverNull) {
  TempFolder folder;
  folder.write("cfg/a.plist", plist("<dict><key>k</key><integer>3</integer></dict>"));
  gx::gxSetBundleFolder(folder.path());

  gx::GxDictionary* read = gx::dictionaryWithContentsOfFile("cfg/a.plist");
  EXPECT_EQ(text(read, "k"), "3");
  read->release();
  // A missing file gives an empty dictionary here, which the caller releases like a loaded one.
  // The lower-level gxDictionaryFromPropertyListFile below returns null instead, so a caller that
  // must tell missing from empty needs that one.
  gx::GxDictionary* missing = gx::dictionaryWithContentsOfFile("cfg/missing.plist");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->count(), 0u);
  missing->release();
  EXPECT_EQ(gx::GxDictionary::createWithContentsOfFile("cfg/missing.plist")->count(), 0u);
  EXPECT_EQ(gx::gxDictionaryFromPropertyListFile(folder.file("cfg/missing.plist").c_str()), nullptr);
  gx::gxSetBundleFolder("");
}

TEST(FileContents, StringsEndAtTheFirstNulAndMissingFilesGiveNull) {
  TempFolder folder;
  // The explicit length of 8 keeps the NUL and the bytes after it; without it the string would end
  // at "120" and there would be nothing to cut.
  const std::string path = folder.write("Ver.tx_", std::string("120\0junk", 8));
  gx::GxString* version = gx::GxString::createWithContentsOfFile(path.c_str());
  ASSERT_NE(version, nullptr);
  EXPECT_STREQ(version->getCString(), "120");
  EXPECT_EQ(version->intValue(), 120);
  EXPECT_EQ(gx::GxString::createWithContentsOfFile(folder.file("none").c_str()), nullptr);
}

TEST(FileContents, RelativeFilesSitBesideTheirNeighbour) {
  TempFolder folder;
  folder.write("fx/p.plist", "x");
  gx::gxSetBundleFolder(folder.path());
  gx::GxFileUtils* utils = gx::GxFileUtils::sharedFileUtils();
  // The name is joined to the folder of the neighbour, fx. b.png itself was never written, so the
  // result does not depend on it.
  EXPECT_EQ(std::string(utils->fullPathFromRelativeFile("b.png", "fx/p.plist")),
            folder.file("fx/b.png"));
  // With a neighbour that cannot be found, the name comes back unchanged.
  EXPECT_STREQ(utils->fullPathFromRelativeFile("b.png", "nowhere.plist"), "b.png");
  gx::gxSetBundleFolder("");
}
