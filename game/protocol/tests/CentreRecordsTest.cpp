/*
 * Pins the wire form of the chat, credit board, recruiting list and pay order records. Small
 * builders supply the parts that recur, such as the end of a chat line without links and a whole
 * board entry, and the tests join them into the expected bytes. The board tests also check the
 * values computed from an entry. Two kinds of bad count are kept apart: one above a list's cap
 * ends the record quietly, while one that the remaining bytes cannot satisfy fails the read.
 */
#include "game/protocol/ChatRecords.h"

#include <gtest/gtest.h>

#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/PayOrderRecords.h"
#include "game/protocol/TeamTerraceRecords.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

// How a chat line without links ends. The last three bytes are the link types, and a link of type
// 0 sends nothing further.
const Bytes kNoLinks = CTagged().ULong(0xFFFFFFFF).Str("").UChar(0).UChar(0).UChar(0);

TEST(ChatRecords, TextAndVoiceLines) {
  SCC2CS_ChanelChat line;
  line.m_Channel = 6;
  line.m_strSenderName = "Lin";
  line.m_SenderID = 4711;
  line.m_strText = "hello";
  const Bytes head = CTagged().UChar(6).Str("Lin").ULong(4711).Str("").ULong(0).ULong(0).Get();
  ExpectGolden(line, CTagged().Add(head).Str("hello").Bool(false).Double(0).ULong(0xFFFFFFFF).ULong(0).Add(kNoLinks));

  line.m_strText = "voice";
  line.m_bVoice = true;
  line.m_dVoiceTime = 1500;
  // The length 3 goes out first and then the bytes as one block; the text line above sends length
  // 0 and no block.
  line.m_Voice = {1, 2, 3};
  ExpectGolden(line, CTagged()
                         .Add(head).Str("voice").Bool(true).Double(1500).ULong(0xFFFFFFFF).ULong(3).Block({1, 2, 3})
                         .Add(kNoLinks));

  SCC2CS_ChanelChat hostile;
  // The announced voice length is close to 4 GB and no bytes follow it, so the read has to fail
  // with the voice buffer still empty.
  EXPECT_FALSE(Read(CTagged().Add(head).Str("v").Bool(true).Double(0).ULong(0xFFFFFFFF).ULong(0xFFFFFFF0).Get(),
                    hostile));
  EXPECT_TRUE(hostile.m_Voice.empty());

  SCS2CC_ChanelChat recv;
  recv.m_Info.m_Channel = 2;
  recv.m_Info.m_SenderID = 9;
  recv.m_Info.m_strSenderName = "A";
  recv.m_Info.m_strText = "B";
  recv.m_Info.m_nVoice = 1;
  recv.m_Info.m_dVoiceTime = 800;
  recv.m_Info.m_VoiceID = 55;
  // With one typed link the type bytes are 4, 0, 0, and a body follows for that link alone, ending
  // in its second id, 3.
  recv.m_Info.m_Accessory.m_Links[0].m_Type = 4;
  recv.m_Info.m_Accessory.m_Links[0].m_ID2 = 3;
  ExpectGolden(recv, CTagged()
                         .UShort(0).UChar(2).ULong(9).Str("A").Str("B").UChar(1).Int(1).UChar(1).Int(1).Double(800)
                         .ULong(55).ULong(0xFFFFFFFF).Str("").UChar(4).UChar(0).UChar(0).UChar(4).ULong(0xFFFFFFFF)
                         .ULong(3));
}

// The board's m_Value4 is the one value present in both forms, so the same 12345 can be expected
// whatever the number.
SCreditBoardRoleInfo Entry(uint32_t id, uint8_t number) {
  SCreditBoardRoleInfo entry;
  entry.m_ID = id;
  entry.m_BoardValueNum = number;
  entry.m_Base.m_ID = id;
  entry.m_Base.m_strName = "N";
  entry.m_Board.m_Value4 = 12345;
  return entry;
}

Bytes EntryBytes(uint32_t id, uint8_t number) {
  CTagged b;
  b.ULong(id).UChar(number).ULong(id).Str("N").UChar(0).UChar(255).UChar(255).UShort(0xFFFF).ULong(0xFFFFFFFF)
      .UShort(0).UShort(0).Int(0);
  // Number 255 sends the whole board, while 3 sends m_Value4 alone. The base part before it is the
  // same in both forms.
  if (number == 255) {
    b.ULong(0).ULong(0).LongLong(0).ULong(0).LongLong(0);
    for (int i = 0; i < 8; ++i) {
      b.UShort(0);
    }
    b.ULong(12345).ULong(0).ULong(0).ULong(0).ULong(0);
  } else {
    b.ULong(12345);
  }
  return b;
}

