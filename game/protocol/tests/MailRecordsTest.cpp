/*
 * Checks the mail records against hand-built wire bytes: requests by what they write, replies
 * mostly by reading bytes and writing the same bytes back. Apart from plain layout, the tests fix
 * the rules a reader or writer applies on top: day numbers become seconds, the attachment kind
 * decides which fields follow, and counts are held to the size of their arrays. A writer cuts an
 * excessive count down, while a reader refuses it.
 */
#include <gtest/gtest.h>

#include "game/protocol/MailRecords.h"
#include "game/protocol/tests/ItemBytes.h"

namespace {

using namespace wire;

// A mail as the server pushes it, with the given attachments and items.
Bytes MailBytes(unsigned long long id, double day, long long money, long long point, const Bytes& items) {
  // The items argument must bring its own ulong count, so a mail without items passes U32(0) and
  // not an empty block.
  return Cat({U32(1), U64(id), U32(2), U32(3), Str("x"), Str("info"), Str("title"), Str("body"), Str("t2"),
              F64(day), U8(1), I64(money), I64(point), items, U8(1), U8(0)});
}

TEST(MailRecords, RequestsWriteTheirGoldenBytes) {
  SOnePageMailRequest page;
  page.m_Page = 2;
  EXPECT_EQ(Write(page), (Bytes{0x05, 0x82}));

  SReadMailRequest read;
  read.m_MailID = 1;
  read.m_IsRead = 0;
  EXPECT_EQ(Write(read), (Bytes{0x07, 0x81, 0x01, 0x00}));

  // Only kind 3 carries the item index.
  const struct {
    uint16_t type;
    Bytes bytes;
  } kinds[] = {
      {1, Cat({U16(1), U64(9)})},
      {2, Cat({U16(2), U64(9)})},
      {3, Cat({U16(3), U64(9), U8(4)})},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    SAttachmentRecvRequest take;
    take.m_Type = kind.type;
    take.m_MailID = 9;
    // Set for all three kinds, so that kinds 1 and 2 prove the writer leaves it out.
    take.m_ItemIndex = 4;
    EXPECT_EQ(Write(take), kind.bytes);
  }

  SDeleteMail remove;
  remove.m_Count = 2;
  remove.m_MailIDs = {5, 6};
  EXPECT_EQ(Write(remove), Cat({U32(2), U64(5), U64(6)}));
  remove.m_Count = 9;  // never more than the array holds
  // The count on the wire is cut to 6 as well, so it still matches the number of ids that follow;
  // the four unset ids go out as 0.
  EXPECT_EQ(Write(remove), Cat({U32(6), U64(5), U64(6), U64(0), U64(0), U64(0), U64(0)}));
}

TEST(MailRecords, AMailReadsItsDayNumberAsSecondsAndWritesItBack) {
  // The time is (day - 25569) * 86400 - 28800 seconds, so day 25570 gives 86400 - 28800 = 57600.
  // Writing has to undo this exactly, or the bytes would differ.
  const Bytes bytes = MailBytes(77, 25570.0, 100, 5, U32(0));
  SRecvNewMail mail = ReadsBackTheSame<SRecvNewMail>(bytes);
  EXPECT_EQ(mail.m_MailID, 77u);
  EXPECT_EQ(mail.m_SendTime, 57600.0);
  EXPECT_EQ(mail.m_Title, "title");
  EXPECT_EQ(mail.m_Money.m_llMoney, 100);
  EXPECT_EQ(mail.m_Money.m_llPoint, 5);

  SMailDBData half;
  ASSERT_TRUE(Read(half, MailBytes(1, 25569.5, 0, 0, U32(0))));
  // Fractions of a day count: half a day is 43200 seconds, less 28800 leaves 14400.
  EXPECT_EQ(half.m_SendTime, 14400.0);

  SMailDBData withItem;
  ASSERT_TRUE(Read(withItem, MailBytes(2, 25570.0, 0, 0, Cat({U32(1), GoodsItem(3, "")}))));
  ASSERT_EQ(withItem.m_Items.size(), 1u);
  EXPECT_EQ(withItem.m_Items[0].m_ItemID, kGoodsItemID);
}

TEST(MailRecords, AttachmentsFollowTheAmountsAndItems) {
  const struct {
    long long money, point;
    bool item, has;
  } cases[] = {{0, 0, false, false}, {1, 0, false, true}, {0, 1, false, true},
               {-5, -5, false, false}, {0, 0, true, true}};
  // A positive amount of either currency or a single item is enough. Negative amounts do not
  // count, so -5 and -5 without items is no attachment.
  for (const auto& c : cases) {
    SMailDBData mail;
    mail.m_Money.m_llMoney = c.money;
    mail.m_Money.m_llPoint = c.point;
    if (c.item) mail.m_Items.emplace_back();
    EXPECT_EQ(mail.HasAttachment(), c.has) << c.money << " " << c.point << " " << c.item;
  }
  const SMailDBData fresh;
  EXPECT_EQ(fresh.m_MailID, ~0ULL);
  EXPECT_EQ(fresh.m_SendTime, 0.0);
}

TEST(MailRecords, AttachmentRepliesEndByKind) {
  const Bytes head = Cat({U32(1), U16(4), U64(8), U8(0), U8(0)});
  SAttachmentRecvReturn other = ReadsBackTheSame<SAttachmentRecvReturn>(head);
  EXPECT_EQ(other.m_Type, 4);
  // Money and an item are filled in to show that the writer goes by the kind and ignores them for
  // kind 4.
  other.m_Money.m_llMoney = 9;
  other.m_Items.emplace_back();
  EXPECT_EQ(Write(other), head) << "kind 4 ends after the second flag";

  const Bytes noItems = Cat({U32(1), U16(3), U64(8), U8(0), U8(0), U8(0)});
  EXPECT_TRUE(ReadsBackTheSame<SAttachmentRecvReturn>(noItems).m_Items.empty());
  SAttachmentRecvReturn items;
  // Kind 3 counts its items in one byte, unlike a pushed mail, which uses a ulong.
  ASSERT_TRUE(Read(items, Cat({U32(1), U16(3), U64(8), U8(0), U8(0), U8(2), GoodsItem(1, ""), GoodsItem(2, "")})));
  EXPECT_EQ(items.m_Items.size(), 2u);

  // Kinds 1 and 2 hold one amount in the same place on the wire; the kind alone decides whether it
  // lands in the points or in the money.
  EXPECT_EQ(ReadsBackTheSame<SAttachmentRecvReturn>(Cat({U32(1), U16(2), U64(8), U8(0), U8(0), I64(300)}))
                .m_Money.m_llMoney,
            300);
  EXPECT_EQ(ReadsBackTheSame<SAttachmentRecvReturn>(Cat({U32(1), U16(1), U64(8), U8(0), U8(0), I64(30)}))
                .m_Money.m_llPoint,
            30);
}

TEST(MailRecords, PageRepliesCarryTheirTotalWithOrWithoutHeaders) {
  // The total of 7 is present even when no header follows, so an empty page still tells how many
  // mails exist.
  SOnePageMailReturn empty = ReadsBackTheSame<SOnePageMailReturn>(Cat({U32(0), U32(0), U32(0), U16(7)}));
  EXPECT_TRUE(empty.m_Mails.empty());
  EXPECT_EQ(empty.m_TotalNum, 7);

  const Bytes header = Cat({U64(3), U32(1), Str("i"), Str("t"), Str("e"), U16(0x0101), U8(1), U8(0)});
  SOnePageMailReturn one = ReadsBackTheSame<SOnePageMailReturn>(Cat({U32(0), U32(1), U32(1), U16(7), header}));
  ASSERT_EQ(one.m_Mails.size(), 1u);
  // The item flag is two bytes wide; 0x0101 would come back as 1 if only one byte were kept.
  EXPECT_EQ(one.m_Mails[0].m_HasItems, 0x0101);
  SOnePageMailReturn shortOne;
  // The third ulong announces two headers but one is there, so the read must fail.
  EXPECT_FALSE(Read(shortOne, Cat({U32(0), U32(1), U32(2), U16(7), header})));
}

TEST(MailRecords, OverLongCountsFailTheirReads) {
  SDeleteMailReturn six = ReadsBackTheSame<SDeleteMailReturn>(Cat({U32(0), U32(6), Repeat(U64(4), 6)}));
  EXPECT_EQ(six.m_MailIDs[5], 4u);
  SDeleteMailReturn seven;
  // All seven ids are in the payload, so the refusal comes from the count exceeding the array and
  // not from running out of bytes. The eleven contacts below work the same way.
  EXPECT_FALSE(Read(seven, Cat({U32(0), U32(7), Repeat(U64(4), 7)})));

  SDelLinkManReturn ten = ReadsBackTheSame<SDelLinkManReturn>(Cat({U32(1), U16(10), Repeat(U32(4), 10)}));
  EXPECT_EQ(ten.m_LinkManIDs[9], 4u);
  SDelLinkManReturn eleven;
  EXPECT_FALSE(Read(eleven, Cat({U32(1), U16(11), Repeat(U32(4), 11)})));
}

TEST(MailRecords, CountsAndContactsReadBack) {
  SMail_MailNum num = ReadsBackTheSame<SMail_MailNum>(Cat({U16(50), U16(120), U16(3)}));
  EXPECT_EQ(num.m_TotalNum, 120);
  ReadsBackTheSame<SMailResult>(U32(0));
  SLinkManList list = ReadsBackTheSame<SLinkManList>(Cat({U16(2), U32(1), Str("a"), U32(2), Str("b")}));
  ASSERT_EQ(list.m_LinkMen.size(), 2u);
  EXPECT_EQ(list.m_LinkMen[1].m_Name, "b");
  ReadsBackTheSame<SAddLinkManReturn>(Cat({U32(0), U32(1), Str("a")}));
  SReadMailReturn read = ReadsBackTheSame<SReadMailReturn>(
      Cat({U32(0), U64(5), Str("body"), I64(1), I64(2), U32(0), U8(0), U8(0), F64(25570.0)}));
  // A mail that is opened uses the same day-to-seconds conversion as a pushed one.
  EXPECT_EQ(read.m_SendTime, 57600.0);
}

}  // namespace
