#pragma once

#include <cstdint>
#include <vector>

namespace gx {
class GxNode;
}
class CSmPerson;

// The figures among a layer's children, in the children's order, made again
// only when the layer's children, their order or their tags change (the
// layer's children stamp): a walk over the figures or a look-up by tag costs
// no type test of every child each time.
class CFigureIndex {
 public:
  struct SChild {
    int m_nTag;
    CSmPerson* m_pPerson;  // null for a child that is no figure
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
};
