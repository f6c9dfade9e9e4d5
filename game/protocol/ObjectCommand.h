#pragma once

#include <array>
#include <cstdint>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"

// A command of the player's figure, sent as raw (untagged) command data.
constexpr uint16_t NMSG_C_GS_SCENE_ObjectCmd = 30160;

// Command codes the world scene fills itself.
constexpr int kObjCmd_Move = 112;
constexpr int kObjCmd_TalkToNpc = 177;

// The in-memory command the world scene fills for an action of a figure. Its
// parameters are 32-bit words in a 64-byte area, each taken as an unsigned
// word or as a float.
struct SGameCommand {
  static constexpr int kParamWords = 16;
  SGameCommand() { SGameCommand::Reset(); }
  virtual ~SGameCommand() = default;
  virtual void Reset();

  // Out-of-range words read as 0 and are not written.
  uint32_t GetParamWord(int word) const;
  void SetParamWord(int word, uint32_t value);
  float GetParamFloat(int word) const;
  void SetParamFloat(int word, float value);

  int m_nCmd;
  std::array<uint8_t, kParamWords * 4> m_Params;
  uint32_t m_TargetID;
  uint8_t m_Flag1;
  uint8_t m_Flag2;
  int m_Value;
};

struct SDefaultCommand : SGameCommand {
  SDefaultCommand() { SDefaultCommand::Reset(); }
  void Reset() override;

  int m_Value1;
  uint32_t m_ID1;
  uint8_t m_Flag;
  uint32_t m_ActObjID;  // the figure that performs the command; -1 none
};

// The raw command data of one command, at most 512 bytes.
struct SCC2GS_GSObjectCmd {
  static constexpr uint16_t kMaxCommandLength = 512;
  void Clear() { m_CmdData.Clear(); }
  void Serialize(CSerializer& ar);

  // Builds the command data: the code (1 byte) and the acting object id
  // (4 bytes, little-endian), then the code's parameters, each 4 bytes
  // little-endian. False, leaving the data empty, when the code is 0, the
  // acting object id is -1 or the code has no parameter form.
  bool PackCommand(const SDefaultCommand& cmd);

  CMemoryBuffer m_CmdData;
};
