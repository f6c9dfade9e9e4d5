/*
 * Plays a sample road from start to stop and gives tests the means to judge it. SRoadRun's
 * constructor either runs the client in this process with standard output sent to a file, or
 * spawns the road program through RunProgram; both ways fill the same status, output, screens and
 * last picture. The log readers then pick fault, overlap and text lines out of the output, and the
 * picture checks compare points of PNG files read by ReadPicture. The screen lists and request
 * helpers build the values that tests compare with what a run showed or the servers heard.
 */
#include "tools/sample/road/tests/RoadRun.h"

#include <png.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "app/client/ClientOptions.h"
#include "game/protocol/ObjectCommand.h"
#include "tools/sample/tree/SampleTopBar.h"
#include "gx/testing/FileBytes.h"

// The address sanitizer's options of every test program
// (tools/testing/TestEnvironment.cpp).
extern "C" const char* __asan_default_options();

namespace {

// The road's report lines as the player prints them: "road: <screen> <time>
// s  frame <n>  [<dialogs>]".
Screens ScreensOfPrintout(const std::string& text) {
  // The lazy first group leaves the padding before the time out of the screen's name while still
  // allowing spaces inside it: "road: login dialog   3.20 s  frame  190  [login, waiting]" gives
  // "login dialog" and "login, waiting". Being static, the pattern is compiled once.
  static const std::regex kLine(R"(road: (.+?) +[0-9.]+ s  frame +[0-9]+  \[(.*)\])");
  Screens screens;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    // The prefix test comes first so that the slow expression runs on the road's own lines alone;
    // those of another form, such as overlap reports, are then dropped by the full match.
    if (!line.starts_with("road: ") || !std::regex_match(line, match, kLine)) continue;
    Names dialogs;
    std::istringstream names(match[2].str());
    // The names are split at commas and lose the one space after each: "login, waiting" gives
    // "login" and "waiting". Empty brackets give no names at all, which is a screen without
    // dialogs.
    for (std::string name; std::getline(names, name, ',');) dialogs.push_back(name.substr(name[0] == ' ' ? 1 : 0));
    screens.emplace_back(match[1].str(), dialogs);
  }
  return screens;
}

// The lines in which the client says a file it asked for is missing, one
// pattern for each way it says so: pictures, fonts, music and sounds,
// layouts and imagesets, a picture missing from its imageset (the three
// pieces of a bar, an image window's picture), configuration files, particle
// and attack files, tile maps and their tilesets, a frame effect's frames.
// The id-to-file indexes and the effect store read their files silently.
const std::regex kMissingFileLines[] = {
    std::regex(R"(^Gx: (texture|font|music|sound) .*: cannot be read)"),
    std::regex(R"(^Gx: CSmGUI(Imageset)?Parser::formatWithGUIFile failed!)"),
    std::regex(R"(^Gx: error:set:)"),
    std::regex(R"(^Gx: pGUIImage (Gif )?null!<)"),
    std::regex(R"(^Gx: can't (find|open) file)"),
    std::regex(R"(^Gx: .*: (particle file|attack definition [0-9]+) cannot be read)"),
    std::regex(R"(^Gx: TMX .*: (cannot be read|tileset file cannot be read|tileset image is missing|object template cannot be read))"),
    std::regex(R"(^Gx: StartPreload: cannot read the tile map)"),
    std::regex(R"(^Gx: .*: has neither frame .* effect not shown)"),
};
// Each of those lines holds one of these words. A line with none skips the
// regular expressions, which are slow in the tests' unoptimised build and
// would otherwise run on each of a road's thousands of lines.
const char* const kMissingFileWords[] = {"cannot", "formatWithGUIFile failed", "error:set:", "null!<", "can't ",
                                         "is missing", "not shown"};

