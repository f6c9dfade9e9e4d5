// Writes the sample resource tree and the local web server's files:
//   orlyx_sample_tree FOLDER [--http-port N] [--login-port N]
#include "tools/sample/tree/SampleTree.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The whole text has to be a number: "80x" leaves the end pointer on x and an empty text is caught
// by its first character, so both fail. On failure the port keeps its earlier value.
bool ReadPort(const char* text, uint16_t* port) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!*text || *end || value < 1 || value > 65535) return false;
  *port = static_cast<uint16_t>(value);
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: orlyx_sample_tree FOLDER [--http-port N] [--login-port N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  SSamplePorts ports;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--http-port" || option == "--login-port") {
      // The bounds test comes first, so ++i steps onto the option's value only when there is one.
      if (i + 1 >= argc || !ReadPort(argv[++i], option == "--http-port" ? &ports.m_nHttp : &ports.m_nLogin)) {
        return Usage();
      }
    } else if (folder.empty() && !option.empty() && option[0] != '-') {
      // A second folder finds this one filled and ends in Usage.
      folder = option;
    } else {
      return Usage();
    }
  }
  if (folder.empty()) return Usage();
  // Exit codes: 0 for a written tree, 1 for a failed write, 2 from Usage.
  return WriteSampleTree(folder, ports) ? 0 : 1;
}
