#pragma once

#include <functional>
#include <string>

namespace gx {
class GxNode;
}

// The speech bubble over a figure's head. The social dialogs supply it (a
// layout dialog); figures only place it and hand it texts.
class CPersonChatBubble {
 public:
  virtual ~CPersonChatBubble() = default;

  // The bubble's node, added to the figure.
  virtual gx::GxNode* GetBubbleNode() = 0;
  // Builds the bubble from its layout; false when the layout cannot be built.
  virtual bool BuildBubble() = 0;
  virtual bool IsBubbleBuilt() const = 0;
  virtual void SetPositionChatDlg(float x, float y) = 0;
  // Shows the text for a while.
  virtual void ShowChatText(const std::string& text) = 0;
};

// Makes the bubble of a new figure; installed by the social dialogs. Without
// it figures have no bubble. The node of the bubble made is autoreleased.
using ChatBubbleFactory = std::function<CPersonChatBubble*()>;
void SetChatBubbleFactory(ChatBubbleFactory factory);
CPersonChatBubble* MakeChatBubble();
