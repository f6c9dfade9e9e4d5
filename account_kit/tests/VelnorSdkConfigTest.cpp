/*
 * Runs configuration requests against a scripted test server and checks what ends up in the shared
 * configuration object. A reply that brings an update stores its addresses and its key, and that
 * key becomes part of the next request's path. Replies without news, with an error status or with
 * unreadable text report false and leave the stored values alone.
 */
#include "account_kit/VelnorSdkConfig.h"

#include <gtest/gtest.h>

#include "account_kit/VelnorSdkConfigDelegate.h"
#include "account_kit/tests/KitServerFixture.h"

namespace {

class CConfigDelegate : public VelnorSdkConfigDelegate {
 public:
  void velnorSDK_RequestConfigFinish(bool updated) override { results.push_back(updated); }
  std::vector<bool> results;
};

class VelnorSdkConfigTest : public KitServerFixture {
 protected:
  // The answer comes while the fixture pumps, and earlier results stay in the list, so the wait is
  // for the list to grow past its size at the start.
  bool Request() {
    const size_t before = m_delegate.results.size();
    VelnorSdkConfig::defaultSdkConfig().requestGameCenterInfo(&m_delegate);
    EXPECT_TRUE(PumpUntil([&] { return m_delegate.results.size() > before; }));
    return m_delegate.results.back();
  }
  CConfigDelegate m_delegate;
};

TEST_F(VelnorSdkConfigTest, NewConfigurationIsStoredAndItsKeySentBack) {
  VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  m_server.SetConfigReply(
      "{\"isupdate\":1,\"key\":\"v7\",\"data\":{\"gamecenterurl\":\"https://c.test/\","
      "\"gamebbs\":\"https://bbs.test/\",\"gamequestion\":\"https://q.test/\","
      "\"gamekfemail\":\"kf@mail.test\"}}");
  EXPECT_TRUE(Request());
  EXPECT_EQ(config.getGameCenterUrl(), "https://c.test/");
  EXPECT_EQ(config.getGameBBSUrl(), "https://bbs.test/");
  EXPECT_EQ(config.getGameQuestionUrl(), "https://q.test/");
  EXPECT_EQ(config.getGameKFEmail(), "kf@mail.test");
  EXPECT_EQ(config.getGameCenterUpdateKey(), "v7");

  // An empty forum address keeps the stored one; the stored key goes back.
  m_server.SetConfigReply("{\"isupdate\":1,\"key\":\"v8\",\"data\":{\"gamebbs\":\"\"}}");
  EXPECT_TRUE(Request());
  EXPECT_EQ(config.getGameBBSUrl(), "https://bbs.test/");
  // The path carries v7, stored by the first reply, and not v8, which arrived only in answer to
  // this request.
  EXPECT_EQ(m_server.Requests().back().target, "/cfg/phone/iphone/config/xq/v7?0007");
}

TEST_F(VelnorSdkConfigTest, NothingNewOrAFailureKeepsWhatIsStored) {
  VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  config.saveGameBBSUrl("https://bbs.test/");
  EXPECT_FALSE(Request());  // "isupdate" 0
  // The body alone would count as an update, so the false result comes from the status 500.
  m_server.Script("config", {500, "{\"isupdate\":1,\"data\":{\"gamebbs\":\"x\"}}"});
  EXPECT_FALSE(Request());
  m_server.SetConfigReply("not json");
  EXPECT_FALSE(Request());
  // A key that would change the address is not kept.
  m_server.SetConfigReply("{\"isupdate\":1,\"key\":\"../x?y\",\"data\":{}}");
  // The update still counts as one: refusing the key does not turn the result to false.
  EXPECT_TRUE(Request());
  EXPECT_EQ(config.getGameCenterUpdateKey(), "");
  EXPECT_EQ(config.getGameBBSUrl(), "https://bbs.test/");
}

}  // namespace
