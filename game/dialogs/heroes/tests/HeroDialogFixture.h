#pragma once

// The hero dialogs' tests: the role window's fixture with the game side's
// loopback recording every request sent, and message boxes logged with
// their OK kept for the test to press.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SendMsg.h"

namespace roletest {

class HeroDialogTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    GetLoginScreenHooks().m_ShowMsg = [this](const std::string& text, bool okCancel, std::function<void()> onOk,
                                             std::function<void()>) {
      m_Log.push_back("message " + GB18030ToUTF8(text) + (okCancel ? " ?" : ""));
      m_OnOk = std::move(onOk);
    };
    m_pRecorder = std::make_unique<dialogkit::CSendRecorder>(m_Game.m_Connection.GetNet(),
                                                             dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(m_pRecorder->IsConnected());
  }
  void TearDown() override {
    m_Game.m_Connection.GetNet().Disconnect();
    m_pRecorder.reset();
    RoleTest::TearDown();
  }
  void AnswerOk() {
    ASSERT_TRUE(m_OnOk);
    auto ok = std::move(m_OnOk);
    ok();
  }
  // What was sent since the last call, closed by a marker request.
  std::vector<dialogkit::SSentMsg> Sent() {
    SCC2GS_Item_PanelSort marker;
    SendMsgClientToGameServer(NMSG_C_GS_Item_PanelSort, marker, false);
    std::vector<dialogkit::SSentMsg> sent;
    for (size_t count = m_nSeen + 1;; ++count) {
      sent = m_pRecorder->WaitSent(count);
      if (sent.size() < count || IsMarker(sent.back())) break;
    }
    std::vector<dialogkit::SSentMsg> fresh(sent.begin() + static_cast<std::ptrdiff_t>(std::min(m_nSeen, sent.size())),
                                           sent.end());
    m_nSeen = sent.size();
    if (!fresh.empty()) fresh.pop_back();
    return fresh;
  }

  std::function<void()> m_OnOk;

 private:
  // The marker: a sort request of no panel (255), which no dialog sends.
  static bool IsMarker(const dialogkit::SSentMsg& msg) {
    return msg.m_nId == NMSG_C_GS_Item_PanelSort && msg.m_Payload == std::vector<uint8_t>{1, 255};
  }
  std::unique_ptr<dialogkit::CSendRecorder> m_pRecorder;
  size_t m_nSeen = 0;
};

}  // namespace roletest
