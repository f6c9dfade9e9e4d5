// The road's log check: each way the client logs a file it asked for and did
// not find is a fault, and so are a text pictured beyond its box and two
// controls pictured over each other where no layout means them to; the
// road's other lines are not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sample/road/tests/RoadRun.h"

namespace {

TEST(SampleRoadLog, EachWayTheClientLogsAMissingFileIsAFault) {
  const std::vector<std::string> faults = {
      "Gx: texture Images/ui_datafiles/imagesets/UI_YU_RenWuBeiBao.pvr: cannot be read",
      "Gx: font Images/ui_datafiles/fonts/Orlyx_HunPo.fnt: cannot be read",
      "Gx: music Images/god_res/music/bg_login.mp3: cannot be read",
      "Gx: sound Images/god_res/sound/anniu.wav: cannot be read",
      "Gx: CSmGUIParser::formatWithGUIFile failed!",
      "Gx: CSmGUIImagesetParser::formatWithGUIFile failed!",
      "Gx: error:set:MainScreen image:bar",
      "Gx: pGUIImage null!<set:ui_login_set image:slot>",
      "Gx: pGUIImage Gif null!<set:ui_login_set image:spin>",
      "Gx: can't find file imagesets.xml",
      "Gx: can't open file 1 Images/god_res/dataTable/Conver.tx_",
      "Gx: Images/god_res/effect/glow.plist: particle file cannot be read, effect not shown",
      "Gx: Images/god_res/attack/a.atk: attack definition 3 cannot be read, kept with the defaults",
      "Gx: TMX Images/map/1.tmx: cannot be read or is not well-formed XML",
      "Gx: TMX Images/map/1.tmx: tileset file cannot be read or parsed: Images/map/t.tsx",
      "Gx: TMX Images/map/1.tmx: tileset image is missing: Images/map/t.png (used by layer ground)",
      "Gx: TMX Images/map/1.tmx: object template cannot be read: Images/map/o.tx",
      "Gx: StartPreload: cannot read the tile map of map <3>",
      "Gx: Images/god_res/effect/frame/spin: has neither frame spin_0000.png nor spin_0001.png, effect not shown",
      "road: text lab_tishi \"提交任务\" drawn 480,71 88x74 beyond its box 480,71 88x8 on first map",
      "road: overlap bt_VoiceChat over bt_kong on chat",
  };
  const std::vector<std::string> fine = {
      "Gx: ====m_eLoginState = login_state_get_ver",
      "Gx: music Images/god_res/music/bg.mp3: not MP3 data libmpg123 decodes (Invalid)",
      "road: text lab_tishi \"提交任务\" drawn 476,10 96x32 in its box 476,10 96x32 on first map",
      "road: first map           6.86 s  frame  186  [main, main up, notice]",
  };
  std::string output;
  for (const std::string& line : faults) output += line + "\n";
  for (const std::string& line : fine) output += line + "\n";
  EXPECT_EQ(RoadLogFaults(output), faults);
  EXPECT_EQ(TextsInTheirBoxes(output), std::vector<std::string>{"lab_tishi 提交任务"});
}

}  // namespace
