#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "gx/scene/GxNode.h"

namespace gx {
class GxLabelBMFont;
class GxSprite;
}  // namespace gx

// One of the ten places where a notice rises: its image and number.
struct STipNumTable {
  void Clear() { *this = STipNumTable(); }

  gx::GxSprite* m_pImage = nullptr;
  gx::GxLabelBMFont* m_pLabel = nullptr;
};

// A notice waiting to be shown.
struct SNotiyTipInfo {
  void Clear() { *this = SNotiyTipInfo(); }

  std::string m_strFont;
  std::string m_strImage;
  long long m_Value = 0;
};

// The notices over the screen's middle: a gain of coins, red diamonds,
// experience or cultivation rises as an image with its amount, one new
// notice every 0.2 s, the older ones jumping up as a new one starts; a
// change of combat power rises as its own image with a number that rolls up
// digit by digit. Held by the UI root for the whole run.
class CSmSceneNotifyTips : public gx::GxNode {
 public:
  static constexpr int kSlotCount = 10;
  static constexpr int kDigitCount = 10;

  CSmSceneNotifyTips();
  ~CSmSceneNotifyTips() override;
  CSmSceneNotifyTips(const CSmSceneNotifyTips&) = delete;
  CSmSceneNotifyTips& operator=(const CSmSceneNotifyTips&) = delete;

  // Image and font names under the notice folders.
  void QueueTip(const std::string& image, const std::string& font, long long value);
  // Change = new − old combat power: a rise (or none), or a fall.
  void ShowFightPowerUp(long long change);
  void ShowFightPowerDown(long long change);
  // Drops the combat-power children and empties the slots; the queue stays.
  void cleanup() override;

  // One notice of the queue starts, when one waits.
  void OnTick(float dt);
  // One step of the combat-power number towards the change.
  void RollNumber();

  const std::list<SNotiyTipInfo>& GetQueue() const { return m_Queue; }
  const std::vector<STipNumTable>& GetSlots() const { return m_Slots; }
  int GetSlotCounter() const { return m_SlotCounter; }
  gx::GxLabelBMFont* GetPowerLabel(bool up) const { return up ? m_pPowerUpLabel : m_pPowerDownLabel; }
  gx::GxSprite* GetPowerImage(bool up) const { return up ? m_pPowerUpImage : m_pPowerDownImage; }

 private:
  STipNumTable& NextSlot();
  void ShowTip(const SNotiyTipInfo& tip, STipNumTable& slot);
  void ShowFightPower(bool up, long long change);
  void ResetSlots();

  gx::GxLabelBMFont* m_pPowerUpLabel = nullptr;
  gx::GxLabelBMFont* m_pPowerDownLabel = nullptr;
  gx::GxSprite* m_pPowerUpImage = nullptr;
  gx::GxSprite* m_pPowerDownImage = nullptr;
  long long m_PowerChange = 0;
  std::array<int, kDigitCount> m_Digits{};  // position 0 = units
  std::vector<STipNumTable> m_Slots;
  int m_SlotCounter = 0;
  std::list<SNotiyTipInfo> m_Queue;
};
