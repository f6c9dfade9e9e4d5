/*
 * Checks how attack definitions are read from their binary files and kept in the store: the fields
 * each format version holds, the defaults for the rest, and the refusal of damaged data. Bytes are
 * either built and read straight from memory through a cursor, or written to a temporary bundle
 * folder and loaded through the two index files. The source definition uses values that differ
 * from the defaults, so a field that was skipped is noticed. The bundle folder is global state,
 * set before and cleared after each test.
 */
#include "game/scene/animation/CAtAttackMng.h"

#include "game/scene/animation/AttackFileCursor.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// File names are appended directly, so the closing slash is needed. The store looks for the
// indexes and the definitions below this folder.
const std::string kAttackFolder = "Images/god_res/Attack/";

// A definition with every field of its own, two actions with events and two
// variants with lights.
SAtAttack FullAttack() {
  SAtAttack a;
  a.m_nArmatureID = 12;
  a.m_fScale = 1.5f;
  a.m_nWidth = 80;
  a.m_nHeight = 140;
  a.m_nHeadX = -6;
  a.m_nFlip = 1;
  SAtActionInfo run;
  run.m_nReserved = 9;
  run.m_nPlistID = 300;
  SAtActionEventInfo effect;
  effect.m_nFrame = 2;
  effect.m_nType = 1;
  effect.m_nID = 77;
  // The values run from 0.5 to 9.5. None is 0, so a parameter that was not read cannot be mistaken
  // for one that was.
  for (int p = 0; p < 10; ++p) effect.m_fParam[p] = 0.5f + p;
  run.m_Events = {effect, effect};
  // The events differ only in their type, which is enough to show that their order is kept.
  run.m_Events[1].m_nType = 2;
  a.m_Actions[OBJ_ACTION_RUN] = run;
  a.m_Actions[OBJ_ACTION_IDLE].m_nPlistID = 301;
  SAtChangeEquipInfo variant;
  variant.m_nID = 5;
  std::strcpy(variant.m_szTexture, "robe_red.png");
  variant.m_nEffectID = 40;
  variant.m_nEffectX = 3;
  variant.m_nEffectY = -4;
  variant.m_fEffectScale = 0.75f;
  std::strcpy(variant.m_Lights[0].m_szBone, "weapon");
  std::strcpy(variant.m_Lights[0].m_szFile, "glow.plist");
  variant.m_Lights[0].m_nType = 1;
  variant.m_Lights[0].m_fValue = 0.25f;
  a.m_Equips[5] = variant;
  a.m_Equips[6] = variant;
  // The id inside the record has to match the map key. Left at 5, the second variant would count
  // as a repeat when read back and be dropped.
  a.m_Equips[6].m_nID = 6;
  return a;
}

// Reads the bytes from a buffer of exactly their size, so a read past the end
// is a fault that AddressSanitizer reports.
bool ReadExact(const std::string& bytes, SAtAttack& attack, std::string* why = nullptr) {
  std::unique_ptr<unsigned char[]> data(new unsigned char[bytes.size()]);
  std::memcpy(data.get(), bytes.data(), bytes.size());
  CAtFileCursor in(data.get(), bytes.size());
  const bool read = attack.Read(in);
  // The reason is copied out here because the cursor ends with this function.
  if (why) *why = in.Why();
  return read;
}

class CAtAttackMngTest : public testing::Test {
 protected:
  void SetUp() override { gx::gxSetBundleFolder(m_Bundle.path()); }
  // The folder setting outlives the test, so it is emptied to keep later tests from searching in
  // this test's folder.
  void TearDown() override { gx::gxSetBundleFolder(""); }

  void Write(const std::string& name, const std::string& bytes) { m_Bundle.write(kAttackFolder + name, bytes); }
  // Index entry id → "<id>.atk" holding the bytes, and loads a new store.
  std::unique_ptr<CAtAttackMng> LoadOne(int id, const std::string& bytes) {
    // Both indexes are written, since the load fails when either is missing. Sheet id 300 is the
    // one the run action of FullAttack names.
    Write("AttackIndex.hash", IndexFile(1, IndexRecord(id, std::to_string(id) + ".atk")));
    Write("PlistIndex.hash", IndexFile(1, IndexRecord(300, "run.plist")));
    Write(std::to_string(id) + ".atk", bytes);
    auto store = std::make_unique<CAtAttackMng>();
    // The store reports problems on standard output. The text is kept in m_Log so that a test can
    // look for a message after the load.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(store->Load());
    m_Log = testing::internal::GetCapturedStdout();
    return store;
  }

