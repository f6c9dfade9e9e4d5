// The road's stops in the main menu: the menu itself, the role window, the
// bag and its tips, the skill dialog.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SkillRequestRecords.h"
#include "game/state/ItemCenter.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameCompose.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/tree/SampleMainDialogs.h"
#include "tools/sample/tree/SampleSkillDialogs.h"
#include "tools/sample/tree/SampleTopBar.h"

namespace {

// The screens of the stops that open the menu first: its own, then those given.
Screens ThroughTheMenuAnd(Screens more) {
  Screens stop = {{"main menu", {}}, {"menu retracted", {}}, {"menu", {}}};
  stop.insert(stop.end(), more.begin(), more.end());
  return ToTheFirstMapAnd(stop);
}

// A strengthening page's button at its foot (继承, 升星, 分解) stands whole
// above the top bar's bottom row (from y 572): its gold rim, 5 points wide
// round 160 × 54 (a point more where the page's place rounds up), shows all
// round.
void ExpectFootButtonAboveTheTopBar(const std::string& png, const char* button) {
  const SPicture page = ReadPicture(png);
  ASSERT_FALSE(page.empty()) << png;
  EXPECT_GE(CountShades(page, 600, 440, 800, 572, {240, 200, 90}), 160 * 54 - 150 * 44) << button << "'s rim";
}

// Stop "menu": the toggle retracts the menu that the menu-open levels opened
// and opens it again; the character's level opens the six menu buttons,
// which end at the panel's right edge beside the toggle: the role, bag,
// strengthening, skill, soul and big-hero buttons, 73 points each. The toggle
// shows its Regain look. The bar stood over the notice on the first map,
// the toggle in its Regain look.
TEST(SampleRoad, Menu) {
  TempFolder pictures;
  SRoadRun run("menu", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ThroughTheMenuAnd({}));
  ExpectTopBarUp(run.folder + "first_map.png", sample::kToggleRegainColour);
  ASSERT_FALSE(run.last.empty());
  const auto rgb = [](sample::SColour c) { return std::vector<int>{c.r, c.g, c.b}; };
  const struct {
    int x, y;
    std::vector<int> rgb;
    bool shown;
    const char* what;
  } pixels[] = {
      {920, 600, rgb(sample::kToggleRegainColour), true, "the toggle's Regain look"},
      {448, 580, rgb(sample::kMenuButtonColour), true, "the role button, first of six"},
      {594, 580, rgb(sample::kMenuButtonColour), true, "the strengthening button, third"},
      {667, 580, rgb(sample::kMenuButtonColour), true, "the skill button, fourth"},
      {740, 580, rgb(sample::kMenuButtonColour), true, "the soul button, fifth"},
      {813, 580, rgb(sample::kMenuButtonColour), true, "the big-hero button, sixth"},
      {431, 580, rgb(sample::kMenuButtonColour), false, "no seventh button"},
  };
  for (const auto& p : pixels) EXPECT_EQ(IsShadeOf(run.At(p.x, p.y), p.rgb), p.shown) << p.what;
}

// Stop "role": the own role window opens on its role page over the small
// background, with the server's hero: its figure above its circle, its name,
// level and fight power, and the three items it wears in their slots. The
// top bar stands over it, its toggle in the Close look: the window's way
// out, which brings the main screen back.
TEST(SampleRoad, Role) {
  TempFolder pictures;
  SRoadRun run("role", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens stop = {{"role", {"background", "role"}}};
  stop.insert(stop.end(), kBackOnTheMainScreen.begin(), kBackOnTheMainScreen.end());
  EXPECT_EQ(run.screens, ThroughTheMenuAnd(stop));
  // Back on the main screen, its rows at rest: no control overlaps another
  // (the lower row ends before the top bar's system button and toggle, the
  // chat strip at the left edge lies under the stick).
  EXPECT_EQ(OverlapsPictured(run.output, {"main screen"}), std::vector<std::string>{});
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    EXPECT_TRUE(msg.id != 31882 && msg.id != 31883) << "looking refines nothing";
  }
  const std::string role = run.folder + "role.png";
  ExpectScreenPixels(role, {
                               {262, 343, {200, 60, 50}, "the hero's figure over its circle"},
                               {780, 104, {210, 50, 40}, "the end of the full life bar"},
                               {780, 137, {50, 110, 220}, "the end of the full honour bar"},
                               {590, 176, {60, 190, 70}, "a quarter of the experience bar"},
                           });
  const SPicture frame = ReadPicture(role);
  ASSERT_FALSE(frame.empty());
  EXPECT_FALSE(IsShadeOf(frame.At(700, 176), {60, 190, 70})) << "the experience bar stops at a quarter";
  // Around the window's frame the common background hides the map and the
  // main screen: its picture shows at the screen's left edge and over the
  // main screen's buttons at the upper right.
  const std::vector<int> backdrop = {sample::kBackdropColour.r, sample::kBackdropColour.g, sample::kBackdropColour.b};
  for (const auto& [x, y] : {std::pair{6, 250}, std::pair{6, 20}, std::pair{872, 12}, std::pair{940, 20}}) {
    std::vector<int> pixel = frame.At(x, y);
    pixel.resize(3);
    EXPECT_EQ(pixel, backdrop) << "the common background at " << x << "," << y;
  }
  // A stroke of the sword's name, in quality 3's blue (no red to scale by).
  const std::vector<int> name = frame.At(91, 194);
  EXPECT_TRUE(name[0] < 8 && std::abs(name[1] - 222) < 8 && std::abs(name[2] - 255) < 8) << name[0] << "," << name[1];
  ExpectTopBarUp(role, sample::kToggleCloseColour);
}

// Stop "bag": the bag page shows the server's bag; the broadsword's
// equipment tip, long enough to fill the screen's height, shows on the
// first tap; the second tap of a double tap swaps it with the worn sword at
// the server; the red
// gem's tip shows beside the bag. Every tip's layout was read. The top bar
// stands over the page; once a tap closed the tip, the bar's toggle, the
// window's Close, brings the main screen back.
TEST(SampleRoad, Bag) {
  TempFolder pictures;
  SRoadRun run("bag", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names role = {"background", "role"};
  Screens stop = {{"bag", role},
                  {"equipment tip", {"background", "role", "equipment tip"}},
                  {"equipped", role},
                  {"gem tip", {"background", "role", "gem tip"}},
                  {"gem tip closed", role}};
  stop.insert(stop.end(), kBackOnTheMainScreen.begin(), kBackOnTheMainScreen.end());
  EXPECT_EQ(run.screens, ThroughTheMenuAnd(stop));
  ExpectTopBarUp(run.folder + "bag.png", sample::kToggleCloseColour);
  // One swap: the broadsword from the first bag cell into the hero's weapon
  // slot, the worn sword back into its cell.
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_Item_MovePos).empty());
  std::vector<SItemChangePosInfo> swaps;
  for (const auto& swap : RecordsHeard<SCC2GS_Item_ChangePos>(run.game.Requests(), NMSG_C_GS_Item_ChangePos))
    swaps.push_back(swap.m_Info);
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].m_ItemID1, sample::kBroadswordID);
  EXPECT_EQ(swaps[0].m_ItemID2, sample::kWornSwordID);
  EXPECT_EQ(std::vector<int>({swaps[0].m_Panel1, swaps[0].m_Pos1, swaps[0].m_Panel2, swaps[0].m_Pos2, swaps[0].m_RoleGridIndex}),
            std::vector<int>({0, 0, 5, 0, 0}));

  ExpectScreenPixels(run.folder + "bag.png", {
                                                 {538, 138, {245, 205, 80}, "the broadsword's blade in the first cell"},
                                                 {562, 162, {60, 220, 80}, "its mark: better than the worn sword"},
                                                 {538, 234, {200, 60, 120}, "the potions in the fifth cell"},
                                                 {730, 138, {220, 40, 50}, "the red gem in the third cell"},
                                             });
  ExpectScreenPixels(run.folder + "equipment_tip.png", {
                                                           {26, 357, {80, 210, 90}, "the first of three grade-2 stars"},
                                                           {130, 357, {55, 55, 65}, "an empty star socket"},
                                                           {146, 453, {230, 70, 40}, "the fire gem's circle"},
                                                       });
  // The broadsword's whole name under the weapon slot; the gem tip's lines,
  // its description on the lines it takes, each in its box.
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  for (const char* text : {"lab_EquipName0 玄铁重剑", "lab_txt_1 红宝石", "lab_txt_2 镶嵌于装备的孔中，提升其属性。",
                           "lab_txt_14 属性:", "lab_txt_15 攻击 +10", "lab_txt_19 3银两"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
  ExpectScreenPixels(run.folder + "gem_tip.png",
                     {
                         {538, 138, {210, 215, 230}, "the worn sword back in the first cell"},
                         {562, 162, {40, 40, 48}, "the sword's plate: no better mark"},
                         {88, 108, {245, 205, 80}, "the broadsword in the weapon slot"},
                         {150, 170, {220, 40, 50}, "the red gem's picture in its tip"},
                     });
  // Each tip's name stands on the frame's fill, clear of its rim: the strips
  // between the rim and the name, left of it and above it, show the fill.
  const struct {
    const char* picture;
    int left, top, nameLeft, nameTop, nameBottom, right;
  } names[] = {{"equipment_tip.png", 10, 20, 17, 25, 56, 200}, {"gem_tip.png", 97, 90, 105, 94, 125, 300}};
  const std::vector<int> fill = {24, 28, 40};
  for (const auto& n : names) {
    const SPicture tip = ReadPicture(run.folder + n.picture);
    ASSERT_FALSE(tip.empty()) << n.picture;
    EXPECT_EQ(CountShades(tip, n.left, n.top, n.nameLeft, n.nameBottom, fill),
              (n.nameLeft - n.left) * (n.nameBottom - n.top))
        << n.picture << ": left of the name";
    EXPECT_EQ(CountShades(tip, n.left, n.top, n.right, n.nameTop, fill), (n.right - n.left) * (n.nameTop - n.top))
        << n.picture << ": above the name";
  }
}

// Stop "items": the double tap on the chest uses one; the blade, the spirit
// stones and the herbs it holds pop up while the better-equipment tip offers
// the blade, whose bt_change swaps it with the worn sword at the server; the
// tip is gone afterwards.
TEST(SampleRoad, Items) {
  TempFolder pictures;
  SRoadRun run("items", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names role = {"background", "role"};
  EXPECT_EQ(run.screens, ThroughTheMenuAnd({{"bag", role},
                                            {"better equipment", {"background", "role", "better equipment"}},
                                            {"blade worn", role}}));
  const auto uses = RecordsHeard<SCC2GS_Item_UseItem>(run.game.Requests(), NMSG_C_GS_Item_UseItem);
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].m_ItemID, sample::kChestID);
  std::vector<SItemChangePosInfo> swaps;
  for (const auto& swap : RecordsHeard<SCC2GS_Item_ChangePos>(run.game.Requests(), NMSG_C_GS_Item_ChangePos))
    swaps.push_back(swap.m_Info);
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].m_ItemID1, sample::kDragonBladeID);
  EXPECT_EQ(swaps[0].m_ItemID2, sample::kWornSwordID);
  const SItemChangePosInfo& swap = swaps[0];
  EXPECT_EQ(std::vector<int>({swap.m_Panel1, swap.m_Pos1, swap.m_Panel2, swap.m_Pos2, swap.m_RoleGridIndex}),
            std::vector<int>({0, 7, 5, 0, 0}));
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_Item_MovePos).empty());

  ExpectScreenPixels(run.folder + "bag.png", {{730, 234, {170, 100, 40}, "the chests in the seventh cell"}});
  ExpectScreenPixels(run.folder + "better_equipment.png",
                     {{480, 296, {120, 230, 250}, "the blade on the tip's icon"}});
  // The tip's panel hides the bag's cells under it.
  ExpectScreenPixels(run.folder + "better_equipment.png", {{590, 335, {24, 28, 40}, "the tip's panel over a cell"}},
                     false);
  ExpectScreenPixels(run.folder + "blade_worn.png",
                     {
                         {88, 108, {120, 230, 250}, "the blade in the weapon slot"},
                         {826, 234, {210, 215, 230}, "the worn sword in the blade's cell"},
                         {538, 330, {150, 240, 140}, "the spirit stones in the ninth cell"},
                     });
}

