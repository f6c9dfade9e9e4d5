/*
 * Checks the effect manager against a clock the tests set by hand: PlayEffect must report whether
 * a sound id may play again, measured from its last timed play. The fixture gives the manager a
 * lambda over now, so a test moves time by assigning to it. Where real files matter, SoundBundle
 * writes an index and waves into a temporary bundle folder, and loadedByTheAudioEngine tells
 * whether a file got as far as the engine.
 */
#include "game/ui/SmSoundMng.h"

#include "audio/AuBufferManager.h"
#include "audio/AudioEngine.h"
#include "audio/platform/AudioEngine.h"
#include "game/state/GameData.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/linux/GxPlatformFolders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Step {
  uint32_t clock;
  bool played;
};

class SmSoundMngTest : public testing::Test {
 protected:
  // Other tests of the program may leave the effects switched off.
  void SetUp() override { g_GameData.m_sSettings.m_nSoundEffectOn = 1; }

  // Stands before mng so that it is initialised by the time the manager receives a clock that
  // reads it.
  uint32_t now = 0;
  CSmSoundMng mng{[this] { return now; }};
};

// A bundle holding the sound index (id → file) and the effect files.
class SoundBundle {
 public:
  // The index is a 4-byte count, then a 4-byte id and a 256-byte name record per entry, in the
  // byte order of the machine.
  explicit SoundBundle(const std::vector<std::pair<int32_t, std::string>>& entries) {
    m_dir = fs::temp_directory_path() / ("orlyx-sounds-" + std::to_string(::getpid()));
    const fs::path sounds = m_dir / "Images/god_res/sound";
    fs::create_directories(sounds);
    std::ofstream index(sounds / "SoundIndex.hash", std::ios::binary);
    const int32_t count = int32_t(entries.size());
    index.write(reinterpret_cast<const char*>(&count), 4);
    for (const auto& [id, name] : entries) {
      // The zeroed record and the limit of 255 characters keep even a cut name terminated.
      char record[256] = {};
      std::strncpy(record, name.c_str(), sizeof record - 1);
      index.write(reinterpret_cast<const char*>(&id), 4);
      index.write(record, sizeof record);
      writeWave(sounds / name);
    }
    gx::gxSetBundleFolder(m_dir.string());
  }
  ~SoundBundle() {
    gx::gxSetBundleFolder("");
    fs::remove_all(m_dir);
  }
  std::string full(const std::string& name) const { return (m_dir / "Images/god_res/sound" / name).string(); }

 private:
  static void writeWave(const fs::path& path) {
    const unsigned char wave[] = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                  16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0,
                                  2, 0, 16, 0, 'd', 'a', 't', 'a', 4, 0, 0, 0, 0, 1, 0, 2};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wave), sizeof wave);
  }
  fs::path m_dir;
};

// Asks for the buffer without loading the file: open.wav lies on disk in a test below and must
// still count as not loaded.
bool loadedByTheAudioEngine(const std::string& path) {
  return gxaudio::platform::AudioEngine::sharedEngine()->bufferManager()->bufferForFile(path, false) != -1;
}

}  // namespace

TEST_F(SmSoundMngTest, RefusesARepeatWithinTheInterval) {
  // The interval of 0.1 s is 100 ms, and exactly 100 is enough. From 0xFFFFFF00 to 0x10 the
  // wrapped counter moves 272 ms, so that plays; 4000 after 5000 is a step back, refused without
  // moving the stored time.
  const struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"99 ms later", {{1000, true}, {1099, false}}},
      {"100 ms later", {{1000, true}, {1100, true}}},
      {"a refusal keeps the time", {{1000, true}, {1050, false}, {1100, true}}},
      {"the clock steps back", {{5000, true}, {4000, false}, {5099, false}, {5100, true}}},
      {"the counter wraps", {{0xFFFFFF00u, true}, {0x10, true}}},
  };
  int32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager outlives the cases, so with a shared id the second case's start at 1000 would be
    // refused after the first case's play at 1000.
    ++id;  // a fresh id for each case
    for (const Step& s : c.steps) {
      now = s.clock;
      EXPECT_EQ(mng.PlayEffect(id, 0.1f), s.played) << "at " << s.clock;
    }
  }
}

TEST_F(SmSoundMngTest, WithoutAPositiveIntervalEveryCallPlaysAndNothingIsTimed) {
  now = 1000;
  // NaN compares false with everything, so it belongs to the untimed side just as zero and
  // negative intervals do.
  for (float interval : {0.0f, -1.0f, NAN}) {
    EXPECT_TRUE(mng.PlayEffect(3, interval));
    EXPECT_TRUE(mng.PlayEffect(3, interval));
  }
  // The clock still reads 1000; had the six untimed plays above left a time, this call would be
  // refused.
  EXPECT_TRUE(mng.PlayEffect(3, 0.1f));  // the first timed play
  EXPECT_FALSE(mng.PlayEffect(3, 0.1f));
  EXPECT_TRUE(mng.PlayEffect(4, 0.1f));  // ids never block each other
}

TEST_F(SmSoundMngTest, PlaysTheIndexedFileThroughTheEffectSwitch) {
  SoundBundle bundle({{7, "click.wav"}, {8, "open.wav"}});
  EXPECT_EQ(GetSoundMng(), &mng);
  EXPECT_TRUE(mng.LoadSoundIndex());
  EXPECT_FALSE(mng.LoadSoundIndex());  // once only
  ASSERT_TRUE(mng.GetIndexInfo(7));

  now = 1000;
  EXPECT_TRUE(mng.PlayEffect(7, 0.1f));
  EXPECT_TRUE(loadedByTheAudioEngine(bundle.full("click.wav")));

  // Switched off: nothing plays, yet the time is taken.
  g_GameData.m_sSettings.m_nSoundEffectOn = 0;
  // The result speaks of the interval alone: it is true with effects off and also for an id the
  // index lacks.
  EXPECT_TRUE(mng.PlayEffect(8, 0.1f));
  EXPECT_FALSE(loadedByTheAudioEngine(bundle.full("open.wav")));
  g_GameData.m_sSettings.m_nSoundEffectOn = 1;
  EXPECT_FALSE(mng.PlayEffect(8, 0.1f));
  EXPECT_TRUE(mng.PlayEffect(99, 0.1f));  // not in the index
}

TEST(SmSoundMng, AMissingIndexIsNotRetried) {
  gx::gxSetBundleFolder("");
  CSmSoundMng mng;
  EXPECT_FALSE(mng.LoadSoundIndex());
  EXPECT_FALSE(mng.LoadSoundIndex());
  EXPECT_EQ(mng.GetIndexInfo(7), nullptr);
}
