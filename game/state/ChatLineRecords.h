#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/base/GxColor.h"

// Chat lines as the chat manager keeps them and the chat window lays them out,
// and the item links the player inserts. Plain values, copied whole.

// One run of a row's text: text, or an emoticon.
struct SChatInfo {
  bool m_bExpression = false;
  std::string m_strText;
  int m_nExpression = -1;  // emoticon number
  uint32_t m_Value2 = 0;
  uint32_t m_Value3 = 0xFFFFFFFF;
};

// One shown row of a chat list.
struct SListChat {
  std::string m_strText;
  gx::_gxColor3B m_Color{0, 0, 0};  // the channel's colour
  uint32_t m_SenderID = 0;
  double m_dVoiceTime = 0;            // milliseconds; 0 for text
  uint32_t m_VoiceID = 0xFFFFFFFF;    // all bits set for a text row
  int m_nLineID = -1;                 // unique per row
  std::vector<SChatInfo> m_ChatInfos;  // the row's runs
};

// The touchable part of a drawn row.
struct SLinkCtrlInfo {
  float m_fBeginX = 0;
  float m_fEndX = 0;
  std::string m_strText;  // as shown, without added brackets
  int m_nIndex = -1;      // the link's place within its text run
  int m_nValue = -1;      // sent back when the link is touched
};

// An item link inserted into the chat input.
struct SItemLinkInfo {
  std::string m_strName;  // GB18030
  int m_nQuality = 0;     // becomes the link type
  int m_nItemID = 0;      // becomes the link value
};
