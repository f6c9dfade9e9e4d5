#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/tests/DialogHooksDoubles.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NumberBadge.h"
#include "game/ui/SkillIcon.h"
#include "game/ui/SmGUIImageset.h"
#include "game/ui/SoulIcon.h"
#include "game/ui/tests/DialogFixture.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

namespace {

using namespace dialog_test;

// The imagesets the icons use, each over the test picture, every image an
// 8 × 8 square of its own.
const std::map<std::string, std::vector<std::string>> kIconImagesets = {
    {"NewCommon_01",
     {"bt_PinZhi_ding", "bt_PinZhi_bing", "bt_PinZhi_yi", "bt_PinZhi_jia", "pic_item", "pic_lineup_red",
      "pic_lineup_yellow", "pic_jin", "pic_mu", "pic_shui", "pic_huo", "pic_tu"}},
    {"Map_icon", {"pic_pinzhi_cheng", "pic_pinzhi_jin"}},
    {"NewCommon_02",
     {"pic_wenhao", "pic_starup_baidi", "pic_starback_2", "pic_starup_landi", "pic_starup_zidi", "pic_starup_chengdi",
      "pic_gem_xue_0", "pic_gem_gong_2", "pic_gem_gong_4", "pic_gem_xue_4", "pic_gem_fang_1"}},
    {"NewCommon_06", {"pic_item_di"}},
    {"UI_YL_BeiBao", {"pic_equip_up"}},
    {"UI_YL_ZhenFa", {"pic_quan1", "pic_quan2", "pic_quan3", "pic_quan4", "pic_quan5"}},
    {"All_text_1", {"pic_water_hui_Normal", "pic_gold_hui_Normal"}},
};

// Writes a square, opaque PNG of one colour, four bytes a pixel: size 90 gives 8100 pixels and
// 32400 bytes. The red value is the only part of the colour that varies.
void WritePicture(const TempFolder& folder, const std::string& path, unsigned size, unsigned char red) {
  gx::test::Bytes rgba;
  for (unsigned i = 0; i < size * size; ++i) rgba.insert(rgba.end(), {red, 0, 0, 255});
  const gx::test::Bytes png = gx::test::pngFile(size, size, rgba);
  folder.write(path, std::string(png.begin(), png.end()));
}

class IconTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Entry 0 keeps t.imageset in the list, because tests below still use "set:T" addresses after
    // the imagesets are loaded here.
    std::string list = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>ImageSet0</key><string>t.imageset</string>";
    // The next free list index, which is also the number of entries so far. It starts at 1 for
    // t.imageset and ends at 8 after the seven icon sets, the value written as ImageSetsNumber.
    int set = 1;
    // Runs on across the sets instead of restarting, so no two images share a place and Shows can
    // tell them apart by position. With 16 squares to a row, slot 17 lies at x = 17 % 16 * 8 = 8
    // and y = 17 / 16 * 8 = 8.
    int slot = 0;
    for (const auto& [name, images] : kIconImagesets) {
      std::string xml = "<Imageset Name=\"" + name + "\" Imagefile=\"t.png\">";
      for (const std::string& image : images) {
        xml += "<Image Name=\"" + image + "\" XPos=\"" + std::to_string(slot % 16 * 8) + "\" YPos=\"" +
               std::to_string(slot / 16 * 8) + "\" Width=\"8\" Height=\"8\"/>";
        ++slot;
      }
      m_Folder.write("Images/ui_datafiles/imagesets/" + name + ".imageset", xml + "</Imageset>");
      list += "<key>ImageSet" + std::to_string(set++) + "</key><string>" + name + ".imageset</string>";
    }
    list += "<key>ImageSetsNumber</key><string>" + std::to_string(set) + "</string>";
    m_Folder.write("Images/ui_datafiles/imagesets/imagesets.xml", list + "</dict></plist>");
    // The imageset files and their list must be on disk before this call reads them.
    ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
    // Icon numbers are padded to at least three digits in file names: icon 42 is read from
    // item_042, while 1234 keeps its four digits.
    WritePicture(m_Folder, "Images/god_res/item_icon/item_042.png", 90, 200);
    WritePicture(m_Folder, "Images/god_res/item_icon/item_1234.png", 90, 100);
    WritePicture(m_Folder, "Images/god_res/skill_icon/skill_007.png", 68, 50);
    m_Folder.write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Yellow.fnt", BitmapFont());
    m_Folder.write("Images/ui_datafiles/fonts/Orlyx_HunPo.fnt", BitmapFont());
    m_Hooks.Install();
    // The name carries the effect id, so Text can report which effect an icon asked for, and the
    // counter shows whether a refill made a new one.
    m_Hooks.m_CreateEffect = [this](int id) {
      gx::GxNode* effect = gx::GxNode::create();
      effect->setName("effect " + std::to_string(id));
      ++m_EffectsMade;
      return effect;
    };
  }
  void TearDown() override {
    // The callbacks capture this fixture, so they must be unhooked before it is destroyed.
    SetDialogEffectHooks(nullptr);
    DialogTest::TearDown();
  }
  // An icon node of 104 × 104 in the scene.
  gx::GxNode* Node(float size = 104) {
    gx::GxNode* node = gx::GxNode::create();
    node->setContentSize(gx::GxSize(size, size));
    m_pScene->addChild(node);
    return node;
  }
  // What the child with the tag shows: the imageset address whose picture it
  // has, "hidden", or "none" without the child.
  static std::string Shows(gx::GxNode* node, int tag) {
    auto* sprite = dynamic_cast<gx::GxSprite*>(node->getChildByTag(tag));
    // The cast gives null both for a missing child and for one of another type, so the tag is
    // looked up again to tell them apart.
    if (!sprite) return node->getChildByTag(tag) ? "not a sprite" : "none";
    if (!sprite->isVisible()) return "hidden";
    for (const auto& [set, images] : kIconImagesets) {
      for (const std::string& image : images) {
        const std::string address = "set:" + set + " image:" + image;
        SmGUIImage* found = GetImagesetMng()->GetImage(address);
        // Position alone is not enough: a picture loaded from its own file starts at (0, 0), just
        // like the image in slot 0. The width of 8 separates them, so the 90 wide item_042 matches
        // nothing here and is reported as "picture".
        if (found && found->m_Pos.x == sprite->getTextureRect().origin.x &&
            found->m_Pos.y == sprite->getTextureRect().origin.y && sprite->getTextureRect().size.width == 8) {
          return address;
        }
      }
    }
    return "picture";
  }
  static std::string Text(gx::GxNode* node, int tag) {
    gx::GxNode* child = node->getChildByTag(tag);
    if (!child) return "none";
    if (!child->isVisible()) return "hidden";
    if (auto* label = dynamic_cast<gx::GxLabelTTF*>(child)) return label->getString();
    if (auto* label = dynamic_cast<gx::GxLabelBMFont*>(child)) return label->getString();
    // Nodes that are not labels, such as the effects made by the hook, are known by their name.
    return child->getName();
  }

  int m_EffectsMade = 0;
  CTestDialogEffects m_Hooks;
};

