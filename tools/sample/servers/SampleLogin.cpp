#include "tools/sample/servers/SampleLogin.h"

#include "game/data/TextConvert.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/tree/SampleTables.h"

std::string SampleRandomName(const nettest::SLoginCharacter& made, const std::vector<nettest::SLoginAccount>& accounts) {
  const auto taken = [&accounts](const std::string& name) {
    for (const nettest::SLoginAccount& account : accounts) {
      for (const nettest::SLoginCharacter& held : account.characters) {
        if (held.name == name) return true;
      }
    }
    return false;
  };
  const auto& given = sample::kRandomGivenNames[made.sex == 1 ? 0 : 1];
  for (const char* surname : sample::kRandomSurnames) {
    for (const auto& list : given) {
      for (const char* name : list) {
        const std::string whole = UTF8ToGB18030(std::string(surname) + name);
        if (!taken(whole)) return whole;
      }
    }
  }
  // Every name of the table held: the table's first with the id after it.
  return UTF8ToGB18030(std::string(sample::kRandomSurnames[0]) + given[0][0]) + std::to_string(made.globalID);
}

nettest::SLoginScript SampleLoginScript(uint16_t gamePort) {
  nettest::SLoginScript script;
  // slot, entry value, global id, name (GBK), sex, profession, level, ingots
  const std::vector<nettest::SLoginCharacter> characters = {
      {0, 1001, 5001, UTF8ToGB18030("云中鹤"), 1, 1, 12, sample::kSampleIngots},
      {1, 1002, 5002, UTF8ToGB18030("花间月"), 2, 2, 8, sample::kSampleIngots}};
  script.accounts.push_back({"orlyx", "orlyx", characters});
  // An account registered at the kit service gets two of its own like these,
  // with names of their own.
  script.newKitAccount = characters;
  script.nameNewKitCharacter = SampleRandomName;
  script.generated = {"guest", "guest", {}};
  script.resumeEntered = true;
  script.gameAddress = "127.0.0.1";
  script.gamePort = gamePort;
  for (uint8_t i = 0; i < 16; ++i) {
    script.gameKey[i] = static_cast<uint8_t>(0x40 + i);
  }
  script.keyA = 1;
  script.keyB = 2;
  return script;
}
