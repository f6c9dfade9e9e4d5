/*
 * Turns the command line into an SClientOptions, or into one error text for the first argument
 * that fails. Arguments are read left to right into a local copy, with values accepted as "--name
 * value" or "--name=value", and small helpers check sizes, frame counts and folders. When an
 * option is repeated, the last one wins.
 */
#include "app/client/ClientOptions.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxSide = 8192;
constexpr unsigned long kMaxFrames = 10000000;

// Splits at the first 'x', so "960x640" gives 960 and 640, while "960x640x2" fails on the second
// part. The width may already be written when the height is refused.
bool ParseSize(const std::string& text, int* width, int* height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  const std::string w = text.substr(0, x);
  const std::string h = text.substr(x + 1);
  auto side = [](const std::string& digits, int* value) {
    // At most five digits keeps the number well inside int for atoi; signs and spaces are refused
    // too, and so is a padded "000960".
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      return false;
    }
    *value = std::atoi(digits.c_str());
    return *value >= 1 && *value <= kMaxSide;
  };
  return side(w, width) && side(h, height);
}

bool ParseFrames(const std::string& text, unsigned* frames) {
  // Nine digits at most cannot overflow unsigned long, so the limit check below sees the true
  // value.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
  if (value > kMaxFrames) {
    return false;
  }
  *frames = static_cast<unsigned>(value);
  return true;
}

// stat follows symbolic links, so a link to a folder counts as one.
bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

const char* ClientUsage() {
  return "usage: orlyx [options]\n"
         "  --size WxH         window or surface size in pixels (default 960x640)\n"
         "  --resources DIR    resource root (the application bundle)\n"
         "  --writable DIR     writable folder (default ~/.local/share/orlyx)\n"
         "  --window           open a window; runs off screen when no display exists (default)\n"
         "  --headless         run off screen\n"
         "  --frames N         run N frames, then quit (0: until the window closes;\n"
         "                     off screen, 0 means 90)\n"
         "  --png FILE         write the last frame to FILE as PNG\n"
         "  --help             this text\n";
}

// Reading starts at index 0, so argv must hold only the arguments, without the program name. On
// failure *error is set and *options stays as it was.
bool ParseClientOptions(int argc, const char* const* argv, SClientOptions* options,
                        std::string* error) {
  SClientOptions parsed;
  for (int i = 0; i < argc; ++i) {
    std::string option = argv[i] ? argv[i] : "";
    std::string value;
    bool hasValue = false;
    const std::size_t equals = option.find('=');
    // Splits at the first '=' only, so a value may contain more of them: "--png=a=b.png" names the
    // file "a=b.png".
    if (option.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
      hasValue = true;
    }
    // Without an inline value the next argument is consumed, whatever it looks like: "--png
    // --headless" would write to a file named "--headless". An inline value may be empty, which is
    // why the callers test for that.
    auto takeValue = [&]() {
      if (!hasValue) {
        if (i + 1 >= argc || !argv[i + 1]) {
          return false;
        }
        value = argv[++i];
      }
      return true;
    };
    // Refuses forms such as "--window=1" for options that are plain switches.
    auto flag = [&]() {
      if (hasValue) {
        *error = option + " takes no value";
        return false;
      }
      return true;
    };

    // Help does not end the parsing, so a bad argument after it still fails the whole call.
    if (option == "--help" || option == "-h") {
      if (!flag()) return false;
      parsed.m_bHelp = true;
    } else if (option == "--window") {
      if (!flag()) return false;
      parsed.m_bWindowed = true;
    } else if (option == "--headless") {
      if (!flag()) return false;
      parsed.m_bWindowed = false;
    } else if (option == "--size") {
      if (!takeValue() || !ParseSize(value, &parsed.m_nWidth, &parsed.m_nHeight)) {
        *error = "--size needs WIDTHxHEIGHT, each 1 to 8192";
        return false;
      }
    } else if (option == "--frames") {
      if (!takeValue() || !ParseFrames(value, &parsed.m_uFrames)) {
        *error = "--frames needs a whole number from 0 to 10000000";
        return false;
      }
    } else if (option == "--resources") {
      // The resource root must exist already; the writable folder below only has to be named.
      if (!takeValue() || value.empty() || !IsFolder(value)) {
        *error = "--resources needs an existing folder";
        return false;
      }
      parsed.m_strResourceRoot = value;
    } else if (option == "--writable") {
      if (!takeValue() || value.empty()) {
        *error = "--writable needs a folder";
        return false;
      }
      parsed.m_strWritableFolder = value;
    } else if (option == "--png") {
      if (!takeValue() || value.empty()) {
        *error = "--png needs a file name";
        return false;
      }
      parsed.m_strPngPath = value;
    } else {
      *error = "unknown option " + option;
      return false;
    }
  }
  *options = parsed;
  return true;
}
