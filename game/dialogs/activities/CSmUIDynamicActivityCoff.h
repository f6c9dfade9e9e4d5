#pragma once

#include <cstdint>
#include <map>

#include "game/ui/CSmUIXMLBase.h"

struct SPlayerCoff;

// A small badge ("ui_CoffSub_dlg.layout") that a dialog puts on one of its
// images to show an activity factor: a discount in tenths beside "pic_zhe"
// (0.8 shows 8) or a multiple beside "pic_bei" (1.5 shows 1.5). It lives with
// the node it is attached to; the last badge attached of each kind is the
// registered one, and a badge leaves the registry when it goes.
class CSmUIDynamicActivityCoff : public CSmUIXMLBase {
 public:
  // Autoreleased; null when the layer cannot start.
  static CSmUIDynamicActivityCoff* create();
  ~CSmUIDynamicActivityCoff() override;

  bool BuildDlg();
  // A new hidden badge of the kind on the node at z-order 100, registered in
  // place of the kind's earlier one: kind 2 a multiple on the node's right
  // edge, kinds 0 and 1 a discount inside its top right corner. Nothing for
  // a null node.
  static void AttachTo(gx::GxNode* node, uint8_t kind);
  // 0 the discount picture, 1 the multiple picture; other values change nothing.
  void SetKind(uint8_t choice);
  // The number: below 1 in tenths ("8", "8.5"), else the factor ("2", "1.5").
  void SetCoff(float coff);
};

// The registered badges by kind; not owned.
extern std::map<uint16_t, CSmUIDynamicActivityCoff*> g_DynamicActivityCoffMap;

// Every registered badge whose kind takes a factor beyond its threshold
// shows it; one whose factor is back inside [0.99, 1.01] hides; the others
// keep what they show.
void ShowDynamicActivityCoffBadges(const SPlayerCoff& factors);
