#pragma once

#include <cstdint>

class CSmBattleUnit;
struct SNewSync_UseSkill;

// A unit asks to use a skill: refused (false) while it is held, moved by a
// position control, busy with two skills or, with one in progress, already
// holding one in its queue; queued (true) behind a skill in progress;
// otherwise checked by the skill engine and started (true). A skill the
// unit lacks, or one the engine refuses (the unit's OnUseSkillFaild hears
// why), starts nothing and still answers true. The own player's start goes
// to the game server in new-sync mode.
bool RequestUseSkill(CSmBattleUnit& unit, uint32_t skill);

// Another figure's skill start the game server reports: the direction, then
// the presentation and the intonation of a skill the unit holds.
void StartSyncedSkill(CSmBattleUnit& unit, const SNewSync_UseSkill& use);

// An auto-fighting player whose attack ended with a cast-ready skill: the
// next combo attack at its target, when the combo goes on and the target
// stands within reach.
void ChainComboAttack(CSmBattleUnit& unit, uint32_t readySkill);
