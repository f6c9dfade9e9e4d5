/*
 * Compares the records about scene objects, rooms and object commands with bytes written out by
 * hand. ExpectGolden is the main tool: it writes a filled record, compares, and reads the golden
 * bytes back by two routes. The create-info tests pair a function that fills a record with one
 * that adds the same values to the golden bytes, so the two must be changed together. Other tests
 * feed counts that the data cannot meet, or buffers over their limit, and check what the read
 * reports.
 */
#include "game/protocol/SceneObjectRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "game/protocol/ObjectCommand.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

// A skill record as it travels without its timer flag.
void AddSkill(CTagged& b, uint32_t id, uint8_t level) {
  // The last two bytes are the number of flag bytes and the one flag byte; with its bit 0 clear,
  // no cooldown float follows.
  b.ULong(id).UChar(level).UShort(0).ULong(0).UChar(1).UChar(0);
}

// Sets only part of the fields, so the golden bytes also pin the defaults of the rest.
// AddBattleUnit writes the same values in wire order and has to stay in step.
void FillBattleUnit(SGSCreateInfoBattleUnit& unit) {
  unit.m_PosX = 12.5f;
  unit.m_PosY = -3.0f;
  for (int i = 0; i < 10; ++i) {
    unit.m_BattleValues[i] = i * 10;
  }
  unit.m_fFactor2 = 1.5f;
  unit.m_BattleValue12 = -7;
  SSkillDataInfo_SwardSoul skill;
  skill.m_SkillID = 600101;
  skill.m_Stage = 3;
  unit.m_Skills.push_back(skill);
}

void AddBattleUnit(CTagged& b) {
  b.Float(12.5f).Float(-3.0f);
  for (int i = 0; i < 10; ++i) {
    b.Int(i * 10);
  }
  // The two 1.0 values and the Int(0) are defaults that FillBattleUnit leaves alone; the closing
  // Int(1) is the skill count.
  b.Float(1.0f).Float(1.5f).Int(0).Int(-7).Float(1.0f).Int(1);
  AddSkill(b, 600101, 3);
}

