#pragma once

#include <cstdint>

namespace gxaudio {

class TypeInfo {
 public:
  virtual int32_t getClassTypeInfo() = 0;

 protected:
  ~TypeInfo() = default;
};

// The game's door to music and sound effects. Paths are UTF-8 text.
class AudioEngine final : public TypeInfo {
 public:
  // Created on first use; nothing else starts until a call is forwarded.
  static AudioEngine* sharedEngine();
  // Destroys the instance and ends the platform audio engine.
  static void end();

  void playBackgroundMusic(const char* path, bool loop);
  // The flag is ignored: the music's data is always kept.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // The effect id, or kAuMutedResult / kAuNoSourceResult when nothing played.
  uint32_t playEffect(const char* path, bool loop);
  void pauseAllEffects();
  void resumeAllEffects();

  // A hash of the class's type name.
  int32_t getClassTypeInfo() override;
};

// The case-blind hash behind getClassTypeInfo.
int32_t AudioTypeHash(const char* text);

}  // namespace gxaudio
