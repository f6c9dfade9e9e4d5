/*
 * Tests the drop-down of saved accounts by itself, with no screen around it. Accounts are saved
 * through VelnorUtil; the list then gets them either through resultList followed by updateData, or
 * through showMatches with a typed prefix. Picks land in a recording delegate that SetUp attaches.
 */
#include "account_kit/screens/VelnorDDList.h"

#include <gtest/gtest.h>

#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

class CPicked : public VelnorDDListDelegate {
 public:
  void passValue(const std::string& name, const std::string& password, bool isAutoLogin) override {
    picks.push_back({name, password, isAutoLogin});
  }
  struct SPick {
    std::string name, password;
    bool isAutoLogin;
    bool operator==(const SPick&) const = default;
  };
  std::vector<SPick> picks;
};

class DDList : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    m_list.delegate = &m_picked;
  }
  VelnorDDList m_list;
  CPicked m_picked;
};

TEST_F(DDList, ShowsTheFiveNewestOfSix) {
  // The times do not follow the saving order, so rows sorted by listTime cannot pass for rows in
  // saved order: acct_1 leads with 600 although it was saved second.
  const double times[] = {300, 600, 100, 500, 200, 400};
  for (int i = 0; i < 6; ++i) SaveAccount("acct_" + std::to_string(i), times[i], false);
  m_list.resultList = VelnorUtil::getAllAccount();
  m_list.updateData();
  ASSERT_EQ(m_list.numberOfRows(), 5);
  std::vector<std::string> rows;
  for (int row = 0; row < m_list.numberOfRows(); ++row) rows.push_back(m_list.rowText(row));
  // Newest first; the oldest (acct_2) is left out.
  EXPECT_EQ(rows, (std::vector<std::string>{"acct_1", "acct_3", "acct_5", "acct_0", "acct_4"}));
  // Row 5 lies just past rows 0 to 4 and gives an empty text, not the sixth account.
  EXPECT_EQ(m_list.rowText(5), "");
}

// A pick hands on the remembered password in clear, and "no" for an entry
// without an auto-login flag.
TEST_F(DDList, APickHandsOnNamePasswordAndFlag) {
  VelnorUtil::saveIsSavePassword(true);
  SaveAccount("kept_01", 200, true, "Secret_88");
  // Built by hand because SaveAccount sets isAutoLogin either way, and this entry has to leave it
  // unset.
  SVelnorAccount bare;
  bare.name = "bare_01";
  bare.listTime = 100;
  VelnorUtil::saveCurrentAccount(bare);
  m_list.resultList = VelnorUtil::getAllAccount();
  m_list.updateData();
  m_list.didSelectRow(0);
  m_list.didSelectRow(1);
  m_list.didSelectRow(2);  // no such row
  EXPECT_EQ(m_picked.picks, (std::vector<CPicked::SPick>{{"kept_01", "Secret_88", true}, {"bare_01", "", false}}));
}

TEST_F(DDList, TypedPrefixesShowTheirMatchesOnly) {
  SaveAccount("alpha_1", 100, false);
  SaveAccount("alpha_2", 300, false);
  SaveAccount("beta_1", 200, false);
  m_list.hangUnder({10, 20, 150, 30}, 10);
  // The left edge is the field's 10 plus the indent of 10, and the top is the field's bottom, 20 +
  // 30 = 50. The width is not the field's: it is 160 here and also under the login screen's
  // 280-wide field.
  EXPECT_EQ(m_list.frame, (SVelnorRect{20, 50, 160, 0}));
  EXPECT_TRUE(m_list.hidden);
  struct SCase {
    std::string typed;
    std::vector<std::string> rows;  // empty: hidden
  };
  // The empty text at the end hides the list; it does not count as a prefix of every name.
  const SCase cases[] = {{"al", {"alpha_2", "alpha_1"}}, {"beta", {"beta_1"}}, {"gamma", {}}, {"", {}}};
  for (const SCase& c : cases) {
    m_list.showMatches(c.typed);
    EXPECT_EQ(m_list.hidden, c.rows.empty()) << c.typed;
    // The height is 180 for two rows and for one alike, so it does not follow the number of rows.
    EXPECT_EQ(m_list.frame.height, c.rows.empty() ? 0 : 180) << c.typed;
    if (c.rows.empty()) continue;
    std::vector<std::string> rows;
    for (int row = 0; row < m_list.numberOfRows(); ++row) rows.push_back(m_list.rowText(row));
    EXPECT_EQ(rows, c.rows) << c.typed;
  }
}

}  // namespace
