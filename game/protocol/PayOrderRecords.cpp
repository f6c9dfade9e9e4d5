/*
 * Passes the order record's eight fields through the serializer in wire order.
 */
#include "game/protocol/PayOrderRecords.h"

#include "game/protocol/WireFields.h"

void SCS2C_PayWo_Request_OrderNumRt::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Value1, m_Value2, m_Value3, m_strText1, m_Byte, m_strText2, m_strText3, m_strText4);
}
