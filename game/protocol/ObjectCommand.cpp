/*
 * Turns an in-memory figure command into the byte string sent to the server. The scene fills
 * parameter words as integers or floats, and PackCommand writes the code, the acting object and
 * the parameters its code calls for. Serialize then passes those bytes on, so packing must come
 * before sending. The target id, flags and other extra fields are not packed.
 */
#include "game/protocol/ObjectCommand.h"

#include <bit>
#include <cstring>

#include "game/net/MsgPos.h"
#include "game/protocol/WireFields.h"

void SGameCommand::Reset() {
  m_nCmd = 0;
  m_Params.fill(0);
  m_TargetID = 0xFFFFFFFF;
  m_Flag1 = 0;
  m_Flag2 = 0;
  m_Value = 0;
}

uint32_t SGameCommand::GetParamWord(int word) const {
  if (word < 0 || word >= kParamWords) {
    return 0;
  }
  uint32_t value = 0;
  // Copies bytes because the area is a uint8_t array; the word keeps the machine's byte order
  // until AppendLE32 fixes it for the wire.
  std::memcpy(&value, m_Params.data() + word * 4, 4);
  return value;
}

void SGameCommand::SetParamWord(int word, uint32_t value) {
  if (word >= 0 && word < kParamWords) {
    std::memcpy(m_Params.data() + word * 4, &value, 4);
  }
}

float SGameCommand::GetParamFloat(int word) const { return std::bit_cast<float>(GetParamWord(word)); }

void SGameCommand::SetParamFloat(int word, float value) { SetParamWord(word, std::bit_cast<uint32_t>(value)); }

void SDefaultCommand::Reset() {
  SGameCommand::Reset();
  m_Value1 = 0;
  m_ID1 = 0xFFFFFFFF;
  m_Flag = 0;
  m_ActObjID = 0xFFFFFFFF;
}

namespace {

void AppendLE32(CMemoryBuffer& out, uint32_t value) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  out.Write(bytes, 4);
}

// Number of parameter words that follow the header for a code; -1 when the
// code has no parameter form.
int ParamWordCount(int code) {
  // Zero is a valid answer: such a command is 5 bytes long, while code 32 with three words takes
  // 17. PackCommand refuses -1.
  switch (code) {
    case 32:
    case 214:
      return 3;
    case 215:
    case kObjCmd_Move:
      return 2;
    case 34:
    case 167:
    case kObjCmd_TalkToNpc:
    case 213:
    case 223:
      return 1;
    case 211:
    case 216:
    case 217:
    case 222:
      return 0;
    default:
      return -1;
  }
}

}  // namespace

bool SCC2GS_GSObjectCmd::PackCommand(const SDefaultCommand& cmd) {
  Clear();
  const int words = ParamWordCount(cmd.m_nCmd);
  if (cmd.m_nCmd == 0 || cmd.m_ActObjID == 0xFFFFFFFF || words < 0) {
    return false;
  }
  // The codes that ParamWordCount accepts go up to 223, so one byte holds them.
  const auto code = static_cast<uint8_t>(cmd.m_nCmd);
  m_CmdData.Write(&code, 1);
  AppendLE32(m_CmdData, cmd.m_ActObjID);
  if (cmd.m_nCmd == kObjCmd_Move) {
    // The destination as two packed positions in one word (x high, y low),
    // then the leave-talk flag.
    const auto x = static_cast<uint16_t>(PackMsgPosValue(cmd.GetParamFloat(0)));
    const auto y = static_cast<uint16_t>(PackMsgPosValue(cmd.GetParamFloat(1)));
    // The 16-bit casts keep y out of x's half: x 0x1234 and y 0x0056 give 0x12340056, sent as 56
    // 00 34 12.
    AppendLE32(m_CmdData, (static_cast<uint32_t>(x) << 16) | y);
    // Word 2 is sent although the count for a move is 2, because words 0 and 1 were merged into
    // one.
    AppendLE32(m_CmdData, cmd.GetParamWord(2));
    return true;
  }
  for (int i = 0; i < words; ++i) {
    AppendLE32(m_CmdData, cmd.GetParamWord(i));
  }
  return true;
}

void SCC2GS_GSObjectCmd::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) {
    Clear();
  }
  SerializeBufferTail(ar, m_CmdData, kMaxCommandLength, "bad<%d>");
}