SGLItemInfo Item(uint8_t kind, uint32_t icon, uint8_t quality) {
  SGLItemInfo item;
  // The id simply follows the icon; callers that need the two to differ set it afterwards, as Soul
  // does.
  item.m_ItemID = icon;
  item.m_Kind = kind;
  item.m_Icon = icon;
  item.m_Quality = quality;
  return item;
}

TEST_F(IconTest, AnItemSetShowsPicturesFramesCountsMarksAndEffects) {
  SGLItemInfo equip = Item(kItemKind_Equip, 42, 4);
  equip.m_StrengthenLevel = 3;
  equip.m_StarLevel = 14;
  equip.m_Identified = 1;  // has identification attributes, not yet identified
  equip.m_BetterThanEquipped = true;
  equip.m_Gems.resize(2);
  equip.m_Gems[0].m_GemID = 105;  // kind 1, level 5
  // The gem picture expected below is the one GetGemMarkImage gives for kind 1 at level 8, so it
  // comes from this gem and not from the first.
  equip.m_Gems[1].m_GemID = 408;  // 408 % 300 = 108: kind 1, level 8
  SGLItemInfo goods = Item(kItemKind_Goods, 1234, 1);
  // Level 5 takes the place of the quality, which is 1 here: the expected frame and effect 94 are
  // those of equipment of quality 5.
  goods.m_Level = 5;  // the frame of ordinary items
  SGLItemInfo gem = Item(kItemKind_Gem, 42, 2);
  gem.m_CarveElement = 2;
  const SGLItemInfo other = Item(kItemKind_Goods2, 42, 6);

  // One row for each kind of item, with the expected child per mark. The unidentified mark reads
  // "hidden" and not "none" for items without it, because that child is created even when the mark
  // is off; the other marks are not created until needed.
  struct SCase {
    const char* what;
    const SGLItemInfo& item;
    std::string frame, effect, count, level, unidentified, star, gem, up, formation;
  } cases[] = {
      {"equipment", equip, "set:NewCommon_01 image:bt_PinZhi_jia", "effect 95", "none", "3", "set:NewCommon_02 image:pic_wenhao",
       "set:NewCommon_02 image:pic_starback_2", "set:NewCommon_02 image:pic_gem_gong_2", "set:UI_YL_BeiBao image:pic_equip_up",
       "none"},
      {"goods", goods, "set:Map_icon image:pic_pinzhi_cheng", "effect 94", "7", "none", "hidden", "none", "none", "none", "none"},
      {"gem", gem, "set:NewCommon_01 image:bt_PinZhi_bing", "none", "7", "none", "hidden", "none", "none", "none",
       "set:UI_YL_ZhenFa image:pic_quan4"},
      {"other kind", other, "none", "none", "7", "none", "hidden", "none", "none", "none", "none"},
  };
  for (const SCase& c : cases) {
    // A new node for each case, since children left by an earlier item would turn "none" into
    // "hidden".
    gx::GxNode* node = Node();
    // The count 7 is passed for equipment too, but its row expects no count label; it shows the
    // strengthen level instead.
    SetItemIconInfo(node, &c.item, 7);
    EXPECT_EQ(Shows(node, 100004), "picture") << c.what;
    EXPECT_EQ(Shows(node, 100021), c.frame) << c.what;
    EXPECT_EQ(Text(node, 100023), c.effect) << c.what;
    EXPECT_EQ(Text(node, 100011), c.count) << c.what;
    EXPECT_EQ(Text(node, 100012), c.level) << c.what;
    EXPECT_EQ(Shows(node, 100052), c.unidentified) << c.what;
    EXPECT_EQ(Shows(node, 100054), c.star) << c.what;
    EXPECT_EQ(Shows(node, 100053), c.gem) << c.what;
    EXPECT_EQ(Shows(node, 100050), c.up) << c.what;
    EXPECT_EQ(Shows(node, 100051), c.formation) << c.what;
    EXPECT_EQ(Shows(node, 10023), "set:NewCommon_06 image:pic_item_di") << c.what;
  }
  gx::GxNode* node = Node();
  SetItemIconInfo(node, &equip, 0);
  // On a node 104 wide the item picture sits at the centre, 104 / 2 = 52, while the level and the
  // unidentified mark sit at x = 79, 25 points in from the right edge.
  EXPECT_EQ(node->getChildByTag(100012)->getPosition().x, 79);
  EXPECT_EQ(node->getChildByTag(100012)->getPosition().y, 10);
  EXPECT_EQ(node->getChildByTag(100052)->getPosition().x, 79);
  EXPECT_EQ(node->getChildByTag(100004)->getPosition().x, 52);
}

