/*
 * Moves the manual clock and then the scheduler by the same amount in each step, so callbacks that
 * read the clock already see the new time.
 */
#include "game/dialogs/tests/support/SchedulerStepper.h"

#include "gx/platform/GxTime.h"
#include "gx/scene/GxScheduler.h"

namespace dialogkit {

CSchedulerStepper::CSchedulerStepper(gx::GxScheduler* scheduler, gx::GxManualClock& clock)
    : m_pScheduler(scheduler), m_Clock(clock) {}

void CSchedulerStepper::Step(float seconds, int count) {
  for (int i = 0; i < count; ++i) {
    m_Clock.advance(seconds);
    m_pScheduler->update(seconds);
  }
}

}  // namespace dialogkit
