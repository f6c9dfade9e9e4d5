/*
 * Checks the parser that turns a layout file into a tree of window records. Small helpers assemble
 * the XML from properties and nested windows, the fixture writes it into a temporary bundle
 * folder, and the tests inspect the tree under GetRootWnd or, through Top, the record of a single
 * window. They cover the turning of rectangles from top-down to bottom-up coordinates, the choice
 * of the window kind, the property values, which windows belong to the tree, and files that cannot
 * be read.
 */
#include "game/ui/CSmGUIParser.h"

#include "game/ui/tests/XYPairs.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {


std::string Property(const std::string& name, const std::string& value) {
  return "<Property Name=\"" + name + "\" Value=\"" + value + "\"/>";
}

// The four pairs are left, top, right and bottom, each a relative part, here 0, followed by an
// offset in pixels measured from the parent's top left corner.
std::string Rect(int left, int top, int right, int bottom) {
  return Property("UnifiedAreaRect", "{{0," + std::to_string(left) + "},{0," + std::to_string(top) + "},{0," +
                                         std::to_string(right) + "},{0," + std::to_string(bottom) + "}}");
}

std::string Window(const std::string& type, const std::string& name, const std::string& inside) {
  return "<Window Type=\"" + type + "\" Name=\"" + name + "\">" + inside + "</Window>";
}

std::string Layout(const std::string& windows) {
  return "<?xml version=\"1.0\" ?><GUILayout>" + windows + "</GUILayout>";
}

std::string RootLayout(const std::string& inside) {
  // The root is 640 high, and that height is what the vertical positions of its direct children
  // are turned around with.
  return Layout(Window("DefaultWindow", "Root", Rect(0, 0, 960, 640) + inside));
}

// Layouts read from a bundle folder, under a 960 × 640 director.
class LayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.isOpen());
    gx::gxSetBundleFolder(m_Folder.path());
  }
  void TearDown() override {
    gx::gxSetBundleFolder("");
    // The popped pool held the autoreleased readers, so pointers into their trees end with the
    // test.
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  CSmGUIParser* Read(const std::string& xml) {
    m_Folder.write("Images/ui_datafiles/layouts/test.layout", xml);
    // Each call rewrites the same file, but a reader returned earlier keeps its own tree.
    return CSmGUIParser::formatWithGUIFile("Images/ui_datafiles/layouts/test.layout");
  }
  // The cell of the only top window of a layout made of that window.
  SmGUIWndCell Top(const std::string& window) {
    CSmGUIParser* reader = Read(RootLayout(window));
    EXPECT_NE(reader, nullptr);
    // Anything but exactly one child yields a default record, so a test fails on its values
    // instead of reading from an empty list.
    if (!reader || reader->GetRootWnd().m_ChildList.size() != 1) return {};
    return reader->GetRootWnd().m_ChildList.front().m_Cell;
  }

  gx::GxTestStage m_Stage;
  TempFolder m_Folder;
};