// Sorts out lines in three steps from cheapest to dearest: the client's prefix, the plain words,
// then the expressions.
bool IsMissingFileLine(const std::string& line) {
  if (!line.starts_with("Gx: ")) return false;
  // A pattern added to kMissingFileLines needs a word of its lines in kMissingFileWords too,
  // otherwise this test turns them away before the pattern is tried.
  if (std::none_of(std::begin(kMissingFileWords), std::end(kMissingFileWords),
                   [&line](const char* word) { return line.find(word) != std::string::npos; }))
    return false;
  // regex_search leaves the rest of the line free, while the ^ in each pattern still ties it to
  // the line's start.
  return std::any_of(std::begin(kMissingFileLines), std::end(kMissingFileLines),
                     [&line](const std::regex& form) { return std::regex_search(line, form); });
}

// The in-process road's standard output, where the client logs and the
// player prints, goes to a file for the run (and back to the test's own
// output after it).
class CStdoutToFile {
 public:
  explicit CStdoutToFile(const std::string& path) : m_strPath(path) {
    // Text still in the stdio buffer belongs to the old output; without this flush it would be
    // written into the file after the switch.
    std::fflush(stdout);
    m_nSaved = dup(STDOUT_FILENO);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The switch is made only when the old output could be kept and the file opened, so a failure
    // leaves standard output where it was.
    if (m_nSaved >= 0 && file >= 0) dup2(file, STDOUT_FILENO);
    // Once duplicated, the standard output descriptor holds the file open by itself, so the first
    // descriptor is no longer needed.
    if (file >= 0) close(file);
  }
  ~CStdoutToFile() {
    // Covers a scope left before Restore was called; after a Restore there is nothing left to do.
    if (m_nSaved >= 0) Restore();
  }
  CStdoutToFile(const CStdoutToFile&) = delete;
  CStdoutToFile& operator=(const CStdoutToFile&) = delete;

  // What was written, once standard output is back.
  std::string Restore() {
    // A second call switches nothing and prints nothing again, it just reads the file once more.
    if (m_nSaved < 0) return FileBytes(m_strPath);
    // Must come before the switch back, or the last buffered lines would be missing from the file
    // and from the returned text.
    std::fflush(stdout);
    dup2(m_nSaved, STDOUT_FILENO);
    close(m_nSaved);
    // Marks the output as restored, for the destructor and for later calls.
    m_nSaved = -1;
    const std::string text = FileBytes(m_strPath);
    // The log is repeated on the test's own output, so that it can be read there as well.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text;
  }

 private:
  std::string m_strPath;
  int m_nSaved = -1;
};

}  // namespace

