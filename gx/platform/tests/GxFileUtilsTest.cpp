/*
 * Checks finding and reading plain files, making and removing folders, refusing links, and reading
 * entries out of zip packages. A package test works in a fixed order: write the zips, add each
 * under a number, build the index, then read by path. The packages are shared by all GxFileUtils
 * objects and the bundle folder is process-wide, so the fixture clears both around its tests.
 * Failed reads give a null buffer and size 0, and for packages a line on standard output that
 * names the cause.
 */
#include "gx/platform/GxFileUtils.h"

#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"
#include "gx/testing/ZipFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Read {
  std::unique_ptr<unsigned char[]> bytes;
  unsigned long size = 0;
  std::string text() const { return std::string(reinterpret_cast<char*>(bytes.get()), size); }
};

Read readFile(gx::GxFileUtils& utils, const std::string& path) {
  Read read;
  // A value no test file has, so a size of 0 after a failed read shows that the function wrote it.
  // The buffer is released with delete[] by the unique_ptr.
  read.size = 12345;
  read.bytes.reset(utils.getFileData(path.c_str(), "rb", &read.size));
  return read;
}

Read readPackage(gx::GxFileUtils& utils, const std::string& path) {
  Read read;
  read.size = 12345;
  read.bytes.reset(utils.getFileDataFromPak2(path.c_str(), "rb", &read.size));
  return read;
}

class FileUtilsTest : public testing::Test {
 protected:
  // Packages left open by an earlier test would still answer reads here, as they do not belong to
  // the utils object.
  void SetUp() override { gx::GxFileUtils::closePak2ZipFiles(); }
  void TearDown() override {
    gx::GxFileUtils::closePak2ZipFiles();
    // Otherwise the lookup would go on pointing at this test's temporary folder.
    gx::gxSetBundleFolder("");
  }

  gx::GxFileUtils utils;
  TempFolder folder;
};

}  // namespace

TEST_F(FileUtilsTest, FindsResourcesInTheBundle) {
  folder.write("ui/a.pvr", "a");
  gx::gxSetBundleFolder(folder.path());
  EXPECT_EQ(std::string(utils.fullPathFromRelativePath("ui/a.pvr")), folder.file("ui/a.pvr"));
  // A path that is not found comes back unchanged, so the caller cannot tell a miss from the
  // return value alone. An absolute path is also returned as given, whether or not the file
  // exists.
  EXPECT_STREQ(utils.fullPathFromRelativePath("ui/missing.pvr"), "ui/missing.pvr");
  EXPECT_STREQ(utils.fullPathFromRelativePath("/abs/ui/a.pvr"), "/abs/ui/a.pvr");
}

TEST_F(FileUtilsTest, ReadsWholeFiles) {
  folder.write("empty", "");
  // The length 3 is given explicitly because the text holds a zero byte, at which a plain C string
  // would end.
  folder.write("data", std::string("a\0b", 3));

  const Read missing = readFile(utils, folder.file("missing"));
  EXPECT_EQ(missing.bytes, nullptr);
  EXPECT_EQ(missing.size, 0u);

  const Read empty = readFile(utils, folder.file("empty"));
  // An empty file still yields a buffer, which sets it apart from a missing one: both have size 0.
  EXPECT_NE(empty.bytes, nullptr);
  EXPECT_EQ(empty.size, 0u);

  EXPECT_EQ(readFile(utils, folder.file("data")).text(), std::string("a\0b", 3));
  EXPECT_EQ(readFile(utils, folder.path()).bytes, nullptr);
}