  TempFolder m_Bundle;
  std::string m_Log;
};

// The id is left out on purpose: a definition kept with the defaults still carries the id from the
// index.
void ExpectDefaults(const SAtAttack& a) {
  EXPECT_EQ(a.m_nArmatureID, -1);
  EXPECT_EQ(a.m_fScale, 1.0f);
  EXPECT_EQ(a.m_nWidth, 100);
  EXPECT_EQ(a.m_nHeight, 100);
  EXPECT_EQ(a.m_nHeadX, 0);
  EXPECT_EQ(a.m_nFlip, 0);
  EXPECT_TRUE(a.m_Actions.empty());
  EXPECT_TRUE(a.m_Equips.empty());
}

}  // namespace

TEST(ActionTypeTest, NamesEveryTypeAndNothingElse) {
  EXPECT_STREQ(GetActStr(OBJ_ACTION_IDLE), "idle");
  EXPECT_STREQ(GetActStr(OBJ_ACTION_XIUXIAN), "xiuxian");
  EXPECT_STREQ(GetActStr(OBJ_ACTION_SKILL10), "skill10");
  EXPECT_STREQ(GetActStr(OBJ_ACTION_HIT5), "hit5");
  EXPECT_STREQ(GetActStr(OBJ_ACTION_HIT8), "hit8");
  // 26 is one past the last type, hit8, and -1 is below the first. Both give an empty string and
  // not null, so callers can compare the result directly.
  EXPECT_STREQ(GetActStr(static_cast<OBJ_ACTION_TYPE_ENUM>(26)), "");
  EXPECT_STREQ(GetActStr(static_cast<OBJ_ACTION_TYPE_ENUM>(-1)), "");
}

// The file claims the id 999, but the definition is found under 21, the id of its index entry, and
// nowhere else.
TEST_F(CAtAttackMngTest, VersionZeroTakesTheIndexIdAndTheDefaults) {
  const auto store = LoadOne(21, AttackBytes(FullAttack(), 0, 1, 2, /*fileId=*/999));
  const SAtAttack* a = store->GetAttack(21);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(store->GetAttack(999), nullptr);
  EXPECT_EQ(a->m_nID, 21);
  // Actions are read even in version 0. They are cleared in a copy so that everything else can be
  // compared with the defaults; the variants of the source are absent because this version does
  // not store them.
  SAtAttack defaults = *a;
  defaults.m_Actions.clear();
  ExpectDefaults(defaults);
  EXPECT_EQ(a->m_Actions.size(), 2u);
}