TEST_F(IconTest, RefillingReplacesTheFrameInPlaceAndRestartsOrHidesTheEffect) {
  gx::GxNode* node = Node();
  // Quality 4 has effect 95, quality 5 has effect 94 and quality 2 has none, so the refills cover
  // both a change of effect and its loss.
  const SGLItemInfo qualities[] = {Item(kItemKind_Equip, 42, 4), Item(kItemKind_Equip, 42, 5), Item(kItemKind_Equip, 42, 2)};
  SetItemIconInfo(node, &qualities[0], 0);
  gx::GxNode* frame = node->getChildByTag(100021);
  SetItemIconInfo(node, &qualities[1], 0);
  // The same pointer shows that the frame sprite was given a new picture and not replaced by a new
  // child.
  EXPECT_EQ(node->getChildByTag(100021), frame);
  EXPECT_EQ(Shows(node, 100021), "set:Map_icon image:pic_pinzhi_cheng");
  EXPECT_EQ(Text(node, 100023), "effect 94");
  // Two fills, two effects: the second fill did not reuse the first effect's node.
  EXPECT_EQ(m_EffectsMade, 2);
  SetItemIconInfo(node, &qualities[2], 0);
  EXPECT_EQ(Text(node, 100023), "hidden");
  // Cleared: everything hidden.
  SGLItemInfo marked = Item(kItemKind_Equip, 42, 4);
  // Sets the marks so that their children exist before the clearing; a child that was never made
  // would read "none" and fail the check for "hidden". Gem 12 is kind 0, level 12.
  marked.m_StrengthenLevel = 2;
  marked.m_StarLevel = 1;
  marked.m_BetterThanEquipped = true;
  marked.m_Gems.resize(1);
  marked.m_Gems[0].m_GemID = 12;
  SetItemIconInfo(node, &marked, 0);
  SetItemIconInfo(node, nullptr, 0);
  for (int tag : {100004, 100021, 10023, 100050, 100052, 100053, 100054}) EXPECT_EQ(Shows(node, tag), "hidden") << tag;
  // The effect and the level are not sprites, so they are read with Text; Shows would answer "not
  // a sprite".
  EXPECT_EQ(Text(node, 100023), "hidden");
  EXPECT_EQ(Text(node, 100012), "hidden");
}

