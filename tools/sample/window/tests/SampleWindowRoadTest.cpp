// The road as a player meets it in a window: the client
// (orlyx_sample_road, as the README's command runs it) in an SDL2 window on
// a virtual display, clicked and typed through with xdotool from the
// update question, which the client draws in the window, to the first map
// with a character created on the way. The client's log is read line by line
// as it comes; the question and the map are found and checked on
// screenshots of the display. With ORLYX_ROAD_PICTURES set to a folder, the
// screenshots are written there as "window_update_question.png" and
// "window_first_map.png".

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/protocol/LoginRecords.h"
#include "gx/platform/linux/GxPngWriter.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/window/tests/ChildProcess.h"
#include "tools/sample/window/tests/VirtualDisplay.h"

namespace {

using std::chrono::seconds;

// Long enough for a loaded machine; a working road takes a few seconds.
constexpr seconds kScreenLimit{60};

// Points of the sample screens (960 × 640, from the top left) a player
// touches: the middles of the sample layouts' windows.
struct SPoint {
  int x, y;
};
constexpr SPoint kStart{480, 460};          // login dialog: 开始游戏
constexpr SPoint kKitName{475, 225};        // the kit's login: account box
constexpr SPoint kKitPassword{500, 295};    // password box
constexpr SPoint kThirdSlot{740, 300};      // character list: the empty third slot
constexpr SPoint kCreate{690, 578};         // 创建角色
constexpr SPoint kMage{840, 410};           // character creation: 法师
constexpr SPoint kCreateCharacter{480, 590};  // 创建角色
constexpr SPoint kNoticeClose{370, 368};    // the notice on the first map: 关闭

// The pixels of the own figure (the new mage: green) in the middle of the
// map, of the account's second character (an assassin: blue) to its right,
// and of the sky.
constexpr SPoint kOwnFigure{476, 462};
constexpr SPoint kBesideFigure{716, 430};
constexpr SPoint kSky{300, 30};
// The story's boxes (the other speaker's in the lower left corner, the
// player's in the lower right): a point of each one's upper frame, the
// frame's colour, and a point of each one's text.
constexpr SPoint kLeftStoryFrame{240, 424};
constexpr SPoint kRightStoryFrame{720, 424};
const std::vector<int> kStoryFrameColour{210, 170, 90};
constexpr SPoint kLeftStoryText{300, 560};
constexpr SPoint kRightStoryText{700, 560};

std::vector<int> Pixel(const std::vector<uint8_t>& rgba, int width, SPoint p) {
  const uint8_t* at = &rgba[(static_cast<size_t>(p.y) * width + p.x) * 4];
  return {at[0], at[1], at[2]};
}

// The blue of the buttons of a question the platform asks, drawn by the client.
constexpr uint8_t kQuestionButton[] = {51, 107, 184};

// The middle of the right one of a drawn question's two buttons (its
// 确定), found on a screenshot as a player finds it by looking; false when
// the screenshot shows no two buttons.
bool QuestionConfirm(const std::vector<uint8_t>& shot, int width, int height, SPoint* middle) {
  const auto blue = [&](int x, int y) {
    const uint8_t* at = &shot[(static_cast<size_t>(y) * width + x) * 4];
    return at[0] == kQuestionButton[0] && at[1] == kQuestionButton[1] && at[2] == kQuestionButton[2];
  };
  int left = width;
  int right = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!blue(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // The right button: the blue right of the gap between the two.
  int gapEnd = -1;
  int top = height;
  int bottom = -1;
  for (int x = (left + right) / 2; x <= right; ++x) {
    for (int y = 0; y < height; ++y) {
      if (!blue(x, y)) continue;
      if (gapEnd < 0) gapEnd = x;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0 || gapEnd <= (left + right) / 2) return false;
  *middle = {(gapEnd + right) / 2, (top + bottom) / 2};
  return true;
}

class SampleWindowRoadTest : public testing::Test {
 protected:
  // xdotool on the virtual display; true when it succeeded.
  bool XDo(std::vector<std::string> args, std::string* output = nullptr) {
    args.insert(args.begin(), "xdotool");
    return CChildProcess::Run(args, {"DISPLAY=" + m_Display.Name()}, output);
  }
  // The client's window, once it is mapped.
  bool FindWindow() {
    for (int i = 0; i < 300 && m_strWindow.empty(); ++i) {
      std::string found;
      if (XDo({"search", "--onlyvisible", "--name", "^Orlyx$"}, &found) && !found.empty()) {
        m_strWindow = found.substr(0, found.find('\n'));
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    return !m_strWindow.empty() && XDo({"windowfocus", "--sync", m_strWindow});
  }
  // Screenshots of the window until one satisfies the look (at most
  // kScreenLimit); the last one stays in shot.
  bool ScreenShows(const std::function<bool()>& look, std::vector<uint8_t>& shot, int& width, int& height) {
    const auto deadline = std::chrono::steady_clock::now() + kScreenLimit;
    while (std::chrono::steady_clock::now() < deadline) {
      shot = m_Display.Screenshot(std::stoul(m_strWindow), &width, &height);
      if (!shot.empty() && look()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // A press and a release over a point of the window, as a mouse click.
  bool Click(SPoint p) {
    return XDo({"mousemove", "--window", m_strWindow, "--sync", std::to_string(p.x), std::to_string(p.y),
                "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
  }
  // A screenshot written under ORLYX_ROAD_PICTURES, when it names a folder.
  static void KeepPicture(const std::string& name, const std::vector<uint8_t>& shot, int width, int height) {
    const char* pictures = std::getenv("ORLYX_ROAD_PICTURES");
    if (pictures != nullptr && *pictures != '\0') {
      gx::GxPngWriter::write(std::string(pictures) + "/" + name, width, height, shot);
    }
  }
  // Once the window shows a question the platform asks, a click on its
  // 确定; the screenshot it was found on is kept as the picture named.
  bool ClickQuestionConfirm(const std::string& picture) {
    std::vector<uint8_t> shot;
    int width = 0;
    int height = 0;
    SPoint confirm{};
    if (!ScreenShows([&] { return QuestionConfirm(shot, width, height, &confirm); }, shot, width, height)) return false;
    KeepPicture(picture, shot, width, height);
    return Click(confirm);
  }
  // Text typed into the box under the point, ended with Return.
  bool TypeInto(CChildProcess& client, SPoint box, const std::string& text) {
    return Click(box) && client.WaitForLine("road: keyboard shown", kScreenLimit) &&
           XDo({"type", "--delay", "20", text}) && XDo({"key", "Return"}) &&
           client.WaitForLine("road: keyboard hidden", kScreenLimit);
  }

  CVirtualDisplay m_Display;
  std::string m_strWindow;
};

TEST_F(SampleWindowRoadTest, APlayerCreatesACharacterAndReachesTheFirstMap) {
  ASSERT_TRUE(m_Display.Ready()) << "no virtual display: Xvfb is installed by tools/setup.sh";

  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  TempFolder writable;

  // SDL's window brings in D-Bus, whose memory lives to the end of the
  // program and whose stacks the leak check cannot follow: the client's own
  // leaks are checked on the off-screen road (sample_road_tests).
  CChildProcess client({ORLYX_SAMPLE_ROAD_PROGRAM, "--resources", world.Resources(), "--writable",
                        writable.path()},
                       {"DISPLAY=" + m_Display.Name(), "ALSOFT_DRIVERS=null", "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_TRUE(client.Started());
  ASSERT_TRUE(client.WaitForLine("road: logo", kScreenLimit));
  ASSERT_TRUE(FindWindow()) << "xdotool is installed by tools/setup.sh";

  // The update question shows in the window: the player clicks its 确定.
  // The login dialog then takes its start button.
  ASSERT_TRUE(client.WaitForLine("road: update question ready", kScreenLimit));
  ASSERT_TRUE(ClickQuestionConfirm("window_update_question.png"));
  ASSERT_TRUE(client.WaitForLine("road: login dialog ready", kScreenLimit));
  ASSERT_TRUE(Click(kStart));
  // The kit's login, once its handshake is answered: the sample kit
  // account, and Return in the password signs in.
  ASSERT_TRUE(client.WaitForLine("road: kit login ready", kScreenLimit));
  ASSERT_TRUE(TypeInto(client, kKitName, "orlyx"));
  ASSERT_TRUE(TypeInto(client, kKitPassword, "orlyx1"));
  // An empty slot, then create: a mage with the name the dialog drew.
  ASSERT_TRUE(client.WaitForLine("road: character list ready", kScreenLimit));
  ASSERT_TRUE(Click(kThirdSlot));
  ASSERT_TRUE(Click(kCreate));
  ASSERT_TRUE(client.WaitForLine("road: character creation ready", kScreenLimit));
  ASSERT_TRUE(Click(kMage));
  ASSERT_TRUE(Click(kCreateCharacter));
  ASSERT_TRUE(client.WaitForLine("road: loading", kScreenLimit));
  // The first map with the announcement over it: the player closes it. The
  // story waits for it to go, so that the tap meets nothing else.
  std::string firstMap;
  ASSERT_TRUE(client.WaitForLine({"road: first map"}, kScreenLimit, &firstMap));
  ASSERT_NE(firstMap.find("notice"), std::string::npos) << firstMap;
  ASSERT_TRUE(client.WaitForLine("road: first map ready", kScreenLimit));
  ASSERT_TRUE(Click(kNoticeClose));

  // The new character's story: the player taps each line once it is typed
  // out (the client tells when, and its box shows), and the last tap ends
  // it. One tap a line, however late the window is drawn: a second would
  // complete or skip a line the player has not read, and after the last
  // line land on the main screen's buttons beneath.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> shot;
  std::vector<std::string> storyLines;
  for (std::string said;;) {
    ASSERT_TRUE(client.WaitForLine({"road: story line typed", "road: story over"}, kScreenLimit, &said));
    if (said == "road: story over") break;
    const bool left = said == "road: story line typed left";
    storyLines.push_back(left ? "left" : "right");
    const SPoint frame = left ? kLeftStoryFrame : kRightStoryFrame;
    ASSERT_TRUE(ScreenShows([&] { return Pixel(shot, width, frame) == kStoryFrameColour; }, shot, width, height))
        << said;
    ASSERT_TRUE(Click(left ? kLeftStoryText : kRightStoryText));
  }
  // The village chief's line, then the own answer.
  EXPECT_EQ(storyLines, (std::vector<std::string>{"left", "right"}));

  // The display shows the map with the new mage in its middle and the
  // account's assassin beside it, once the window has drawn the story's end.
  const std::vector<int> green{70, 170, 80};
  const std::vector<int> blue{60, 110, 210};
  EXPECT_TRUE(ScreenShows(
      [&] { return Pixel(shot, width, kOwnFigure) == green && Pixel(shot, width, kBesideFigure) == blue; }, shot,
      width, height));
  ASSERT_EQ(width, 960);
  ASSERT_EQ(height, 640);
  KeepPicture("window_first_map.png", shot, width, height);
  EXPECT_EQ(Pixel(shot, width, kOwnFigure), green);
  EXPECT_EQ(Pixel(shot, width, kBesideFigure), blue);
  EXPECT_EQ(Pixel(shot, width, kSky), (std::vector<int>{130, 177, 235}));

  // The client ends on SIGTERM with its road printed; every line came whole.
  const int status = client.Stop(seconds(30));
  const std::vector<std::string>& lines = client.Lines();
  std::string log;
  for (size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) log += lines[i] + "\n";
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "road: the first map was reached"), lines.end());
  // The new character was created at the login server and entered.
  std::vector<uint16_t> ids;
  for (const nettest::SClientMsg& request : world.Login().Requests()) ids.push_back(request.id);
  EXPECT_NE(std::find(ids.begin(), ids.end(), NMSG_C_LS_CreateCharacter), ids.end());
  const nettest::SLoginScript after = world.Login().Script();
  ASSERT_EQ(after.accounts.front().characters.size(), 3u);
  EXPECT_EQ(after.accounts.front().characters.back().profession, 3);
}

}  // namespace