TEST_F(CAtAttackMngTest, HeaderFieldsByVersion) {
  const SAtAttack source = FullAttack();
  struct Case {
    int version;
    int armature, width, height, headX, flip;
    float scale;
  };
  // Each row shows what its version adds: 2 the armature, 3 the scale, 4 the width, 5 the flip, 6
  // the height and head offset, 7 the variants. Version 1 adds nothing that this table shows, so
  // all its header values are defaults.
  const Case cases[] = {
      {1, -1, 100, 100, 0, 0, 1.0f},  {2, 12, 100, 100, 0, 0, 1.0f}, {3, 12, 100, 100, 0, 0, 1.5f},
      {4, 12, 80, 100, 0, 0, 1.5f},   {5, 12, 80, 100, 0, 1, 1.5f},  {6, 12, 80, 140, -6, 1, 1.5f},
      {7, 12, 80, 140, -6, 1, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    SAtAttack a;
    ASSERT_TRUE(ReadExact(AttackBytes(source, c.version), a));
    EXPECT_EQ(a.m_nArmatureID, c.armature);
    EXPECT_EQ(a.m_fScale, c.scale);
    EXPECT_EQ(a.m_nWidth, c.width);
    EXPECT_EQ(a.m_nHeight, c.height);
    EXPECT_EQ(a.m_nHeadX, c.headX);
    EXPECT_EQ(a.m_nFlip, c.flip);
    EXPECT_EQ(a.m_Actions.size(), 2u);
    EXPECT_EQ(a.m_Equips.size(), c.version >= 7 ? 2u : 0u);
  }
}

// The bytes are put together by hand, so a writer helper and the reader cannot agree on the same
// wrong order. The values 33, 44 and 2 are all different, which makes any swap visible.
TEST_F(CAtAttackMngTest, VersionSixStoresHeightAndHeadBeforeFlip) {
  std::string bytes = Int32Bytes(6) + Int32Bytes(-1) + FloatBytes(1) + Int32Bytes(100) + Int32Bytes(33) +
                      Int32Bytes(44) + Int32Bytes(2) + Int32Bytes(0);
  SAtAttack a;
  ASSERT_TRUE(ReadExact(bytes, a));
  EXPECT_EQ(a.m_nHeight, 33);
  EXPECT_EQ(a.m_nHeadX, 44);
  EXPECT_EQ(a.m_nFlip, 2);
}

TEST_F(CAtAttackMngTest, EventsOfActionVersionsZeroAndOne) {
  const SAtAttack source = FullAttack();
  // Action version 0 stores four parameters for each event and version 1 stores ten. Parameter 3
  // is therefore 3.5 in both, while parameter 4 is 0 in version 0 and 4.5 in version 1. Reading
  // ten from the older form would run into the next event.
  for (int actionVersion : {0, 1}) {
    SCOPED_TRACE(actionVersion);
    SAtAttack a;
    ASSERT_TRUE(ReadExact(AttackBytes(source, 7, actionVersion), a));
    const SAtActionInfo* run = a.GetActionInfo(OBJ_ACTION_RUN);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->m_nReserved, 9);
    EXPECT_EQ(run->m_nPlistID, 300);
    ASSERT_EQ(run->m_Events.size(), 2u);
    EXPECT_EQ(run->m_Events[1].m_nFrame, 2);
    EXPECT_EQ(run->m_Events[1].m_nType, 2);
    EXPECT_EQ(run->m_Events[1].m_nID, 77);
    for (int p = 0; p < 10; ++p)
      EXPECT_EQ(run->m_Events[0].m_fParam[p], actionVersion >= 1 || p < 4 ? 0.5f + p : 0.0f) << p;
    // An action the file does not hold gives null, so callers have to test the result before using
    // it.
    EXPECT_EQ(a.GetActionInfo(OBJ_ACTION_HIT), nullptr);
    EXPECT_EQ(a.m_Equips.size(), 2u);  // the variants still follow in place
  }
}

// Record version 0 has no lights, version 1 adds bone, file and type, and version 2 adds the
// value. Where the value is not stored it is 1 and not 0.
TEST_F(CAtAttackMngTest, VariantsByRecordVersion) {
  const SAtAttack source = FullAttack();
  for (int variantVersion : {0, 1, 2}) {
    SCOPED_TRACE(variantVersion);
    SAtAttack a;
    ASSERT_TRUE(ReadExact(AttackBytes(source, 7, 1, variantVersion), a));
    // Checked first because at() throws when the variant is missing.
    ASSERT_EQ(a.m_Equips.count(5), 1u);
    const SAtChangeEquipInfo& v = a.m_Equips.at(5);
    EXPECT_EQ(v.m_nID, 5);
    EXPECT_STREQ(v.m_szTexture, "robe_red.png");
    EXPECT_EQ(v.m_nEffectID, 40);
    EXPECT_EQ(v.m_nEffectX, 3);
    EXPECT_EQ(v.m_nEffectY, -4);
    EXPECT_EQ(v.m_fEffectScale, 0.75f);
    EXPECT_STREQ(v.m_Lights[0].m_szBone, variantVersion >= 1 ? "weapon" : "");
    EXPECT_STREQ(v.m_Lights[0].m_szFile, variantVersion >= 1 ? "glow.plist" : "");
    EXPECT_EQ(v.m_Lights[0].m_nType, variantVersion >= 1 ? 1 : 0);
    EXPECT_EQ(v.m_Lights[0].m_fValue, variantVersion >= 2 ? 0.25f : 1.0f);
    EXPECT_EQ(v.m_Lights[4].m_fValue, 1.0f);
  }
}