TEST_F(FileUtilsTest, CreatesFindsAndRemovesFolders) {
  EXPECT_TRUE(utils.createDirectory(folder.path(), "Orlyx/Package"));
  EXPECT_TRUE(utils.isFileExist(folder.file("Orlyx/Package")));
  EXPECT_TRUE(utils.createDirectory(folder.path(), "Orlyx/Package"));  // already there

  folder.write("file", "x");
  // The name is taken by a regular file, which does not count as an existing folder; nor can a
  // folder be made below that file.
  EXPECT_FALSE(utils.createDirectory(folder.path(), "file"));
  EXPECT_FALSE(utils.createDirectory(folder.file("file/"), "below"));

  folder.write("Orlyx/Package/1.zip", "zip");
  // Removes the folder with the package inside it. A second removal finds nothing and reports
  // failure.
  EXPECT_TRUE(utils.removeFile(folder.file("Orlyx")));
  EXPECT_FALSE(utils.isFileExist(folder.file("Orlyx")));
  EXPECT_FALSE(utils.removeFile(folder.file("Orlyx")));
}

// A mail link that could set a header (an attached file, a body), name a
// second recipient or hide escaped text is refused like any other scheme.
TEST_F(FileUtilsTest, OpensOnlyWebAddressesAndPlainMailLinks) {
  // Many of these are near misses: "HTTP//x" lacks the colon, two mail links lack one side of the
  // @, %40 is an escaped @, and the scheme in capitals is refused too.
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "-h", "ftp://a/b",
                          "HTTP//x", "sh -c id", "mailto:", "mailto:help@", "mailto:@game.test",
                          "mailto:x@y.test?attach=/etc/passwd", "mailto:x@y.test?body=z",
                          "mailto:a@b.test,c@d.test", "mailto:a@b@c.test", "mailto:a%40b@c.test",
                          "mailto:a b@c.test", "mailto:a@b.test#x", "MAILTO:a@b.test",
                          "mailto:\xE9@b.test"})
    EXPECT_FALSE(utils.openURL(url)) << url;
  EXPECT_FALSE(utils.openURL(std::string("mailto:a@b.test\0?attach=x", 25)));
}

TEST_F(FileUtilsTest, LaterPackagesWinByKey) {
  // Package 5 is added first and still wins over 3, so the number decides and not the order of the
  // calls. Its entry is found from "Images/" on, whatever folder stands before it, both in the zip
  // and in the path asked for.
  utils.addPak2ZipFile(5, writeZip(folder.file("5.zip"), {{"patch/Images/a.pvr", "five"},
                                                          {"readme.txt", "not indexed"}}));
  utils.addPak2ZipFile(3, writeZip(folder.file("3.zip"), {{"Images/a.pvr", "three"},
                                                          {"Images/b.pvr", "bee"}}));
  utils.buildPak2ResIndex();

  EXPECT_EQ(readPackage(utils, "/anywhere/Images/a.pvr").text(), "five");
  EXPECT_EQ(readPackage(utils, "Images/b.pvr").text(), "bee");
  EXPECT_EQ(readPackage(utils, "Images/a.pvr").text(), "five");  // the cursor moved and back
  // A different case, an entry outside Images/ and an unknown name all count as missing.
  for (const char* path : {"images/a.pvr", "readme.txt", "Images/c.pvr"}) {
    const Read read = readPackage(utils, path);
    EXPECT_EQ(read.bytes, nullptr) << path;
    EXPECT_EQ(read.size, 0u) << path;
  }

  gx::GxFileUtils::closePak2ZipFiles();
  EXPECT_EQ(readPackage(utils, "Images/a.pvr").bytes, nullptr);
}

TEST_F(FileUtilsTest, AnUnreadablePackageEndsTheIndexWithALogLine) {
  utils.addPak2ZipFile(2, writeZip(folder.file("2.zip"), {{"Images/b.pvr", "two"}}));
  // Indexing goes by rising number: 2 is done, 3 cannot be opened and ends the pass, and 5 is
  // never reached although it is a good zip.
  const std::string broken = folder.write("3.zip", "not a zip");
  utils.addPak2ZipFile(3, broken);
  utils.addPak2ZipFile(5, writeZip(folder.file("5.zip"), {{"Images/a.pvr", "five"}}));
  testing::internal::CaptureStdout();
  utils.buildPak2ResIndex();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Gx: package " + broken + ": cannot be opened as a zip file; it and later packages are not indexed\n");
  EXPECT_EQ(readPackage(utils, "Images/b.pvr").text(), "two");
  EXPECT_EQ(readPackage(utils, "Images/a.pvr").bytes, nullptr);
}

