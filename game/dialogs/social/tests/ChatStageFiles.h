#pragma once

// The files of a chat dialog's test stage: the test imageset with the
// emoticons, the dialog's layout and the recording and waiting effects
// (177 and 204, one marker sheet); the effect store loads them.

#include <memory>
#include <string>
#include <vector>

#include "game/data/CAtEffectMng.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/scene/tests/EffectFiles.h"

namespace chatwnd {

// False when the imagesets or the effects cannot be read.
inline bool WriteChatStageFiles(dialogkit::CDialogStage& stage, const std::string& layoutName,
                                const std::vector<SWnd>& layout, std::unique_ptr<CAtEffectMng>& effects) {
  const TempFolder& folder = stage.Resources();
  dialogkit::WriteImageset(folder);
  WriteEmoticons(folder);
  if (!stage.LoadImagesets()) return false;
  dialogkit::WriteLayout(folder, layoutName, layout);
  dialogkit::WriteSheet(folder, "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  part.m_fLifeTime = 100;
  WriteEffects(folder, {{1, "marker.plist"}}, {{177, {part}}, {204, {part}}});
  effects = std::make_unique<CAtEffectMng>();
  return effects->Load();
}

}  // namespace chatwnd
