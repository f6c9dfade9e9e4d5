#pragma once

#include <cstdint>

class CSerializer;

// The three fields that command records begin with: the command that selects
// the operation (echoed by the server), the server's result code and an id the
// client carries as received.
struct SCmdHeader {
  explicit SCmdHeader(uint8_t command) : m_Command(command) {}
  void Serialize(CSerializer& ar);

  uint8_t m_Command;
  uint16_t m_Result = 0;
  uint32_t m_HeaderID = 0xFFFFFFFF;
};