TEST_F(LayoutTest, BuildsTheWindowTreeWithRectanglesTurnedUpwards) {
  const std::string panel =
      Window("WindowsLook/StaticWindow", "panel",
             Rect(100, 40, 500, 340) + Property("InheritsAlpha", "True") +
                 Window("WindowsLook/ImageButton", "bt_ok",
                        Property("UnifiedAreaRect", "{{0.5,10.75},{0,20},{1,210},{0.25,120}}")) +
                 Window("WindowsLook/StaticText", "lb_name", Rect(0, 0, 50, 30)));
  CSmGUIParser* reader = Read(RootLayout(Window("WindowsLook/StaticImage", "pic", Rect(10, 20, 210, 120)) + panel));
  ASSERT_NE(reader, nullptr);
  const SmGUIWndBase& root = reader->GetRootWnd();
  EXPECT_EQ(root.m_Cell.m_strName, "Root");
  EXPECT_EQ(root.m_Cell.m_nWndType, wnd_type_RootWindow);
  ASSERT_EQ(root.m_ChildList.size(), 2u);

  const SmGUIWndBase& pic = root.m_ChildList.front();
  EXPECT_EQ(pic.m_Cell.m_nWndType, wnd_type_Image);
  // The picture's lower edge is 120 below the top of the 640 high root, so its position from the
  // bottom is 640 - 120 = 520.
  EXPECT_EQ(XY(pic.m_Cell.m_Pos), (std::vector<float>{10, 520}));
  EXPECT_EQ(WH(pic.m_Cell.m_Size), (std::vector<float>{200, 100}));

  const SmGUIWndBase& window = root.m_ChildList.back();
  EXPECT_EQ(window.m_Cell.m_nWndType, wnd_type_Window);
  ASSERT_EQ(window.m_ChildList.size(), 2u);
  const SmGUIWndCell& button = window.m_ChildList.front().m_Cell;
  EXPECT_EQ(button.m_strName, "bt_ok");
  EXPECT_EQ(button.m_nWndType, wnd_type_ImageButton);
  // Children are turned around within their own parent, not the root: the panel is 340 - 40 = 300
  // high, which gives 300 - 120 = 180. The label below follows the same way with 300 - 30 = 270.
  EXPECT_EQ(XY(button.m_Pos), (std::vector<float>{10, 180}));  // under a parent 300 high
  EXPECT_EQ(WH(button.m_Size), (std::vector<float>{200, 100}));
  EXPECT_EQ(XY(window.m_ChildList.back().m_Cell.m_Pos), (std::vector<float>{0, 270}));

  // A copy is deep; its records keep the parent links of the source.
  const SmGUIWndBase copy = window;
  EXPECT_EQ(copy.m_ChildList.front().m_Cell.m_strName, "bt_ok");
  // The copied window still points at the original root, so climbing from a copy leads into the
  // source tree and works only as long as that tree lives.
  EXPECT_EQ(copy.m_pParent, &root);
}

TEST_F(LayoutTest, KindsComeFromTheTypeAndTheAlphaFlag) {
  struct Case {
    const char* type;
    const char* inheritsAlpha;  // null: no property
    int kind;
  };
  // InheritsAlpha selects between two kinds of the same type: a StaticWindow with "False" becomes
  // a scroll window, a Button with "False" a text button. The type must match in its prefix and
  // its case, so WindowsLook/button and TaharezLook/Button both give wnd_type_None.
  const Case cases[] = {
      {"DefaultWindow", nullptr, wnd_type_RootWindow},
      {"WindowsLook/StaticWindow", "True", wnd_type_Window},
      {"WindowsLook/StaticWindow", "False", wnd_type_ScrollWindow},
      {"WindowsLook/StaticImage", "False", wnd_type_Image},
      {"WindowsLook/HorizontalScrollbar", nullptr, wnd_type_HorzBar},
      {"WindowsLook/VerticalScrollbar", nullptr, wnd_type_VertBar},
      {"WindowsLook/StaticText", nullptr, wnd_type_StaticText},
      {"WindowsLook/StaticText", "true", wnd_type_StaticText_BMFont},
      {"WindowsLook/ImageButton", "False", wnd_type_ImageButton},
      {"WindowsLook/Button", "True", wnd_type_Button},
      {"WindowsLook/Button", "False", wnd_type_TextButton},
      {"WindowsLook/Editbox", nullptr, wnd_type_EditBox},
      {"WindowsLook/Titlebar", nullptr, wnd_type_TextHolder},
      {"WindowsLook/button", nullptr, wnd_type_None},
      {"TaharezLook/Button", nullptr, wnd_type_None},
  };
  for (const Case& c : cases) {
    const std::string alpha = c.inheritsAlpha ? Property("InheritsAlpha", c.inheritsAlpha) : "";
    EXPECT_EQ(Top(Window(c.type, "w", alpha)).m_nWndType, c.kind) << c.type << " " << alpha;
  }
  // The valid kinds run from 1 to 13; both neighbours of that range are refused.
  EXPECT_FALSE(SmGUIWndCell::IsValidWndType(0));
  EXPECT_TRUE(SmGUIWndCell::IsValidWndType(13));
  EXPECT_FALSE(SmGUIWndCell::IsValidWndType(14));
}

