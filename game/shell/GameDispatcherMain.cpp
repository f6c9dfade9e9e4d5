// The game-server messages of the main screen and its top bar: each record
// read goes to the game state and the UI root's main-screen dialogs; a
// record that cannot be read is dropped.
#include <algorithm>

#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/StoryRecords.h"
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
        m_Screens.ArrangeMenu();
      }
      return true;
    }
    case NMSG_GS_C_BaseTaskInfoList: {
      SGS2CCBaseTaskInfoList list;
      if (!Read(list, header, "sBaseTaskList", __LINE__)) return true;
      // The task model first, then the daily-task window.
      GetUIRoot().m_UITask.OnTaskList(list);
      GetUIRoot().m_UIDayTaskDlg.OnTaskList(list);
      return true;
    }
    case NMSG_GS_C_UpdateTaskInfo: {
      SGS2CC_UpdateTaskInfo update;
      if (Read(update, header, "sUpdateTask", __LINE__)) GetUIRoot().m_UITask.OnTaskUpdate(update);
      return true;
    }
    case NMSG_GS_C_RemoveTask: {
      SGS2CC_BaseTaskInfo record;
      if (Read(record, header, "sBaseTask", __LINE__)) GetUIRoot().m_UITask.OnTaskRemoved(record);
      return true;
    }
    case NMSG_GS_C_CanAcceptTask: {
      SGS2CCanAcceptTask offers;
      if (Read(offers, header, "sBaseTask", __LINE__)) GetUIRoot().m_UITask.OnAcceptableTasks(offers);
      return true;
    }
    case NMSG_GS_C_DayTasks: {
      SGS2CCanAcceptTask tasks;
      if (Read(tasks, header, "sTaskList", __LINE__)) GetUIRoot().m_UIDayTaskDlg.OnCurrentTask(tasks);
      return true;
    }
    case NMSG_GS_C_DayTaskCount: {
      SGS2CCDayTaskCount count;
      if (Read(count, header, "sDayTaskCount", __LINE__)) GetUIRoot().m_UIDayTaskDlg.OnDayTaskCount(count);
      return true;
    }
    case NMSG_GS_C_GutTalk: {
      SExcelGutTalkTableListInfo talk;
      if (Read(talk, header, "sGutTalkListInfo", __LINE__)) GetCorrespondControlMng().AddGutTalk(talk);
      return true;
    }
    case NMSG_GS_C_NewHandHelp: {
      // Types 17 to 19 name the bag items the guide looks for.
      S_GS_C_NewHandHelp help;
      if (!Read(help, header, "sNewHandHelp", __LINE__)) return true;
      auto& values = gFormulaPara_Orlyx.m_NewHandValues;
      if (help.m_HelpType == 17) values[0] = help.m_Value1;
      if (help.m_HelpType == 18 || help.m_HelpType == 19) {
        values[1] = help.m_Value1;
        values[2] = help.m_Value2;
      }
      GetCorrespondControlMng().AddNewHandTaskByType(help.m_HelpType);
      return true;
    }
    case NMSG_GS_C_COMMON_CenterMessageEffect: {
      SSimpleComMsg effect;
      if (Read(effect, header, "sCreateEffectInfo", __LINE__)) m_Screens.PlayCenterEffect(effect);
      return true;
    }
    default:
      return false;
  }
}
