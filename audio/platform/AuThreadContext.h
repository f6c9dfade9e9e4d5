#pragma once

struct ALCcontext_struct;

namespace gxaudio {

// Makes an OpenAL context current for the calling thread only, so that music
// and voice never disturb the effects engine's process-wide context; the
// thread's previous context comes back on exit.
class AuThreadContextScope {
 public:
  explicit AuThreadContextScope(ALCcontext_struct* context);
  ~AuThreadContextScope();
  AuThreadContextScope(const AuThreadContextScope&) = delete;
  AuThreadContextScope& operator=(const AuThreadContextScope&) = delete;

 private:
  ALCcontext_struct* m_previous;
};

}  // namespace gxaudio
