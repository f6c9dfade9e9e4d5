#include "tools/sample/servers/SampleGameTutorial.h"

#include <algorithm>
#include <utility>

#include "game/data/TextConvert.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/StoryRecords.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

using namespace sample;

namespace {

SExcelGutTalkTable Line(uint32_t id, uint8_t kind, uint8_t side, const char* head, const char* name,
                        const char* text) {
  SExcelGutTalkTable line;
  line.m_LineID = id;
  line.m_SpeakerKind = kind;
  line.m_Side = side;
  line.m_HeadPicture = head;
  line.m_SpeakerName = UTF8ToGB18030(name);
  line.m_TalkText = UTF8ToGB18030(text);
  return line;
}

}  // namespace

nettest::Bytes TutorialType(uint8_t type) {
  S_GS_C_NewHandHelp help;
  help.m_HelpType = type;
  return ServerPayload(help);
}

void AddSampleTutorial(nettest::SGameScript& script, const SampleCharacters& characters) {
  // A new character (level 0) has seen nothing; one that was there from the
  // start has seen it all.
  characters->AddStart([](const nettest::SGameScript& entered, SSampleCharacter& character) {
    if (entered.character.level == 0) return;
    character.m_StoryTold = true;
    character.m_GuidesDone = {kSampleTutorialType, kSampleLineupTutorialType};
  });
  SExcelGutTalkTableListInfo talk;
  talk.m_Lines = {Line(kStoryFirstLine, 2, 0, kStoryChiefHead, "村长", "年轻人，你终于来了！村子正需要你的帮助。"),
                  Line(kStoryFirstLine + 1, 1, 1, "", "", "村长放心，我这就出发。")};
  const nettest::Bytes story = ServerPayload(talk);
  // A guide finished is kept; the first one's end brings the line-up's.
  script.replies[NMSG_C_GS_SNewHandHelp] = [characters](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    S_C_GS_SNewHandHelp done;
    std::vector<std::pair<uint16_t, nettest::Bytes>> answer;
    if (!ReadFromSerializeBufferEx(done, msg.payload.data(), msg.payload.size(), "sample tutorial", __FILE__,
                                   __LINE__)) {
      return answer;
    }
    SSampleCharacter& character = characters->Of(current);
    character.m_GuidesDone.insert(done.m_HelpType);
    if (done.m_HelpType == kSampleTutorialType && character.m_GuidesDone.count(kSampleLineupTutorialType) == 0) {
      answer.emplace_back(NMSG_GS_C_NewHandHelp, TutorialType(kSampleLineupTutorialType));
    }
    return answer;
  };
  // Last on a built map: the story once, then the first guide not finished.
  script.onSceneBuilt = [previous = std::move(script.onSceneBuilt), story, characters](
                            nettest::SGameScript& built, std::vector<std::pair<uint16_t, nettest::Bytes>>& sent) {
    if (previous) previous(built, sent);
    SSampleCharacter& character = characters->Of(built);
    if (!character.m_StoryTold) {
      sent.emplace_back(NMSG_GS_C_GutTalk, story);
      character.m_StoryTold = true;
    }
    for (const uint8_t type : {kSampleTutorialType, kSampleLineupTutorialType}) {
      if (character.m_GuidesDone.count(type) != 0) continue;
      sent.emplace_back(NMSG_GS_C_NewHandHelp, TutorialType(type));
      break;
    }
  };
}

SampleGmCommand SampleFateGuideCommand() {
  return [](nettest::SGameScript&, const std::string&) -> std::vector<std::pair<uint16_t, nettest::Bytes>> {
    return {{NMSG_GS_C_NewHandHelp, TutorialType(kSampleFateTutorialType)}};
  };
}

SampleGmCommand SampleStoryMissionCommand() {
  return [](nettest::SGameScript&, const std::string&) -> std::vector<std::pair<uint16_t, nettest::Bytes>> {
    SExcelGutTalkTableListInfo story;
    story.m_Byte = kMissionStoryKind;
    story.m_Lines = {Line(kMissionStoryLine, 2, 0, kStoryChiefHead, "村长", "山贼就在营地里，小心行事！")};
    // The story first, in the same answer: the guide's step then holds it
    // in the list (the story is busy) until the mission's map is built and
    // takes it. Sent after the step, it would wait with the messages held
    // during the loading, and the built map may finish before they are read.
    SSimpleComMsg step;
    step.AddInt(kEnterGuideMissionStep);
    step.AddInt(0);
    step.AddInt(kGuideMissionStoryStep);
    return {{NMSG_GS_C_GutTalk, ServerPayload(story)}, {NMSG_GS_C_COMMON_SimpleMsg, ServerPayload(step)}};
  };
}
