// Every request the client can send to a server is answered by the sample
// servers or named among the requests they leave unanswered, with the reason.
// The client's requests are found in its code: the message ids of the
// client-to-server ranges that it names (its message constants, outside the
// tests).

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/protocol/MsgIds.h"
#include "gx/testing/FileBytes.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/servers/SampleUnanswered.h"

namespace {

bool IsRequest(long id) {
  return MsgIdInRange(static_cast<uint16_t>(id), NMSG_C_GS_FIRST, NMSG_C_GS_LAST) ||
         MsgIdInRange(static_cast<uint16_t>(id), NMSG_C_CS_FIRST, NMSG_C_CS_LAST) ||
         MsgIdInRange(static_cast<uint16_t>(id), NMSG_C_LS_FIRST, NMSG_C_LS_LAST);
}

// The client's requests by id, each with the names its code gives it: a
// message constant (NMSG_C_…, or a 16-bit constant of a request range) that
// the code uses beyond its definition. The ranges' bounds are no requests.
std::map<uint16_t, std::set<std::string>> ClientRequests() {
  std::map<std::string, std::string> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(ORLYX_SOURCE_DIR) + "/game")) {
    const std::string path = entry.path().string();
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || path.find("/tests/") != std::string::npos ||
        (extension != ".h" && extension != ".cpp")) {
      continue;
    }
    sources[path] = FileBytes(path);
  }
  const std::regex named(R"(\b(NMSG_C_(?:GS|CS|LS)_\w+)\s*(?:=\s*|\{)\s*(\d+))");
  const std::regex local(R"(\buint16_t\s+(k\w+)\s*=\s*(\d+)\s*;)");
  std::map<std::string, long> constants;
  for (const auto& [path, text] : sources) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // Only a line that can define one is searched.
      if (line.find("NMSG_C_") == std::string::npos && line.find("uint16_t k") == std::string::npos) continue;
      for (const std::regex* pattern : {&named, &local}) {
        for (std::sregex_iterator it(line.begin(), line.end(), *pattern), end; it != end; ++it) {
          const std::string name = (*it)[1];
          const long id = std::stol((*it)[2]);
          if (IsRequest(id) && !name.ends_with("_FIRST") && !name.ends_with("_LAST")) constants[name] = id;
        }
      }
    }
  }
  // Each identifier's uses, its definition among them.
  std::map<std::string, size_t> uses;
  for (const auto& [path, text] : sources) {
    for (size_t at = 0; at < text.size();) {
      if (!std::isalpha(static_cast<unsigned char>(text[at])) && text[at] != '_') {
        ++at;
        continue;
      }
      const size_t start = at;
      while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
      const std::string word = text.substr(start, at - start);
      if (constants.count(word) != 0) ++uses[word];
    }
  }
  std::map<uint16_t, std::set<std::string>> requests;
  for (const auto& [name, id] : constants) {
    if (uses[name] > 1) requests[static_cast<uint16_t>(id)].insert(name);
  }
  return requests;
}

// The requests the sample servers answer: the game script's replies, what
// the game conversation answers itself (the entry, a map's go and its build)
// and the login conversation's requests.
std::set<uint16_t> Answered() {
  nettest::SLoginScript login = SampleLoginScript(0);
  const nettest::SGameScript game = SampleGameScript(login);
  std::set<uint16_t> answered = {30151, 30141, 30923, 60015, 60016, 60008, 60003, 60005, 60006, 60004};
  for (const auto& [id, reply] : game.replies) answered.insert(id);
  return answered;
}

TEST(SampleRequests, EveryRequestOfTheClientIsAnsweredOrNamedWithItsReason) {
  const std::map<uint16_t, std::set<std::string>> requests = ClientRequests();
  ASSERT_GT(requests.size(), 100u) << "the client's code was read";
  const std::set<uint16_t> answered = Answered();
  std::map<uint16_t, const SSampleUnanswered*> named;
  for (const SSampleUnanswered& row : SampleUnansweredRequests()) {
    EXPECT_TRUE(named.emplace(row.m_nID, &row).second) << row.m_nID << " named twice";
    EXPECT_NE(std::string(row.m_szReason), "") << row.m_nID;
  }
  for (const auto& [id, names] : requests) {
    const auto row = named.find(id);
    if (answered.count(id) != 0) {
      EXPECT_EQ(row, named.end()) << id << " is answered: no row";
      continue;
    }
    if (row == named.end()) {
      ADD_FAILURE() << id << " " << *names.begin() << ": neither answered nor named";
      continue;
    }
    EXPECT_EQ(names.count(row->second->m_szName), 1u) << id << " is not named " << row->second->m_szName;
  }
  for (const auto& [id, row] : named) EXPECT_EQ(requests.count(id), 1u) << id << " is no request of the client";
}

}  // namespace
