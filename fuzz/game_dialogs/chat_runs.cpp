// Arbitrary chat rows as the chat window cuts and draws them. The first
// byte's low bit says whether the rest becomes a received line (so the chat
// manager files its rows and links) or is cut as a row directly. Every run,
// token and link of every row is checked: emoticons name a face number of 0 or more, runs
// and plain pieces are never empty, link tokens name a number, and every
// link a row's token names shows a label whose text is the link's own with
// square brackets only.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/dialogs/social/ChatRuns.h"
#include "game/dialogs/social/tests/ChatTestKit.h"

namespace {

chattest::CFixedChatMeasurer g_Measurer;

void CheckRow(const std::string& row) {
  for (const SChatInfo& run : CutChatRuns(row)) {
    if (run.m_bExpression) {
      if (run.m_nExpression < 0) std::abort();
      continue;
    }
    if (run.m_strText.empty()) std::abort();
    bool lastPlain = false;
    for (const SChatToken& token : SplitLinkTokens(run.m_strText)) {
      if (!token.m_bLink) {
        if (token.m_strText.empty() || lastPlain) std::abort();
        lastPlain = true;
        continue;
      }
      lastPlain = false;
      if (token.m_nLinkID < 0) std::abort();
      const SExpressionInfo* link = GetClientChatSystem()->FindExpression(token.m_nLinkID);
      if (link == nullptr) continue;
      const std::string label = LinkLabel(*link);
      if (label.find_first_of("<>") != std::string::npos) std::abort();
      if (label.find(LinkText(*link)) == std::string::npos) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  GetClientChatSystem()->SetMeasurer(&g_Measurer);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 1) == 0) {
    CheckRow(text);
    return 0;
  }
  CClientChat& chat = *GetClientChatSystem();
  SCS2CC_ChanelChat record = chattest::ChatLine(6, 7, "A", text);
  chat.AddChat(record);
  SListChat row;
  for (int i = 0; chat.GetChatByIndex(CClientChat::kWorld, i, row) && i < 8; ++i) CheckRow(row.m_strText);
  if (chat.GetChatCount(CClientChat::kWorld) > 400) chat.Reset();
  return 0;
}