TEST_F(IconTest, CountsShowAboveOne) {
  gx::GxNode* node = Node();
  // The steps share one node, so their order matters: the first count of 1 finds no label and
  // makes none, while the second hides the label that count 5 created, and 12 shows it again.
  const struct {
    int count;
    const char* text;
  } steps[] = {{1, "none"}, {5, "5"}, {1, "hidden"}, {12, "12"}};
  for (const auto& step : steps) {
    SetItemCount(node, step.count, 0);
    EXPECT_EQ(Text(node, 100011), step.text) << step.count;
  }
  SetItemStrengthenLevel(node, 0);
  EXPECT_EQ(Text(node, 100012), "none");
}

TEST_F(IconTest, MarkPicturesByValue) {
  struct SCase {
    int stars;
    const char* address;
  } stars[] = {{0, ""}, {13, "set:NewCommon_02 image:pic_starup_baidi"}, {14, "set:NewCommon_02 image:pic_starback_2"},
               {41, "set:NewCommon_02 image:pic_starup_landi"}, {70, "set:NewCommon_02 image:pic_starup_chengdi"}};
  for (const SCase& c : stars) {
    // Starts with a value that no case expects, so a call that leaves the string untouched fails.
    std::string address = "x";
    GetStarFrameImage(static_cast<uint16_t>(c.stars), address);
    EXPECT_EQ(address, c.address) << c.stars;
  }
  // The number at the end of the picture name grows with the level but stops at 4: levels 12 and
  // 99 both give 4. The function only composes an address; pic_gem_fang_4 is not among the test
  // imagesets and is still expected.
  struct SGem {
    int kind, level;
    const char* address;
  } gems[] = {{1, 8, "set:NewCommon_02 image:pic_gem_gong_2"}, {0, 2, "set:NewCommon_02 image:pic_gem_xue_0"},
              {0, 12, "set:NewCommon_02 image:pic_gem_xue_4"}, {4, 99, "set:NewCommon_02 image:pic_gem_fang_4"},
              {2, 8, ""}, {255, 0, ""}};
  for (const SGem& c : gems) {
    std::string address = "x";
    GetGemMarkImage(static_cast<unsigned char>(c.kind), static_cast<unsigned char>(c.level), address);
    EXPECT_EQ(address, c.address) << c.kind << " " << c.level;
  }
  std::string address;
  GetFormationImage(3, address);
  EXPECT_EQ(address, "set:UI_YL_ZhenFa image:pic_quan1");
  // The string still holds the address from the call before, so this passes only if an unknown
  // value overwrites it.
  GetFormationImage(6, address);
  EXPECT_EQ(address, "");
  gx::GxNode* node = Node(104);
  SetUnidentifiedMark(node, false);
  ASSERT_NE(node->getChildByTag(100052), nullptr);
  // Switching the mark off on a new node still creates and places the child, ready to be shown
  // later.
  EXPECT_FALSE(node->getChildByTag(100052)->isVisible());
  EXPECT_EQ(node->getChildByTag(100052)->getPosition().x, 79);
  SetNodeEffect(node, 7, 20, 0, -1, 0);
  // The tag is derived from the slot: 101000 + 20.
  EXPECT_EQ(Text(node, 101020), "effect 7");
}

