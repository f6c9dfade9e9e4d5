#pragma once

#include "extensions/gui/GxArrayForObjectSorting.h"
#include "gx/scene/GxNode.h"

namespace gx::extension {

// One row's node in a table view. Its row index is also its sorting id.
class GxTableViewCell : public GxNode, public GxSortableObject {
 public:
  // The index meaning "no row".
  static constexpr unsigned int kNoRow = 0xFFFFFFFFu;

  unsigned int getIdx() const { return m_uIdx; }
  void setIdx(unsigned int idx) { m_uIdx = idx; }
  // Leaves the cell without a row.
  void reset() { m_uIdx = kNoRow; }

  void setObjectID(unsigned int id) override { m_uIdx = id; }
  unsigned int getObjectID() override { return m_uIdx; }

 private:
  unsigned int m_uIdx = kNoRow;
};

}  // namespace gx::extension