TEST_F(CAtAttackMngTest, ARepeatedActionOrVariantKeepsTheFirst) {
  SAtActionInfo first;
  first.m_nPlistID = 1;
  SAtActionInfo second;
  second.m_nPlistID = 2;
  SAtChangeEquipInfo v1;
  v1.m_nID = 8;
  v1.m_nEffectID = 1;
  SAtChangeEquipInfo v2 = v1;
  v2.m_nEffectID = 2;
  // The header is followed by two actions of type 4 and two variants with id 8. The counts include
  // the repeats, so the second record of each pair must still be read to its end although it is
  // dropped; otherwise the variant count would be taken from the wrong place.
  const std::string bytes = Int32Bytes(7) + Int32Bytes(-1) + FloatBytes(1) + Int32Bytes(100) + Int32Bytes(100) +
                            Int32Bytes(0) + Int32Bytes(0) + Int32Bytes(2) + ActionBytes(4, first, 1) +
                            ActionBytes(4, second, 1) + Int32Bytes(2) + VariantBytes(v1, 2) + VariantBytes(v2, 2);
  SAtAttack a;
  ASSERT_TRUE(ReadExact(bytes, a));
  EXPECT_EQ(a.GetActionInfo(4)->m_nPlistID, 1);
  EXPECT_EQ(a.m_Equips.at(8).m_nEffectID, 1);
}