TEST(ReadLayoutColour, TakesTheTrailingHexDigitsAndDropsAlpha) {
  struct Case {
    const char* text;
    gx::_gxColor3B colour;
  };
  // The run of hex digits at the end is read and its last six digits give red, green and blue.
  // FFFF8000 loses its leading FF and becomes 255, 128, 0; x:8000 has just four digits and reads
  // as 008000; FF8000x ends in a character that is no hex digit, so nothing is read and the colour
  // is black.
  const Case cases[] = {
      {"FFFF8000", {255, 128, 0}}, {"80FF8000", {255, 128, 0}}, {"ff00ff00", {0, 255, 0}},
      {"", {0, 0, 0}},             {"FF8000x", {0, 0, 0}},      {"x:8000", {0, 128, 0}},
      {"123456789ABCDEF", {0xAB, 0xCD, 0xEF}},
  };
  for (const Case& c : cases) {
    const gx::_gxColor3B got = ReadLayoutColour(c.text);
    EXPECT_EQ(std::vector<int>({got.r, got.g, got.b}), std::vector<int>({c.colour.r, c.colour.g, c.colour.b}))
        << c.text;
  }
}

TEST_F(LayoutTest, PropertiesFillTheirFields) {
  // HorzFormatting appears twice on purpose, to show what a later value replaces and what it
  // leaves. The property without a Name and the unknown one must be passed over without disturbing
  // the rest.
  const SmGUIWndCell cell = Top(Window(
      "WindowsLook/Button", "bt",
      Property("Text", "确定") + Property("Tooltip", "tip") + Property("Font", "3_Mid") +
          Property("Image", "set:A image:b") + Property("NormalImage", "set:A image:n") +
          Property("PushedImage", "set:A image:p") + Property("DisabledImage", "set:A image:d") +
          Property("VertFormatting", "TopAligned") + Property("Alpha", "0.5") +
          Property("TextColours", "tl:FF00FF00 tr:FFFF0000 bl:FFFF0000 br:FFFF0000") +
          Property("NormalTextColour", "FFFF8000") + Property("PushedTextColour", "FF0000FF") +
          Property("DisabledTextColour", "FF010203") + Property("HorzFormatting", "WordWrapRightAligned") +
          Property("HorzFormatting", "HorzCentred") + Property("AlwaysOnTop", "True") +
          Property("ClippedByParent", "False") + "<Property Value=\"Text\"/>" + Property("Unknown", "1")));
  EXPECT_EQ(cell.m_strText, "确定");
  EXPECT_EQ(cell.m_strTooltip, "tip");
  EXPECT_EQ(cell.m_strFont, "3_Mid");
  EXPECT_EQ(cell.m_strImage, "set:A image:b");
  EXPECT_EQ(cell.m_strNormalImage, "set:A image:n");
  EXPECT_EQ(cell.m_strPushedImage, "set:A image:p");
  EXPECT_EQ(cell.m_strDisabledImage, "set:A image:d");
  EXPECT_EQ(cell.m_strVertFormat, "TopAligned");
  EXPECT_FLOAT_EQ(cell.m_fAlpha, 0.5f);
  // TextColours lists four corners, but one colour is kept: the green of the top left, not the red
  // of the other three.
  EXPECT_EQ(cell.m_TextColor.g, 255);
  EXPECT_EQ(cell.m_TextColor.r, 0);
  EXPECT_EQ(cell.m_NormalTextColor.g, 128);
  EXPECT_EQ(cell.m_PushedTextColor.b, 255);
  EXPECT_EQ(cell.m_DisabledTextColor.b, 3);
  EXPECT_EQ(cell.m_strHorzFormat, "HorzCentred");
  EXPECT_TRUE(cell.m_bWordWrap);  // kept from the word-wrapping value
  EXPECT_TRUE(cell.m_bAlwaysOnTop);
  // The flag is the opposite of the property: ClippedByParent "False" sets it.
  EXPECT_TRUE(cell.m_bNotClipped);

  const SmGUIWndCell plain = Top(Window("WindowsLook/StaticText", "t",
                                        Property("HorzFormatting", "WordWrapLeftAligned") +
                                            Property("ClippedByParent", "True") + Property("AlwaysOnTop", "true") +
                                            Property("Alpha", "abc")));
  // The WordWrap prefix is cut off the format and becomes the flag, leaving LeftAligned.
  EXPECT_EQ(plain.m_strHorzFormat, "LeftAligned");
  EXPECT_TRUE(plain.m_bWordWrap);
  EXPECT_FALSE(plain.m_bNotClipped);
  // The value must be spelled "True"; the lower-case "true" leaves the flag unset, unlike
  // InheritsAlpha on a StaticText, where it still selects the BMFont kind.
  EXPECT_FALSE(plain.m_bAlwaysOnTop);
  // Text that is no number reads as 0, which differs from leaving the property out.
  EXPECT_EQ(plain.m_fAlpha, 0.0f);
  EXPECT_EQ(plain.m_DisabledTextColor.r, 128);  // untouched default
}

