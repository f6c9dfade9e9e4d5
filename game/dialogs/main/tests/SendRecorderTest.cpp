// The kit's send recorder, as the dialog tests that send requests use it.
#include "game/dialogs/tests/support/SendRecorder.h"

#include <gtest/gtest.h>

#include "game/net/SmNet.h"

namespace {

// A fresh connection and recorder serve each side, so nothing sent on the login side can count
// towards the game side's two messages.
TEST(SendRecorder, KeepsEveryRequestInOrderOnEitherSide) {
  for (auto side : {dialogkit::CSendRecorder::ESide::kLogin, dialogkit::CSendRecorder::ESide::kGame}) {
    CSmNet net;
    dialogkit::CSendRecorder recorder(net, side);
    ASSERT_TRUE(recorder.IsConnected());
    const uint8_t first[] = {1, 2, 3};
    ASSERT_TRUE(net.Send(60003, first, sizeof first));
    // A null pointer with length 0 is still a message, and must come back with an empty payload.
    ASSERT_TRUE(net.Send(30151, nullptr, 0));
    const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].m_nId, 60003);
    EXPECT_EQ(sent[0].m_Payload, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(sent[1].m_nId, 30151);
    EXPECT_TRUE(sent[1].m_Payload.empty());
    net.Disconnect();
  }
}

}  // namespace
