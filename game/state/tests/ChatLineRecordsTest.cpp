// The chat manager's row record: its text and the runs it is drawn from.
#include "game/state/ChatLineRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatLineRecords, ARowHoldsItsTextAndRunsAndCopiesThemWhole) {
  SListChat row;
  EXPECT_TRUE(row.m_strText.empty());
  EXPECT_TRUE(row.m_ChatInfos.empty());
  row.m_strText = "hello";
  SChatInfo face;
  face.m_bExpression = true;
  face.m_nExpression = 3;
  row.m_ChatInfos = {SChatInfo(), face};
  const SListChat copy = row;
  ASSERT_EQ(copy.m_ChatInfos.size(), 2u);
  EXPECT_EQ(copy.m_strText, "hello");
  EXPECT_TRUE(copy.m_ChatInfos[1].m_bExpression);
  EXPECT_EQ(copy.m_ChatInfos[1].m_nExpression, 3);
}

}  // namespace
