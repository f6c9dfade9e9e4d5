/*
 * Checks the effect store against small index, effect and property list files written to a
 * temporary bundle folder. The fixture points the global bundle folder there before each test, and
 * a test writes its files before the call that should find them. Captured output shows that
 * missing and cut files are passed over without a log line.
 */
#include "game/data/CAtEffectMng.h"

#include "game/data/tests/ResourceFileBytes.h"
#include "gx/base/GxDictionary.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kFolder = "Images/god_res/new_Effect/";

// Builds an effect file with 6 as its first number and parts that are all alike. At four bytes a
// number a part takes 52 bytes after a head of 8, so one part makes 60 bytes and two make 112.
std::string EffectV6(int32_t parts, int32_t plistId, int32_t additive) {
  std::string bytes = Int32Bytes(6) + Int32Bytes(parts);
  for (int i = 0; i < parts; ++i) {
    bytes += Int32Bytes(plistId) + FloatBytes(0) + FloatBytes(1) + std::string(24, '\0') + FloatBytes(0) +
             FloatBytes(0) + FloatBytes(2.0f) + Int32Bytes(additive);
  }
  return bytes;
}

class CAtEffectMngTest : public testing::Test {
 protected:
  void SetUp() override { gx::gxSetBundleFolder(bundle.path()); }
  // The folder is global, so it must not keep pointing at this test's temporary one.
  void TearDown() override { gx::gxSetBundleFolder(""); }

  void Write(const std::string& name, const std::string& bytes) { bundle.write(kFolder + name, bytes); }
  void WriteIndexes() {
    Write("PlistIndex.hash", IndexFile(1, IndexRecord(40, "fire.plist")));
    Write("EffectIndex.hash", IndexFile(3, IndexRecord(7, "glow.eff") + IndexRecord(3, "missing.eff") +
                                               IndexRecord(9, "cut.eff")));
  }

  TempFolder bundle;
};

}  // namespace

TEST_F(CAtEffectMngTest, IsTheGlobalStoreWhileItLives) {
  {
    CAtEffectMng store;
    EXPECT_EQ(GetEffectMng(), &store);
  }
  EXPECT_EQ(GetEffectMng(), nullptr);
}

TEST_F(CAtEffectMngTest, LoadsEveryIndexedEffectUnderTheIndexId) {
  WriteIndexes();
  // The file calls itself 1234 while the index lists it as 7; the checks below expect the index to
  // win.
  Write("glow.eff", Int32Bytes(4) + Int32Bytes(1234) + Int32Bytes(1) + Int32Bytes(40) + FloatBytes(0.5f) +
                        std::string(40, '\0'));
  // Sixty bytes hold the head and the first of two parts; even so, no part is to be kept.
  Write("cut.eff", EffectV6(2, 40, 1).substr(0, 60));
  CAtEffectMng store;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(store.Load());
  const std::string log = testing::internal::GetCapturedStdout();

  const SEffectElement* glow = store.GetEffect(7);
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->m_nID, 7);
  ASSERT_EQ(glow->m_Parts.size(), 1u);
  EXPECT_EQ(glow->m_Parts[0].m_nPlistID, 40);
  EXPECT_EQ(glow->m_Parts[0].m_fStartDelay, 0.5f);
  EXPECT_EQ(store.GetEffect(1234), nullptr);
  for (int id : {3, 9}) {
    ASSERT_NE(store.GetEffect(id), nullptr) << id;
    EXPECT_EQ(store.GetEffect(id)->m_nID, id);
    EXPECT_TRUE(store.GetEffect(id)->m_Parts.empty());
  }
  EXPECT_EQ(log, "") << "the store logs nothing";
  ASSERT_NE(store.GetEffectPListIdexMng().GetIndexInfo(40), nullptr);
  EXPECT_STREQ(store.GetEffectPListIdexMng().GetIndexInfo(40)->name, "fire.plist");
}

TEST_F(CAtEffectMngTest, MissingIndexLoadsNoEffect) {
  // One index is there in each round and the other is not, so either one missing must make Load
  // fail.
  for (const char* present : {"PlistIndex.hash", "EffectIndex.hash"}) {
    SCOPED_TRACE(present);
    TempFolder other;
    gx::gxSetBundleFolder(other.path());
    other.write(kFolder + present, IndexFile(1, IndexRecord(7, "glow.eff")));
    other.write(kFolder + "glow.eff", EffectV6(1, 40, 0));
    CAtEffectMng store;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(store.GetEffect(7), nullptr);
  }
}

TEST_F(CAtEffectMngTest, PropertyListsAreReadOnceAndFailuresAreNotKept) {
  const std::string path = bundle.file(kFolder + "fire.plist");
  const std::string plist =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
      "<key>maxParticles</key><integer>5</integer></dict></plist>";
  CAtEffectMng store;
  testing::internal::CaptureStdout();
  // No file exists yet. Were this null remembered, the call after the file is written would fail
  // too.
  EXPECT_EQ(store.GetPlistDict(path.c_str()), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  Write("fire.plist", plist);
  gx::GxDictionary* first = store.GetPlistDict(path.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->objectForKey("maxParticles"), nullptr);
  // With the file gone, the same pointer can only come from the store's memory.
  std::filesystem::remove(path);
  EXPECT_EQ(store.GetPlistDict(path.c_str()), first);
}