TEST_F(IconTest, SkillIconsCardHeadsAndCompanionIcons) {
  gx::GxNode* node = Node(80);
  SetSkillIcon(7, node, true);
  gx::GxNode* skill = node->getChildByTag(100004);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->getPosition().x, 40);
  // A negative skill id hides the icon but keeps the child, which the next valid id shows again
  // instead of adding a second one.
  SetSkillIcon(-1, node, false);
  EXPECT_FALSE(skill->isVisible());
  SetSkillIcon(7, node, false);
  EXPECT_EQ(node->getChildByTag(100004), skill);
  EXPECT_TRUE(skill->isVisible());

  // A card-head sheet of two 16 × 16 frames.
  WritePicture(m_Folder, "Images/god_res/Person/CardHead/hero_07.png", 32, 255);
  m_Folder.write("Images/god_res/Person/CardHead/hero_07.plist",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
                 "<key>hero_07_0.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key>"
                 "<string>{0,0}</string><key>sourceSize</key><string>{16,16}</string><key>rotated</key><false/></dict>"
                 "<key>hero_07_1.png</key><dict><key>frame</key><string>{{16,0},{16,16}}</string><key>offset</key>"
                 "<string>{0,0}</string><key>sourceSize</key><string>{16,16}</string><key>rotated</key><false/></dict>"
                 "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>");
  gx::GxNode* head = Node(80);
  gx::GxSprite* sprite = SetCardHead("hero_07", 1, head, 0, 5, true);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTextureRect().origin.x, 16);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 5);
  // Each of these names holds a slash or a space. Such a name yields null and adds no child, which
  // is why every case gets a node of its own.
  for (const char* hostile : {"../hero_07", "CardHead/hero_07", "/etc/passwd", "a b"}) {
    gx::GxNode* other = Node(80);
    EXPECT_EQ(SetCardHead(hostile, 0, other, 0, 5, false), nullptr) << hostile;
    EXPECT_EQ(other->getChildByTag(100005), nullptr) << hostile;
  }
  EXPECT_EQ(SetCardHead("", 0, head, 0, 5, false), nullptr);
  // The refused call hid the head shown before, so an old picture does not stay on the icon.
  EXPECT_FALSE(sprite->isVisible());

  SActBuddyInfo buddy;
  buddy.m_strTexts[0] = "hero_07";
  gx::GxNode* icon = Node(80);
  SetBuddyIcon(icon, &buddy, 0, 1);
  ASSERT_NE(icon->getChildByTag(100005), nullptr);
  EXPECT_TRUE(icon->getChildByTag(100005)->isVisible());
  // The count does not depend on the record: without a companion the head is hidden, yet the label
  // still shows 3.
  SetBuddyIcon(icon, nullptr, 0, 3);
  EXPECT_FALSE(icon->getChildByTag(100005)->isVisible());
  EXPECT_EQ(Text(icon, 100011), "3");
}

TEST_F(IconTest, ImagesetPicturesInWindowsAndAsChildren) {
  gx::GxNode* window = Node(50);
  gx::GxSprite* picture = CreateSpriteFromGUIImage("set:T image:red");
  // Tag 151 marks the picture child that the window functions below give a new image; they look
  // for it and do not create it.
  window->addChild(picture, 0, 151);
  // The style selects the imageset and the element the image in it. An element or style out of
  // range hides the window itself, not just its picture.
  struct SCase {
    int element, style;
    bool shown;
    const char* address;
  } cases[] = {{3, 1, true, "set:All_text_1 image:pic_water_hui_Normal"}, {1, 0, true, "set:NewCommon_01 image:pic_jin"},
               {6, 0, false, nullptr}, {2, 2, false, nullptr}};
  for (const SCase& c : cases) {
    SetElementIcon(window, static_cast<unsigned char>(c.element), c.style);
    EXPECT_EQ(window->isVisible(), c.shown) << c.element;
    if (c.address) EXPECT_EQ(Shows(window, 151), c.address) << c.element;
  }
  EXPECT_EQ(CreateSpriteFromGUIImage("set:T image:missing"), nullptr);
  gx::GxNode* bare = Node(50);
  SetNodeGUIImage(bare, "set:T image:red", 5, 0);
  // Without a child tagged 151 the call changes nothing and adds no sprite.
  EXPECT_EQ(bare->getChildByTag(151), nullptr);

  gx::GxNode* node = Node();
  SetChildImage(node, "set:NewCommon_01 image:pic_mu", gx::GxPoint(10, 20), 5, -1);
  SetChildImage(node, "set:NewCommon_01 image:pic_tu", gx::GxPoint(30, 40), 5, -1);
  EXPECT_EQ(Shows(node, 102005), "set:NewCommon_01 image:pic_tu");
  // The second call changed the picture but kept the first position, x = 10 and not 30. The tag is
  // again derived from the slot, 102000 + 5.
  EXPECT_EQ(node->getChildByTag(102005)->getPosition().x, 10);
  SetElementMark(node, 3);
  EXPECT_FALSE(node->isVisible());
  gx::GxNode* loose = gx::GxNode::create();
  // The node has no parent that could reorder it, so the z-order has to be set on the node itself.
  SetNodeZOrder(loose, 7);
  EXPECT_EQ(loose->getZOrder(), 7);
}

