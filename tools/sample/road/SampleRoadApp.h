#pragma once

#include <string>

#include "app/client/AppDelegate.h"
#include "tools/sample/road/RoadPlayer.h"

struct SClientOptions;
struct SRoadStop;

// The client's application object with the road's player beside it: after
// the client's own launch the player starts, playing only off screen (in a
// window the person at it plays, and the player only writes down the road).
class CSampleRoadApp : public AppDelegate {
 public:
  explicit CSampleRoadApp(CRoadPlayer::Clock::time_point start) : m_Start(start) {}

  bool applicationDidFinishLaunching() override;
  // Where the player writes the pictures of the road's screens (ending in "/").
  void SetPictureFolder(const std::string& folder) { m_strPictures = folder; }
  // The stop the player goes on to from the first map (null: none).
  void SetStop(const SRoadStop* stop) { m_pStop = stop; }
  const SRoadStop* GetStop() const { return m_pStop; }

  const SRoadReport& GetReport() const { return m_Report; }
  bool Plays() const { return m_bPlays; }

 private:
  CRoadPlayer::Clock::time_point m_Start;
  SRoadReport m_Report;
  std::string m_strPictures;
  const SRoadStop* m_pStop = nullptr;
  bool m_bPlays = false;
};

// The picture folder that the option "--pictures" names, ending in "/";
// empty (no pictures) when the option names none.
std::string RoadPictureFolder(const std::string& option);

// Frames an off-screen road may take at most (two minutes of game time).
inline constexpr unsigned kRoadFrames = 3600;

// Runs the client until the window closes or, off screen, the player ends
// the run (at most kRoadFrames unless the options give a count), then prints
// the road to stdout. The client's status; 1 when a playing player given no
// frame count did not reach the first map, or the stop asked for.
int RunSampleRoad(CSampleRoadApp& app, const SClientOptions& options);

// The pages the kit handed to the opener whose fetch has ended (answered or not).
int RoadPagesFetched();
