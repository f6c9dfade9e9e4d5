/*
 * Converts a UTF-8 reason to GB18030 and returns it as a message-box reply that a handler can send
 * as it is.
 */
#include "tools/sample/servers/SampleRefusal.h"

#include "game/data/TextConvert.h"
#include "game/protocol/HelperRecords.h"
#include "tools/sample/servers/SampleItemForm.h"

std::pair<uint16_t, nettest::Bytes> SampleRefusal(const std::string& reasonUtf8) {
  S_GS_C_OpenBoxRt box;
  box.m_Text = UTF8ToGB18030(reasonUtf8);
  return {NMSG_GS_C_OpenBox, ServerPayload(box)};
}