// Stop "skills": the skill dialog opens from bt_Foster on its active page;
// the blinking skill is learnt (30602), for the silver and honour of level 1
// (the stop's "learnt" checks the purse), and put on in the first free slot
// (30606), skill_down then reads 卸下; the passive tab turns the page; the
// top bar stands over the dialog, its toggle in the Close look. The dialog's
// own close leaves the small background and the toggle's Close; the toggle
// brings the main screen back, whose system button answers. The pictures
// show the icons, greyed while a skill is not learnt, in the slots and the
// information panel.
TEST(SampleRoad, Skills) {
  TempFolder pictures;
  SRoadRun run("skills", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names dialog = {"background", "skills"};
  Screens stop = {{"skills", dialog},
                  {"learnt", dialog},
                  {"put on", dialog},
                  {"passive skills", dialog},
                  {"skills closed", {"background"}}};
  stop.insert(stop.end(), kBackOnTheMainScreen.begin(), kBackOnTheMainScreen.end());
  EXPECT_EQ(run.screens, ThroughTheMenuAnd(stop));
  ExpectTopBarUp(run.folder + "skills.png", sample::kToggleCloseColour);
  ExpectTopBarUp(run.folder + "skills_closed.png", sample::kToggleCloseColour);
  std::vector<std::pair<uint16_t, nettest::Bytes>> skillRequests;
  for (const nettest::SClientMsg& msg : run.game.Requests()) {
    if (msg.id >= 30600 && msg.id <= 30610) skillRequests.emplace_back(msg.id, msg.payload);
  }
  SCC2GS_LearnSkill learn;
  learn.m_SkillID = static_cast<uint32_t>(sample::kLearnableSkill);
  SCC2GS_Puton_skill putOn;
  putOn.m_Slot = 1;  // slot 0 holds the first sample skill
  putOn.m_SkillID = learn.m_SkillID;
  EXPECT_EQ(skillRequests,
            (std::vector<std::pair<uint16_t, nettest::Bytes>>{{30602, BytesOf(learn)}, {30606, BytesOf(putOn)}}));

  // The sample skills' icons: 烈焰斩 orange, 回春术 cyan, the learnable
  // 雷霆一击 purple (greyed until learnt), the passive skills cyan; a put-on
  // slot without a skill shows its plate.
  const std::vector<int> orange = {230, 150, 30};
  const std::vector<int> cyan = {40, 170, 200};
  const std::vector<int> purple = {150, 60, 190};
  const std::vector<int> plate = {60, 50, 40};
  ExpectScreenPixels(run.folder + "skills.png",
                     {
                         {110, 160, orange, "烈焰斩 in the first slot"},
                         {212, 160, cyan, "回春术 in the second"},
                         {320, 160, {75, 30, 95}, "雷霆一击 greyed: not learnt"},
                         {550, 165, orange, "the panel shows the first skill"},
                         {217, 440, plate, "the second put-on slot empty"},
                     },
                     false);
  ExpectScreenPixels(run.folder + "learnt.png",
                     {
                         {320, 160, purple, "雷霆一击 learnt"},
                         {550, 165, purple, "the panel shows it"},
                         {217, 440, plate, "not put on yet"},
                     },
                     false);
  ExpectScreenPixels(run.folder + "put_on.png",
                     {
                         {217, 440, purple, "雷霆一击 in the second put-on slot"},
                         {320, 440, plate, "the third put-on slot empty"},
                     },
                     false);
  ExpectScreenPixels(run.folder + "passive_skills.png",
                     {
                         {107, 160, {20, 85, 100}, "铁骨 greyed: not learnt"},
                         {422, 160, plate, "no fourth passive skill"},
                         {550, 165, cyan, "the panel shows 铁骨"},
                         {560, 550, {170, 40, 30}, "skill_up"},
                         {790, 550, {29, 35, 55}, "no skill_down on this page"},
                     },
                     false);
}

// Stop "compose": tab 1 chooses the worn sword; the chooser lists only the
// spare weapon, whose choice is previewed; the inherit asks for both ids and
// the spare is worn in the sword's place, the sword gone from the hero's
// equipment (the stop's last screen waits for both).
TEST(SampleRoad, Compose) {
  TempFolder pictures;
  SRoadRun run("compose", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names frame = {"background", "strengthening"};
  EXPECT_EQ(run.screens, ThroughTheMenuAnd({{"strengthening", frame},
                                            {"compose", frame},
                                            {"chooser", {"background", "strengthening", "equipment chooser"}},
                                            {"chosen", frame},
                                            {"inherited", frame}}));
  S_C_GS_EquipCompose inherit;
  inherit.m_ItemID1 = sample::kWornSwordID;
  inherit.m_ItemID2 = sample::kSpareWeaponID;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_EquipCompose), std::vector<nettest::Bytes>{BytesOf(inherit)});
  ExpectScreenPixels(run.folder + "chosen.png",
                     {{822, 155, {120, 230, 250}, "the spare weapon on the new item's slot"},
                      {698, 436, {120, 230, 250}, "the spare weapon on the preview slot"},
                      {590, 150, {210, 215, 230}, "the worn sword on the page"}});
  ExpectFootButtonAboveTheTopBar(run.folder + "chosen.png", "继承");
  ExpectScreenPixels(run.folder + "inherited.png",
                     {{480, 230, {255, 200, 40}, "the inherit's ring over the page"},
                      {590, 150, {120, 230, 250}, "the spare weapon worn in the sword's place"}});
}

