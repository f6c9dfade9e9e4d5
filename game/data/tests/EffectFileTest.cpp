/*
 * Checks how ReadEffectFile turns a versioned byte image into the parts of an SEffectElement. The
 * helpers build such images from one fully set part: PartBytes writes the fields a version
 * carries, EffectFile puts the header before them, and Read hands the bytes over. The tests
 * compare what comes back with the source part or with a default one, and check that a refused
 * file leaves the element as it was.
 */
#include "game/data/EffectFile.h"

#include "game/data/tests/ResourceFileBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A part with every field set to a value of its own.
SEffectPlistCtrl FullPart() {
  SEffectPlistCtrl part;
  part.m_nPlistID = 11;
  part.m_fStartDelay = 0.5f;
  part.m_fLifeTime = 2.25f;
  part.m_nX = -3;
  part.m_nY = 4;
  part.m_nSpeedX = 5;
  part.m_nSpeedY = -6;
  part.m_nAccelerationX = 7;
  part.m_nAccelerationY = 8;
  part.m_fFadeInTime = 0.125f;
  part.m_fFadeOutTime = 0.75f;
  part.m_fScale = 1.5f;
  part.m_nAdditive = 1;
  return part;
}

// The part's record as a file of that version carries it.
std::string PartBytes(const SEffectPlistCtrl& p, int version) {
  // The fields must be written in this order and not grouped by version: from version 2 on, the
  // life time sits between the start delay and the position, both of which version 1 already has.
  std::string bytes = Int32Bytes(p.m_nPlistID);
  if (version >= 1) bytes += FloatBytes(p.m_fStartDelay);
  if (version >= 2) bytes += FloatBytes(p.m_fLifeTime);
  if (version >= 1) bytes += Int32Bytes(p.m_nX) + Int32Bytes(p.m_nY);
  if (version >= 2)
    bytes += Int32Bytes(p.m_nSpeedX) + Int32Bytes(p.m_nSpeedY) + Int32Bytes(p.m_nAccelerationX) +
             Int32Bytes(p.m_nAccelerationY);
  if (version >= 3) bytes += FloatBytes(p.m_fFadeInTime) + FloatBytes(p.m_fFadeOutTime);
  if (version >= 4) bytes += FloatBytes(p.m_fScale);
  // Version 5 adds nothing to the part; its change is in the header.
  if (version >= 6) bytes += Int32Bytes(p.m_nAdditive);
  return bytes;
}

// Puts the header before the parts. Below version 5 an id, here 999, stands between version and
// count, so the header takes 12 bytes; from version 5 on it takes 8.
std::string EffectFile(int version, int32_t count, const std::string& parts) {
  return Int32Bytes(version) + (version < 5 ? Int32Bytes(999) : "") + Int32Bytes(count) + parts;
}

// The length comes from the string's size, so zero bytes inside the image do not cut it short.
bool Read(const std::string& bytes, SEffectElement& element, std::string* why = nullptr) {
  return ReadEffectFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), element, why);
}

}  // namespace

TEST(EffectFile, EachVersionCarriesItsFieldsAndLeavesTheOthersAtTheirDefaults) {
  const SEffectPlistCtrl full = FullPart();
  const SEffectPlistCtrl none;
  // Part size indexed by version. Version 1 adds 12 bytes (delay, X, Y), version 2 adds 20 (life
  // time and four motion values), version 3 adds 8, version 4 adds 4 and version 6 adds 4, which
  // makes 52. Versions 5 and 7 add none.
  const size_t partBytes[] = {4, 16, 36, 44, 48, 48, 52, 52};
  // Version 7 is built just like version 6, so the loop also shows that a version above 6 is read
  // with the same layout.
  for (int version = 0; version <= 7; ++version) {
    SCOPED_TRACE(version);
    const std::string part = PartBytes(full, version);
    EXPECT_EQ(part.size(), partBytes[version]);
    SEffectElement element;
    ASSERT_TRUE(Read(EffectFile(version, 1, part), element));
    ASSERT_EQ(element.m_Parts.size(), 1u);
    const SEffectPlistCtrl& got = element.m_Parts[0];
    // Fields the version lacks are compared with a default-constructed part, so this test follows
    // the defaults without repeating their values.
    const auto expect = [&](bool carried) { return carried ? full : none; };
    EXPECT_EQ(got.m_nPlistID, full.m_nPlistID);
    EXPECT_EQ(got.m_fStartDelay, expect(version >= 1).m_fStartDelay);
    EXPECT_EQ(got.m_nX, expect(version >= 1).m_nX);
    EXPECT_EQ(got.m_nY, expect(version >= 1).m_nY);
    EXPECT_EQ(got.m_fLifeTime, expect(version >= 2).m_fLifeTime);
    EXPECT_EQ(got.m_nSpeedX, expect(version >= 2).m_nSpeedX);
    EXPECT_EQ(got.m_nSpeedY, expect(version >= 2).m_nSpeedY);
    EXPECT_EQ(got.m_nAccelerationX, expect(version >= 2).m_nAccelerationX);
    EXPECT_EQ(got.m_nAccelerationY, expect(version >= 2).m_nAccelerationY);
    EXPECT_EQ(got.m_fFadeInTime, expect(version >= 3).m_fFadeInTime);
    EXPECT_EQ(got.m_fFadeOutTime, expect(version >= 3).m_fFadeOutTime);
    EXPECT_EQ(got.m_fScale, expect(version >= 4).m_fScale);
    EXPECT_EQ(got.m_nAdditive, expect(version >= 6).m_nAdditive);
  }
}

