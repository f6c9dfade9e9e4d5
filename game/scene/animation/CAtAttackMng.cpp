/*
 * Loads the attack definitions into one global store and answers lookups by id or by action name.
 * Load first fills the table from action names to type numbers, then reads the two index files,
 * then parses one definition file per entry of the attack index through a cursor. An entry whose
 * file fails still gets a definition, so after a successful Load an indexed id is found. The
 * lookups just search the maps and give null or -1 for what these do not hold.
 */
#include "game/scene/animation/CAtAttackMng.h"

#include "game/data/ResourceName.h"
#include "game/scene/animation/AttackFileCursor.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"

#include <memory>

namespace {

const char kAttackFolder[] = "Images/god_res/Attack/";

// The definition of one index entry; the defaults (logged) when its file is
// missing or cannot be read whole.
SAtAttack ReadAttack(const SIndexInfo& entry) {
  SAtAttack attack;
  const std::string path = ResourcePathInFolder(kAttackFolder, entry.name);
  if (path.empty()) return attack;
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(
      gx::GxFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size));
  if (!data) {
    gx::GxLog("%s: attack definition %d cannot be read, kept with the defaults", path.c_str(), entry.id);
    return attack;
  }
  CAtFileCursor in(data.get(), size);
  if (!attack.Read(in)) {
    gx::GxLog("%s: attack definition %d kept with the defaults: %s", path.c_str(), entry.id,
              in.Why().c_str());
    // A refused read can stop halfway, so the values read up to then are dropped as well.
    attack.Clear();
  } else if (in.RefusedNames() > 0) {
    gx::GxLog("%s: %d variant file names that are not plain file names left out", path.c_str(),
              in.RefusedNames());
  }
  return attack;
}

}  // namespace

CAtAttackMng g_AtAttackMng;

CAtAttackMng* GetAtAttackMng() { return &g_AtAttackMng; }

bool CAtAttackMng::Load() {
  m_Attacks.clear();  // a reload must not keep definitions of the last one
  m_ActionTypes.clear();
  for (int type = 0; type < OBJ_ACTION_TYPE_COUNT; ++type)
    m_ActionTypes[GetActStr(static_cast<OBJ_ACTION_TYPE_ENUM>(type))] = type;
  if (!m_AttackIndex.Load(ResourcePathInFolder(kAttackFolder, "AttackIndex.hash"))) return false;
  if (!m_PlistIndex.Load(ResourcePathInFolder(kAttackFolder, "PlistIndex.hash"))) return false;
  for (const auto& [id, entry] : m_AttackIndex.GetIndexMap()) {
    SAtAttack attack = ReadAttack(entry);
    // Set after ReadAttack, which may hand back a cleared definition; the index key decides the
    // id.
    attack.m_nID = id;
    m_Attacks.emplace(id, std::move(attack));
  }
  return true;
}

// The pointer leads into the map, so another Load, which clears the map, ends its validity.
const SAtAttack* CAtAttackMng::GetAttack(int id) const {
  const auto found = m_Attacks.find(id);
  return found == m_Attacks.end() ? nullptr : &found->second;
}

int CAtAttackMng::GetActType(const char* name) const {
  if (!name) return -1;
  const auto found = m_ActionTypes.find(name);
  return found == m_ActionTypes.end() ? -1 : found->second;
}
