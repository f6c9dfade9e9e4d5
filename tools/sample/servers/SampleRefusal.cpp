#include "tools/sample/servers/SampleRefusal.h"

#include "game/data/TextConvert.h"
#include "game/protocol/HyperlinkRecords.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

// A notice of this kind runs across the middle of the screen.
constexpr uint8_t kCentreNotice = 2;

}  // namespace

std::pair<uint16_t, nettest::Bytes> SampleRefusal(const std::string& reasonUtf8) {
  SGS2CC_SystemMsg notice;
  notice.m_strText = UTF8ToGB18030(reasonUtf8);
  notice.m_NoticeKind = kCentreNotice;
  return {NMSG_GS_C_COMMON_SystemMsg, ServerPayload(notice)};
}