// For each kind, NewCreateInfo has to build the listed class when the message is filled, and the
// read has to arrive at the same class from the kind in the bytes.
TEST(SceneObjectRecords, CreateInfoOfEveryObjectKind) {
  struct Case {
    unsigned short kind;
    const std::type_info& type;
    std::function<void(SGSCreateInfoBase&)> fill;
    std::function<void(CTagged&)> tail;  // the fields after the battle-unit part
  };
  const auto soldierFill = [](SGSCreateInfoBase& info) {
    // A reference cast throws std::bad_cast if the kind built another class, so a wrong class ends
    // the test here.
    auto& s = dynamic_cast<SGSCreateInfoSoldier&>(info);
    FillBattleUnit(s);
    s.m_GID = 4711;
    s.m_strName = "Lin";
    s.m_Profession = 2;
    s.m_strSecondText = "t";
    s.m_Sex = 2;
    s.m_FashionDressID = 30;
    s.m_BigHeroAttrID = 9001;
    s.m_BigHeroSkillLevel = 4;
  };
  const auto soldierTail = [](CTagged& b) {
    b.ULong(4711).Str("Lin").UChar(0).UChar(2).UChar(0).Str("t").UChar(2).Int(30).ULong(9001).UShort(4);
  };
  const Case cases[] = {
      {1100, typeid(SGSCreateInfoSoldier), soldierFill, soldierTail},
      {1112, typeid(SGSCreateInfoSoldier), soldierFill, soldierTail},
      {1111, typeid(SGSCreateInfoNpc),
       [](SGSCreateInfoBase& info) {
         auto& n = dynamic_cast<SGSCreateInfoNpc&>(info);
         FillBattleUnit(n);
         n.m_AttrExcelID = 120;
       },
       [](CTagged& b) { b.ULong(120); }},
      {1114, typeid(SGSCreateInfoTalismanPackage),
       [](SGSCreateInfoBase& info) {
         auto& t = dynamic_cast<SGSCreateInfoTalismanPackage&>(info);
         FillBattleUnit(t);
         t.m_IDs[1] = 77;
       },
       [](CTagged& b) { b.UChar(255).ULong(0xFFFFFFFF).ULong(77).ULong(0xFFFFFFFF); }},
      {1115, typeid(SGSCreateInfoNpcBattlePet),
       [](SGSCreateInfoBase& info) {
         auto& p = dynamic_cast<SGSCreateInfoNpcBattlePet&>(info);
         FillBattleUnit(p);
         p.m_PetValue = 5;
       },
       [](CTagged& b) { b.ULong(0xFFFFFFFF).ULong(5); }},
      {1116, typeid(SGSCreateInfoPet),
       [](SGSCreateInfoBase& info) {
         auto& p = dynamic_cast<SGSCreateInfoPet&>(info);
         FillBattleUnit(p);
         p.m_PetValue2 = 8;
         p.m_strText1 = "pet";
         p.m_Bytes = {1, 2, 3};
       },
       [](CTagged& b) { b.ULong(0).ULong(8).Str("pet").Str("").UChar(0).ULong(0).UChar(1).UChar(2).UChar(3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SGS2CC_GSActiveObj msg;
    msg.m_ObjID = 300;
    msg.m_SecondID = 17;
    c.fill(*msg.NewCreateInfo(c.kind));
    CTagged golden;
    // The leading 2 is a default of the message. The kind precedes the battle-unit part because
    // the reader needs it to choose the class to read into.
    golden.UChar(2).ULong(300).ULong(17).UShort(c.kind);
    AddBattleUnit(golden);
    c.tail(golden);
    golden.UChar(0);
    ExpectGolden(msg, golden);

    SGS2CC_GSActiveObj read;
    ASSERT_TRUE(Read(golden, read));
    const auto* created = read.GetCreateInfo();
    // Checked first because typeid on a dereferenced null pointer to a polymorphic class throws
    // std::bad_typeid.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(typeid(*created), c.type);
    EXPECT_EQ(read.GetCreateInfo()->m_ObjKind, c.kind);
    ASSERT_NE(read.GetInfoBattleUnit(), nullptr);
    EXPECT_EQ(read.GetInfoBattleUnit()->m_Skills.at(0).m_SkillID, 600101u);
    // Only kinds 1100 and 1112 may answer as soldiers; the others must give null.
    EXPECT_EQ(read.GetInfoSoldier() != nullptr, c.type == typeid(SGSCreateInfoSoldier));
  }
}

// Kind 1113 is not in the table above, and neither are 0 and 9 used further down; such kinds get
// the death package, which has a position but no battle-unit part.
TEST(SceneObjectRecords, UnlistedKindsAreDeathPackages) {
  SGS2CC_GSActiveObj msg;
  auto& death = dynamic_cast<SGSCreateInfoDeathPackage&>(*msg.NewCreateInfo(1113));
  death.m_PosX = 1.0f;
  death.m_bFlag1 = true;
  death.m_IDs = {5, 6};
  death.m_strText = "x";
  // The id list has a 16-bit count, placed between the two flags, while the skill list of a battle
  // unit uses a 32-bit count.
  const Bytes golden = CTagged()
                           .UChar(2).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).UShort(1113)
                           .Float(1.0f).Float(0).Bool(true).UShort(2).ULong(5).ULong(6).Bool(false)
                           .ULong(0xFFFFFFFF).Str("x").UChar(0);
  ExpectGolden(msg, golden);

  SGS2CC_GSActiveObj read;
  ASSERT_TRUE(Read(golden, read));
  EXPECT_NE(dynamic_cast<SGSCreateInfoDeathPackage*>(read.GetCreateInfo()), nullptr);
  EXPECT_EQ(read.GetInfoBattleUnit(), nullptr);
  EXPECT_EQ(read.GetInfoNpc(), nullptr);

  // A copy holds a create-info of its own.
  SGS2CC_GSActiveObj copy(read);
  // Sharing one create-info would let a change in one message show in the other.
  ASSERT_NE(copy.GetCreateInfo(), read.GetCreateInfo());
  EXPECT_EQ(dynamic_cast<SGSCreateInfoDeathPackage&>(*copy.GetCreateInfo()).m_IDs, (std::vector<uint32_t>{5, 6}));

  // Without ids: the count 0 as a `ushort`.
  SGS2CC_GSActiveObj empty;
  empty.NewCreateInfo(0);
  EXPECT_EQ(Write(empty), CTagged()
                              .UChar(2).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).UShort(0)
                              .Float(0).Float(0).Bool(false).UShort(0).Bool(false).ULong(0xFFFFFFFF).Str("")
                              .UChar(0).Get());
}

// Each case gives a count that the remaining bytes cannot meet; the read has to fail instead of
// accepting a short list.
TEST(SceneObjectRecords, HostileListCountsFailFast) {
  const Bytes header = CTagged().UChar(2).ULong(1).ULong(2).Get();
  CTagged unit;
  // A valid npc message up to the skill count, which the first two cases append themselves.
  unit.Add(header).UShort(1111).Float(0).Float(0);
  for (int i = 0; i < 10; ++i) {
    unit.Int(0);
  }
  unit.Float(1).Float(1).Int(0).Int(0).Float(1);
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"skill count beyond the data", CTagged().Add(unit).Int(100000).Get()},
      {"negative skill count", CTagged().Add(unit).Int(-1).Get()},
      {"death package ids beyond the data",
       CTagged().Add(header).UShort(9).Float(0).Float(0).Bool(false).UShort(60000).ULong(1).Get()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SGS2CC_GSActiveObj read;
    EXPECT_FALSE(Read(c.bytes, read));
  }
}

