#include "tools/sample/servers/SampleGame.h"

#include "game/net/RecordBytes.h"
#include "game/protocol/CreateInfoRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "tools/sample/servers/SampleGameNpcs.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/tree/SampleScene.h"

#include <string>

namespace {

// One map unit is 128 points.
constexpr float kMapUnit = 128;

// The activation of a player's figure at a map position (map units).
nettest::Bytes ActivePlayer(uint32_t objectId, const nettest::SLoginCharacter& character, float x, float y) {
  SGS2CC_GSActiveObj record;
  record.m_ObjID = objectId;
  auto* soldier = static_cast<SGSCreateInfoSoldier*>(record.NewCreateInfo(eObjKind_Player));
  soldier->m_PosX = x;
  soldier->m_PosY = y;
  soldier->m_GID = character.globalID;
  soldier->m_strName = character.name;
  soldier->m_Profession = character.profession;
  soldier->m_Sex = character.sex;
  const CMemoryBuffer bytes = WriteRecord(record);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

}  // namespace

nettest::SGameScript SampleGameScript(const nettest::SLoginScript& login) {
  nettest::SGameScript script;
  if (!login.accounts.empty() && !login.accounts.front().characters.empty()) {
    script.character = login.accounts.front().characters.front();
  }
  script.gameKey = login.gameKey;
  script.keyA = login.keyA;
  script.keyB = login.keyB;
  script.firstMap = sample::kFirstMap;
  const float width = sample::kMapWidth * sample::kTileSize;
  const float height = sample::kMapHeight * sample::kTileSize;
  script.birthX = width / 2;
  script.birthY = height / 4;
  // Once the map is built the own figure stands in its middle, and the
  // account's other character (if any) a little to the right.
  script.sceneMessages.push_back(
      {NMSG_GS_C_SCENE_ActiveObj, ActivePlayer(kSampleSelfObject, script.character, width / 2 / kMapUnit,
                                               height / 4 / kMapUnit)});
  if (!login.accounts.empty() && login.accounts.front().characters.size() > 1) {
    script.sceneMessages.push_back({NMSG_GS_C_SCENE_ActiveObj,
                                    ActivePlayer(kSampleSelfObject + 1, login.accounts.front().characters[1],
                                                 width * 0.75f / kMapUnit, height * 0.3f / kMapUnit)});
  }
  AddSampleMapFigures(script);
  AddSampleRoleWorld(script);
  return script;
}
