#pragma once

#include "gx/base/GxGeometry.h"
#include "gx/scene/GxLayer.h"

#include <cstdint>
#include <string>

class CSmLabel;

// A loot pack dropped on the map: it falls into place drawn by an effect of
// the effect store, shows its name in the colour of the item's quality and,
// once landed, asks the game server to pick it up while the own player stands
// on it.
class CSmDropPack : public gx::GxLayer {
 public:
  static constexpr int kNameLabelTag = 100001;
  // The pick-up request's message id; it carries the pack's object id.
  static constexpr uint16_t kPickUpMsgID = 32221;

  // A new pack, autoreleased; it checks for a pick-up every tenth of a second.
  static CSmDropPack* create();

  void SetRelativeNpcCRID(uint32_t id) { m_uCRID = id; }
  uint32_t GetCRID() const { return m_uCRID; }
  void SetPresentEffectID(uint32_t id) { m_uEffectID = id; }
  // Where the pack lies, in map units.
  void SetBirthPos(float x, float y) { m_tPos = gx::GxPoint(x, y); }
  gx::GxPoint GetPos() const { return m_tPos; }
  bool IsLanded() const { return m_bLanded; }

  // Draws the pack 30 points over its place and lets it fall there in 0.2 s;
  // false, showing nothing, without a presentation effect. Call it once the
  // pack is on its layer.
  bool ShowDrop();
  // The name over the pack as the server sends it (GBK), shown as text only.
  void SetName(const std::string& name);
  void SetNameQuality(unsigned char quality);

  // One tick of the pick-up check.
  void UpdatePickUp(float dt);

  bool init() override;

 private:
  void OnLanded();

  uint32_t m_uCRID = 0xFFFFFFFFu;
  uint32_t m_uEffectID = 0xFFFFFFFFu;
  gx::GxPoint m_tPos;
  bool m_bLanded = false;
  float m_fPickUpTimer = -1;  // seconds until the next request may go
  CSmLabel* m_pNameLabel = nullptr;
  std::string m_strName;
};
