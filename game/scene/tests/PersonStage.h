#pragma once

#include "game/data/DataTableCatalogue.h"
#include "game/data/tests/TableFileTest.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CreateLayer.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/tests/AttackStage.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/testing/ImageFixtures.h"

#include <vector>

// The game layer's side: the own player's record.
class COwnRecordHooks : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Record; }
  SActPlayerInfo m_Record;
};

// A figure of the tests: hit points of its own and the moves it was asked for.
class CTestFigure : public CSmPerson {
 public:
  static CTestFigure* create(enum_person_type type, int profession = 1) {
    CTestFigure* figure = CreateLayer<CTestFigure>();
    figure->SetPersonType(type);
    figure->m_nProfession = profession;
    return figure;
  }
  void MoveToPos(const gx::GxPoint& pos) override { m_Moves.push_back(pos); }
  int GetProfession() const override { return m_nProfession; }
  int GetHP() const override { return m_nHp; }
  void SetHp(int hp) override { m_nHp = hp; }
  int GetMaxHP() const override { return m_nMaxHp; }
  void SetMaxHP(int hp) override { m_nMaxHp = hp; }
  void SetMoveEndCount(int count) {
    m_nMoveEndCount = count;
    m_bMoving = true;
  }
  bool IsMoving() const { return m_bMoving; }

  std::vector<gx::GxPoint> m_Moves;

 private:
  int m_nProfession = 1;
  int m_nHp = 100;
  int m_nMaxHp = 100;
};

// Figure sets: 3 (the default shape) and 65 (players of profession 1) with
// peaceful poses, 51 (profession 2) without; every action event at frame 0
// shakes the scene. The shadow image and the VIP mark's imageset are written.
class PersonStage : public AttackStage {
 protected:
  using AttackStage::AttackStage;

  enum { kIdle = 1, kPeace = 2, kRun = 3, kHit = 4 };

  void TearDown() override {
    for (CExcelTextTableClient* table : m_LoadedTables) table->Clear();
    AttackStage::TearDown();
  }
  void SetUp() override {
    AttackStage::SetUp();
    WriteFrames("stand", 4, {{90, 90, 200, 255}});
    WriteFrames("calm", 4, {{90, 200, 90, 255}});
    WriteFrames("run", 4, {{200, 200, 90, 255}});
    WriteFrames("swing", 3, {{200, 90, 90, 255}});
    WriteImage("Images/god_res/other/person_shadow.png", 40, 10, {0, 0, 0, 128});
    WriteImage("Images/ui_datafiles/imagesets/common.png", 70, 69, {250, 200, 0, 255});
    m_Bundle.write("Images/ui_datafiles/imagesets/common.imageset",
                   "<?xml version=\"1.0\" ?><Imageset Name=\"NewCommon_01\" Imagefile=\"common.png\">"
                   "<Image Name=\"pic_VIP\" XPos=\"0\" YPos=\"0\" Width=\"70\" Height=\"69\"/></Imageset>");
    m_Bundle.write("Images/ui_datafiles/imagesets/imagesets.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                   "<key>ImageSetsNumber</key><string>1</string>"
                   "<key>ImageSet0</key><string>common.imageset</string></dict></plist>");
    ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
    SAtAttack town = Figure({{OBJ_ACTION_IDLE, kIdle}, {OBJ_ACTION_PEACEIDLE, kPeace}, {OBJ_ACTION_RUN, kRun},
                             {OBJ_ACTION_HIT, kHit}});
    SAtAttack plain = Figure({{OBJ_ACTION_IDLE, kIdle}, {OBJ_ACTION_RUN, kRun}, {OBJ_ACTION_HIT, kHit}});
    LoadAttacks({{3, plain}, {65, town}, {51, plain}},
                {{kIdle, "stand.plist"}, {kPeace, "calm.plist"}, {kRun, "run.plist"}, {kHit, "swing.plist"}});
  }

  // A table line of that many cells, empty but for the given ones.
  static std::string Row(int columns, const std::map<int, std::string>& cells) { return TableRow(columns, cells); }
  // Writes a data table of those lines into the bundle's table folder.
  void WriteTable(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    m_Bundle.write(std::string(kDataTableFolder) + name, text);
  }
  // Writes a data table and loads it into its table, emptied again when the
  // test ends.
  template <class Table>
  void LoadTable(Table& table, const std::string& name, const std::vector<std::string>& lines) {
    WriteTable(name, lines);
    table.LoadTableFile((std::string(kDataTableFolder) + name).c_str());
    m_LoadedTables.push_back(&table);
  }
  static SAtAttack Figure(const std::map<int, int>& sheets) {
    SAtAttack attack = FrameFigure(sheets);
    for (auto& [type, action] : attack.m_Actions) action.m_Events = {Event(0, 3)};
    return attack;
  }
  void WriteImage(const std::string& path, unsigned width, unsigned height, std::vector<unsigned char> rgba) {
    gx::test::Bytes pixels;
    for (unsigned i = 0; i < width * height; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    const gx::test::Bytes png = gx::test::pngFile(width, height, pixels);
    m_Bundle.write(path, std::string(png.begin(), png.end()));
  }
  // A built figure on the scene.
  CTestFigure* Built(enum_person_type type, int profession = 1) {
    CTestFigure* figure = CTestFigure::create(type, profession);
    m_pScene->addChild(figure);
    EXPECT_TRUE(figure->BuildPerson());
    Frames(1, 0);  // a new schedule starts on the next frame
    return figure;
  }

  std::vector<CExcelTextTableClient*> m_LoadedTables;
};