// Stop "smelt": tab 6 lists the spare weapon (the broadsword holds gems);
// the smelt request names it and the page shows the piece of jade received.
TEST(SampleRoad, Smelt) {
  TempFolder pictures;
  SRoadRun run("smelt", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names frame = {"background", "strengthening"};
  EXPECT_EQ(run.screens,
            ThroughTheMenuAnd({{"strengthening", frame}, {"smelting", frame}, {"smelted", frame}}));
  S_C_GS_EquipSmelt smelt;
  smelt.m_ItemID = sample::kSpareWeaponID;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_EquipSmelt), std::vector<nettest::Bytes>{BytesOf(smelt)});
  ExpectScreenPixels(run.folder + "smelted.png",
                     {{816, 196, {125, 215, 255}, "the piece of jade received"},
                      {812, 50, {90, 75, 50}, "the smelting tab's gold plate, left of its caption"}});
  // The list's rows (古朴戒指 first) and 消耗银两 stand on their boards'
  // fill: the list board's rim, 20 points wide and 24 high, and the right
  // board's left rim, 22 wide, show whole.
  const SPicture smelting = ReadPicture(run.folder + "smelting.png");
  ASSERT_FALSE(smelting.empty());
  const std::vector<int> rim = {110, 130, 170};
  EXPECT_EQ(CountShades(smelting, 30, 92, 50, 560, rim), 20 * 468) << "the list's left rim";
  EXPECT_EQ(CountShades(smelting, 30, 92, 466, 116, rim), 436 * 24) << "the list's top rim";
  EXPECT_EQ(CountShades(smelting, 466, 92, 488, 492, rim), 22 * 400) << "the right board's left rim";
  ExpectFootButtonAboveTheTopBar(run.folder + "smelting.png", "分解");
}

