/*
 * Holds the stops in one map keyed by name, which registering fills and lookup and listing read.
 */
#include "tools/sample/road/RoadStops.h"

#include <map>

namespace {

// Filled by the stops' static initialisers, read from main on.
std::map<std::string, SRoadStop>& Stops() {
  // Built on first use, so initialisers in other files can register in whatever order they run.
  static std::map<std::string, SRoadStop> stops;
  return stops;
}

}  // namespace

// A name already taken keeps its first stop and gives false.
bool RegisterRoadStop(const SRoadStop& stop) { return Stops().emplace(stop.m_strName, stop).second; }

const SRoadStop* FindRoadStop(const std::string& name) {
  const auto found = Stops().find(name);
  return found == Stops().end() ? nullptr : &found->second;
}

std::vector<SRoadStop> RoadStops() {
  std::vector<SRoadStop> stops;
  // Copies, in name order.
  for (const auto& [name, stop] : Stops()) stops.push_back(stop);
  return stops;
}
