#include "game/data/CAtIndexMng.h"

#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string int32Bytes(int32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
  return bytes;
}

std::string record(int32_t id, const std::string& name) {
  std::string padded = name.substr(0, 256);
  padded.resize(256, '\0');
  return int32Bytes(id) + padded;
}

std::string indexFile(int32_t count, const std::string& records) { return int32Bytes(count) + records; }

}  // namespace

TEST(CAtIndexMng, ReadsRecordsAndKeepsTheLaterOfTwoIds) {
  TempFolder folder;
  const std::string longName(255, 'n');
  const std::string path = folder.write(
      "SoundIndex.hash", indexFile(4, record(7, "click.wav") + record(3, "a.wav") +
                                          record(7, "click2.wav") + record(-1, longName)));
  CAtIndexMng index;
  ASSERT_TRUE(index.Load(path));
  EXPECT_EQ(index.GetIndexMap().size(), 3u);
  ASSERT_NE(index.GetIndexInfo(7), nullptr);
  EXPECT_STREQ(index.GetIndexInfo(7)->name, "click2.wav");
  EXPECT_EQ(index.GetIndexInfo(7)->id, 7);
  ASSERT_NE(index.GetIndexInfo(-1), nullptr);
  EXPECT_EQ(std::string(index.GetIndexInfo(-1)->name), longName);
  EXPECT_EQ(index.GetIndexInfo(5), nullptr);
}

TEST(CAtIndexMng, LoadingAgainAddsToTheIndex) {
  TempFolder folder;
  CAtIndexMng index;
  ASSERT_TRUE(index.Load(folder.write("a.hash", indexFile(1, record(1, "one")))));
  ASSERT_TRUE(index.Load(folder.write("b.hash", indexFile(1, record(2, "two")))));
  ASSERT_TRUE(index.Load(folder.write("empty.hash", indexFile(0, ""))));
  EXPECT_STREQ(index.GetIndexInfo(1)->name, "one");
  EXPECT_STREQ(index.GetIndexInfo(2)->name, "two");
}

TEST(CAtIndexMng, NamesWithoutTerminatorStayInsideTheRecord) {
  TempFolder folder;
  CAtIndexMng index;
  ASSERT_TRUE(index.Load(folder.write("a.hash", indexFile(1, record(1, std::string(256, 'x'))))));
  EXPECT_EQ(std::string(index.GetIndexInfo(1)->name), std::string(255, 'x'));
}

TEST(CAtIndexMng, RefusesUnreadableAndShortFilesWhole) {
  TempFolder folder;
  const std::string cases[] = {
      indexFile(3, record(1, "a") + record(2, "b")),   // count beyond the data
      indexFile(1, record(1, "a").substr(0, 100)),     // record cut short
      indexFile(-1, record(1, "a")),
      std::string("\x01\x00", 2),
      "",
  };
  for (const std::string& bytes : cases) {
    CAtIndexMng index;
    ASSERT_TRUE(index.Load(folder.write("keep.hash", indexFile(1, record(9, "kept")))));
    EXPECT_FALSE(index.Load(folder.write("bad.hash", bytes)));
    EXPECT_EQ(index.GetIndexMap().size(), 1u);
    EXPECT_EQ(index.GetIndexInfo(1), nullptr);
  }
  CAtIndexMng index;
  EXPECT_FALSE(index.Load(folder.file("missing.hash")));
}
