// The client on the sample world with the road's player (tools/sample/road):
// the client's own options; off screen the player takes the road from the
// start to the first map, and on to a named stop, and ends the run; in a
// window the person at it plays. Either way the road's screens and the time
// to the login dialog are printed.
//
//   orlyx_sample_road --resources DIR [--pictures DIR] [--stop NAME] [client options]
// --pictures: the folder where an off-screen player writes the pictures of
// the screens it acts on and of the last one.
// --stop: where the player goes on to from the first map (see --help).
#include <cstdio>
#include <string>
#include <vector>

#include "app/client/ClientOptions.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/SampleRoadApp.h"

namespace {
// The one application object, built before main runs; the road's clock
// starts with it.
CSampleRoadApp g_App(CRoadPlayer::Clock::now());

void PrintStops(std::FILE* out) {
  std::fputs("road options: --pictures DIR, --stop NAME with NAME one of\n", out);
  for (const SRoadStop& stop : RoadStops()) {
    std::fprintf(out, "  %-12s %s\n", stop.m_strName.c_str(), stop.m_strPurpose.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> clientArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--pictures" && i + 1 < argc) {
      g_App.SetPictureFolder(RoadPictureFolder(argv[++i]));
    } else if (option == "--stop" && i + 1 < argc) {
      const SRoadStop* stop = FindRoadStop(argv[++i]);
      if (stop == nullptr) {
        std::fprintf(stderr, "orlyx_sample_road: no stop %s\n", argv[i]);
        PrintStops(stderr);
        return 2;
      }
      g_App.SetStop(stop);
    } else {
      clientArgs.push_back(argv[i]);
    }
  }
  SClientOptions options;
  std::string error;
  if (!ParseClientOptions(static_cast<int>(clientArgs.size()), clientArgs.data(), &options, &error)) {
    std::fprintf(stderr, "orlyx_sample_road: %s\n%s", error.c_str(), ClientUsage());
    PrintStops(stderr);
    return 2;
  }
  if (options.m_bHelp) {
    std::fputs(ClientUsage(), stdout);
    PrintStops(stdout);
    return 0;
  }
  return RunSampleRoad(g_App, options);
}
