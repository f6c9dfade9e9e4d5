#pragma once

#include "game/data/CAtIndexMng.h"

#include <cstdint>
#include <functional>
#include <map>

// Folder and index file of the sound effects.
extern const char g_szSoundFolder[260];
extern const char g_szSoundIndexFile[260];

// Plays sound effects by id: the sound index maps an id to a file of the
// sound folder, and an id played again within its interval is refused.
class CSmSoundMng : public CAtIndexMng {
 public:
  // The clock gives milliseconds; only differences are used.
  explicit CSmSoundMng(std::function<uint32_t()> clock = nullptr);
  ~CSmSoundMng();
  CSmSoundMng(const CSmSoundMng&) = delete;
  CSmSoundMng& operator=(const CSmSoundMng&) = delete;

  // Loads the index once; false when it cannot be read and on every later call.
  bool LoadSoundIndex();
  // False when the id was accepted less than the interval (seconds) ago, or
  // at a later clock reading (the clock stepped back); otherwise plays its
  // file, if the index has one, and answers true.
  bool PlayEffect(int32_t id, float interval);

 private:
  bool m_bLoaded = false;
  std::map<int32_t, uint32_t> m_LastPlayTimes;
  std::function<uint32_t()> m_clock;
};

CSmSoundMng* GetSoundMng();
