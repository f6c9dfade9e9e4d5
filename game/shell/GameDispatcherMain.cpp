// The game-server messages of the main screen and its top bar: each record
// read goes to the game state and the UI root's main-screen dialogs; a
// record that cannot be read is dropped.
#include <algorithm>

#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/TaskRecords.h"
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
    case NMSG_GS_C_BaseTaskInfoList: {
      SGS2CCBaseTaskInfoList list;
      if (Read(list, header, "sBaseTaskList", __LINE__)) m_pUi->OnTaskList(list);
      return true;
    }
    case NMSG_GS_C_UpdateTaskInfo: {
      SGS2CC_UpdateTaskInfo update;
      if (Read(update, header, "sUpdateTask", __LINE__)) m_pUi->OnTaskUpdate(update);
      return true;
    }
    case NMSG_GS_C_RemoveTask: {
      SGS2CC_BaseTaskInfo record;
      if (Read(record, header, "sBaseTask", __LINE__)) m_pUi->OnTaskRemoved(record);
      return true;
    }
    case NMSG_GS_C_CanAcceptTask: {
      SGS2CCanAcceptTask offers;
      if (Read(offers, header, "sBaseTask", __LINE__)) m_pUi->OnAcceptableTasks(offers);
      return true;
    }
    case NMSG_GS_C_DayTasks: {
      SGS2CCanAcceptTask tasks;
      if (Read(tasks, header, "sTaskList", __LINE__)) m_pUi->OnCurrentTask(tasks);
      return true;
    }
    case NMSG_GS_C_DayTaskCount: {
      SGS2CCDayTaskCount count;
      if (Read(count, header, "sDayTaskCount", __LINE__)) m_pUi->OnDayTaskCount(count);
      return true;
    }
    default:
      return false;
  }
}
