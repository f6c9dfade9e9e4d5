#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace gx {
class GxNode;
}
class CSmPerson;

// The figures among a layer's children, in the children's order, made again
// only when the layer's children, their order, tags or names change (the
// layer's children stamp): a walk over the figures or a look-up by tag costs
// no type test of every child each time.
class CFigureIndex {
 public:
  struct SChild {
    CSmPerson* m_pPerson;  // null for a child that is no figure
    bool m_bNamed;         // a figure that goes by the figures' node name
  };

  // Every child of the layer (none for null), brought up to date.
  const std::vector<SChild>& Of(gx::GxNode* layer);
  // The first child of the layer with the tag, as a figure; null when it is
  // none (or no child has the tag).
  CSmPerson* PersonByTag(gx::GxNode* layer, int tag);

 private:
  gx::GxNode* m_pLayer = nullptr;
  uint64_t m_uStamp = 0;
  std::vector<SChild> m_Children;
  // (tag, place among the children), sorted: the first of a tag is the
  // first child that has it.
  std::vector<std::pair<int, uint32_t>> m_ByTag;
  // The last tag looked up and its figure: a frame's hits and ticks look the
  // same units up again and again.
  int m_nLastTag = -1;
  CSmPerson* m_pLastPerson = nullptr;
};
