#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/tests/PersonStage.h"
#include "game/ui/NodeLookup.h"
#include "gx/sprites/GxSprite.h"


namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 240;

const std::vector<int> kGround = {60, 110, 50, 255};
constexpr int kBodyWidth = 60;
constexpr int kBodyHeight = 96;

// Three figures side by side on a wide stage over a grass-green ground, with
// their head labels. Their idle poses are drawn as a head over a body, as
// tall as the figures' definition.
class FigurePictureTest : public PersonStage {
 protected:
  FigurePictureTest() : PersonStage(kWidth, kHeight) {}

  void SetUp() override {
    PersonStage::SetUp();
    WriteBody("stand", {90, 90, 200});
    WriteBody("calm", {90, 200, 90});
    WriteImage("ground.png", 4, 4, {60, 110, 50, 255});
    WriteBadge();
    WriteShadow();
    gx::GxSprite* ground = gx::GxSprite::create("ground.png");
    ASSERT_NE(ground, nullptr);
    ground->setAnchorPoint(gx::GxPoint(0, 0));
    ground->setScaleX(kWidth / 4.0f);
    ground->setScaleY(kHeight / 4.0f);
    m_pScene->addChild(ground, -1);
  }
  // The VIP mark's picture: a gold badge with a dark rim in the middle of
  // its 70 × 69 cell, clear around it.
  void WriteBadge() {
    gx::test::Bytes rgba;
    for (int y = 0; y < 69; ++y)
      for (int x = 0; x < 70; ++x) {
        const bool inside = x >= 8 && x < 62 && y >= 20 && y < 49;
        const bool rim = inside && (x < 10 || x >= 60 || y < 22 || y >= 47);
        if (rim) rgba.insert(rgba.end(), {120, 80, 0, 255});
        else if (inside) rgba.insert(rgba.end(), {250, 200, 0, 255});
        else rgba.insert(rgba.end(), {0, 0, 0, 0});
      }
    const gx::test::Bytes png = gx::test::pngFile(70, 69, rgba);
    m_Bundle.write("Images/ui_datafiles/imagesets/common.png", std::string(png.begin(), png.end()));
  }
  // The shadow under the feet: a soft dark ellipse, 40 × 10.
  void WriteShadow() {
    gx::test::Bytes rgba;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 40; ++x) {
        const float dx = (x - 19.5f) / 20, dy = (y - 4.5f) / 5;
        const bool inside = dx * dx + dy * dy <= 1;
        rgba.insert(rgba.end(), {0, 0, 0, static_cast<unsigned char>(inside ? 110 : 0)});
      }
    const gx::test::Bytes png = gx::test::pngFile(40, 10, rgba);
    m_Bundle.write("Images/god_res/other/person_shadow.png", std::string(png.begin(), png.end()));
  }
  // A sheet of four frames "<base>_0000.png" on, each a head over a body.
  void WriteBody(const std::string& base, const std::vector<unsigned char>& colour) {
    const unsigned width = 4 * kBodyWidth;
    gx::test::Bytes rgba;
    for (int y = 0; y < kBodyHeight; ++y)
      for (unsigned x = 0; x < width; ++x) {
        const int dx = static_cast<int>(x % kBodyWidth) - kBodyWidth / 2;
        const bool head = dx * dx + (y - 18) * (y - 18) <= 14 * 14;
        const bool body = y >= 34 && dx * dx * 36 * 36 + (y - 65) * (y - 65) * 24 * 24 <= 24 * 24 * 36 * 36;
        if (head) rgba.insert(rgba.end(), {240, 200, 160, 255});
        else if (body) rgba.insert(rgba.end(), {colour[0], colour[1], colour[2], 255});
        else rgba.insert(rgba.end(), {0, 0, 0, 0});
      }
    const gx::test::Bytes png = gx::test::pngFile(width, kBodyHeight, rgba);
    m_Bundle.write(kAttackFolder + base + ".png", std::string(png.begin(), png.end()));
    const std::string size = "{" + std::to_string(kBodyWidth) + "," + std::to_string(kBodyHeight) + "}";
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (int i = 0; i < 4; ++i)
      text += "<key>" + base + "_000" + std::to_string(i) + ".png</key><dict><key>frame</key><string>{{" +
              std::to_string(kBodyWidth * i) + ",0}," + size + "}</string><key>offset</key><string>{0,0}</string>"
              "<key>sourceSize</key><string>" + size + "</string><key>rotated</key><false/></dict>";
    text += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
    m_Bundle.write(kAttackFolder + base + ".plist", text);
  }

  // Pixels of the rectangle (x, y, w, h) that do not show the ground.
  int NotGround(const std::vector<std::uint8_t>& pixels, int x, int y, int w, int h) const {
    int drawn = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) drawn += Pixel(pixels, i, j) != kGround ? 1 : 0;
    return drawn;
  }
};

}  // namespace

