/*
 * Checks how an index of ids and file names is read from binary files built in a temporary folder.
 * Loads into the same object add up, a record with an unfit name is left out alone, and a
 * malformed file is refused whole without changing what was loaded before.
 */
#include "game/data/CAtIndexMng.h"

#include "game/data/tests/ResourceFileBytes.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(CAtIndexMng, ReadsRecordsAndKeepsTheLaterOfTwoIds) {
  TempFolder folder;
  // With its terminating zero this name takes 256 bytes; the refusal test below uses 256 letters,
  // which leave no room for the zero.
  const std::string longName(255, 'n');
  const std::string path = folder.write(
      "SoundIndex.hash", IndexFile(4, IndexRecord(7, "click.wav") + IndexRecord(3, "a.wav") +
                                          IndexRecord(7, "click2.wav") + IndexRecord(-1, longName)));
  CAtIndexMng index;
  ASSERT_TRUE(index.Load(path));
  // Four records but three ids, as 7 comes twice.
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
  ASSERT_TRUE(index.Load(folder.write("a.hash", IndexFile(1, IndexRecord(1, "one")))));
  ASSERT_TRUE(index.Load(folder.write("b.hash", IndexFile(1, IndexRecord(2, "two")))));
  ASSERT_TRUE(index.Load(folder.write("empty.hash", IndexFile(0, ""))));
  EXPECT_STREQ(index.GetIndexInfo(1)->name, "one");
  EXPECT_STREQ(index.GetIndexInfo(2)->name, "two");
}

TEST(CAtIndexMng, LeavesOutNamesThatAreNotPlainFileNames) {
  TempFolder folder;
  CAtIndexMng index;
  testing::internal::CaptureStdout();
  // Load still succeeds: of the five records only the last has a name that is kept.
  ASSERT_TRUE(index.Load(folder.write(
      "a.hash",
      IndexFile(5, IndexRecord(1, "../../etc/passwd") + IndexRecord(2, "sub/a.png") + IndexRecord(3, "") +
                       IndexRecord(4, "..") + IndexRecord(5, "fire_01-b.plist")))));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(index.GetIndexMap().size(), 1u);
  EXPECT_STREQ(index.GetIndexInfo(5)->name, "fire_01-b.plist");
}

TEST(CAtIndexMng, RefusesUnreadableAndShortFilesWhole) {
  TempFolder folder;
  const std::string cases[] = {
      IndexFile(3, IndexRecord(1, "a") + IndexRecord(2, "b")),  // count beyond the data
      IndexFile(1, IndexRecord(1, "a").substr(0, 100)),         // record cut short
      IndexFile(-1, IndexRecord(1, "a")),
      IndexFile(2, IndexRecord(1, "a") + IndexRecord(2, std::string(256, 'x'))),  // name without its zero
      std::string("\x01\x00", 2),
      "",
  };
  for (const std::string& bytes : cases) {
    CAtIndexMng index;
    // A good record loaded first shows that a refused file takes nothing away, and the check on id
    // 1 below that it adds nothing, not even the valid records before the faulty one.
    ASSERT_TRUE(index.Load(folder.write("keep.hash", IndexFile(1, IndexRecord(9, "kept")))));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(index.Load(folder.write("bad.hash", bytes)));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the store logs nothing";
    EXPECT_EQ(index.GetIndexMap().size(), 1u);
    EXPECT_EQ(index.GetIndexInfo(1), nullptr);
  }
  CAtIndexMng index;
  testing::internal::CaptureStdout();
  // A file that does not exist counts as refused too, again without a log line.
  EXPECT_FALSE(index.Load(folder.file("missing.hash")));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
