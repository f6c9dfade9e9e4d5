/*
 * Scopes on one thread must end in reverse order of their making, since each restores the context
 * it found.
 */
#include "audio/platform/AuThreadContext.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace gxaudio {

AuThreadContextScope::AuThreadContextScope(ALCcontext_struct* context) : m_previous(alcGetThreadContext()) {
  alcSetThreadContext(context);
}

AuThreadContextScope::~AuThreadContextScope() { alcSetThreadContext(m_previous); }

}  // namespace gxaudio