TEST_F(IconTest, NumberBadgesShowOneOrTwoDigits) {
  m_Folder.write("Images/ui_datafiles/fonts/num.fnt", BitmapFont());
  // SetNumberBadge is given no layout name, so this file must exist under the name it loads. The
  // Tooltip of the text names the font written above, which makes the number a bitmap font label.
  WriteLayout("ui_quan_dlg.layout",
              {Plain("quan", 0, 0, 40, 40,
                     {SWnd{kText, "number", 0, 0, 40, 40, {{"InheritsAlpha", "False"}, {"Tooltip", "num.fnt"}}},
                      SWnd{kImage, "bg_0", 0, 0, 40, 40, {{"Image", "set:T image:red"}}},
                      SWnd{kImage, "bg_1", 0, 0, 40, 40, {{"Image", "set:T image:green"}}}})});
  CSmUIXMLBase* window = CSmUIXMLBase::create();
  m_pScene->addChild(window);
  // One digit shows bg_0 and two digits show bg_1. Numbers above 99 are cut to 99, so 150 still
  // fits the two-digit picture, and zero or less hides the number and both pictures.
  struct SCase {
    int count;
    const char* number;
    bool one, two;
  } cases[] = {{0, nullptr, false, false}, {5, "5", true, false}, {42, "42", false, true}, {150, "99", false, true},
               {-3, nullptr, false, false}};
  for (const SCase& c : cases) {
    SetNumberBadge(window, c.count, false);
    auto* badge = dynamic_cast<CSmUIXMLBase*>(window->getChildByTag(100030));
    ASSERT_NE(badge, nullptr);
    gx::GxLabelBMFont* number = badge->GetLabelBMFont("number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->isVisible(), c.number != nullptr) << c.count;
    if (c.number) EXPECT_STREQ(number->getString(), c.number) << c.count;
    EXPECT_EQ(badge->GetImage("bg_0")->isVisible(), c.one) << c.count;
    EXPECT_EQ(badge->GetImage("bg_1")->isVisible(), c.two) << c.count;
  }
  EXPECT_EQ(window->getChildrenCount(), 1u);  // built once
}

class SoulIconTest : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    // Tab-separated rows of icon number and effect name. Row 9 holds a name with a path in it, for
    // the test of names that must not play, and number 99 is left out on purpose for souls without
    // a row.
    m_Folder.write(kDataTableFolder + std::string("HunPoPresent.txt"), "7\tsoul_a\r\n8\tsoul_b\r\n9\t../soul\r\n");
    g_ExcelHunPoPresentTable.LoadTableFile((kDataTableFolder + std::string("HunPoPresent.txt")).c_str());
    // Stops here if the table did not load, since the tests would otherwise fail later for a
    // misleading reason.
    ASSERT_NE(g_ExcelHunPoPresentTable.GetHunPoPresent(7), nullptr);
    // "play" records a new effect node and "change" a new effect on the existing node, so the log
    // shows which way an icon was refreshed.
    m_Hooks.m_CreateLoopEffect = [this](const std::string& name, const gx::GxPoint&) {
      m_Effects.push_back("play " + name);
      return gx::GxNode::create();
    };
    m_Hooks.m_ChangeLoopEffect = [this](gx::GxNode*, const std::string& name) {
      m_Effects.push_back("change " + name);
    };
  }
  void TearDown() override {
    // The table is global, so its rows would otherwise reach tests that run later.
    g_ExcelHunPoPresentTable.Clear();
    IconTest::TearDown();
  }
  std::vector<std::string> m_Effects;
};