TEST(CreditBoardRecords, EntriesCarryWholeOrCombatPowerOnly) {
  for (uint8_t number : {uint8_t{3}, uint8_t{255}}) {
    SCOPED_TRACE(static_cast<int>(number));
    SCreditBoardRoleInfo entry = Entry(5, number);
    ExpectGolden(entry, EntryBytes(5, number));
    EXPECT_EQ(entry.GetBoardValue(8), 12345);
    EXPECT_EQ(entry.GetBoardValue(2), 0);
    // Number 7 joins the base part's two values kept off the wire (both all
    // bits set by default); its 64-bit value plays no part.
    EXPECT_EQ(entry.GetBoardValue(7), -1);
    entry.m_Base.m_SecondValue = 0x11;
    entry.m_Base.m_HiddenValue = 0x22;
    entry.m_Base.m_llValue = 5;
    // The hidden value forms the upper 32 bits and the second value the lower: 0x22 * 2^32 + 0x11.
    // With all bits set in both, the same join gave the -1 above.
    EXPECT_EQ(entry.GetBoardValue(7), 0x2200000011LL);
  }
  SCreditBoardInfo info;
  info.m_Value4 = 77;
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  // The number is a field of the entry and not of the board part, so the caller has to pass it in.
  // With 3, the single value 77 is the whole output.
  info.Serialize(ar, 3);
  ar.EndWriting();
  EXPECT_EQ(Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength()), CTagged().ULong(77).Get());
}

TEST(CreditBoardRecords, ReplyListsUpToForty) {
  SCS2CC_QueryRoleCreditBoardInfoRet reply;
  reply.m_BoardKind = 7;
  reply.m_Rank = 2;
  reply.m_List1 = {Entry(1, 3)};
  reply.m_List2 = {Entry(2, 255), Entry(3, 3)};
  const Bytes lead = CTagged().UChar(7).ULong(2).UChar(0).ULong(0).Get();
  ExpectGolden(reply, CTagged().Add(lead).UShort(1).Add(EntryBytes(1, 3)).UShort(2).Add(EntryBytes(2, 255)).Add(
                          EntryBytes(3, 3)));

  // A list over 40 ends the record before its count; such a record reads whole.
  reply.m_List1.assign(41, Entry(1, 3));
  EXPECT_EQ(Write(reply), lead);
  SCS2CC_QueryRoleCreditBoardInfoRet read;
  ASSERT_TRUE(Read(lead, read));
  EXPECT_EQ(read.m_BoardKind, 7);
  EXPECT_TRUE(read.m_List1.empty());

  // A count above 40 ends the reading there without an error.
  CTagged many;
  many.Add(lead).UShort(41);
  for (int i = 0; i < 41; ++i) {
    many.Add(EntryBytes(1, 3));
  }
  SCS2CC_QueryRoleCreditBoardInfoRet stopped;
  ASSERT_TRUE(Read(many, stopped));
  EXPECT_EQ(stopped.m_BoardKind, 7);
  EXPECT_TRUE(stopped.m_List1.empty());
  SCS2CC_QueryRoleCreditBoardInfoRet second;
  // The first list was read in full and is kept; the count of 41 stops the record at the second
  // list.
  ASSERT_TRUE(Read(CTagged().Add(lead).UShort(1).Add(EntryBytes(1, 3)).UShort(41).Add(EntryBytes(2, 3)), second));
  EXPECT_EQ(second.m_List1.size(), 1u);
  EXPECT_TRUE(second.m_List2.empty());
  // A count of 3 is within the cap, so the entries are really expected and the missing two fail
  // the read. The next line is cut off before the lists, which fails as well.
  EXPECT_FALSE(Read(CTagged().Add(lead).UShort(3).Add(EntryBytes(1, 3)), read));
  EXPECT_FALSE(Read(CTagged().UChar(7).ULong(2), read));
}

// One field is set in each request, so the expected bytes also pin the default of the other.
TEST(CreditBoardRecords, Requests) {
  SCC2CS_QueryRoleCreditBoardInfo query;
  query.m_RequestKind = 2;
  ExpectGolden(query, CTagged().UChar(0).UChar(2));
  SCC2CS_CreditBoardFight fight;
  fight.m_RoleID = 30;
  ExpectGolden(fight, CTagged().ULong(30).UChar(0));
}

TEST(TeamTerraceRecords, RecruitingList) {
  SCC2CS_RequestTeamTerraceInfo_ZhaoMu ask;
  ask.m_DungeonID = 401;
  ExpectGolden(ask, CTagged().UChar(1).UChar(0).UChar(0).ULong(401));

  SCS2CC_ReturnTeamTerraceInfo_ZhaoMu empty;
  // An empty list still sends its count, so a reader finds a 0 there and not the end of the
  // record.
  ExpectGolden(empty, CTagged().UChar(0).UShort(0));

  SCS2CC_ReturnTeamTerraceInfo_ZhaoMu list;
  STeamTerrace_ZhaoRen entry;
  entry.m_ID = 8;
  entry.m_strText2 = "team";
  list.m_List = {entry};
  ExpectGolden(list, CTagged()
                         .UChar(0).UShort(1).ULong(8).UShort(0xFFFF).UChar(255).UChar(255).Str("").Str("team")
                         .ULong(255).UChar(255).UChar(255).UChar(255).UChar(255).ULong(0xFFFFFFFF));
  // 5000 entries are announced, and the bytes stop after the id of the first.
  EXPECT_FALSE(Read(CTagged().UChar(0).UShort(5000).ULong(1), list));
}

TEST(PayOrderRecords, OrderNumber) {
  SCS2C_PayWo_Request_OrderNumRt order;
  order.m_strText1 = "no";
  // Only the first text is set; the remaining fields pin the defaults, with all bits set in the
  // two leading ids.
  ExpectGolden(order, CTagged().ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0).Str("no").UChar(0).Str("").Str("").Str(""));
}

}  // namespace
