#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiotest {

// A RIFF (or RIFX) WAVE image with a plain 16-byte format block.
std::vector<uint8_t> wavImage(uint16_t formatTag, uint16_t channels, uint32_t rate, uint16_t bits,
                              const std::vector<uint8_t>& samples, bool bigEndian = false);
// 16-bit mono sine samples.
std::vector<int16_t> sine(double hz, uint32_t rate, double seconds, double amplitude = 0.5);
std::vector<uint8_t> bytesOf(const std::vector<int16_t>& samples);

// A fresh scratch folder for one test; removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  std::string path(const std::string& name) const { return m_dir + "/" + name; }
  std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  // An MP3 of a sine tone, encoded through libsndfile.
  std::string writeMp3(const std::string& name, double hz, uint32_t rate, double seconds) const;

 private:
  std::string m_dir;
};

}  // namespace audiotest
