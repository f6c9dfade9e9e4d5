#include "game/scene/figures/SPosControl.h"

void SPosControlMng::Clear() {
  for (int32_t& id : m_Ids) id = -1;
  m_nOpen = 0;
  m_fElapsed = 0;
  m_fDuration = 0;
}
