#pragma once

#include "game/net/NetPack.h"
#include "game/protocol/ReadMsg.h"

// Reads the record of a dispatched message into `record`; the label names it
// for the log. False (the message is dropped) when the read fails.
template <class T>
bool Read(T& record, const NFX30::MPackHeader& header, const char* label, unsigned long line) {
  return ReadFromSerializeBufferEx(record, header.GetMPackData(), header.GetMPackLength(), label, "SmGame_Net",
                                   line);
}