TEST_F(LayoutTest, AnAreaWithFewerThanFourEdgesLeavesTheRectangle) {
  // The second area has three pairs. It is dropped as a whole rather than overwriting the first
  // three edges, so the rectangle from the first area stands.
  const SmGUIWndCell cell = Top(Window("WindowsLook/StaticImage", "pic",
                                       Rect(10, 20, 210, 120) + Property("UnifiedAreaRect", "{{0,1},{0,2},{0,3}")));
  EXPECT_EQ(XY(cell.m_Pos), (std::vector<float>{10, 520}));
  EXPECT_EQ(WH(cell.m_Size), (std::vector<float>{200, 100}));
}

TEST_F(LayoutTest, OnlyWindowsInsideTheLastRootCount) {
  const std::string early = Window("WindowsLook/StaticImage", "early", "");
  const std::string outside = Window("WindowsLook/StaticWindow", "outside", Window("WindowsLook/StaticImage", "in", ""));
  // The second root starts the tree over, which discards "early", and closing a root ends the
  // collecting. The windows before, between and after the two roots are therefore left out
  // together with their children.
  CSmGUIParser* reader =
      Read(Layout(outside + Window("DefaultWindow", "Root", early) + outside +
                  Window("DefaultWindow", "Root", Window("WindowsLook/StaticImage", "kept", "")) + outside));
  ASSERT_NE(reader, nullptr);
  ASSERT_EQ(reader->GetRootWnd().m_ChildList.size(), 1u);
  EXPECT_EQ(reader->GetRootWnd().m_ChildList.front().m_Cell.m_strName, "kept");

  CSmGUIParser* rootless = Read(Layout(outside));
  // A readable file without a root still gives a reader, so a caller has to look at the root's
  // name or children to notice that nothing was found.
  ASSERT_NE(rootless, nullptr);
  EXPECT_TRUE(rootless->GetRootWnd().m_ChildList.empty());
  EXPECT_TRUE(rootless->GetRootWnd().m_Cell.m_strName.empty());
}

// The reader logs nothing of its own: its caller says that it failed.
TEST_F(LayoutTest, UnreadableFilesGiveNullSilently) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(CSmGUIParser::formatWithGUIFile("Images/ui_datafiles/layouts/missing.layout"), nullptr);
  EXPECT_EQ(Read(""), nullptr);
  // The layout is complete before the broken tag, yet the result is null: no tree is handed out
  // for a file that is only partly well formed.
  EXPECT_EQ(Read(RootLayout(Window("WindowsLook/StaticImage", "pic", "")) + "<broken"), nullptr);
  EXPECT_EQ(Read("<GUILayout><Window Name=\"Root\">"), nullptr);
  EXPECT_EQ(CSmGUIParser::formatWithGUIFile(nullptr), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