// A player in town with a title and the VIP mark, a monster with a red name
// and a second monster in the middle of a hit flash, drawn and written to
// figures_stage.png in the test's temporary folder for a person to look at.
TEST_F(FigurePictureTest, ThreeFiguresWithHeadLabelsAndAFlash) {
  MakeFigureScene();  // a town map: players take their town poses
  CTestFigure* player = Built(PERSON_TYPE_PLAYER);
  CTestFigure* monster = Built(PERSON_TYPE_MONSTER);
  CTestFigure* flashing = Built(PERSON_TYPE_MONSTER);
  const struct {
    CTestFigure* figure;
    float x;
    const char* name;
  } figures[] = {{player, 80, "剑客"}, {monster, 240, "山贼"}, {flashing, 400, "山贼头目"}};
  for (const auto& f : figures) {
    f.figure->setPosition(gx::GxPoint(f.x, 10));
    f.figure->SetName(f.name);
  }
  player->SetMonicker("天下第一");
  player->UpDataVipState(true);
  monster->SetNameColor(gx::_gxColor3B{255, 60, 60});
  Frames(1, 0.05);
  flashing->ShowHitFlash();  // red at once, back to white over one second
  Frames(5, 0.1);

  const std::vector<std::uint8_t> pixels = SavePicture("figures_stage.png");

  // Bodies: the player idles in its town pose (green); the monsters stand
  // (blue), the flashing one tinted half-way back from red.
  EXPECT_EQ(Pixel(pixels, 80, 41), (std::vector<int>{90, 200, 90, 255}));
  EXPECT_EQ(Pixel(pixels, 240, 41), (std::vector<int>{90, 90, 200, 255}));
  const std::vector<int> tinted = Pixel(pixels, 400, 41);
  EXPECT_EQ(tinted[0], 90);
  EXPECT_NEAR(tinted[1], 45, 3);
  EXPECT_NEAR(tinted[2], 100, 3);
  // Each name over its figure (the player's beside the VIP badge, higher),
  // the title over the player's name only, ground between body and name.
  const struct {
    int x, nameX, nameY;
  } heads[] = {{80, 115, 154}, {240, 240, 126}, {400, 400, 126}};
  for (const auto& h : heads) {
    EXPECT_GT(NotGround(pixels, h.nameX - 20, h.nameY - 10, 40, 20), 100) << h.x;
    EXPECT_EQ(NotGround(pixels, h.x - 50, 176, 100, 14) > 100, h.x == 80) << h.x;
  }
  for (int x : {240, 400}) EXPECT_EQ(NotGround(pixels, x - 50, 104, 100, 6), 0) << x;
  // The monster's name in red, no white in it.
  int red = 0, white = 0;
  for (int y = 116; y < 136; ++y)
    for (int x = 200; x < 280; ++x) {
      const std::vector<int> p = Pixel(pixels, x, y);
      red += p[0] > 200 && p[1] < 100 ? 1 : 0;
      white += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
    }
  EXPECT_GT(red, 50);
  EXPECT_EQ(white, 0);
  // The VIP mark left of the player's name.
  gx::GxNode* mark = getChildByName(player, "pic_VIP");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isVisible());
}
