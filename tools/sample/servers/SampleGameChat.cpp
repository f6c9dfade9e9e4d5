/*
 * Plays the chat server: relays channel lines, hands out voice clips and runs GM commands. The
 * handlers share one state object, in which a relayed voice line leaves its clip under a new id;
 * listeners receive only that id and fetch the sound with a second request. GM commands are
 * refused until a rights request has set the flag. A player's own line returns as the reply, while
 * other players get theirs through the script's push queues. The first scene built also brings
 * greetings from a neighbouring character.
 */
#include "tools/sample/servers/SampleGameChat.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

#include "game/data/TextConvert.h"
#include "game/data/VoiceClipConversion.h"
#include "game/data/VoiceConverter.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/VoiceChatRecords.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The channel codes as they stand in a chat line; RelayChat picks the receivers by them, and the
// server's own lines use the world code.
constexpr uint8_t kWorldCode = 6;
constexpr uint8_t kTeamCode = 3;
// The length of one AMR frame, used to work out a clip's duration from its frame count: 50 frames
// make 1000 ms.
constexpr double kFrameMilliseconds = 20;
// The clips the server keeps for 32250 (the newest).
constexpr size_t kKeptClips = 16;

// Copies the bytes out, since the buffer they were written to ends with this call.
template <class T>
nettest::Bytes BytesOf(T& record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

// False when the payload does not read as the record; the handlers then answer with no message.
template <class T>
bool ReadRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "sample chat", __FILE__, __LINE__);
}

// Name and text go out as given, so the caller converts them to the client's encoding first, as
// the greetings do; a GM's text is passed on as it came.
nettest::Bytes ChatLine(uint8_t code, uint32_t sender, const std::string& name, const std::string& text) {
  SCS2CC_ChanelChat line;
  line.Clear();
  line.m_Info.m_Channel = code;
  line.m_Info.m_SenderID = sender;
  line.m_Info.m_strSenderName = name;
  line.m_Info.m_strText = text;
  return BytesOf(line);
}

// A one-second 440 Hz tone, as the recorder would have taken it.
std::vector<uint8_t> ToneClip() {
  // Holds 8000 samples of 16 bits, low byte first, 16000 bytes in all. The peak of 6000 stays well
  // inside the 16-bit range, so nothing clips.
  std::vector<uint8_t> pcm;
  for (int i = 0; i < 8000; ++i) {
    const auto sample = static_cast<int16_t>(6000 * std::sin(2 * M_PI * 440 * i / 8000.0));
    pcm.push_back(static_cast<uint8_t>(sample & 0xFF));
    pcm.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
  }
  return VoiceConverter::pcmToAmr(pcm, 1, 16);
}

// What the server's chat keeps between requests (replies run on its thread).
struct SChatState {
  // Guards the clips, the next id and the rights flag. The command table and the team lookup are
  // set before the handlers are registered and only read afterwards, without the lock.
  std::mutex m_Mutex;
  std::map<uint32_t, std::vector<uint8_t>> m_Clips;
  uint32_t m_nNextVoiceID = 100;
  bool m_bGMRights = false;
  std::map<std::string, SampleGmCommand> m_MoreCommands;
  SampleTeamMates m_TeamMates;

  // The caller holds the mutex. The map is ordered by id and the ids handed out here grow, so
  // erasing the first entry drops the oldest of them. With 16 clips held, one goes before the new
  // one is stored, and the count stays at 16. The first clip gets id 100, the next 101.
  uint32_t KeepClip(std::vector<uint8_t> clip) {
    if (m_Clips.size() >= kKeptClips) m_Clips.erase(m_Clips.begin());
    m_Clips[m_nNextVoiceID] = std::move(clip);
    return m_nNextVoiceID++;
  }
};

