// The game-server messages of the main screen and its top bar: each record
// read goes to the game state and the UI root's main-screen dialogs; a
// record that cannot be read is dropped.
#include <algorithm>

#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"

bool CSmGameLayer::DispatchMainCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_MenuOpenLevel: {
      // The levels that open each menu replace the whole table; the top bar
      // and the main screen then show what the player's level opens.
      SMenuOpenLevel levels;
      if (Read(levels, header, "sMenuOpenLevel", __LINE__)) {
        std::copy(std::begin(levels.m_Levels), std::end(levels.m_Levels), gFormulaPara_Orlyx.m_MenuOpenLevels.begin());
        m_pUi->ArrangeMenu();
      }
      return true;
    }
    default:
      return false;
  }
}
