/*
 * Plays sound effects by id and can hold back repeats that come too soon. LoadSoundIndex reads the
 * index that PlayEffect looks ids up in, so it has to run first. A constructed manager registers
 * itself as the one GetSoundMng returns.
 */
#include "game/ui/SmSoundMng.h"

#include "game/data/ClockFunctions.h"
#include "game/ui/SoundPlaying.h"
#include "gx/platform/GxFileUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>

const char g_szSoundFolder[260] = "Images/god_res/sound/";
const char g_szSoundIndexFile[260] = "SoundIndex.hash";

namespace {

CSmSoundMng* g_pSoundMng = nullptr;

}  // namespace

CSmSoundMng g_SoundMng;

CSmSoundMng* GetSoundMng() { return g_pSoundMng; }

CSmSoundMng::CSmSoundMng(std::function<uint32_t()> clock)
    : m_clock(clock ? std::move(clock) : GetCurrentMillisecond) {
  // The manager constructed last is the registered one.
  g_pSoundMng = this;
}

CSmSoundMng::~CSmSoundMng() {
  // Destroying an earlier manager must not unregister a later one.
  if (g_pSoundMng == this) g_pSoundMng = nullptr;
}

bool CSmSoundMng::LoadSoundIndex() {
  if (m_bLoaded) return false;
  // Set before loading, so a failed load is not tried again.
  m_bLoaded = true;
  const std::string relative = std::string(g_szSoundFolder) + g_szSoundIndexFile;
  const std::string full = gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(relative.c_str());
  return Load(full);
}

bool CSmSoundMng::PlayEffect(int32_t id, float interval) {
  if (interval > 0) {
    const uint32_t now = m_clock();
    auto last = m_LastPlayTimes.find(id);
    if (last == m_LastPlayTimes.end()) {
      m_LastPlayTimes.emplace(id, now);
    } else {
      const double ms = std::trunc(double(interval) * 1000.0);
      // 0.5 becomes 500 ms; the cap avoids converting a value too large for int32_t.
      const int32_t limit = ms >= double(INT32_MAX) ? INT32_MAX : int32_t(ms);
      // A signed difference: a clock that wrapped past 2^32 still counts
      // forward, one that stepped back counts as within the interval.
      const int32_t elapsed = int32_t(now - last->second);
      // With a 500 ms limit and a last play at 1000, a call at 1300 is refused and one at 1500
      // plays. A refusal leaves the stored time alone, so repeated calls don't extend the wait.
      if (elapsed < limit) return false;
      last->second = now;
    }
  }
  if (const SIndexInfo* info = GetIndexInfo(id)) {
    // One byte longer than the field and zero-filled, so the name is terminated even when it fills
    // the field.
    char name[sizeof info->name + 1] = {};
    std::copy(std::begin(info->name), std::end(info->name), name);
    PlaySoundEffect(name);
  }
  // Also true for an id missing from the index; false means only that the interval has not passed.
  return true;
}
