#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace gx {
class GxNode;
}

struct SGLItemInfo;

// What SetIconLevelName last showed on a node when asked to remember it:
// the node's object id (a node made anew at a freed node's address has
// another), the item record's address (another copy of the same soul is
// shown anew), and the item's id and picture number (a record's address
// could be reused by another item), or no item. The address is only compared.
struct SIconItemKey {
  unsigned int m_NodeId = 0;
  const SGLItemInfo* m_pItem = nullptr;
  bool m_bItem = false;
  unsigned long long m_ItemID = 0;
  uint32_t m_Icon = 0;

  bool operator==(const SIconItemKey&) const = default;
};
extern std::map<gx::GxNode*, SIconItemKey> g_IconItemMap;

// A fate soul on the node: its looping effect (named by the soul's
// presentation row), its name below the node (when showName) and its level
// as "Lv" text; null clears them. With useCache, a second call for the same
// record holding the same item on the same node only sets the level text again.
void SetIconLevelName(gx::GxNode* node, const SGLItemInfo* item, bool useCache, bool showName);
// The tag of a soul's looping effect on its node.
constexpr int kSoulEffectTag = 100010;

// The named looping effect on the node (tag kSoulEffectTag), changed in place when
// one is shown; an empty name hides it. Only plain names are played.
void SetSoulEffect(const std::string& name, gx::GxNode* node);