int RunProgram(const std::vector<std::string>& args, const std::string& out, const std::string& err) {
  std::vector<char*> argv;
  // posix_spawn wants pointers to non-const characters. They point into args, which must therefore
  // stay unchanged until the program is spawned.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  // These actions take effect in the child alone; this process keeps its own standard output and
  // error.
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The road program under the address sanitizer runs with this test
  // program's options (tools/testing/TestEnvironment.cpp).
  setenv("ASAN_OPTIONS", __asan_default_options(), 0);
  pid_t pid = 0;
  // The path is used as given, without a search through PATH, and the child inherits this
  // process's environment, including the ASAN_OPTIONS set above unless they were set already. An
  // error comes back as the return value, not in errno.
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int wstatus = 0;
  pid_t waited = 0;
  // A signal handled by this process can interrupt the wait while the child still runs, so only
  // that error is retried.
  do {
    waited = waitpid(pid, &wstatus, 0);
  } while (waited < 0 && errno == EINTR);
  if (waited != pid) return -1;
  // A program ended by a signal reports 128 + the signal, as a shell does.
  if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

SRoadRun::SRoadRun(const std::string& stop, const std::string& pictures, const std::string& data)
    : world(data), game(world.Game()), login(world.Login()) {
  // This records a failure but does not stop the constructor: the run is still tried.
  EXPECT_TRUE(world.Ready());
  const char* named = std::getenv("ORLYX_ROAD_PICTURES");
  // A folder named by the variable gets its slash here, whereas the caller's is used as it stands.
  // An unset and an empty variable count the same.
  folder = named != nullptr && *named != '\0' ? std::string(named) + "/" : pictures;
  const std::string png = writable.file("last_frame.png");
  // Only a run with neither a stop nor a data folder is played in this process. Its screens and
  // end come straight from the player's report; the other branch has to read them out of the
  // printout.
  if (stop.empty() && data.empty()) {
    app.SetPictureFolder(folder);
    SClientOptions options;
    options.m_strResourceRoot = world.Resources();
    options.m_strWritableFolder = writable.path();
    options.m_bWindowed = false;
    options.m_strPngPath = png;
    CStdoutToFile log(writable.file("road.out"));
    status = RunSampleRoad(app, options);
    // Standard output is put back before anything else is reported, so later test messages do not
    // land in the log file.
    output = log.Restore();
    for (const SRoadScreen& screen : app.GetReport().m_Screens) screens.emplace_back(screen.m_strName, screen.m_Dialogs);
    reached = app.GetReport().m_bReachedEnd;
  } else {
    // A caller's data folder takes the place of the temporary one as the program's writable
    // folder, but the last picture and the two output files stay in this run's temporary folder.
    std::vector<std::string> args = {ORLYX_SAMPLE_ROAD_PROGRAM, "--resources", world.Resources(), "--writable",
                                     data.empty() ? writable.path() : data, "--headless", "--png", png};
    if (!stop.empty()) args.insert(args.end(), {"--stop", stop});
    if (!folder.empty()) args.insert(args.end(), {"--pictures", folder});
    status = RunProgram(args, writable.file("road.out"), writable.file("road.err"));
    const std::string printed = FileBytes(writable.file("road.out"));
    screens = ScreensOfPrintout(printed);
    // The end is recognised by the sentence the program prints, so its wording must match the
    // player's exactly.
    const std::string end = stop.empty() ? "road: the first map was reached" : "road: the stop " + stop + " was reached";
    reached = printed.find(end) != std::string::npos;
    // Standard error follows the whole of standard output, so the order of lines between the two
    // is lost. The screens were read from standard output alone.
    output = printed + FileBytes(writable.file("road.err"));
    // On a failure, the end of what the road printed: the screen it stuck on and why.
    if (status != 0) ADD_FAILURE() << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
  }
  last = ReadPicture(png);
  // ORLYX_ROAD_OUTPUT set to a folder keeps each run's printout there
  // ("<process>_<stop>.out"), to read what a passing run printed.
  const char* kept = std::getenv("ORLYX_ROAD_OUTPUT");
  if (kept != nullptr && *kept != '\0') {
    const std::string path = std::string(kept) + "/" + std::to_string(getpid()) + "_" + stop + ".out";
    if (std::FILE* file = std::fopen(path.c_str(), "w")) {
      std::fwrite(output.data(), 1, output.size(), file);
      std::fclose(file);
    }
  }
}

::testing::AssertionResult ReachedTheStop(const SRoadRun& run) {
  // The checks go from the broadest to the finest, so the message names the first reason: a run
  // that ended badly is not also searched for faults.
  if (run.status != 0) return ::testing::AssertionFailure() << "the road ended with status " << run.status;
  if (!run.reached) return ::testing::AssertionFailure() << "the stop was not reached";
  if (run.output.find("BuildByXml failed!") != std::string::npos)
    return ::testing::AssertionFailure() << "a layout could not be read";
  const std::vector<std::string> faults = RoadLogFaults(run.output);
  if (!faults.empty()) {
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // All faulty lines go into the one message, each on its own line.
    for (const std::string& line : faults) failure << "\n" << line;
    return failure;
  }
  return ::testing::AssertionSuccess();
}

// Keeps the lines whole and in the order printed, repeats included, so an empty result means that
// no known fault was logged.
std::vector<std::string> RoadLogFaults(const std::string& output) {
  std::vector<std::string> faults;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const bool missing = IsMissingFileLine(line);
    // Text lines are printed for good texts too, so this kind alone is a fault by what it lacks:
    // the words saying that the text lies in its box.
    const bool outOfBox = line.starts_with("road: text ") && line.find(" in its box ") == std::string::npos;
    const bool overlap = line.starts_with("road: overlap ");
    const bool seeThrough = line.starts_with("road: see-through ");
    const bool closeOff = line.starts_with("road: close ");
    const bool offScreen = line.starts_with("road: off screen ");
    const bool empty = line.starts_with("road: empty ");
    const bool through = line.starts_with("road: through ");
    if (missing || outOfBox || overlap || seeThrough || closeOff || offScreen || empty || through) {
      faults.push_back(line);
    }
  }
  return faults;
}

