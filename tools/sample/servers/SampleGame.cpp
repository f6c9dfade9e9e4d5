#include "tools/sample/servers/SampleGame.h"

#include "tools/sample/tree/SampleScene.h"

nettest::SGameScript SampleGameScript(const nettest::SLoginScript& login) {
  nettest::SGameScript script;
  if (!login.accounts.empty() && !login.accounts.front().characters.empty()) {
    script.character = login.accounts.front().characters.front();
  }
  script.gameKey = login.gameKey;
  script.keyA = login.keyA;
  script.keyB = login.keyB;
  script.firstMap = sample::kFirstMap;
  script.birthX = sample::kMapWidth * sample::kTileSize / 2;
  script.birthY = sample::kMapHeight * sample::kTileSize / 4;
  return script;
}
