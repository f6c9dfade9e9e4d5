/*
 * Turns the login script's accounts into lines of text and back, and ties that text to a file for
 * a login script. At the start the file is read into the script; from then on a callback rewrites
 * the whole file from the list it is handed. A character line does not name its account: it
 * belongs to the nearest account line above it, so the order of lines carries meaning.
 */
#include "tools/sample/servers/SampleAccounts.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "gx/testing/FileBytes.h"
#include "tools/sample/servers/SampleFileWords.h"

namespace {

// The && chain reads the words from left to right, so this order must stay the one
// SampleAccountsText writes.
bool ReadCharacter(std::istringstream& in, nettest::SLoginCharacter& c) {
  return ReadNumber(in, c.slot) && ReadNumber(in, c.id) && ReadNumber(in, c.globalID) && ReadNumber(in, c.sex) &&
         ReadNumber(in, c.profession) && ReadNumber(in, c.level) && ReadNumber(in, c.ingots) &&
         ReadHexWord(in, c.name);
}

}  // namespace

std::string SampleAccountsText(const std::vector<nettest::SLoginAccount>& accounts) {
  std::ostringstream out;
  for (const nettest::SLoginAccount& a : accounts) {
    out << "account " << HexWord(a.name) << ' ' << HexWord(a.token) << '\n';
    for (const nettest::SLoginCharacter& c : a.characters) {
      // int() makes a field print as a number even when its type is a character type.
      out << "character " << int(c.slot) << ' ' << c.id << ' ' << c.globalID << ' ' << int(c.sex) << ' '
          << int(c.profession) << ' ' << c.level << ' ' << c.ingots << ' ' << HexWord(c.name) << '\n';
    }
  }
  return out.str();
}

std::optional<std::vector<nettest::SLoginAccount>> ReadSampleAccounts(const std::string& text) {
  std::vector<nettest::SLoginAccount> accounts;
  const bool read = ReadEachLine(text, [&accounts](const std::string& kind, std::istringstream& in) {
    if (kind == "account") {
      nettest::SLoginAccount account;
      if (!ReadHexWord(in, account.name) || !ReadHexWord(in, account.token)) return false;
      accounts.push_back(std::move(account));
      return true;
    }
    // Without an account line before it a character has no owner, so the whole text is refused.
    if (kind != "character" || accounts.empty()) return false;
    nettest::SLoginCharacter character;
    if (!ReadCharacter(in, character)) return false;
    accounts.back().characters.push_back(std::move(character));
    return true;
  });
  if (!read) return std::nullopt;
  return accounts;
}

bool KeepSampleAccounts(nettest::SLoginScript& login, const std::string& folder) {
  const std::string path = folder + "/" + kSampleAccountsFile;
  if (std::filesystem::exists(path)) {
    std::optional<std::vector<nettest::SLoginAccount>> kept = ReadSampleAccounts(FileBytes(path));
    if (!kept) {
      std::fprintf(stderr, "local servers: %s cannot be read; the sample accounts are not kept\n", path.c_str());
      // Leaving before onAccountsChanged is set is what keeps the unreadable file from being
      // overwritten later.
      return false;
    }
    // An empty file reads as an empty list, not as a failure, and then the script's own accounts
    // stay.
    if (!kept->empty()) login.accounts = std::move(*kept);
  }
  // The path is captured by value because the callback outlives this call.
  login.onAccountsChanged = [path](const std::vector<nettest::SLoginAccount>& accounts) {
    if (!WriteWholeFile(path, SampleAccountsText(accounts)))
      std::fprintf(stderr, "local servers: %s cannot be written\n", path.c_str());
  };
  return true;
}