std::vector<std::string> OverlapsPictured(const std::string& output, const Names& screens) {
  std::vector<std::string> overlaps;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // The " on " before the name keeps a shorter name from matching the end of a longer one: a
    // line ending in " on first map" does not count for a screen called "map".
    const bool onScreen = std::any_of(screens.begin(), screens.end(),
                                      [&](const std::string& screen) { return line.ends_with(" on " + screen); });
    if (line.starts_with("road: overlap ") && onScreen) overlaps.push_back(line);
  }
  return overlaps;
}

std::vector<std::string> TextsInTheirBoxes(const std::string& output) {
  // The raw string needs its own delimiter because the pattern holds a bracket followed by a
  // quote, which would end a plain one. The greedy second group runs to the last quote before
  // "drawn", so quotes inside a text are kept.
  static const std::regex kInBox(R"re(road: text (\S+) "(.*)" drawn .* in its box .*)re");
  std::vector<std::string> texts;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (line.starts_with("road: text ") && std::regex_match(line, match, kInBox)) texts.push_back(match[1].str() + " " + match[2].str());
  }
  return texts;
}

SPicture ReadPicture(const std::string& path) {
  // libpng's simplified reader requires the structure zeroed and its version set before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Asking for RGBA makes libpng convert whatever the file holds, so a pixel is four bytes, as
  // SPicture::At counts on.
  image.format = PNG_FORMAT_RGBA;
  SPicture picture;
  picture.pixels.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps, top row first. A failure here or above
  // returns an empty picture, which callers test with empty().
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return {};
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

// The point must lie inside the picture, as nothing is checked here. In a picture 1000 wide, point
// (2, 3) starts at byte (3 * 1000 + 2) * 4 = 12008.
std::vector<int> SPicture::At(int x, int y) const {
  const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// The red channel sets the factor and the others must follow it, so the colour's red must not be
// 0. For {200, 60, 50}, a pixel {100, 30, 25} gives 0.5 and fits; {100, 60, 50} fails, its green
// being 30 off. Alpha is ignored.
bool IsShadeOf(const std::vector<int>& pixel, const std::vector<int>& colour) {
  const double factor = static_cast<double>(pixel[0]) / colour[0];
  for (int c = 0; c < 3; ++c) {
    if (std::abs(pixel[c] - colour[c] * factor) > 3) return false;
  }
  // Near black, the tolerance of 3 would let almost any dark pixel pass as a shade, so a factor of
  // 0.2 or less does not count.
  return factor > 0.2;
}

int CountShades(const SPicture& picture, int x0, int y0, int x1, int y1, const std::vector<int>& colour) {
  int points = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) points += IsShadeOf(picture.At(x, y), colour) ? 1 : 0;
  }
  return points;
}

int InkOnRim(const SPicture& picture, int x0, int y0, int x1, int y1, const std::vector<int>& rim,
             const std::vector<int>& fill) {
  // Compares as many channels as the colour has, so a colour of three values leaves the pixel's
  // alpha out.
  const auto near = [](const std::vector<int>& pixel, const std::vector<int>& colour) {
    for (size_t c = 0; c < colour.size(); ++c) {
      if (std::abs(pixel[c] - colour[c]) > 3) return false;
    }
    return true;
  };
  int points = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::vector<int> pixel = picture.At(x, y);
      if (near(pixel, rim) || near(pixel, fill)) continue;
      bool besideRim = false;
      // The four direct neighbours are read even at the box's edge, so the box must keep at least
      // one point away from the picture's border.
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        besideRim = besideRim || near(picture.At(x + dx, y + dy), rim);
      }
      // A point counts once, however many of its neighbours are rim.
      points += besideRim ? 1 : 0;
    }
  }
  return points;
}

