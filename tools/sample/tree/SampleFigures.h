#pragma once

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleTables.h"

// The figures of the sample world.
namespace sample {
inline constexpr char kAttackFolder[] = "Images/god_res/Attack/";
inline constexpr char kParticleFolder[] = "Images/god_res/Particles/";
inline constexpr char kShadowPicture[] = "Images/god_res/other/person_shadow.png";
// The frame figures players are drawn with, by profession 1 to 3.
inline constexpr int kProfessionFigures[kProfessions] = {65, 51, 71};
// The figure of a monster that a map places (its default shape).
inline constexpr int kMapMonsterShape = 3;
// The home's pets: sea horse, bat and tiger.
inline constexpr int kPetFigures[] = {70, 67, 66};
// Every frame figure: the professions', the monsters', the first map's NPCs',
// its bandit's and the home's pets'.
inline constexpr int kFrameFigures[] = {65, 51, 71, kMonsterShape, kVillageChiefShape, kHunterShape, kMapMonsterShape,
                                        kPetFigures[0], kPetFigures[1], kPetFigures[2]};
// An armature figure (a knight of body, head and sword arm) and its one
// equipment variant: golden armour with a light running along the sword.
inline constexpr int kArmatureFigure = 2001;
inline constexpr int kArmatureEquip = 1;
inline constexpr char kArmatureExport[] = "knight.ExportJson";
}  // namespace sample

// The attack folder (indexes, one version-7 definition per figure, the frame
// figures' idle, run and hit sheets, the knight's export, atlas and variant
// picture), the sword light's sheet and the figures' shadow.
void WriteSampleFigures(CSampleWriter& out);
