/*
 * Builds player figures from a server record, from loose values or from another person, and keeps
 * dress, big-hero skill and fighting attributes up to date afterwards. Every builder stores sex
 * and profession first, then calls BuildPerson and gives up with false if that fails. Dress
 * changes from the builders and from server commands meet in ChangeFashionDress, which works on
 * the attack player. For the own player, attributes come from the first companion instead of the
 * map record.
 */
#include "game/scene/figures/CSmPlayer.h"

#include "game/data/CFashionDressTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/TextConvert.h"
#include "game/net/ArchiveNet.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/state/CSmBuddyMng.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/ui/CreateLayer.h"

namespace {

constexpr float kDressEffectScale = 1.5f;
constexpr float kDressEffectLift = 50;

// The big-hero skill is the first skill of the hero's monster row.
bool BigHeroSkillOf(int32_t monsterId, int32_t& skill) {
  SMonsterAttr attr;
  // On a missing row skill is left alone, so callers that ignore the result keep the skill id they
  // had (-1 on a new figure).
  if (!GetMonsterAttr(monsterId, attr)) return false;
  skill = static_cast<int32_t>(attr.m_nSkillIDs[0]);
  return true;
}

}  // namespace

CSmPlayer* CSmPlayer::create() { return CreateLayer<CSmPlayer>(); }

CSmPlayer::CSmPlayer() {
  m_nPersonType = PERSON_TYPE_PLAYER;
  m_fReservedFactor = 1.2f;
}

bool CSmPlayer::BuildFromActiveObj(const SGS2CC_GSActiveObj& obj) {
  const SGSCreateInfoSoldier* soldier = obj.GetInfoSoldier();
  if (!soldier) return false;
  m_nSex = soldier->m_Sex;
  m_nProfession = soldier->m_Profession;
  m_nFashionDressID = soldier->m_FashionDressID;
  m_nBigHeroSkillLevel = soldier->m_BigHeroSkillLevel;
  BigHeroSkillOf(static_cast<int32_t>(soldier->m_BigHeroAttrID), m_nBigHeroSkillID);
  if (!BuildPerson()) return false;
  SetName(GB18030ToUTF8(soldier->m_strName));
  SetMonicker(GB18030ToUTF8(soldier->m_strSecondText));
  // Must be set before InitFromActiveObj below, which compares it with the own player's id.
  m_nGID = soldier->m_GID;
  SetSpeed(kPlayerSpeed);
  ChangeFashionDress(m_nFashionDressID, false);
  InitFromActiveObj(obj);
  return true;
}

bool CSmPlayer::BuildPlayer(int sex, int profession, const std::string& nameGbk, int dressId, bool showEffect) {
  m_nSex = static_cast<uint8_t>(sex);
  m_nProfession = static_cast<uint8_t>(profession);
  if (!BuildPerson()) return false;
  SetName(GB18030ToUTF8(nameGbk));
  ChangeFashionDress(dressId, showEffect);
  return true;
}

bool CSmPlayer::BuildFromPerson(CSmPerson* person) {
  if (!person) return false;
  m_nSex = static_cast<uint8_t>(person->GetSex());
  m_nProfession = static_cast<uint8_t>(person->GetProfession());
  if (!BuildPerson()) return false;
  // Passed on without GB18030ToUTF8, unlike in the other builders, which start from GBK text.
  // Dress and global id are not copied.
  SetName(person->GetName());
  return true;
}

bool CSmPlayer::ChangeFashionDress(int dressId, bool showEffect) {
  // Without an attack player there is nothing to dress: this counts as success, but the id is not
  // recorded.
  if (!m_pAttackPlayer) return true;
  if (dressId == 0) {
    const SExcelFashionDress* standard = GetFashionDressTable().FindDefaultDress(GetProfession());
    if (!standard) return false;
    dressId = standard->m_nID;
  }
  SExcelFashionDress dress;
  // An id without a table row leaves the figure's equipment as it is; the id is still recorded and
  // the result is still true.
  if (GetFashionDress(dressId, dress)) m_pAttackPlayer->ChangeEquip(dress.m_nFigure);
  m_nFashionDressID = dressId;
  if (showEffect) ShowDressEffect();
  return true;
}

// Needs m_pAttackPlayer, whose head position places the effect; ChangeFashionDress has tested it
// before calling.
void CSmPlayer::ShowDressEffect() {
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  // An effect that cannot be built would never end: it is not added.
  if (!effect->Build(kFashionEffect)) return;
  addChild(effect);
  effect->Play(0, true, 1);
  // Half the head height plus the lift: a head at 120 puts the effect at 60 + 50 = 110.
  effect->setPosition(gx::GxPoint(0, m_pAttackPlayer->GetHeadPosition().y / 2 + kDressEffectLift));
  // The effect is a screen-sized layer: scaled about its middle it would
  // drift by half a screen's growth, so it scales about its origin.
  effect->setAnchorPoint(gx::GxPoint(0, 0));
  effect->setScale(kDressEffectScale);
}

void CSmPlayer::ProcessCommand(uint8_t code, CSerializer& ar) {
  if (!ar.IsLoading()) return;
  if (code == kBigHeroCommand) {
    uint32_t monsterId = 0;
    uint16_t level = 0;
    ar >> monsterId >> level;
    // Both values are applied only after the whole read succeeded, so a cut-off command changes
    // neither.
    if (!ar.IsFailed()) {
      BigHeroSkillOf(static_cast<int32_t>(monsterId), m_nBigHeroSkillID);
      m_nBigHeroSkillLevel = level;
    }
  } else if (code == kDressCommand) {
    int32_t dressId = 0;
    ar >> dressId;
    // Id 0 is valid here too and brings back the profession's default dress.
    if (!ar.IsFailed()) ChangeFashionDress(dressId, true);
  } else {
    CSmBattleUnit::ProcessCommand(code, ar);
  }
}

int CSmPlayer::InitFromActiveObj(const SGS2CC_GSActiveObj& obj) {
  // Runs first, so that the companion's attributes below overwrite what the base class filled in.
  CSmBattleUnit::InitFromActiveObj(obj);
  const SActPlayerInfo* own = GetSceneHooks().GetPlayerInfo();
  if (own && own->GetGID() == m_nGID) {
    CSmBuddyMng* buddies = GetMyBuddyMng();
    if (const SActBuddyInfo* first = buddies ? buddies->GetBuddyInfoByPos(0) : nullptr) InitFromBuddyInfo(*first);
  }
  return 1;
}

bool CSmPlayer::InitFromBuddyInfo(const SActBuddyInfo& info) {
  m_RoleData.FillFromAttrBlock(info.m_Attr);
  // The block carries maximum HP but no current HP, so the figure starts at full health; this has
  // to follow the fill.
  m_RoleData.SetHp(m_RoleData.GetMaxHP());
  m_RoleData.m_nObjID = GetCRID();
  m_nLevel = info.m_Level;
  m_RoleData.m_nBeforeHP = m_RoleData.GetHP();
  return true;
}

void CSmPlayer::CreateAIControl() {
  if (m_pAIControl) return;
  std::unique_ptr<CBattleUnitAI> control = GetBattleUnitHooks().CreateAIControl(*this);
  if (!control) return;
  control->Reset();
  control->SetAIRateCfg(1.0f);
  // Stored only after reset and configuration, so the member never holds a half-prepared fighter.
  m_pAIControl = std::move(control);
}