void ExpectOwnFigureOnABrightMap(const std::string& png) {
  const SPicture frame = ReadPicture(png);
  // ASSERT leaves the function on failure, which keeps the loops and the mean below from working
  // on an empty picture.
  ASSERT_FALSE(frame.empty()) << png;
  const std::vector<int> body = {200, 60, 50};
  int bodyPoints = 0;
  double grey = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::vector<int> at = frame.At(x, y);
      // Each point adds its brightness from 0 to 1: pure red gives 255 / 765, about 0.33.
      grey += (at[0] + at[1] + at[2]) / (3 * 255.0);
      // The HUD's portrait at the lower left is of the body's colour too.
      const bool hud = x < 300 && y > 400;
      bodyPoints += !hud && std::abs(at[0] - body[0]) <= 3 && std::abs(at[1] - body[1]) <= 3 &&
                    std::abs(at[2] - body[2]) <= 3;
    }
  }
  // One factor is made a double first, so the point count is not multiplied as int.
  grey /= static_cast<double>(frame.width) * frame.height;
  EXPECT_GT(bodyPoints, 300) << png << ": the own figure's body";
  EXPECT_GT(grey, 0.45) << png << ": the map's mean grey";
}

void ExpectScreenPixels(const std::string& png, const std::vector<SScreenPixel>& expected, bool shaded) {
  const SPicture frame = ReadPicture(png);
  ASSERT_FALSE(frame.empty()) << png;
  for (const SScreenPixel& p : expected) {
    const std::vector<int> got = frame.At(p.x, p.y);
    const bool exact = std::abs(got[0] - p.rgb[0]) <= 3 && std::abs(got[1] - p.rgb[1]) <= 3 &&
                       std::abs(got[2] - p.rgb[2]) <= 3;
    // A wrong pixel does not end the loop, so one run reports all the pixels that differ.
    EXPECT_TRUE(shaded ? IsShadeOf(got, p.rgb) : exact)
        << png << ": " << p.what << " at " << p.x << "," << p.y << " is " << got[0] << "," << got[1] << "," << got[2];
  }
}

void ExpectTopBarHidden(const std::string& png, bool closeKept) {
  const SPicture frame = ReadPicture(png);
  ASSERT_FALSE(frame.empty()) << png;
  const auto rgb = [](sample::SColour c) { return std::vector<int>{c.r, c.g, c.b}; };
  // Inside each button, clear of its rim and its caption: the six menu
  // buttons as the menu arranges them, then 斗法, 排行, 血战, 福利 and 系统
  // at their right ends.
  const struct {
    int x, y;
  } buttons[] = {{448, 580}, {521, 580}, {594, 580}, {667, 580}, {740, 580}, {813, 580},
                 {950, 208}, {950, 250}, {950, 292}, {950, 428}, {950, 492}};
  // The points are fixed, so the picture must be at least 951 wide and 601 high. ExpectTopBarUp
  // reads the same ones; a change of the bar's layout has to be made in both.
  for (const auto& b : buttons) {
    EXPECT_FALSE(IsShadeOf(frame.At(b.x, b.y), rgb(sample::kMenuButtonColour)))
        << png << ": a bar button at " << b.x << "," << b.y;
  }
  const std::vector<int> toggle = frame.At(920, 600);
  // An equality, so it works both ways: with closeKept the Close look must be there, without it
  // the look must be absent.
  EXPECT_EQ(IsShadeOf(toggle, rgb(sample::kToggleCloseColour)), closeKept) << png << ": the toggle as Close";
  // These two looks are wrong in either case, whatever closeKept says.
  for (sample::SColour look : {sample::kToggleOpenColour, sample::kToggleRegainColour}) {
    EXPECT_FALSE(IsShadeOf(toggle, rgb(look))) << png << ": the toggle's menu look";
  }
}

void ExpectTopBarUp(const std::string& png, sample::SColour toggleLook) {
  const SPicture frame = ReadPicture(png);
  ASSERT_FALSE(frame.empty()) << png;
  const auto rgb = [](sample::SColour c) { return std::vector<int>{c.r, c.g, c.b}; };
  // The menu's six buttons and, at their right ends, 斗法, 排行, 血战, 福利
  // and 系统.
  const struct {
    int x, y;
  } buttons[] = {{448, 580}, {521, 580}, {594, 580}, {667, 580}, {740, 580}, {813, 580},
                 {950, 208}, {950, 250}, {950, 292}, {950, 428}, {950, 492}};
  // The counterpart of ExpectTopBarHidden: a shade of the button colour is enough, so a bar
  // darkened by an overlay still passes.
  for (const auto& b : buttons) {
    EXPECT_TRUE(IsShadeOf(frame.At(b.x, b.y), rgb(sample::kMenuButtonColour)))
        << png << ": a bar button at " << b.x << "," << b.y;
  }
  EXPECT_TRUE(IsShadeOf(frame.At(920, 600), rgb(toggleLook))) << png << ": the toggle's look";
}

