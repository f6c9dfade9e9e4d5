// The sample game server's VIP packages: the package requests of both kinds
// and a claim.
#include <gtest/gtest.h>

#include "game/protocol/KeepingRecords.h"
#include "game/protocol/PackageRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

TEST(SampleGameVip, PackageRequestsAreAnsweredByKindAndAClaimMarksItsPackage) {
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
    if (kind == 1) {
      EXPECT_EQ(packages.m_Single.m_Contents.size(), 2u);
    } else {
      EXPECT_EQ(packages.m_Levels[0].m_Contents.size(), 2u);
      EXPECT_EQ(packages.m_Levels[9].m_Contents.size(), 8u) << "at most eight items";
      EXPECT_EQ(packages.m_Levels[4].m_PackageID, 500u);
    }
  }
  const uint16_t buy = NMSG_C_GS_PackageBuy;
  SCC2GS_PackageBuy claim;
  claim.m_Kind = 2;
  claim.m_Index = 3;
  const auto answer = script.replies.at(buy)(script, ClientRequest(buy, claim));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].first, NMSG_GS_C_KeepingInit);
  const auto keeping = ReadPayload<SGS2CC_Keeping_Init>(answer[0].second);
  EXPECT_EQ(keeping.m_Marks[3], 1);
  EXPECT_EQ(keeping.m_Marks[2], 0);
  claim.m_Index = 10;
  EXPECT_TRUE(script.replies.at(buy)(script, ClientRequest(buy, claim)).empty()) << "no eleventh package";
}

}  // namespace
