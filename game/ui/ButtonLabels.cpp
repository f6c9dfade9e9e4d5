/*
 * Writes one text to the labels of a button's state pictures, converting it to UTF-8 once; a null
 * button returns before the conversion.
 */
#include "game/ui/ButtonLabels.h"

#include "game/data/TextConvert.h"
#include "game/ui/CSmLabel.h"
#include "gx/scene/GxNode.h"

void SetButtonText(gx::GxNode* button, const std::string& text) {
  if (!button) return;
  const std::string utf8 = GB18030ToUTF8(text);
  for (int state : {1, 2, 3}) {
    gx::GxNode* picture = button->getChildByTag(state);
    if (auto* label = picture ? dynamic_cast<CSmLabel*>(picture->getChildByTag(100)) : nullptr)
      label->setString(utf8.c_str());
  }
}