const Screens kToTheFirstMap = {
    {"logo", {"logo", "update"}},
    {"update question", {"logo", "update"}},
    {"login dialog", {"login", "waiting"}},  // asking for the server list
    {"kit login", {"login", "kit login"}},
    {"character list", {"character list"}},
    {"loading", {"loading"}},
    // The own figure stands on the map: the loading screen went; the main
    // screen and its top bar showed with the built map; the notice dialog
    // opened with the formula parameters.
    {"first map", {"main", "main up", "notice"}},
};

const Names kChiefTalk = {"main up", "story"};

// Written without "main" and "main up", which ToTheFirstMapAnd puts in front: {"settings"} becomes
// {"main", "main up", "settings"}.
const Screens kBackOnTheMainScreen = {{"main screen", {}}, {"settings from the main screen", {"settings"}}};

// Takes its own copy of the stop's screens, so completing their dialogs leaves the caller's list
// unchanged.
Screens ToTheFirstMapAnd(Screens stop) {
  for (auto& [name, dialogs] : stop) {
    // A screen that lists the battle HUD is left exactly as given, since the main screen is not up
    // under it.
    if (std::find(dialogs.begin(), dialogs.end(), "battle hud") == dialogs.end())
      dialogs.insert(dialogs.begin(), {"main", "main up"});
  }
  Screens screens = kToTheFirstMap;
  screens.insert(screens.end(), stop.begin(), stop.end());
  return screens;
}

Screens ThroughTheEncounterAnd(Screens more) {
  const Names controls = {"battle hud", "direction pad"};
  // The hunter's screen is still on the map and gets the main screen's dialogs from
  // ToTheFirstMapAnd. The next three list the battle HUD and stay as written; the added screens
  // follow the same rule.
  Screens stop = {{"hunter", {}},
                  {"encounter", {"waiting", "battle hud", "direction pad"}},
                  {"struck bandit", controls},
                  {"skill cool-down", controls}};
  stop.insert(stop.end(), more.begin(), more.end());
  return ToTheFirstMapAnd(stop);
}

std::vector<uint16_t> Ids(const std::vector<nettest::SClientMsg>& messages) {
  std::vector<uint16_t> ids;
  for (const nettest::SClientMsg& message : messages) ids.push_back(message.id);
  return ids;
}

std::vector<nettest::Bytes> RequestsOf(const nettest::CGameTestServer& game, uint16_t id) {
  std::vector<nettest::Bytes> requests;
  for (const nettest::SClientMsg& msg : game.Requests()) {
    if (msg.id == id) requests.push_back(msg.payload);
  }
  return requests;
}

std::vector<nettest::Bytes> ObjectCommands(const nettest::CGameTestServer& game) {
  std::vector<nettest::Bytes> commands;
  // Commands are read as records first, so one that cannot be read fails the test and is left out
  // here. Only the length in use is copied from the command's data.
  for (const SCC2GS_GSObjectCmd& command : RecordsHeard<SCC2GS_GSObjectCmd>(game.Requests(), NMSG_C_GS_SCENE_ObjectCmd))
    commands.emplace_back(command.m_CmdData.GetData(), command.m_CmdData.GetData() + command.m_CmdData.GetLength());
  return commands;
}

// Builds the bytes to compare with those of ObjectCommands: the code, then each word with its
// lowest byte first. Command(5, {0x01020304}) gives 05 04 03 02 01.
nettest::Bytes Command(uint8_t code, std::initializer_list<uint32_t> words) {
  nettest::Bytes bytes = {code};
  for (uint32_t word : words)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
  return bytes;
}
