/*
 * Caches which children of a layer are figures and finds them by tag. Both lookups go through Of,
 * which rebuilds the lists when the layer or its children stamp differs from the last call;
 * PersonByTag then searches the sorted tag list and remembers its last answer.
 */
#include "game/scene/FigureIndex.h"

#include "game/scene/figures/CSmPerson.h"
#include "gx/base/GxArray.h"

#include <algorithm>

const std::vector<CFigureIndex::SChild>& CFigureIndex::Of(gx::GxNode* layer) {
  if (layer == m_pLayer && (!layer || layer->getChildrenStamp() == m_uStamp)) return m_Children;
  m_pLayer = layer;
  m_uStamp = layer ? layer->getChildrenStamp() : 0;
  m_Children.clear();
  m_ByTag.clear();
  // The remembered answer must go with the old lists, as its figure may have left the layer.
  m_nLastTag = -1;
  m_pLastPerson = nullptr;
  if (gx::GxArray* children = layer ? layer->getChildren() : nullptr) {
    for (gx::GxObject* object : *children) {
      auto* child = static_cast<gx::GxNode*>(object);
      auto* person = dynamic_cast<CSmPerson*>(child);
      m_ByTag.emplace_back(child->getTag(), static_cast<uint32_t>(m_Children.size()));
      m_Children.push_back({person, person && person->getName() == CSmPerson::kNodeName});
    }
  }
  std::sort(m_ByTag.begin(), m_ByTag.end());
  return m_Children;
}

CSmPerson* CFigureIndex::PersonByTag(gx::GxNode* layer, int tag) {
  const std::vector<SChild>& children = Of(layer);
  // -1 marks an empty memory, so a lookup of tag -1 itself is searched each time.
  if (tag == m_nLastTag && tag != -1) return m_pLastPerson;
  // Place 0 sorts before or level with every entry of the tag: with (5,2), (7,0), (7,3), tag 7
  // lands on (7,0), hence child 0.
  const auto first = std::lower_bound(m_ByTag.begin(), m_ByTag.end(), std::pair<int, uint32_t>(tag, 0));
  m_nLastTag = tag;
  m_pLastPerson = first != m_ByTag.end() && first->first == tag ? children[first->second].m_pPerson : nullptr;
  return m_pLastPerson;
}