TEST_F(FileUtilsTest, KnowsWhichFilesCanBeReadWithoutReadingThem) {
  const std::string plain = folder.write("plain.pvr", "p");
  utils.addPak2ZipFile(1, writeZip(folder.file("1.zip"), {{"Images/a.pvr", "one"}}));
  utils.buildPak2ResIndex();
  EXPECT_TRUE(utils.hasFile(plain.c_str()));
  EXPECT_FALSE(utils.hasFile(folder.file("missing.pvr").c_str()));
  // Package entries count only in resource-pack mode.
  const std::string packaged = folder.file("Images/a.pvr");
  EXPECT_FALSE(utils.hasFile(packaged.c_str()));
  // The mode is a member that a derived struct can set. The object sees the package added through
  // utils because the packages are shared.
  struct PackMode : gx::GxFileUtils {
    PackMode() { m_pak2Mode = true; }
  } packMode;
  EXPECT_TRUE(packMode.hasFile(packaged.c_str()));
  EXPECT_FALSE(packMode.hasFile(folder.file("Images/b.pvr").c_str()));
}

// An entry that cannot be read whole and intact is never returned, and one
// line names the package, the entry and why.
TEST_F(FileUtilsTest, UnreadableEntriesAreNeverReturnedAndLogged) {
  const std::string data(3000, 'q');
  // Makes a package with a single uncompressed entry, which the patch functions below then alter
  // in place.
  const auto stored = [&](const char* name) {
    return writeZip(folder.file(name), {{"Images/a.pvr", data}}, 0);
  };
  const std::string crc = stored("crc.zip");
  corruptData(crc, data);
  const std::string shortRead = stored("short.zip");
  // The directory now promises 100 bytes more than the entry's 3000.
  patchUncompressedSizes(shortRead, 3100);
  const std::string huge = writeZip(folder.file("huge.zip"), {{"Images/a.pvr", data}});
  // 0xFFFFFF00 is 4294967040 bytes, so the claimed size has to be refused before a buffer is
  // allocated for it.
  patchUncompressedSizes(huge, 0xFFFFFF00u);
  const std::string bzip2 = stored("bzip2.zip");
  patchMethodAndFlags(bzip2, 12, 0);
  const std::string lzma = stored("lzma.zip");
  patchMethodAndFlags(lzma, 14, 0);
  const std::string encrypted = stored("encrypted.zip");
  // The method stays 0, stored; bit 0 of the flags is the zip format's mark for an encrypted
  // entry.
  patchMethodAndFlags(encrypted, 0, 1);
  const struct {
    std::string zip;
    std::string reason;
  } cases[] = {
      {bzip2, "compressed with bzip2 (method 12); only stored and deflated entries are read"},
      {lzma, "compressed with LZMA (method 14); only stored and deflated entries are read"},
      {encrypted, "encrypted"},
      {crc, "damaged: its checksum does not match"},
      {shortRead, "damaged: 3000 of 3100 bytes could be inflated"},
      {huge, "4294967040 bytes, more than the 128 MiB an entry may have"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zip);
    // Each case uses number 1, so the package of the round before has to go first.
    gx::GxFileUtils::closePak2ZipFiles();
    utils.addPak2ZipFile(1, c.zip);
    utils.buildPak2ResIndex();
    // Capturing starts after the index is built, so the expected line must come from the read
    // itself.
    testing::internal::CaptureStdout();
    const Read read = readPackage(utils, "Images/a.pvr");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Gx: package " + c.zip + ": entry Images/a.pvr: " + c.reason + "\n");
    EXPECT_EQ(read.bytes, nullptr);
    EXPECT_EQ(read.size, 0u);
  }
}