// 40102: the line as the centre sends it, from the connection's player
// whatever sender the message names, back to the sender and to the other
// players online the channel reaches (waiting for their sessions): on the
// world channel all, on the team channel the sender's team mates; a clip is
// kept for 32250. A private line names no one and no player has a faction:
// those reach the sender only.
Messages RelayChat(SChatState& state, nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SCC2CS_ChanelChat sent;
  if (!ReadRequest(sent, msg)) return {};
  SCS2CC_ChanelChat line;
  line.Clear();
  line.m_Info.m_Channel = sent.m_Channel;
  line.m_Info.m_SenderID = script.character.globalID;
  line.m_Info.m_strSenderName = script.character.name;
  line.m_Info.m_strText = sent.m_strText;
  if (sent.m_bVoice) {
    std::lock_guard<std::mutex> lock(state.m_Mutex);
    line.m_Info.m_nVoice = 1;
    // A length the sender gave is trusted; zero or less is replaced by one counted from the
    // frames. This has to come before the clip is moved away below.
    line.m_Info.m_dVoiceTime =
        sent.m_dVoiceTime > 0 ? sent.m_dVoiceTime : CountAmrFrames(sent.m_Voice) * kFrameMilliseconds;
    line.m_Info.m_VoiceID = state.KeepClip(std::move(sent.m_Voice));
  }
  // Encoded once, as sender and receivers get identical bytes.
  const nettest::Bytes bytes = BytesOf(line);
  const uint32_t sender = script.character.globalID;
  std::vector<uint32_t> reached;
  if (sent.m_Channel == kWorldCode) {
    for (const auto& [player, sessions] : script.playing) reached.push_back(player);
  } else if (sent.m_Channel == kTeamCode && state.m_TeamMates) {
    reached = state.m_TeamMates(sender);
  }
  for (const uint32_t player : reached) {
    // The sender is skipped because the reply already carries the line, and a team mate who is not
    // playing gets nothing queued.
    if (player != sender && script.playing.count(player) != 0) {
      script.pushes[player].push_back({NMSG_CS_C_CHAT_ChanelChat, bytes});
    }
  }
  return {{NMSG_CS_C_CHAT_ChanelChat, bytes}};
}

// 32250: the clip kept under the id; nothing for another id.
Messages AnswerClip(SChatState& state, const nettest::SClientMsg& msg) {
  S_C_GS_GetVoiceChatData request;
  if (!ReadRequest(request, msg)) return {};
  // Held while the clip is copied into the answer, as a voice line relayed meanwhile could drop it
  // from the map.
  std::lock_guard<std::mutex> lock(state.m_Mutex);
  const auto clip = state.m_Clips.find(request.m_VoiceID);
  if (clip == state.m_Clips.end()) return {};
  S_GS_C_GetVoiceChatData answer;
  answer.m_VoiceID = request.m_VoiceID;
  answer.m_Voice = clip->second;
  return {{NMSG_GS_C_CHAT_GetVoiceChatData, BytesOf(answer)}};
}

// 30161: the command's word picks it from the table, once rights were given.
Messages RunCommand(SChatState& state, nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SCC2GS_GMCmd command;
  if (!ReadRequest(command, msg)) return {};
  {
    // The lock covers just the rights check and is released before the command runs.
    std::lock_guard<std::mutex> lock(state.m_Mutex);
    if (!state.m_bGMRights) return {};
  }
  std::string text = command.m_strCmd;
  // For a text that is empty or all blanks the search returns npos, and the erase clears the whole
  // string, leaving an empty command word.
  text.erase(0, text.find_first_not_of(' '));
  // "  say hello all" gives the word "say" and the argument "hello all". Only the first blank
  // separates, so further ones stay in the argument; a word on its own gets an empty argument.
  const size_t blank = text.find(' ');
  const std::string word = text.substr(0, blank);
  const std::string argument = blank == std::string::npos ? "" : text.substr(blank + 1);
  const std::map<std::string, SampleGmCommand> commands = SampleGmCommands(state.m_MoreCommands);
  const auto run = commands.find(word);
  return run != commands.end() ? run->second(script, argument) : Messages{};
}

}  // namespace

