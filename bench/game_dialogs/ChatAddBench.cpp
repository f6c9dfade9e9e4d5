// A received chat line of 120 bytes with two links, filed by the chat
// manager (links, display text, row wrap, markers, lists), beside the
// GB18030-to-UTF-8 conversion of the same text that the line starts with.
// The manager measures with fixed widths (its own work) and with the label
// measurer (FreeType, as the client does).
#include <benchmark/benchmark.h>

#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/tests/ChatTestKit.h"

namespace {

// 120 bytes of UTF-8 with the world label and sender before it.
std::string ChatAddLine() {
  std::string text = "看看我新打的[精钢剑^5001@3|]，还有这面[玄铁盾^5002@4|]，一起去打副本吧 go go go!!";
  while (text.size() < 120) text += '!';
  return UTF8ToGB18030(text.substr(0, 120));
}

void AddChat(benchmark::State& state, CChatTextMeasurer* measurer) {
  CClientChat& chat = *GetClientChatSystem();
  chat.Reset();
  chat.SetMeasurer(measurer);
  const SCS2CC_ChanelChat line = chattest::ChatLine(6, 7, "云中鹤", "");
  SCS2CC_ChanelChat record = line;
  record.m_Info.m_strText = ChatAddLine();
  for (auto _ : state) {
    SCS2CC_ChanelChat copy = record;
    chat.AddChat(copy);
  }
  chat.Reset();
  chat.SetMeasurer(nullptr);
}

void BM_AddChatFixedWidths(benchmark::State& state) {
  chattest::CFixedChatMeasurer measurer;
  AddChat(state, &measurer);
}
BENCHMARK(BM_AddChatFixedWidths);

void BM_AddChatLabelWidths(benchmark::State& state) { AddChat(state, nullptr); }
BENCHMARK(BM_AddChatLabelWidths);

void BM_ConvertLine(benchmark::State& state) {
  const std::string text = "\xA1\xBE\xCA\xC0\xBD\xE7\xA1\xBF" + UTF8ToGB18030("云中鹤") + ":" + ChatAddLine();
  for (auto _ : state) benchmark::DoNotOptimize(GB18030ToUTF8(text));
}
BENCHMARK(BM_ConvertLine);

}  // namespace
