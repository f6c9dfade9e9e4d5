#include "tools/sample/servers/SampleLogin.h"

#include "game/data/TextConvert.h"
#include "tools/sample/servers/SampleGameRelive.h"

nettest::SLoginScript SampleLoginScript(uint16_t gamePort) {
  nettest::SLoginScript script;
  // slot, entry value, global id, name (GBK), sex, profession, level, ingots
  const std::vector<nettest::SLoginCharacter> characters = {
      {0, 1001, 5001, UTF8ToGB18030("云中鹤"), 1, 1, 12, sample::kSampleIngots},
      {1, 1002, 5002, UTF8ToGB18030("花间月"), 2, 2, 8, sample::kSampleIngots}};
  script.accounts.push_back({"orlyx", "orlyx", characters});
  // An account registered at the kit service gets two of its own like these.
  script.newKitAccount = characters;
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
