/*
 * Keeps one program-wide maker, which it does not own, and asks it for each new bubble.
 */
#include "game/scene/figures/CPersonChatBubble.h"

namespace {

CChatBubbleMaker* g_pChatBubbleMaker = nullptr;

}  // namespace

void SetChatBubbleMaker(CChatBubbleMaker* maker) { g_pChatBubbleMaker = maker; }

CPersonChatBubble* MakeChatBubble() { return g_pChatBubbleMaker != nullptr ? g_pChatBubbleMaker->MakeBubble() : nullptr; }
