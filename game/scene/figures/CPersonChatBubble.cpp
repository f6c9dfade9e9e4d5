#include "game/scene/figures/CPersonChatBubble.h"

#include <utility>

namespace {

ChatBubbleFactory& Factory() {
  static ChatBubbleFactory factory;
  return factory;
}

}  // namespace

void SetChatBubbleFactory(ChatBubbleFactory factory) { Factory() = std::move(factory); }

CPersonChatBubble* MakeChatBubble() { return Factory() ? Factory()() : nullptr; }
