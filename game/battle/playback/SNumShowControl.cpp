/*
 * Counts a damage number up on its label and ends on the exact value.
 */
#include "game/battle/playback/SNumShowControl.h"

#include "gx/labels/GxLabelProtocol.h"

#include <string>

void SNumShowControl::Advance(float t) {
  m_fElapsed += t;
  // The negated test also ends the count for a NaN time, and keeps a zero duration from the
  // division below.
  if (!(m_fElapsed < m_fDuration)) {
    m_fElapsed = m_fDuration;
    m_Dead = 1;
  }
  if (m_pLabel == nullptr) {
    return;
  }
  int32_t shown = m_Value;
  if (!m_Dead) {
    shown = static_cast<int32_t>(static_cast<double>(m_Value) * m_fElapsed / m_fDuration);
  }
  m_pLabel->setString(std::to_string(shown).c_str());
}
