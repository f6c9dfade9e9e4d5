#pragma once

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

// Makes the bubbles of new figures; the social dialogs install theirs while
// the UI root exists. Without one installed, figures have no bubble.
class CChatBubbleMaker {
 public:
  virtual ~CChatBubbleMaker() = default;
  // A new bubble, its node autoreleased.
  virtual CPersonChatBubble* MakeBubble() = 0;
};

// The maker installed (null: none); it outlives its installation.
void SetChatBubbleMaker(CChatBubbleMaker* maker);
// The installed maker's new bubble; null without one.
CPersonChatBubble* MakeChatBubble();