TEST(EffectFile, VersionZeroPartsHoldOnlyTheirPlistIdsInFileOrder) {
  const std::string bytes = EffectFile(0, 3, Int32Bytes(5) + Int32Bytes(2) + Int32Bytes(5));
  // 12 header bytes and three ids of 4 bytes each.
  ASSERT_EQ(bytes.size(), 24u);
  SEffectElement element;
  ASSERT_TRUE(Read(bytes, element));
  ASSERT_EQ(element.m_Parts.size(), 3u);
  EXPECT_EQ(element.m_Parts[0].m_nPlistID, 5);
  EXPECT_EQ(element.m_Parts[1].m_nPlistID, 2);
  EXPECT_EQ(element.m_Parts[2].m_nPlistID, 5);
  EXPECT_EQ(element.m_Parts[2].m_fScale, 1.0f);
  EXPECT_EQ(element.m_nID, -1);  // the file's id is not taken
}

// A negative version reads as version 0: the header id, then plist ids only.
TEST(EffectFile, ANegativeVersionReadsAsVersionZero) {
  for (int version : {-1, -7}) {
    SCOPED_TRACE(version);
    SEffectElement element;
    ASSERT_TRUE(Read(EffectFile(version, 2, Int32Bytes(8) + Int32Bytes(9)), element));
    ASSERT_EQ(element.m_Parts.size(), 2u);
    EXPECT_EQ(element.m_Parts[0].m_nPlistID, 8);
    EXPECT_EQ(element.m_Parts[1].m_nPlistID, 9);
    EXPECT_EQ(element.m_Parts[1].m_fScale, 1.0f);
    // The count says two parts but only one id follows, so the length check must hold for negative
    // versions too.
    EXPECT_FALSE(Read(EffectFile(version, 2, Int32Bytes(8)), element)) << "still held to its length";
  }
}

TEST(EffectFile, VersionsFourAndFiveGiveTheSamePartsForTheSameData) {
  const std::string part = PartBytes(FullPart(), 4);
  SEffectElement four, five;
  ASSERT_TRUE(Read(EffectFile(4, 1, part), four));
  ASSERT_TRUE(Read(EffectFile(5, 1, part), five));
  // Comparing raw bytes covers every field without naming it, also one added later. Any padding in
  // the struct would be compared as well.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(four.m_Parts.data()), sizeof(SEffectPlistCtrl)),
            std::string(reinterpret_cast<const char*>(five.m_Parts.data()), sizeof(SEffectPlistCtrl)));
}

TEST(EffectFile, RefusesShortAndLyingFilesWhole) {
  const std::string v6 = PartBytes(FullPart(), 6);
  // Version 4 with 8 bytes has no count, since its id comes first. A version 6 part needs 52
  // bytes, so 51 must fail. The last case guards the size calculation: 0x7fffffff parts of 44
  // bytes wrap to -44 in 32 bits, which would pass a plain length test.
  const struct {
    std::string bytes;
    const char* why;
  } cases[] = {
      {"", "no version"},
      {Int32Bytes(2).substr(0, 3), "no version"},
      {Int32Bytes(4) + Int32Bytes(1), "header cut short"},
      {Int32Bytes(6), "header cut short"},
      {EffectFile(6, -1, v6), "negative part count"},
      {EffectFile(6, 2, v6), "shorter than its part count says"},
      {EffectFile(6, 1, v6.substr(0, 51)), "shorter than its part count says"},
      {EffectFile(3, 0x7fffffff, ""), "shorter than its part count says"},
  };
  for (const auto& c : cases) {
    SEffectElement element;
    // The element starts with one part, so a read that cleared or filled it before refusing the
    // file would show in the size check below.
    element.m_Parts.resize(1);
    std::string why;
    EXPECT_FALSE(Read(c.bytes, element, &why)) << c.why;
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(element.m_Parts.size(), 1u);
  }
}