SGLItemInfo Soul(unsigned long long id, uint32_t icon, uint8_t level) {
  SGLItemInfo soul = Item(kItemKind_MingGe, icon, 3);
  // Replaces the id that Item took from the icon, so that two souls can differ in id, in icon or
  // in both.
  soul.m_ItemID = id;
  soul.m_SoulLevel = level;
  soul.m_strName = "soul";
  return soul;
}

TEST_F(SoulIconTest, TheSameSoulTwiceOnlyRefreshesItsLevel) {
  gx::GxNode* node = Node();
  SGLItemInfo soul = Soul(1, 7, 3);
  SetIconLevelName(node, &soul, true, true);
  EXPECT_EQ(Text(node, 100007), "soul");
  EXPECT_EQ(Text(node, 100008), "Lv3");
  // Changed in place, so address and id stay the same and the next call updates the level label
  // without touching the effect.
  soul.m_SoulLevel = 4;
  SetIconLevelName(node, &soul, true, true);
  EXPECT_EQ(Text(node, 100008), "Lv4");
  EXPECT_EQ(m_Effects, std::vector<std::string>{"play soul_a"});
  // The same soul from another copy of its record is shown anew.
  const SGLItemInfo copy = soul;
  SetIconLevelName(node, &copy, true, true);
  EXPECT_EQ(m_Effects, (std::vector<std::string>{"play soul_a", "change soul_a"}));
  // The first record again: another record than the last one, shown anew.
  SetIconLevelName(node, &soul, true, true);
  EXPECT_EQ(m_Effects, (std::vector<std::string>{"play soul_a", "change soul_a", "change soul_a"}));
  // The same record now holding another soul (a reused record) is shown anew.
  soul = Soul(2, 8, 1);
  SetIconLevelName(node, &soul, true, false);
  EXPECT_EQ(m_Effects, (std::vector<std::string>{"play soul_a", "change soul_a", "change soul_a", "change soul_b"}));
  EXPECT_EQ(Text(node, 100007), "");
  // Cleared once, then nothing more.
  SetIconLevelName(node, nullptr, true, true);
  EXPECT_FALSE(node->getChildByTag(100010)->isVisible());
  EXPECT_EQ(Text(node, 100008), "");
  // Made visible by hand to reveal whether the second clearing does any work: the node stays
  // visible, so a repeated null returns early.
  node->getChildByTag(100010)->setVisible(true);
  SetIconLevelName(node, nullptr, true, true);
  EXPECT_TRUE(node->getChildByTag(100010)->isVisible());
}

TEST_F(SoulIconTest, ASoulWithoutAPresentationRowIsRememberedAndThenOnlyGetsItsLevel) {
  gx::GxNode* node = Node();
  const SGLItemInfo soul = Soul(5, 99, 6);
  SetIconLevelName(node, &soul, true, true);
  // Icon 99 has no row, so the first call adds nothing, not even the level label. It still
  // remembers the soul, and the second call then takes the path for an unchanged soul, which
  // creates the label.
  EXPECT_EQ(node->getChildrenCount(), 0u);
  SetIconLevelName(node, &soul, true, true);
  EXPECT_EQ(Text(node, 100008), "Lv6");
  EXPECT_EQ(Text(node, 100007), "none");
  EXPECT_EQ(node->getChildByTag(100010), nullptr);
  EXPECT_TRUE(m_Effects.empty());
}

TEST_F(SoulIconTest, OnlyPlainEffectNamesPlay) {
  gx::GxNode* node = Node();
  // Icon 9 has a row, but its effect name is "../soul", so the name is refused before a hook is
  // called.
  const SGLItemInfo soul = Soul(3, 9, 1);
  SetIconLevelName(node, &soul, false, false);
  EXPECT_TRUE(m_Effects.empty());
  EXPECT_EQ(node->getChildByTag(100010), nullptr);
  const SGLItemInfo unknown = Soul(4, 99, 1);
  gx::GxNode* other = Node();
  SetIconLevelName(other, &unknown, false, true);
  EXPECT_EQ(other->getChildrenCount(), 0u);
}

}  // namespace
