/*
 * Swaps a label for a subclass of its own type that reports setString calls to a listener.
 * WatchText picks the subclass by dynamic type, starts it with the old label's text, font and
 * colour, and lets Replace put it into the tree. The listener is set after the starting text, so
 * that text is not reported.
 */
#include "game/dialogs/tests/support/TextWatch.h"

#include <utility>

#include "game/ui/CSmLabel.h"
#include "game/ui/WndKind.h"
#include "gx/labels/GxLabelBMFont.h"

namespace dialogkit {
namespace {

using Listener = std::function<void(const std::string& text)>;

class CSystemTextWatch : public CSmLabel {
 public:
  void setString(const char* text) override {
    CSmLabel::setString(text);
    // The base class has already taken the text when the listener runs. A null text is reported as
    // an empty string.
    if (m_Listener && !m_bApplying) m_Listener(text != nullptr ? text : "");
  }
  // A show renders the text kept before: no new text.
  void OnDlgShow(bool shown) override {
    m_bApplying = true;
    CSmLabel::OnDlgShow(shown);
    m_bApplying = false;
  }
  Listener m_Listener;

 private:
  bool m_bApplying = false;
};

class CBitmapTextWatch : public gx::GxLabelBMFont {
 public:
  // The text laid out again (fromUpdate) is no new text.
  void setString(const char* text, bool fromUpdate) override {
    gx::GxLabelBMFont::setString(text, fromUpdate);
    if (!fromUpdate && m_Listener) m_Listener(text != nullptr ? text : "");
  }
  Listener m_Listener;
};

// The new label in the old one's place. The old one stays, nameless and
// hidden, for whatever of the dialog still holds it.
void Replace(gx::GxNode* old, gx::GxNode* label) {
  label->setName(old->getName());
  label->setUserData(old->getUserData());
  label->setTag(old->getTag());
  label->setAnchorPoint(old->getAnchorPoint());
  label->setPosition(old->getPosition());
  label->setContentSize(old->getContentSize());
  label->setVisible(old->isVisible());
  gx::GxNode* parent = old->getParent();
  // The old z-order keeps the drawing order among the siblings. The parent takes its own reference
  // here, which is why the one from new can be released next.
  parent->addChild(label, old->getZOrder());
  label->release();
  old->setName("");
  old->setUserData(nullptr);
  old->setVisible(false);
}

}  // namespace

gx::GxNode* WatchText(gx::GxNode* label, Listener listener) {
  // Replace adds the new label to the old one's parent, so a label outside any tree cannot be
  // watched.
  if (label == nullptr || label->getParent() == nullptr) return nullptr;
  if (auto* system = dynamic_cast<CSmLabel*>(label)) {
    auto* watch = new CSystemTextWatch();
    watch->initWithString(system->getString(), system->getFontName(), system->getFontSize(),
                          system->getDimensions(), system->getHorizontalAlignment(), system->getVerticalAlignment());
    watch->setColor(system->getColor());
    watch->m_Listener = std::move(listener);
    Replace(label, watch);
    return watch;
  }
  if (auto* bitmap = dynamic_cast<gx::GxLabelBMFont*>(label)) {
    auto* watch = new CBitmapTextWatch();
    watch->initWithString(bitmap->getString(), bitmap->getFntFile(), 150, 0, gx::GxPoint());
    watch->setColor(bitmap->getColor());
    watch->m_Listener = std::move(listener);
    Replace(label, watch);
    return watch;
  }
  return nullptr;
}

}  // namespace dialogkit
