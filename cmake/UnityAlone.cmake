# Library files that a unity build (ORLYX_UNITY) compiles alone, outside the
# batches: each defines a file-local name (in an anonymous namespace or static)
# that another file of its library defines too. Batched, the two would be one
# translation unit and the second definition a compile error. A folder (ending
# in "/") keeps all its files out. Anywhere else, a file-local name must be
# unique in its library (see docs/testing.md).
set(ORLYX_UNITY_ALONE
  # Its file utilities register themselves as the shared ones when the file
  # is linked: batched, every program linking another file of the batch
  # (the UI's tests among them) would read its files through them.
  game/data/CSmFileUtils.cpp
  # kFlag… status flags, Kind/Value, kIntonateShareBuffer, kCoolingState,
  # DistanceSquared
  game/combat/ai/AIPlayerStates.cpp
  game/combat/skill/BufferApply.cpp
  game/combat/skill/BufferAreaWork.cpp
  game/combat/skill/CBattleFormula.cpp
  game/combat/skill/EffectDamage.cpp
  game/combat/skill/HpChange.cpp
  game/combat/skill/SkillCast.cpp
  game/combat/skill/SkillEffectApply.cpp
  game/combat/skill/SkillLogicFuncs.cpp
  game/combat/skill/UnitSkillUse.cpp
  # kAttackFolder, kFrameDelay, kMostFrames, kFlagFrozen/kFlagHeld/kFlagRooted
  game/scene/animation/CAtAttackPlayerStates.cpp
  game/scene/animation/CAtAttackMng.cpp
  game/scene/animation/CAtEffectPlayer.cpp
  game/scene/animation/FrameEffect.cpp
  game/scene/figures/BattleUnitBuffers.cpp
  game/scene/figures/CSmBattleUnit.cpp
  game/scene/figures/CSmNpcSummon.cpp
  # kPageGap, SetShown, kNone, kCaptions, kWhite
  game/dialogs/heroes/CSkillLearnDlg.cpp
  game/dialogs/heroes/CSkill_passive_dlg.cpp
  game/dialogs/heroes/SkillInfoPanel.cpp
  # kDayTaskMark, ShowNode, kElasticPeriod, SetText
  game/dialogs/main/CSmUIDayTaskDlg.cpp
  game/dialogs/main/CSmUIMain.cpp
  game/dialogs/main/CSmUIMainLabels.cpp
  game/dialogs/main/CSmUIMainUp.cpp
  game/dialogs/main/CSmUIMainUpInsert.cpp
  # HeightOf, SetText, SetY, kBottom, kNameGap, kSpacing
  game/dialogs/role/CSmUIEquipTip.cpp
  game/dialogs/role/CSmUIGemTip.cpp
  game/dialogs/role/CSmUIItemTip.cpp
  # kFontName
  game/dialogs/social/ChatTextMeasurer.cpp
  # config() and defaults(), each a file's shorthand for a shared object
  account_kit/VelnorFloatingMenu.cpp
  account_kit/VelnorSdk.cpp
  account_kit/VelnorUtil.cpp
  account_kit/VelnorUtilUrls.cpp
  # ReadRequest, kHpAttribute
  tools/sample/servers/SampleGameChat.cpp
  tools/sample/servers/SampleGameHud.cpp
)