std::map<std::string, SampleGmCommand> SampleGmCommands(std::map<std::string, SampleGmCommand> more) {
  std::map<std::string, SampleGmCommand> commands{
      {"say",
       [](nettest::SGameScript&, const std::string& text) -> Messages {
         return {{NMSG_CS_C_CHAT_ChanelChat, ChatLine(kWorldCode, 0, "GM", text)}};
       }},
      {"console",
       [](nettest::SGameScript&, const std::string& text) -> Messages {
         SGS2CC_ConsoleMsg console;
         console.m_strText = text;
         return {{NMSG_GS_C_CHAT_ConsoleMsg, BytesOf(console)}};
       }},
  };
  // Merging skips names already present, so "say" and "console" keep their meaning even if the
  // caller passes commands of the same name.
  commands.merge(more);
  return commands;
}

// Replaces the replies for the four chat and GM requests and the first-scene hook. Each reply
// shares ownership of the state, which therefore outlives this call.
void AddSampleChat(nettest::SGameScript& script, SampleBeside beside,
                   std::map<std::string, SampleGmCommand> moreCommands, SampleTeamMates teamMates) {
  auto state = std::make_shared<SChatState>();
  state->m_MoreCommands = std::move(moreCommands);
  state->m_TeamMates = std::move(teamMates);
  script.replies[NMSG_C_CS_CHAT_ChanelChat] = [state](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    return RelayChat(*state, current, msg);
  };
  script.replies[NMSG_C_GS_CHAT_GetVoiceChatData] = [state](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    return AnswerClip(*state, msg);
  };
  script.replies[NMSG_C_CS_GM_ActiveGMRight] = [state](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SActActiveGMRightInfo request;
    if (!ReadRequest(request, msg)) return Messages{};
    std::lock_guard<std::mutex> lock(state->m_Mutex);
    // The flag RunCommand tests before it looks at a command.
    state->m_bGMRights = true;
    SGS2CC_ActiveGmRightReturn answer;
    answer.m_GmLevel = 1;
    return Messages{{NMSG_GS_C_GM_ActiveGmRightReturn, BytesOf(answer)}};
  };
  script.replies[NMSG_C_GS_GM_GMCmd] = [state](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    return RunCommand(*state, current, msg);
  };

  // The character beside the player speaks once a session, on the first map
  // built: two world lines (one with an item link) and a voice line.
  state->m_Clips[kSampleVoiceID] = ToneClip();
  // Worked out now and captured by value, since the clip may have been pushed out by newer ones
  // when the hook runs.
  const double voiceTime = CountAmrFrames(state->m_Clips[kSampleVoiceID]) * kFrameMilliseconds;
  script.onFirstSceneBuilt = [beside = std::move(beside), voiceTime](nettest::SGameScript& current,
                                                                     Messages& messages) {
    // With no lookup given, no one found, or the player itself found, the greetings are left out.
    const std::optional<nettest::SLoginCharacter> speaker = beside ? beside(current) : std::nullopt;
    if (!speaker || speaker->globalID == current.character.globalID) return;
    for (const char* said : {"欢迎来到奥利克斯！", "看看我新打的[精钢剑^5001@3|]"}) {
      messages.push_back({NMSG_CS_C_CHAT_ChanelChat,
                          ChatLine(kWorldCode, speaker->globalID, speaker->name, UTF8ToGB18030(said))});
    }
    SCS2CC_ChanelChat voice;
    voice.Clear();
    voice.m_Info.m_Channel = kWorldCode;
    voice.m_Info.m_SenderID = speaker->globalID;
    voice.m_Info.m_strSenderName = speaker->name;
    voice.m_Info.m_strText = "voice";
    voice.m_Info.m_nVoice = 1;
    // Only the id travels with the line; the client asks for the sound itself, and AnswerClip
    // finds it under this id.
    voice.m_Info.m_VoiceID = kSampleVoiceID;
    voice.m_Info.m_dVoiceTime = voiceTime;
    messages.push_back({NMSG_CS_C_CHAT_ChanelChat, BytesOf(voice)});
  };
}
