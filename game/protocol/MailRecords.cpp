/*
 * Moves mail and contact records to and from an archive, using one field order for both
 * directions. Two local helpers carry the shared rules: one converts send times between seconds
 * and day numbers, the other handles counts stored beside their elements. Records that append to a
 * vector clear it before loading, so a reused record does not keep old entries. Loops stop once
 * the archive has failed, and the attachment messages choose their last fields by the kind already
 * transferred.
 */
#include "game/protocol/MailRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/ClockFunctions.h"
#include "game/protocol/WireFields.h"

namespace {

// The send time: whole Unix seconds held, a day number on the wire.
void SerializeSendTime(CSerializer& ar, double& seconds) {
  if (ar.IsStoring()) {
    // NaN must be replaced first: std::clamp would pass it through, and converting it to an
    // integer is undefined.
    double clamped = std::isnan(seconds) ? 0.0 : seconds;
    // Keeps the cast below within range: -5 becomes 0, and anything above 4294967295 becomes that
    // limit. The cast then drops any fraction.
    clamped = std::clamp(clamped, 0.0, static_cast<double>(std::numeric_limits<uint32_t>::max()));
    double day = TimeToDayNumber(static_cast<uint32_t>(clamped));
    ar << day;
    return;
  }
  double day = 0;
  ar >> day;
  // A failed read leaves the caller's time unchanged instead of converting a meaningless day.
  if (!ar.IsFailed()) seconds = static_cast<double>(DayNumberToTime(day));
}

// A count kept beside the elements (a vector or a fixed array). Writing
// sends the count as stored and no more elements than are held; reading
// refuses a count above what the array or the bytes left can hold.
template <class TCount, class TList>
void SerializeStoredCount(CSerializer& ar, TCount& count, TList& list, uint64_t cap) {
  if (ar.IsStoring()) {
    ar << count;
    // Three limits apply, so neither a large count nor a large cap can index past the list.
    const size_t n = std::min<size_t>(count, std::min<size_t>(list.size(), cap));
    for (size_t i = 0; i < n; ++i) SerializeValue(ar, list[i]);
    return;
  }
  if (!ReadArchiveCount(ar, count, cap)) return;
  // After a failure part-way, count still holds the announced number, while a vector may hold
  // fewer elements.
  for (TCount i = 0; i < count && !ar.IsFailed(); ++i) {
    // A fixed array is filled in place, so the caller's cap must not exceed its size. A vector is
    // appended to, so the caller must clear it before loading.
    if constexpr (IsFixedArray<TList>::value) {
      SerializeValue(ar, list[i]);
    } else {
      typename TList::value_type value{};
      SerializeValue(ar, value);
      if (!ar.IsFailed()) list.push_back(std::move(value));
    }
  }
}

}  // namespace

void SMailDBData::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) m_Items.clear();
  SerializeFields(ar, m_ExtraValue1, m_MailID, m_ExtraValue2, m_ExtraValue3, m_ExtraText1, m_InfoText, m_Title,
                  m_Content, m_ExtraText2);
  SerializeSendTime(ar, m_SendTime);
  SerializeFields(ar, m_HasAttachment, m_Money);
  SerializeList<uint32_t>(ar, m_Items);
  SerializeFields(ar, m_HasItems, m_IsRead);
}

bool SMailDBData::HasAttachment() const {
  // Works from the contents, not from the m_HasAttachment byte, so the two can differ.
  return m_Money.m_llPoint > 0 || m_Money.m_llMoney > 0 || !m_Items.empty();
}

void SMailPageData::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_MailID, m_ExtraValue3, m_InfoText, m_Title, m_ExtraText2, m_HasItems, m_IsRead,
                  m_HasAttachment);
}

void SOnePageMailRequest::Serialize(CSerializer& ar) { SerializeFields(ar, m_Page); }

void SOnePageMailReturn::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) m_Mails.clear();
  SerializeFields(ar, m_Result, m_Page);
  if (ar.IsStoring()) {
    SerializeFields(ar, m_HeaderCount, m_TotalNum);
    // The vector may hold fewer headers than m_HeaderCount states; this bound keeps the loop
    // inside it.
    const size_t n = std::min<size_t>(m_HeaderCount, m_Mails.size());
    for (size_t i = 0; i < n; ++i) m_Mails[i].Serialize(ar);
    return;
  }
  // The count comes before the total: check it against the bytes only once
  // the total is read.
  SerializeFields(ar, m_HeaderCount, m_TotalNum);
  // UINT64_MAX means this call sets no page-size limit of its own.
  if (ar.IsFailed() || !ar.CheckCount(m_HeaderCount, UINT64_MAX)) return;
  for (uint32_t i = 0; i < m_HeaderCount && !ar.IsFailed(); ++i) {
    SMailPageData header;
    header.Serialize(ar);
    // Only completely read headers are kept, so after a failure m_Mails can be shorter than
    // m_HeaderCount.
    if (!ar.IsFailed()) m_Mails.push_back(std::move(header));
  }
}

void SReadMailRequest::Serialize(CSerializer& ar) { SerializeFields(ar, m_MailID, m_IsRead); }

void SReadMailReturn::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) m_Items.clear();
  SerializeFields(ar, m_Result, m_MailID, m_Content, m_Money);
  SerializeList<uint32_t>(ar, m_Items);
  SerializeFields(ar, m_HasItems, m_ExtraFlag);
  SerializeSendTime(ar, m_SendTime);
}

void SDeleteMail::Serialize(CSerializer& ar) {
  // Changes the record itself before the count is written: 9 becomes 6, matching the ids that
  // follow.
  if (ar.IsStoring() && m_Count > kMailDeleteMax) m_Count = kMailDeleteMax;
  SerializeStoredCount(ar, m_Count, m_MailIDs, kMailDeleteMax);
}

void SDeleteMailReturn::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result);
  SerializeStoredCount(ar, m_Count, m_MailIDs, kMailDeleteMax);
}

void SAttachmentRecvRequest::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Type, m_MailID);
  // The kind has to be transferred before this test, because a reader takes it from the archive.
  if (m_Type == kMailAttachItems) SerializeFields(ar, m_ItemIndex);
}

void SAttachmentRecvReturn::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) m_Items.clear();
  SerializeFields(ar, m_Result, m_Type, m_MailID, m_Flag1, m_Flag2);
  // Without this stop, a failed read could choose a branch from a stale or default kind.
  if (ar.IsFailed()) return;
  switch (m_Type) {
    case kMailAttachItems:
      SerializeList<uint8_t>(ar, m_Items);
      break;
    case kMailAttachMoney:
      SerializeFields(ar, m_Money.m_llMoney);
      break;
    case kMailAttachPoint:
      SerializeFields(ar, m_Money.m_llPoint);
      break;
    default:
      break;
  }
}

void SMail_MailNum::Serialize(CSerializer& ar) { SerializeFields(ar, m_MailNum, m_TotalNum, m_UnreadNum); }

void SMailResult::Serialize(CSerializer& ar) { SerializeFields(ar, m_Value); }

void SLinkManInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_LinkManID, m_Name); }

void SLinkManList::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) m_LinkMen.clear();
  SerializeStoredCount(ar, m_Count, m_LinkMen, UINT64_MAX);
}

void SAddLinkManReturn::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_LinkMan); }

void SDelLinkManReturn::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result);
  // A count of 11 ends the read before any id is stored, leaving the array as it was.
  SerializeStoredCount(ar, m_Count, m_LinkManIDs, kLinkManDeleteMax);
}
