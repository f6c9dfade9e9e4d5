#pragma once

#include <string>
#include <vector>

#include "tools/sample/road/RoadStep.h"

// A named stop of the road (`--stop NAME`): the steps the player takes on
// from the first map, once the announcement is closed, to the screen the
// stop is about. Each stop registers itself from a file of its own under
// stops/ (every file there is linked, this registry's too), under a name of
// that file's own (the files are compiled in batches):
//
//   const bool kNpcRegistered = RegisterRoadStop({"npc", "walks to the village chief", &NpcSteps});
//
// A stop about the sign-in also names the steps of its sign-in, which take
// the place of the kit login's. A stop that
// plays the character list its own way (a new character created, a logout
// back to the sign-in) names the steps that take the place of the character
// list's and the creation's.
struct SRoadStop {
  std::string m_strName;
  std::string m_strPurpose;  // one line for the usage
  std::vector<SRoadStep> (*m_pSteps)();
  std::vector<SRoadStep> (*m_pSignIn)() = nullptr;
  std::vector<SRoadStep> (*m_pCharacterList)() = nullptr;
};

// True, so that a file registers its stop in a static initialiser; a second
// stop of the same name is refused (false).
bool RegisterRoadStop(const SRoadStop& stop);
// The stop of that name, or null.
const SRoadStop* FindRoadStop(const std::string& name);
// Every stop, by name.
std::vector<SRoadStop> RoadStops();
