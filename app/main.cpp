// The client program: starts the application and runs its frame loop.
//
//   orlyx [--size WxH] [--resources DIR] [--writable DIR] [--window | --headless]
//         [--frames N] [--png FILE]
#include <cstdio>
#include <string>

#include "app/client/AppController.h"
#include "app/client/AppDelegate.h"
#include "app/client/ClientOptions.h"

namespace {
// The one application object, built before main runs.
AppDelegate g_App;
}  // namespace

int main(int argc, char** argv) {
  SClientOptions options;
  std::string error;
  if (!ParseClientOptions(argc - 1, argv + 1, &options, &error)) {
    std::fprintf(stderr, "orlyx: %s\n%s", error.c_str(), ClientUsage());
    return 2;
  }
  if (options.m_bHelp) {
    std::fputs(ClientUsage(), stdout);
    return 0;
  }
  AppController controller;
  return controller.Run(options);
}