// Stop "fashion": the role window's fashion slot opens the dialog with the
// profession's two dresses; the VIP-1 dress is only tried on, the VIP-0 one
// is put on (30322); the refining button opens the role window's
// fashion-refining page.
TEST(SampleRoad, Fashion) {
  TempFolder pictures;
  SRoadRun run("fashion", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names dress = {"background", "fashion dress"};
  EXPECT_EQ(run.screens, ThroughTheMenuAnd({{"role", {"background", "role"}},
                                            {"fashion dress", dress},
                                            {"dress tried", dress},
                                            {"dress worn", dress},
                                            {"fashion refining", {"background", "role"}}}));
  SCC2GS_Item_ChangeFashionDress worn;
  worn.m_FashionID = 1;  // the first character's profession's VIP-0 dress
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_Item_ChangeFashionDress), std::vector<nettest::Bytes>{BytesOf(worn)});
  ExpectScreenPixels(run.folder + "dress_tried.png",
                     {{60, 220, {240, 210, 120}, "the tried dress's selection plate"},
                      {60, 120, {110, 130, 170}, "the worn dress's cell without the plate"},
                      {576, 370, {200, 60, 50}, "the own figure in the preview"},
                      {480, 58, {38, 30, 44}, "the dialog's own panel, no second frame's edge above it"}});
  ExpectScreenPixels(run.folder + "dress_worn.png", {{60, 120, {240, 210, 120}, "the worn dress's selection plate"}});
  ExpectScreenPixels(run.folder + "fashion_refining.png",
                     {{515, 147, {230, 140, 40}, "the first refined value's bar"},
                      {508, 187, {170, 80, 200}, "the second refined value's bar"},
                      {520, 365, {120, 100, 30}, "the chosen normal mode's plate"},
                      {720, 365, {50, 80, 60}, "the careful mode's plate"},
                      {260, 338, {200, 60, 50}, "the own figure beside the page"}});
}

}  // namespace

