#include "game/dialogs/social/CVoiceChatCache.h"

#include <gtest/gtest.h>

namespace {

struct VoiceChatCache : testing::Test {
  void SetUp() override { CVoiceChatCache::Release(); }
  void TearDown() override { CVoiceChatCache::Release(); }
  static std::vector<uint8_t> Clip(uint8_t byte) { return std::vector<uint8_t>(3, byte); }
  static CVoiceChatCache& Cache() { return *CVoiceChatCache::GetInstance(); }
};

// Ten clips stay; from the eleventh on each store drops the one stored earliest.
TEST_F(VoiceChatCache, KeepsTheTenClipsStoredLast) {
  for (uint32_t id = 1; id <= 11; ++id) EXPECT_TRUE(Cache().AddVoiceData(id, Clip(uint8_t(id))));
  EXPECT_FALSE(Cache().IsHaveVoiceData(1));
  for (uint32_t id = 2; id <= 11; ++id) EXPECT_TRUE(Cache().IsHaveVoiceData(id)) << id;
  Cache().AddVoiceData(12, Clip(12));
  EXPECT_FALSE(Cache().IsHaveVoiceData(2));
  EXPECT_TRUE(Cache().IsHaveVoiceData(3));
  EXPECT_EQ(Cache().GetCount(), CVoiceChatCache::kMaxClips);
}

// A second store under an id changes nothing: the first bytes stay, and the
// clip ages from its first storing.
TEST_F(VoiceChatCache, AStoredIdKeepsItsFirstClipAndAge) {
  EXPECT_TRUE(Cache().AddVoiceData(5, Clip(1)));
  EXPECT_FALSE(Cache().AddVoiceData(5, Clip(2)));
  const uint8_t* data = nullptr;
  int length = 0;
  ASSERT_TRUE(Cache().GetVoiceData(5, data, length));
  EXPECT_EQ(std::vector<uint8_t>(data, data + length), Clip(1));
  EXPECT_EQ(Cache().GetCount(), 1u);
  for (uint32_t id = 6; id <= 14; ++id) Cache().AddVoiceData(id, Clip(0));
  Cache().AddVoiceData(5, Clip(3));  // not a new store: 5 is still the oldest
  Cache().AddVoiceData(15, Clip(0));
  EXPECT_FALSE(Cache().IsHaveVoiceData(5));
  EXPECT_TRUE(Cache().IsHaveVoiceData(6));
}

TEST_F(VoiceChatCache, AnIdNotStoredGivesNothingAndLeavesTheOutputs) {
  const uint8_t marker = 9;
  const uint8_t* data = &marker;
  int length = 7;
  EXPECT_FALSE(Cache().GetVoiceData(3, data, length));
  EXPECT_EQ(data, &marker);
  EXPECT_EQ(length, 7);
  EXPECT_FALSE(Cache().IsHaveVoiceData(3));
  EXPECT_EQ(Cache().GetCount(), 0u);
}

TEST_F(VoiceChatCache, AnEmptyClipIsStoredLikeAnyOther) {
  EXPECT_TRUE(Cache().AddVoiceData(8, {}));
  const uint8_t* data = nullptr;
  int length = -1;
  ASSERT_TRUE(Cache().GetVoiceData(8, data, length));
  EXPECT_EQ(length, 0);
}

TEST_F(VoiceChatCache, ReleaseLeavesANewEmptyCache) {
  Cache().AddVoiceData(1, Clip(1));
  CVoiceChatCache::Release();
  CVoiceChatCache::Release();  // nothing to release
  EXPECT_FALSE(Cache().IsHaveVoiceData(1));
  EXPECT_EQ(Cache().GetCount(), 0u);
}

}  // namespace