TEST(SceneObjectRecords, SmallObjectAndRoomRecords) {
  SGS2CC_GSDisableActiveObj disable;
  disable.m_ObjID = 9;
  ExpectGolden(disable, CTagged().ULong(9));
  SGS2CC_GSDestroyObj destroy;
  destroy.m_ObjID = 9;
  destroy.m_Byte = 1;
  ExpectGolden(destroy, CTagged().ULong(9).UChar(1));
  SGS2CC_EnterRoom room;
  room.m_RoomKind = 3;
  // SCENE_ID(5, 2) travels as one 32-bit value with the map id in the low half and the copy number
  // in the high half: 2 * 65536 + 5 = 0x00020005.
  room.m_SceneID = SCENE_ID(5, 2);
  room.m_BirthX = 40;
  room.m_BirthY = 8;
  ExpectGolden(room, CTagged().UChar(3).ULong(0x00020005).ULong(0xFFFFFFFF).Float(40).Float(8).Float(0));
  SGS2CC_EnterRoom readRoom;
  ASSERT_TRUE(Read(CTagged().UChar(3).ULong(0x00020005).ULong(0xFFFFFFFF).Float(40).Float(8).Float(0), readRoom));
  EXPECT_EQ(readRoom.m_SceneID.m_MapID, 5);  // the map id selects the tile map
  EXPECT_EQ(readRoom.m_SceneID.m_CopyNumber, 2);
  SCC2GS_EnterRoomReturn ret;
  ret.m_RoomKind = 3;
  ExpectGolden(ret, CTagged().UChar(0).UChar(3).ULong(0xFFFFFFFF));
  S_C_GS_ClientSceneLoadOK loaded;
  loaded.m_SceneID = SCENE_ID(5, 0);
  loaded.m_Phase = 1;
  ExpectGolden(loaded, CTagged().ULong(5).UChar(1));
  S_C_GS_GoMap go;
  ExpectGolden(go, CTagged().ULong(0xFFFFFFFF));
}

TEST(SceneObjectRecords, BufferTailsUpToTheirLimit) {
  const Bytes flags = {1, 2, 3, 4, 5, 6};
  SObjUpdatePropMsgInfo prop;
  prop.m_ObjID = 4;
  prop.m_PropFlags.m_Flags = {1, 2, 3, 4, 5, 6};
  // 1024 bytes of property data are still accepted; the next test shows 1025 refused.
  const Bytes data(1024, 0xAB);
  prop.m_PropData.Write(data.data(), data.size());
  ExpectGolden(prop, CTagged().ULong(4).Block(flags).UShort(1024).Block(data));

  SReceiveCommandMsgInfo cmd;
  cmd.m_ObjID = 4;
  cmd.m_CmdCode = 7;
  ExpectGolden(cmd, CTagged().ULong(4).UChar(7).UShort(0));

  SCC2GS_GSObjectCmd objCmd;
  ExpectGolden(objCmd, CTagged().UShort(0));
}

