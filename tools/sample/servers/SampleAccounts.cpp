#include "tools/sample/servers/SampleAccounts.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "gx/testing/FileBytes.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// "x" and two digits a byte: an empty text is "x" alone.
std::string HexWord(const std::string& text) {
  std::string word = "x";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    word += kHexDigits[byte >> 4];
    word += kHexDigits[byte & 15];
  }
  return word;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> TextOfHexWord(const std::string& word) {
  if (word.empty() || word[0] != 'x' || word.size() % 2 == 0) return std::nullopt;
  std::string text;
  for (size_t i = 1; i < word.size(); i += 2) {
    const int high = HexDigit(word[i]);
    const int low = HexDigit(word[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    text += static_cast<char>(high << 4 | low);
  }
  return text;
}

// A whole word as a number of the value's type, within its range.
template <class T>
bool ReadNumber(std::istringstream& in, T& value) {
  std::string word;
  if (!(in >> word)) return false;
  long long number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) return false;
  if (number < static_cast<long long>(std::numeric_limits<T>::min())) return false;
  if (number > 0 &&
      static_cast<unsigned long long>(number) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
    return false;
  value = static_cast<T>(number);
  return true;
}

bool ReadHexWord(std::istringstream& in, std::string& text) {
  std::string word;
  if (!(in >> word)) return false;
  std::optional<std::string> read = TextOfHexWord(word);
  if (!read) return false;
  text = std::move(*read);
  return true;
}

bool ReadCharacter(std::istringstream& in, nettest::SLoginCharacter& c) {
  return ReadNumber(in, c.slot) && ReadNumber(in, c.id) && ReadNumber(in, c.globalID) && ReadNumber(in, c.sex) &&
         ReadNumber(in, c.profession) && ReadNumber(in, c.level) && ReadNumber(in, c.ingots) &&
         ReadHexWord(in, c.name);
}

bool WriteWhole(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

std::string SampleAccountsText(const std::vector<nettest::SLoginAccount>& accounts) {
  std::ostringstream out;
  for (const nettest::SLoginAccount& a : accounts) {
    out << "account " << HexWord(a.name) << ' ' << HexWord(a.token) << '\n';
    for (const nettest::SLoginCharacter& c : a.characters) {
      out << "character " << int(c.slot) << ' ' << c.id << ' ' << c.globalID << ' ' << int(c.sex) << ' '
          << int(c.profession) << ' ' << c.level << ' ' << c.ingots << ' ' << HexWord(c.name) << '\n';
    }
  }
  return out.str();
}

std::optional<std::vector<nettest::SLoginAccount>> ReadSampleAccounts(const std::string& text) {
  std::vector<nettest::SLoginAccount> accounts;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string kind;
    std::string rest;
    in >> kind;
    if (kind == "account") {
      nettest::SLoginAccount account;
      if (!ReadHexWord(in, account.name) || !ReadHexWord(in, account.token)) return std::nullopt;
      accounts.push_back(std::move(account));
    } else if (kind == "character" && !accounts.empty()) {
      nettest::SLoginCharacter character;
      if (!ReadCharacter(in, character)) return std::nullopt;
      accounts.back().characters.push_back(std::move(character));
    } else {
      return std::nullopt;
    }
    if (in >> rest) return std::nullopt;
  }
  return accounts;
}

bool KeepSampleAccounts(nettest::SLoginScript& login, const std::string& folder) {
  const std::string path = folder + "/" + kSampleAccountsFile;
  if (std::filesystem::exists(path)) {
    std::optional<std::vector<nettest::SLoginAccount>> kept = ReadSampleAccounts(FileBytes(path));
    if (!kept) {
      std::fprintf(stderr, "local servers: %s cannot be read; the sample accounts are not kept\n", path.c_str());
      return false;
    }
    if (!kept->empty()) login.accounts = std::move(*kept);
  }
  login.onAccountsChanged = [path](const std::vector<nettest::SLoginAccount>& accounts) {
    if (!WriteWhole(path, SampleAccountsText(accounts)))
      std::fprintf(stderr, "local servers: %s cannot be written\n", path.c_str());
  };
  return true;
}
