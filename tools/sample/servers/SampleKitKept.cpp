/*
 * Turns the kit service's kept state into lines of text and back, and ties both directions to a
 * running service. A line is a kind word followed by a number or by hexadecimal words, so a space
 * or line break inside a value cannot split it. KeepSampleKitService restores from the file first
 * and only then registers the callback that rewrites the whole file at each change.
 */
#include "tools/sample/servers/SampleKitKept.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "gx/testing/FileBytes.h"
#include "tools/sample/servers/SampleFileWords.h"

namespace {

bool ReadAccount(std::istringstream& in, kittest::SKitKept& kept) {
  std::string name;
  kittest::SKitAccount a;
  // The order has to match the account line of SampleKitKeptText: name, id, salt, the two checks,
  // phone, email.
  for (std::string* word : {&name, &a.id, &a.salt, &a.md5Check, &a.sha1Check, &a.phone, &a.email}) {
    if (!ReadHexWord(in, *word)) return false;
  }
  // A second account of the same name makes the whole text unreadable, as does a repeated key or
  // token.
  return kept.accounts.emplace(name, std::move(a)).second;
}

}  // namespace

std::string SampleKitKeptText(const kittest::SKitKept& kept) {
  std::ostringstream out;
  out << "issued " << kept.issued << '\n';
  for (const auto& [publicKey, secret] : kept.secrets) out << "key " << HexWord(publicKey) << ' ' << HexWord(secret) << '\n';
  for (const auto& [name, a] : kept.accounts) {
    out << "account " << HexWord(name);
    for (const std::string* word : {&a.id, &a.salt, &a.md5Check, &a.sha1Check, &a.phone, &a.email}) out << ' ' << HexWord(*word);
    out << '\n';
  }
  for (const auto& [name, token] : kept.tokens) out << "token " << HexWord(name) << ' ' << HexWord(token) << '\n';
  for (const std::string& payment : kept.payments) out << "payment " << HexWord(payment) << '\n';
  return out.str();
}

std::optional<kittest::SKitKept> ReadSampleKitKept(const std::string& text) {
  kittest::SKitKept kept;
  const bool read = ReadEachLine(text, [&kept](const std::string& kind, std::istringstream& in) {
    if (kind == "issued") return ReadNumber(in, kept.issued) && kept.issued >= 0;
    if (kind == "account") return ReadAccount(in, kept);
    // Payments keep the order of their lines, and repeated ones are accepted.
    if (kind == "payment") return ReadHexWord(in, kept.payments.emplace_back());
    std::string first;
    std::string second;
    if (!ReadHexWord(in, first) || !ReadHexWord(in, second)) return false;
    if (kind == "key") return kept.secrets.emplace(first, second).second;
    if (kind == "token") return kept.tokens.emplace(first, second).second;
    return false;
  });
  // What was read before the bad line is dropped with it; a caller never gets half a state.
  if (!read) return std::nullopt;
  return kept;
}

bool KeepSampleKitService(kittest::CKitTestServer& kit, const std::string& folder) {
  const std::string path = folder + "/" + kSampleKitFile;
  // A missing file is the normal first start: nothing is restored, and the first change creates
  // it.
  if (std::filesystem::exists(path)) {
    const std::optional<kittest::SKitKept> kept = ReadSampleKitKept(FileBytes(path));
    if (!kept) {
      std::fprintf(stderr, "local servers: %s cannot be read; the kit service keeps nothing\n", path.c_str());
      // Returning before the callback is registered keeps later changes from overwriting the
      // unreadable file.
      return false;
    }
    kit.Restore(*kept);
  }
  // The path is captured by value because the callback is used after this function has returned.
  kit.OnKeptChanged([path](const kittest::SKitKept& kept) {
    if (!WriteWholeFile(path, SampleKitKeptText(kept)))
      std::fprintf(stderr, "local servers: %s cannot be written\n", path.c_str());
  });
  return true;
}