TEST_F(CAtAttackMngTest, NamesAreCutAndOnlyPlainFileNamesKept) {
  SAtChangeEquipInfo v;
  v.m_nID = 1;
  // Every byte of the field is filled. The reader puts a zero at its end, which leaves 255
  // characters.
  std::memset(v.m_szTexture, 'a', sizeof v.m_szTexture);  // no terminating zero
  // A bone name is not used as a path, so the slash and the dots are kept. The same characters
  // make a light file name refused.
  std::strcpy(v.m_Lights[0].m_szBone, "../bone is no path");
  std::strcpy(v.m_Lights[0].m_szFile, "../../etc/passwd");
  std::strcpy(v.m_Lights[1].m_szFile, "sub/light.plist");
  std::strcpy(v.m_Lights[2].m_szFile, "light-2.plist");
  std::string bytes = VariantBytes(v, 2);
  SAtChangeEquipInfo read;
  CAtFileCursor in(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  ASSERT_TRUE(read.Read(in));
  EXPECT_EQ(std::string(read.m_szTexture), std::string(255, 'a'));
  EXPECT_STREQ(read.m_Lights[0].m_szBone, "../bone is no path");
  EXPECT_STREQ(read.m_Lights[0].m_szFile, "");
  EXPECT_STREQ(read.m_Lights[1].m_szFile, "");
  EXPECT_STREQ(read.m_Lights[2].m_szFile, "light-2.plist");
  // Lights 0 and 1 are counted, the bone name is not. A refused name is left empty and the read
  // still succeeds.
  EXPECT_EQ(in.RefusedNames(), 2);

  SAtAttack source;
  source.m_Equips[1] = v;
  // The same variant now goes through the store, which has to report the refused names once for
  // the file, with their number.
  const auto store = LoadOne(3, AttackBytes(source, 7));
  EXPECT_STREQ(store->GetAttack(3)->m_Equips.at(1).m_Lights[0].m_szFile, "");
  EXPECT_NE(m_Log.find("3.atk: 2 variant file names that are not plain file names left out"), std::string::npos)
      << m_Log;
}

// Each length from 0 to one byte short has to fail and give a reason. The buffer is exactly as
// long as the cut, so reading even one byte too far shows up.
TEST_F(CAtAttackMngTest, EveryCutOfAFileIsRefusedWithoutReadingPastIt) {
  const std::string whole = AttackBytes(FullAttack(), 7);
  for (size_t size = 0; size < whole.size(); ++size) {
    SAtAttack a;
    std::string why;
    ASSERT_FALSE(ReadExact(whole.substr(0, size), a, &why)) << size;
    EXPECT_FALSE(why.empty()) << size;
  }
  SAtAttack a;
  // Confirms that the uncut bytes are readable, so the failures above come from the cuts alone.
  EXPECT_TRUE(ReadExact(whole, a));
}

TEST_F(CAtAttackMngTest, HugeOrNegativeCountsAreRefusedBeforeAnyRecord) {
  // A complete version 7 header up to the flip. Whatever follows it is taken as the action count.
  const std::string header = Int32Bytes(7) + Int32Bytes(-1) + FloatBytes(1) + Int32Bytes(100) + Int32Bytes(100) +
                             Int32Bytes(0) + Int32Bytes(0);
  // One action up to its event count, with no event behind it.
  const std::string events = Int32Bytes(0) + Int32Bytes(1) + Int32Bytes(0) + Int32Bytes(0) + Int32Bytes(0x7fffffff);
  struct Case {
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {header + Int32Bytes(0x7fffffff), "action count 2147483647 larger than the 0 bytes left can hold"},
      {header + Int32Bytes(-1), "negative action count"},
      {header + Int32Bytes(1) + events, "event count 2147483647 larger than the 0 bytes left can hold"},
      {header + Int32Bytes(0) + Int32Bytes(100) + std::string(279, '\0'),
       "variant count 100 larger than the 279 bytes left can hold"},
  };
  // The count is compared with the bytes left before any record is read, so 2147483647 never
  // drives a loop or an allocation. The exact text is checked because it shows which of the counts
  // was refused.
  for (const Case& c : cases) {
    SAtAttack a;
    std::string why;
    EXPECT_FALSE(ReadExact(c.bytes, a, &why));
    EXPECT_EQ(why, c.why);
  }
}

TEST_F(CAtAttackMngTest, ShortMissingAndLyingFilesKeepTheDefaultsAndTheLoadGoesOn) {
  const std::string good = AttackBytes(FullAttack(), 7);
  Write("AttackIndex.hash", IndexFile(4, IndexRecord(1, "cut.atk") + IndexRecord(2, "missing.atk") +
                                             IndexRecord(3, "good.atk") + IndexRecord(4, "lying.atk")));
  Write("PlistIndex.hash", IndexFile(0, ""));
  // Only the last byte is missing, so nearly everything has been read when the failure comes. The
  // definition must still end up with the defaults and not half filled.
  Write("cut.atk", good.substr(0, good.size() - 1));
  Write("good.atk", good);
  // Version 1 followed by a count of a million actions and nothing else.
  Write("lying.atk", Int32Bytes(1) + Int32Bytes(1000000));
  CAtAttackMng store;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(store.Load());
  const std::string log = testing::internal::GetCapturedStdout();
  // The failed definitions stay in the store under their ids, so a lookup returns usable defaults
  // and not null.
  for (int id : {1, 2, 4}) {
    SCOPED_TRACE(id);
    const SAtAttack* a = store.GetAttack(id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_nID, id);
    ExpectDefaults(*a);
  }
  // The good file comes after two bad ones in the index, so finding its values shows that the load
  // did not stop there.
  ASSERT_NE(store.GetAttack(3), nullptr);
  EXPECT_EQ(store.GetAttack(3)->m_nFlip, 1);
  EXPECT_NE(log.find("cut.atk: attack definition 1 kept with the defaults: light value cut short"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("missing.atk: attack definition 2 cannot be read"), std::string::npos) << log;
  EXPECT_NE(log.find("lying.atk: attack definition 4 kept with the defaults: action count 1000000"),
            std::string::npos)
      << log;
}

// Each round leaves out one of the two indexes. The definition file itself is present and valid,
// so only the missing index can make the load fail, and no definition may be left in the store
// afterwards.
TEST_F(CAtAttackMngTest, MissingIndexesFailTheLoad) {
  for (const char* present : {"AttackIndex.hash", "PlistIndex.hash"}) {
    SCOPED_TRACE(present);
    TempFolder other;
    // Replaces the folder set for the test; TearDown clears it whichever folder was set last.
    gx::gxSetBundleFolder(other.path());
    other.write(kAttackFolder + present, IndexFile(1, IndexRecord(1, "a.atk")));
    other.write(kAttackFolder + "a.atk", AttackBytes(FullAttack(), 7));
    CAtAttackMng store;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(store.Load());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(store.GetAttack(1), nullptr);
  }
}

// Names have to match exactly, including case, so "Idle" is unknown. Unknown, empty and null names
// all give -1, which cannot be confused with idle at 0.
TEST_F(CAtAttackMngTest, LookupsByNameAndTheSheetIndex) {
  const auto store = LoadOne(1, AttackBytes(FullAttack(), 7));
  EXPECT_EQ(store->GetActType("idle"), 0);
  EXPECT_EQ(store->GetActType("skill10"), OBJ_ACTION_SKILL10);
  EXPECT_EQ(store->GetActType("hit8"), 25);
  EXPECT_EQ(store->GetActType("Idle"), -1);
  EXPECT_EQ(store->GetActType(""), -1);
  EXPECT_EQ(store->GetActType(nullptr), -1);
  ASSERT_NE(store->GetActionPlistIndexMng()->GetIndexInfo(300), nullptr);
  EXPECT_STREQ(store->GetActionPlistIndexMng()->GetIndexInfo(300)->name, "run.plist");
  EXPECT_NE(GetAtAttackMng(), nullptr);
}
