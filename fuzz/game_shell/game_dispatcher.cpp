// Game-server messages as the main game layer dispatches them: the first two
// bytes are the message id (little-endian), the rest the payload. The layer
// reads each record, applies it to its records, the game state and the scene
// (a room entered preloads and builds the scene table's map), and hands the
// rest to its systems; united packets come back through the dispatcher. Each
// input starts on a freshly built field (map 1, a person layer over the whole
// map with a friendly NPC of refresh id 12 and a searching monster of refresh
// id 13), so the scene's figures come and go as the messages say; monster 2001
// of the monster table is the one the server may announce.
#include "../FuzzBundle.h"
#include "../FuzzFonts.h"
#include "../FuzzFrame.h"
#include "DispatchFuzz.h"

#include "audio/AudioEngine.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstdlib>

namespace {

CSmGameLayer* g_pGame = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  WriteFieldMap(MakeFuzzBundle("dispatcher"));
  g_pGame = new CSmGameLayer();
  // The layer's UI root stays unbuilt: the dialogs whose shows the layer
  // consults are hidden, as the root's build steps leave them.
  CSmUIBase& root = g_pGame->GetUIRoot();
  for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(&root.m_UILineup), static_cast<CSmUIXMLBase*>(&root.m_UIMingGeDlg),
                               static_cast<CSmUIXMLBase*>(&root.m_UIMingGeZhaoHun),
                               static_cast<CSmUIXMLBase*>(&root.m_UIMingGeHeCheng),
                               static_cast<CSmUIXMLBase*>(&root.m_UIEquipGetTipsDlg)}) {
    dialog->setVisible(false);
  }
  root.m_UIFosterDlg.setVisible(false);
  gxaudio::AudioEngine::sharedEngine();
  SetUpFontsOutsideTheLeakCheck();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!IsFuzzMessage(size)) return 0;
  const FuzzFrame frame;
  g_pGame->GetScene()->EnterMap(SCENE_ID(1, 0), 0, 0);
  DispatchFuzzMessage(g_pGame, data, size);
  return 0;
}
