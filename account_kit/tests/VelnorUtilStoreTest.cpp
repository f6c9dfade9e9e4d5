/*
 * Checks what the kit keeps on disk and in which form, using files in the fixture's temporary
 * folder. Values saved through VelnorUtil go to the defaults file, while the keychain file holds
 * the key that the remembered password is encrypted with. Opening the folder again plays a
 * restart. The switches for remembering and auto-login decide whether a password is kept at all,
 * so tests set them before saving one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "account_kit/VelnorKeychain.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/tests/KitFixture.h"

namespace {

using VelnorUtilStore = KitFixture;

unsigned modeOf(const std::string& path) {
  // Zeroed first, so a missing file yields mode 0 and fails the comparison instead of giving a
  // random value.
  struct stat info {};
  stat(path.c_str(), &info);
  // The mask drops the file type and keeps the permissions: 0100600 becomes 0600.
  return info.st_mode & 0777;
}

TEST_F(VelnorUtilStore, ValuesPersistAcrossReopenInPrivateFiles) {
  VelnorUtil::saveIsSavePassword(true);
  VelnorUtil::saveIsAutoLogin(true);
  VelnorUtil::saveLoginAccount("player_01");
  VelnorUtil::savePassword("Secret_88");
  VelnorUtil::saveToken("tok1");
  VelnorUtil::setPublicKey("PK1");
  VelnorUtil::loginTimesPlus();
  VelnorUtil::loginTimesPlus();

  TempFolder other;
  // Opening another folder pushes the first one's values out of memory, so what is read after the
  // return must come from the file.
  VelnorDefaults::shared().open(other.path());
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "");
  VelnorDefaults::shared().open(m_folder.path());

  EXPECT_TRUE(VelnorUtil::getIsSavePassword());
  EXPECT_TRUE(VelnorUtil::getIsAutoLogin());
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "player_01");
  EXPECT_EQ(VelnorUtil::getPassword(), "Secret_88");
  EXPECT_EQ(VelnorUtil::getToken(), "tok1");
  EXPECT_EQ(VelnorUtil::getPublicKey(), "PK1");
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 2);
  EXPECT_EQ(modeOf(m_folder.file("velnorsdk_defaults.json")), 0600u);
  EXPECT_EQ(modeOf(m_folder.file("velnorsdk_keychain.json")), 0600u);
}

// The remembered password is encrypted under a per-install key kept apart from
// the stored values: neither file shows it, and another install cannot read it.
TEST_F(VelnorUtilStore, PasswordIsNeverStoredInClear) {
  VelnorUtil::saveIsSavePassword(true);
  VelnorUtil::savePassword("Secret_88");
  const std::string stored = m_folder.read("velnorsdk_defaults.json");
  EXPECT_EQ(stored.find("Secret_88"), std::string::npos);
  EXPECT_EQ(m_folder.read("velnorsdk_keychain.json").find("Secret_88"), std::string::npos);
  // The entry's name has to be there, otherwise the searches above would also pass if nothing had
  // been saved.
  EXPECT_NE(stored.find("velnorsdk_login_password"), std::string::npos);

  // With the keychain file gone the key is gone too; the stored password can no longer be read and
  // the getter answers with an empty string.
  std::remove(m_folder.file("velnorsdk_keychain.json").c_str());
  EXPECT_EQ(VelnorUtil::getPassword(), "");
}

TEST_F(VelnorUtilStore, PasswordIsKeptOnlyWhenThePlayerAsks) {
  // Neither switch is on yet, so the password is dropped, and not even its entry appears in the
  // file.
  VelnorUtil::savePassword("Secret_88");
  EXPECT_EQ(VelnorUtil::getPassword(), "");
  EXPECT_EQ(m_folder.read("velnorsdk_defaults.json").find("velnorsdk_login_password"),
            std::string::npos);

  VelnorUtil::saveIsSavePassword(true);
  VelnorUtil::savePassword("Secret_88");
  EXPECT_EQ(VelnorUtil::getPassword(), "Secret_88");
  // Switching off erases what was already stored; it does not merely stop later saves.
  VelnorUtil::saveIsSavePassword(false);
  EXPECT_EQ(VelnorUtil::getPassword(), "");

  // Auto-login needs the password: it keeps it too, until it goes off as well.
  VelnorUtil::saveIsAutoLogin(true);
  VelnorUtil::savePassword("Secret_88");
  VelnorUtil::saveIsSavePassword(true);
  VelnorUtil::saveIsSavePassword(false);
  EXPECT_EQ(VelnorUtil::getPassword(), "Secret_88");
  VelnorUtil::saveIsAutoLogin(false);
  EXPECT_EQ(VelnorUtil::getPassword(), "");
}

TEST_F(VelnorUtilStore, SavingAnAccountReplacesInPlaceOrAppends) {
  VelnorUtil::saveIsSavePassword(true);
  // Account entries carry the password already encrypted, and saving does not encrypt it again:
  // one decryption below gives back the clear text.
  const std::string encrypted = VelnorUtil::encryptPassword("Secret_88");
  VelnorUtil::saveCurrentAccount({"alpha", encrypted, 100, true, true});
  VelnorUtil::saveCurrentAccount({"beta", "", 200, {}, {}});
  // The name decides: "alpha" exists, so its entry is replaced at index 0 and its time becomes the
  // current one, not the 300 passed in. The flags are replaced as well, not merged with the old
  // ones.
  VelnorUtil::saveCurrentAccount({"alpha", encrypted, 300, {}, true});

  const auto accounts = VelnorUtil::getAllAccount();
  ASSERT_EQ(accounts.size(), 2u);
  EXPECT_EQ(accounts[0].name, "alpha");
  EXPECT_EQ(accounts[0].listTime, 1700000000.0);  // refreshed to now
  EXPECT_FALSE(accounts[0].isAutoLogin);           // the new entry had none
  EXPECT_EQ(VelnorUtil::decryptPassword(accounts[0].password), "Secret_88");
  EXPECT_EQ(accounts[1].name, "beta");
  EXPECT_EQ(accounts[1].listTime, 200.0);  // appended unchanged

  VelnorUtil::saveIsSavePassword(false);
  VelnorUtil::saveCurrentAccount({"gamma", encrypted, 400, {}, {}});
  // With both switches off a new entry loses its password even though the caller passed one.
  EXPECT_EQ(VelnorUtil::getAllAccount()[2].password, "");
}

TEST_F(VelnorUtilStore, LogoutForgetsTheLoginAndKeepsThePassword) {
  VelnorUtil::saveIsSavePassword(true);
  VelnorUtil::saveIsAutoLogin(true);
  VelnorUtil::saveLoginAccount("alpha");
  VelnorUtil::savePassword("Secret_88");
  VelnorUtil::saveCurrentAccount({"alpha", VelnorUtil::encryptPassword("Secret_88"), 1, true, {}});
  VelnorUtil::saveCurrentAccount({"beta", VelnorUtil::encryptPassword("Other_77"), 2, {}, {}});
  VelnorUtil::saveToken("tok1");
  VelnorUtil::saveCurrentAccountId("1001");
  VelnorUtil::saveCurrentAccountName("alpha");
  VelnorUtil::saveAccountBindingPhone("13812345678");
  VelnorUtil::saveAccountBindingEmail("a@b.cn");
  VelnorUtil::setPublicKey("PK1");
  VelnorUtil::setSecretKey("SK1");
  VelnorUtil::loginTimesPlus();

  VelnorUtil::logout();

  EXPECT_FALSE(VelnorUtil::getIsAutoLogin());
  EXPECT_FALSE(VelnorUtil::getIsSavePassword());
  EXPECT_EQ(VelnorUtil::getToken(), "");
  EXPECT_EQ(VelnorUtil::getCurrentAccountId(), "");
  EXPECT_EQ(VelnorUtil::getCurrentAccountName(), "");
  EXPECT_EQ(VelnorUtil::getAccountBindingPhone(), "");
  EXPECT_EQ(VelnorUtil::getAccountBindingEmail(), "");
  // The login screen still offers the last account with its password; the
  // saved entries keep theirs.
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "alpha");
  // Turning both switches off through their own setters would erase the password, as an earlier
  // test shows. The logout turns them off and must leave it, so it cannot simply be swapped for
  // those two calls.
  EXPECT_EQ(VelnorUtil::getPassword(), "Secret_88");
  const auto accounts = VelnorUtil::getAllAccount();
  ASSERT_EQ(accounts.size(), 2u);
  EXPECT_EQ(VelnorUtil::decryptPassword(accounts[0].password), "Secret_88");
  EXPECT_EQ(VelnorUtil::decryptPassword(accounts[1].password), "Other_77");
  // The handshake keys and the login count outlast the login, so the next sign-in can do without a
  // new handshake.
  EXPECT_EQ(VelnorUtil::getPublicKey(), "PK1");
  EXPECT_EQ(VelnorUtil::getSecretKey(), "SK1");
  EXPECT_EQ(VelnorUtil::getLoginTimes(), 1);
}

TEST_F(VelnorUtilStore, UnreadableStoreIsRefusedWithOneLogLine) {
  m_folder.write("velnorsdk_defaults.json", "{not json");
  testing::internal::CaptureStdout();
  // Opening the folder again makes the store read the damaged file.
  VelnorDefaults::shared().open(m_folder.path());
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find(m_folder.file("velnorsdk_defaults.json") + " is not read: not a JSON object"),
            std::string::npos)
      << log;
  // After the refusal the store works as an empty one, so getters return their defaults.
  EXPECT_EQ(VelnorUtil::getLoginAccount(), "");
}

// A keychain write that fails names what it tried: updating a stored item,
// adding a new one, or deleting one.
TEST_F(VelnorUtilStore, AFailedKeychainWriteSaysWhatFailed) {
  VelnorKeychain stored("A", "");
  stored.setObject("first", VelnorKeychain::kValueData);
  // A second object for the same item reads the value back from the file. It also knows the item
  // as stored, so its next write is an update, while "B" has never been saved and is an addition.
  VelnorKeychain reread("A", "");
  ASSERT_EQ(reread.objectForKey(VelnorKeychain::kValueData), "first");
  // The file's place taken by a folder: nothing more can be written.
  const std::string file = m_folder.file("velnorsdk_keychain.json");
  ASSERT_EQ(std::remove(file.c_str()), 0);
  // A folder under the file's name blocks the write even for root, whom file permissions would not
  // stop.
  ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
  testing::internal::CaptureStdout();
  reread.setObject("second", VelnorKeychain::kValueData);
  VelnorKeychain("B", "").setObject("new", VelnorKeychain::kValueData);
  reread.resetKeychainItem();
  const std::string log = testing::internal::GetCapturedStdout();
  const size_t update = log.find("Couldn't update the Keychain Item.");
  const size_t add = log.find("Couldn't add the Keychain Item.");
  const size_t remove = log.find("Problem deleting current dictionary.");
  ASSERT_NE(update, std::string::npos) << log;
  ASSERT_NE(add, std::string::npos) << log;
  ASSERT_NE(remove, std::string::npos) << log;
  // Rising positions tie the messages to the three calls in their order: update, add, delete.
  EXPECT_LT(update, add);
  EXPECT_LT(add, remove);
  rmdir(file.c_str());
}

TEST_F(VelnorUtilStore, AdvertisingIdentifierIsMadeOnceAndKept) {
  // The getter never makes an identifier; only the generating call does, and it returns the stored
  // one from then on.
  EXPECT_EQ(VelnorUtil::getUUID4Ad(), "");
  const std::string id = VelnorUtil::generateUUID4Ad();
  // 32 hex digits and 4 hyphens make 36 characters. The version digit follows 8 digits, a hyphen,
  // 4 digits and a hyphen, which puts it at index 14.
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');
  EXPECT_EQ(VelnorUtil::generateUUID4Ad(), id);
  EXPECT_EQ(VelnorUtil::getUUID4Ad(), id);
}

}  // namespace