// An over-long tail is logged and ends the record: its data stays empty and
// the read still counts as done.
TEST(SceneObjectRecords, OverlongBufferTailIsLoggedAndEndsTheRecord) {
  // Six zero bytes; with braces this would be a list of the two bytes 6 and 0.
  const Bytes flags(6, 0);
  const struct {
    const char* name;
    std::function<bool(const Bytes&)> read;
    Bytes bytes;
    const char* log;
  } cases[] = {
      {"property data",
       [](const Bytes& b) {
         SObjUpdatePropMsgInfo r;
         const bool ok = Read(b, r);
         EXPECT_EQ(r.m_PropData.GetLength(), 0u);
         return ok;
       },
       CTagged().ULong(4).Block(flags).UShort(1025).Block(Bytes(1025, 1)), "Gx: <1025>\n"},
      {"command data",
       [](const Bytes& b) {
         SReceiveCommandMsgInfo r;
         const bool ok = Read(b, r);
         EXPECT_EQ(r.m_CmdCode, 1);
         EXPECT_EQ(r.m_CmdData.GetLength(), 0u);
         return ok;
       },
       CTagged().ULong(4).UChar(1).UShort(513).Block(Bytes(513, 1)), "Gx: <513>\n"},
      {"object command",
       [](const Bytes& b) {
         SCC2GS_GSObjectCmd r;
         const bool ok = Read(b, r);
         EXPECT_EQ(r.m_CmdData.GetLength(), 0u);
         return ok;
       },
       CTagged().UShort(513).Block(Bytes(513, 1)), "Gx: bad<513>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log goes to stdout, so capturing starts before the read; GetCapturedStdout ends it,
    // which is why each case starts its own.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(c.read(c.bytes));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
  }
}

// Packed form: the code as one byte, the acting object's id in four bytes (0x01020304 becomes 04
// 03 02 01), then the parameters that this code takes. Code 216 takes none and packs to 5 bytes;
// code 215 sends two words even though only the second is set.
TEST(ObjectCommand, PacksTheRawLittleEndianLayout) {
  const struct {
    int code;
    std::function<void(SDefaultCommand&)> fill;
    Bytes expected;
  } cases[] = {
      // Move: x 10 packs to 200 (high half), y -1 to -20 (low half), then the flag word.
      {112,
       [](SDefaultCommand& c) {
         // Both coordinates are multiplied by 20 and share one word: 200 is 0x00C8 and -20 is
         // 0xFFEC, so the low half comes first as EC FF and then C8 00.
         c.SetParamFloat(0, 10.0f);
         c.SetParamFloat(1, -1.0f);
         c.SetParamWord(2, 1);
       },
       {112, 0x04, 0x03, 0x02, 0x01, 0xEC, 0xFF, 0xC8, 0x00, 0x01, 0x00, 0x00, 0x00}},
      {177, [](SDefaultCommand& c) { c.SetParamWord(0, 0xA1B2C3D4); },
       {177, 0x04, 0x03, 0x02, 0x01, 0xD4, 0xC3, 0xB2, 0xA1}},
      {32,
       [](SDefaultCommand& c) {
         c.SetParamWord(0, 1);
         c.SetParamWord(1, 2);
         c.SetParamWord(2, 3);
       },
       {32, 0x04, 0x03, 0x02, 0x01, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}},
      {215, [](SDefaultCommand& c) { c.SetParamWord(1, 0x100); },
       {215, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 1, 0, 0}},
      {216, [](SDefaultCommand&) {}, {216, 0x04, 0x03, 0x02, 0x01}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SDefaultCommand cmd;
    cmd.m_nCmd = c.code;
    cmd.m_ActObjID = 0x01020304;
    c.fill(cmd);
    SCC2GS_GSObjectCmd msg;
    ASSERT_TRUE(msg.PackCommand(cmd));
    const Bytes packed(msg.m_CmdData.GetData(), msg.m_CmdData.GetData() + msg.m_CmdData.GetLength());
    EXPECT_EQ(packed, c.expected);
    ExpectGolden(msg, CTagged().UShort(static_cast<uint16_t>(c.expected.size())).Block(c.expected));
  }
}

TEST(ObjectCommand, RefusesCommandsWithoutAFormOrActor) {
  SDefaultCommand cmd;
  // All ones stands for no acting object, the state that PackCommand refuses first below.
  EXPECT_EQ(cmd.m_ActObjID, 0xFFFFFFFFu);
  EXPECT_EQ(cmd.m_ID1, 0xFFFFFFFFu);
  SCC2GS_GSObjectCmd msg;
  cmd.m_nCmd = 177;
  EXPECT_FALSE(msg.PackCommand(cmd));  // no acting object
  // With an actor set, the refusals that follow can come only from the command code.
  cmd.m_ActObjID = 5;
  cmd.m_nCmd = 0;
  EXPECT_FALSE(msg.PackCommand(cmd));
  cmd.m_nCmd = 999;
  EXPECT_FALSE(msg.PackCommand(cmd));
  cmd.m_nCmd = 7;
  EXPECT_FALSE(msg.PackCommand(cmd));
  // A refused command leaves nothing in the buffer.
  EXPECT_EQ(msg.m_CmdData.GetLength(), 0u);
}

TEST(ObjectCommand, ParameterWordsHoldFloatsAndWords) {
  SDefaultCommand cmd;
  cmd.SetParamFloat(3, 2.5f);
  EXPECT_EQ(cmd.GetParamFloat(3), 2.5f);
  // The float's bits are kept as they are: 2.5 is 1.25 * 2, so sign 0, exponent 128 and fraction
  // 0.25 give 0x40200000.
  EXPECT_EQ(cmd.GetParamWord(3), 0x40200000u);
  // Index 16 is out of range: nothing can be read back from it, and reading there or at -1 gives
  // 0.
  cmd.SetParamWord(16, 9);
  EXPECT_EQ(cmd.GetParamWord(16), 0u);
  EXPECT_EQ(cmd.GetParamWord(-1), 0u);
  cmd.Reset();
  EXPECT_EQ(cmd.GetParamWord(3), 0u);
}

}  // namespace
