// The sample game server's VIP packages: the package requests of both kinds
// and the claims the character's VIP level allows.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/TextConvert.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/PackageRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameVip.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

// Sends VIP package requests and claims directly to the script's replies and reads the answers
// back. The first test uses the full sample script and asks for both kinds of package. The second
// registers only the VIP replies on a bare script and holds on to the character store they use, so
// it can change the VIP level between claims. Its claims all fall on one character, and marks from
// earlier claims remain, so the order of its cases matters.
TEST(SampleGameVip, PackageRequestsAreAnsweredByKind) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const uint16_t ask = NMSG_C_GS_RequestPackageInclude;
  for (uint8_t kind : {1, 2}) {
    SCOPED_TRACE(kind);
    SCC2GS_RequestPackageInclude request;
    request.m_Kind = kind;
    const auto answer = script.replies.at(ask)(script, ClientRequest(ask, request));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].first, NMSG_GS_C_PackageIncludeRt);
    const auto packages = ReadPayload<SGS2CC_PackageIncludeRt>(answer[0].second);
    EXPECT_EQ(packages.m_Kind, kind);
    // The kind decides which part of the answer is read: m_Single for kind 1, the ten entries of
    // m_Levels for kind 2.
    if (kind == 1) {
      EXPECT_EQ(packages.m_Single.m_Contents.size(), 2u);
    } else {
      EXPECT_EQ(packages.m_Levels[0].m_Contents.size(), 2u);
      EXPECT_EQ(packages.m_Levels[9].m_Contents.size(), 8u) << "at most eight items";
      EXPECT_EQ(packages.m_Levels[4].m_PackageID, 500u);
    }
  }
}

// A claim of a level the character's VIP reaches marks its package; one above
// it or claimed before is refused with the reason.
TEST(SampleGameVip, AClaimIsGrantedOnlyForALevelTheVipReachesAndOnlyOnce) {
  // Shared with the replies, so a level set here is what the next claim sees.
  auto characters = std::make_shared<CSampleCharacters>();
  nettest::SGameScript script;
  AddSampleVip(script, characters, SampleSystemClock());
  const uint16_t buy = NMSG_C_GS_PackageBuy;
  struct Case {
    uint8_t vip;
    uint8_t index;
    const char* refusal;  // null: granted
  };
  // Index n needs VIP n + 1: VIP 4 gets index 3 but not 4. The third row is refused only because
  // the second was granted.
  const Case cases[] = {{0, 0, "VIP等级不足，无法领取该礼包"},
                        {4, 3, nullptr},
                        {4, 3, "该礼包已经领取过了"},
                        {4, 4, "VIP等级不足，无法领取该礼包"},
                        {4, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "VIP " << int(c.vip) << " claims " << int(c.index));
    characters->Of(script).m_Vip = c.vip;
    SCC2GS_PackageBuy claim;
    claim.m_Kind = 2;
    claim.m_Index = c.index;
    const auto answer = script.replies.at(buy)(script, ClientRequest(buy, claim));
    ASSERT_EQ(answer.size(), 1u);
    if (c.refusal != nullptr) {
      ASSERT_EQ(answer[0].first, NMSG_GS_C_OpenBox);
      EXPECT_EQ(GB18030ToUTF8(ReadPayload<S_GS_C_OpenBoxRt>(answer[0].second).m_Text), c.refusal);
      continue;
    }
    ASSERT_EQ(answer[0].first, NMSG_GS_C_KeepingInit);
    const auto keeping = ReadPayload<SGS2CC_Keeping_Init>(answer[0].second);
    EXPECT_EQ(keeping.m_Marks[c.index], 1);
    // Index 2 is never claimed, so its mark shows that a grant touches only its own package.
    EXPECT_EQ(keeping.m_Marks[2], 0);
  }
  // The highest level there is a package for, indexes running from 0 to 9. Index 10 gets no answer
  // at all, not even the refusal text a low level brings.
  characters->Of(script).m_Vip = 10;
  SCC2GS_PackageBuy claim;
  claim.m_Kind = 2;
  claim.m_Index = 10;
  EXPECT_TRUE(script.replies.at(buy)(script, ClientRequest(buy, claim)).empty()) << "no eleventh package";
}

}  // namespace