// Stop "strengthen": bt_qianghua opens the strengthening frame on its
// strengthen page over the small background, the worn sword chosen; a tap
// on the sword in the role equipment panel and bt_refine send one 30330 for
// it, and the server's answer shows level 1 over the success effect. Tab 5
// turns to the star-up page: the sword's half star (level 13) of the first
// grade and its three stones from two stacks; bt_shengpin sends one 30334
// and the answer shows level 14, the second grade without a star (before
// the tab, bt_selequip shows the sword's equipment tip view only, its top
// left at (480, 558)). A tap on
// the stone's slot opens the item tip (not the equipment tip) with the
// primary stone's name and description.
TEST(SampleRoad, Strengthen) {
  TempFolder pictures;
  SRoadRun run("strengthen", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names frame = {"background", "strengthening"};
  EXPECT_EQ(run.screens, ThroughTheMenuAnd({{"strengthening", frame},
                                            {"strengthened", frame},
                                            {"sword tip", {"background", "equipment tip", "strengthening"}},
                                            {"star-up", frame},
                                            {"starred up", frame},
                                            {"stone tip", {"background", "item tip", "strengthening"}}}));
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  for (const char* text : {"label_name 初级升星石", "label_description 提高装备1-3星品的材料"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
  S_C_GS_RefineEquip refine;
  refine.m_ItemID = sample::kWornSwordID;
  refine.m_Panel = kItemPanel_Equip;
  refine.m_Pos = 0;
  refine.m_LineupPos = 0;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_RefineEquip), std::vector<nettest::Bytes>{BytesOf(refine)});
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_RefineAllEquip).empty());
  S_C_GS_EquipUpStar upStar;
  upStar.m_ItemID = sample::kWornSwordID;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_EquipUpStar), std::vector<nettest::Bytes>{BytesOf(upStar)});

  const std::vector<int> chosenTab = {90, 75, 50};
  const std::vector<int> otherTab = {60, 50, 40};
  const std::vector<int> sword = {210, 215, 230};
  const std::vector<int> successRing = {255, 200, 40};
  const std::vector<int> socket = {55, 55, 65};
  ExpectScreenPixels(run.folder + "strengthening.png",
                     {{48, 70, chosenTab, "the strengthen tab's gold plate"},
                      {174, 70, otherTab, "the compose tab's dark plate"},
                      {702, 180, sword, "the sword on the page's item icon"},
                      {522, 350, {240, 150, 40}, "the attack icon of the attribute line"}});
  ExpectScreenPixels(run.folder + "strengthened.png", {{480, 230, successRing, "the success ring over the page"}});
  // bt_selequip: the sword's equipment tip, view only (no 卸下), its top
  // left at (480, 558), 82 points below the screen's top.
  const std::vector<int> tipFrame = {200, 170, 100};
  ExpectScreenPixels(run.folder + "sword_tip.png",
                     {{481, 300, tipFrame, "the tip's left edge at x 480"}, {700, 82, tipFrame, "its top at 558"}});
  const SPicture tip = ReadPicture(run.folder + "sword_tip.png");
  EXPECT_FALSE(IsShadeOf(tip.At(478, 300), tipFrame)) << "nothing of the tip left of 480";
  EXPECT_FALSE(IsShadeOf(tip.At(700, 80), tipFrame)) << "nothing of the tip above 558";
  for (const std::string& text : texts) EXPECT_EQ(text.find("卸下"), std::string::npos) << text;
  ExpectScreenPixels(run.folder + "star-up.png",
                     {{678, 70, chosenTab, "the star-up tab's gold plate"},
                      {48, 70, otherTab, "the strengthen tab's dark plate"},
                      {520, 272, {235, 235, 235}, "the first of the first grade's white stars"},
                      {540, 416, {120, 200, 250}, "the primary star stone"}});
  ExpectFootButtonAboveTheTopBar(run.folder + "star-up.png", "升星");
  ExpectScreenPixels(run.folder + "starred_up.png",
                     {{780, 272, socket, "the second grade's sixth star empty"},
                      {832, 272, socket, "the seventh star empty"},
                      {480, 230, successRing, "the success ring over the page"}});
}
