/*
 * Builds the messages behind two GM commands, which ignore their argument. The notices command
 * sends three fixed texts, converted to GB18030, as an announcement, a bulletin list and a chat
 * line. The level-up command builds its record from the session's script.
 */
#include "tools/sample/servers/SampleGameNotices.h"

#include "game/data/TextConvert.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/BulletinRecords.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/HyperlinkRecords.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

constexpr uint8_t kAnnouncementKind = 1;
constexpr uint8_t kWorldCode = 6;
constexpr uint32_t kBulletinID = 1;
// In minutes, while the interval below is in seconds.
constexpr uint32_t kBulletinMinutes = 1;
constexpr uint32_t kBulletinInterval = 20;

nettest::Bytes Announcement() {
  SGS2CC_SystemMsg notice;
  notice.m_strText = UTF8ToGB18030("服务器将于今晚十点维护");
  notice.m_NoticeKind = kAnnouncementKind;
  return ServerPayload(notice);
}

nettest::Bytes Bulletins() {
  SGS2CCCBulletinInfo bulletin;
  // The fields not assigned below keep what Clear leaves in them.
  bulletin.Clear();
  bulletin.m_Kind = 1;
  bulletin.m_BulletinID = kBulletinID;
  bulletin.m_Value2 = kBulletinMinutes;
  bulletin.m_Value3 = kBulletinInterval;
  bulletin.m_Bytes = {1, 0, 0};
  bulletin.m_strText = UTF8ToGB18030("世界首领将在村口出现");
  SGS2CCCBulletinListInfo list;
  // The message carries a list, so even a single bulletin is wrapped in one.
  list.m_List = {bulletin};
  return ServerPayload(list);
}

nettest::Bytes EmoticonLine() {
  SCS2CC_ChanelChat line;
  line.Clear();
  line.m_Info.m_Channel = kWorldCode;
  line.m_Info.m_strSenderName = "GM";
  // The emoticon is the "/3>" at the end; being ASCII, it passes the conversion unchanged.
  line.m_Info.m_strText = UTF8ToGB18030("祝大家玩得开心/3>");
  return ServerPayload(line);
}

// Only reads the script: the level-up is in the record sent and is not stored here.
nettest::Bytes HeroLevelUp(const nettest::SGameScript& script) {
  S_GS_C_Buddy update;
  update.m_Operation = eBuddyOp_Update;
  update.m_Buddy = SampleHeroLevelUp(script);
  return ServerPayload(update);
}

}  // namespace

SampleGmCommand SampleNoticesCommand() {
  return [](nettest::SGameScript&, const std::string&) -> std::vector<std::pair<uint16_t, nettest::Bytes>> {
    return {{NMSG_GS_C_COMMON_SystemMsg, Announcement()},
            {NMSG_GS_C_BULLETIN_FixTimeBulletinList, Bulletins()},
            {NMSG_CS_C_CHAT_ChanelChat, EmoticonLine()}};
  };
}

SampleGmCommand SampleLevelUpCommand() {
  // The script is the one of the session that gives the command, so the record is built when the
  // command runs, not when it is registered.
  return [](nettest::SGameScript& script, const std::string&) -> std::vector<std::pair<uint16_t, nettest::Bytes>> {
    return {{NMSG_GS_C_Buddy1, HeroLevelUp(script)}};
  };
}
