#include "game/scene/FigureIndex.h"

#include "game/scene/figures/CSmPerson.h"
#include "gx/base/GxArray.h"

const std::vector<CFigureIndex::SChild>& CFigureIndex::Of(gx::GxNode* layer) {
  if (layer == m_pLayer && (!layer || layer->getChildrenStamp() == m_uStamp)) return m_Children;
  m_pLayer = layer;
  m_uStamp = layer ? layer->getChildrenStamp() : 0;
  m_Children.clear();
  if (gx::GxArray* children = layer ? layer->getChildren() : nullptr) {
    for (gx::GxObject* child : *children) {
      m_Children.push_back({static_cast<gx::GxNode*>(child)->getTag(), dynamic_cast<CSmPerson*>(child)});
    }
  }
  return m_Children;
}

CSmPerson* CFigureIndex::PersonByTag(gx::GxNode* layer, int tag) {
  for (const SChild& child : Of(layer)) {
    if (child.m_nTag == tag) return child.m_pPerson;
  }
  return nullptr;
}
