#pragma once

// What the road's tests share: a run of the road off screen, the screens it
// is expected to pass, and readers of its pictures and of the requests the
// servers heard.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/net/RecordBytes.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/protocol/ReadMsg.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/road/SampleRoadApp.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/tree/SampleTopBar.h"

using Names = std::vector<std::string>;
// The road's screens in order, each by the dialogs it showed.
using Screens = std::vector<std::pair<std::string, Names>>;

// A picture the player took, read back from its PNG file.
struct SPicture {
  bool empty() const { return pixels.empty(); }
  // The RGBA of a pixel.
  std::vector<int> At(int x, int y) const;

  std::vector<unsigned char> pixels;  // RGBA, rows top first; empty when the file cannot be read
  int width = 0;
  int height = 0;
};
SPicture ReadPicture(const std::string& path);

// Runs a program (its path first) with its standard output and error in the
// files; its exit status (128 + the signal that ended it), or -1 when it
// could not be run.
int RunProgram(const std::vector<std::string>& args, const std::string& out, const std::string& err);

// One run of the road off screen, as the README's command plays it: the
// sample tree and the local servers on ports of their own, the client with the
// road's player, the last frame's picture. Without a stop the client runs in
// this process; a stop's run is the road program itself, as run-client.sh
// starts it with --stop (the engine's settings folder is fixed for a process
// once used, so one process plays one road).
struct SRoadRun {
  // pictures: where the player's pictures go when ORLYX_ROAD_PICTURES names no folder.
  // data: a data folder of the caller's (empty: a fresh one of the run's),
  // which another run may have played on before; the road then runs as its
  // program, without a stop too, and the login server keeps its accounts
  // and characters there, as the local servers do in the sample world's.
  explicit SRoadRun(const std::string& stop = "", const std::string& pictures = "", const std::string& data = "");
  std::vector<int> At(int x, int y) const { return last.At(x, y); }

  CSampleWorld world;
  nettest::CGameTestServer& game;
  nettest::CLoginTestServer& login;
  TempFolder writable;
  std::string folder;  // where the player's pictures went (empty: none taken)
  std::string output;  // what the run printed: a stop's on stdout and stderr, the road's in this process on stdout
  CSampleRoadApp app{CRoadPlayer::Clock::now()};
  int status = -1;
  bool reached = false;
  Screens screens;
  SPicture last;  // the last frame
};

// A stop's run ended well: status 0, the stop reached, every layout read and
// no fault in its log (RoadLogFaults).
::testing::AssertionResult ReachedTheStop(const SRoadRun& run);
// The lines of a run's output that tell of a fault the road must not have: a
// file the client asked for and did not find (each way the client logs one),
// a text pictured beyond its window's box (RoadTexts.h), controls pictured
// overlapping where no layout means them to (RoadOverlaps.h), a dialog's
// picture the map shows through, a close button off its box and a button
// partly off the screen (RoadPictures.h).
std::vector<std::string> RoadLogFaults(const std::string& output);
// The lines of a run's output that tell of controls pictured overlapping
// where no layout means them to (RoadOverlaps.h) on those screens.
std::vector<std::string> OverlapsPictured(const std::string& output, const Names& screens);
// The texts a run pictured whole inside their windows' boxes, in order, as
// "<window> <text>".
std::vector<std::string> TextsInTheirBoxes(const std::string& output);

// Whether the pixel is the colour darkened by one factor (each channel within
// 3 of it): under the waiting box's shade the scene shows so.
bool IsShadeOf(const std::vector<int>& pixel, const std::vector<int>& colour);
// Points of the colour, or a shade of it, in the box [x0, x1) × [y0, y1) of a picture.
int CountShades(const SPicture& picture, int x0, int y0, int x1, int y1, const std::vector<int>& colour);

// Points of the box [x0, x1) × [y0, y1) of a picture that are ink (neither
// the rim's colour nor the fill's, each channel within 3) beside a point of
// the rim's colour: a text or picture drawn across a panel's rim.
int InkOnRim(const SPicture& picture, int x0, int y0, int x1, int y1, const std::vector<int>& rim,
             const std::vector<int>& fill);

// The map after a battle: the own figure (the first character's red body)
// stands on it whole and the map is not dimmed (its mean grey that of the
// first map).
void ExpectOwnFigureOnABrightMap(const std::string& png);

// A pixel that the player's picture of a screen shows, and what it is.
struct SScreenPixel {
  int x, y;
  std::vector<int> rgb;
  const char* what;
};
// Checks the pixels on the picture the player took of a screen: each is its
// colour, or with shaded set, its colour darkened by any factor.
void ExpectScreenPixels(const std::string& png, const std::vector<SScreenPixel>& expected, bool shaded = true);

// Checks on the player's picture of a full-screen dialog that no button of
// the top bar lies over it: neither the menu's nor the right-hand column's,
// and the toggle only in its Close look when the dialog keeps it as its way
// out.
void ExpectTopBarHidden(const std::string& png, bool closeKept);
// Checks on the player's picture of a dialog over the small background that
// the top bar stands over it: the menu's six buttons and the right-hand
// column's, and the toggle in the look given (its Close where the toggle is
// the dialog's way out).
void ExpectTopBarUp(const std::string& png, sample::SColour toggleLook);

// The road's screens from the start to the first map.
extern const Screens kToTheFirstMap;
// The map's screens of a stop that starts with a talk with the village
// chief: the story dialogue hides the main screen under the talk.
extern const Names kChiefTalk;
// The screens to the first map, then a stop's on it, under which the main
// screen and its top bar stay up until field combat's HUD takes their place.
Screens ToTheFirstMapAnd(Screens stop);
// A stop's last screens once its dialog closed: the main screen, then the
// settings that its system button opened.
extern const Screens kBackOnTheMainScreen;
// The screens of the stops that play on through the encounter: its own, then
// those given.
Screens ThroughTheEncounterAnd(Screens more);

std::vector<uint16_t> Ids(const std::vector<nettest::SClientMsg>& messages);
// The requests of an id the game server heard, in order, as bytes.
std::vector<nettest::Bytes> RequestsOf(const nettest::CGameTestServer& game, uint16_t id);
// The object commands (30160) the game server heard: code, acting object,
// then the parameter words, as bytes.
std::vector<nettest::Bytes> ObjectCommands(const nettest::CGameTestServer& game);
nettest::Bytes Command(uint8_t code, std::initializer_list<uint32_t> words);

// A record's bytes as the client sends them.
template <class T>
nettest::Bytes BytesOf(T record) {
  const CMemoryBuffer buffer = WriteRecord(record);
  return nettest::Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// A request read as its record; a request that cannot be read fails the test.
template <class T>
std::optional<T> ReadRequest(const nettest::SClientMsg& msg) {
  T record;
  if (ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "request", __FILE__, __LINE__))
    return record;
  ADD_FAILURE() << "request " << msg.id << " cannot be read";
  return std::nullopt;
}

// The requests of an id a server heard, in order, as records.
template <class T>
std::vector<T> RecordsHeard(const std::vector<nettest::SClientMsg>& requests, uint16_t id) {
  std::vector<T> records;
  for (const nettest::SClientMsg& msg : requests) {
    if (msg.id != id) continue;
    if (std::optional<T> record = ReadRequest<T>(msg)) records.push_back(std::move(*record));
  }
  return records;
}
