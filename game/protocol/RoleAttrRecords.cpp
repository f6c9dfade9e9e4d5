/*
 * Moves role attributes, training values, riding attributes and update flags through the archive.
 * Training records vary with their kind byte, which also governs how copy assignment merges them.
 */
#include "game/protocol/RoleAttrRecords.h"

#include "game/protocol/WireFields.h"


void SActRoleAttrBlock::Serialize(CSerializer& ar) { SerializeFields(ar, m_Attr); }

void SActRoleAttrInfo::ClearGod() {
  for (SActRoleAttrBlock& block : m_Blocks) {
    block.m_Attr.fill(0);
  }
}

SActRoleAttrBlock& SActRoleAttrInfo::GetAttrBlock(unsigned long index) {
  // The spare is shared by all records, so a value written through a bad index remains visible to
  // later bad-index calls.
  static SActRoleAttrBlock spare;
  return index < kRoleAttrBlockCount ? m_Blocks[index] : spare;
}

SGodRoleAttrFoster& SGodRoleAttrFoster::operator=(const SGodRoleAttrFoster& other) {
  if (this == &other) {
    return *this;
  }
  // A source of kind 1 changes only m_First; m_Kind, m_ByteA and m_ValueB are not copied for any
  // kind.
  if (other.m_Kind == 0 || other.m_Kind == 1) {
    m_First = other.m_First;
  }
  if (other.m_Kind == 0 || other.m_Kind == 2) {
    m_Second = other.m_Second;
  }
  return *this;
}

void SGodRoleAttrFoster::Clear() {
  m_Kind = 0;
  m_First.fill(0);
  m_Second.fill(0);
  m_ByteA = 0;
  m_ValueB = 0;
}

void SGodRoleAttrFoster::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Kind);
  switch (m_Kind) {
    case 0:
      SerializeFields(ar, m_ByteA, m_ValueB);
      // Kind 0 interleaves the arrays, one value of each per step, whereas kinds 1 and 2 send
      // their array whole.
      for (size_t i = 0; i < m_First.size(); ++i) {
        SerializeFields(ar, m_First[i], m_Second[i]);
      }
      break;
    case 1:
      SerializeFields(ar, m_First);
      break;
    case 2:
      SerializeFields(ar, m_ByteA, m_ValueB, m_Second);
      break;
    default:
      break;
  }
}

void SGodPlayerQiShuAtrr::Serialize(CSerializer& ar) {
  for (size_t i = 0; i < m_Value.size(); ++i) {
    SerializeFields(ar, m_First[i], m_Value[i], m_Second[i]);
  }
}

void SPlayerInfoUpdateType::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    ar.WriteBlock(m_Flags.data(), 2);
  } else if (!ar.ReadBlock(m_Flags.data(), 2)) {
    ar.SetFailed();
  }
}
