// The folder the road's "--pictures" option names.

#include <gtest/gtest.h>

#include <string>

#include "tools/sample/road/SampleRoadApp.h"

namespace {

// Checks that a missing slash is appended, an existing one is not doubled, and an empty option
// stays empty instead of turning into "/".
TEST(RoadPictureFolder, EndsInASlashAndAnEmptyOptionNamesNone) {
  const struct {
    std::string option;
    std::string folder;
  } cases[] = {{"", ""}, {"shots", "shots/"}, {"shots/", "shots/"}, {"/", "/"}};
  for (const auto& c : cases) EXPECT_EQ(RoadPictureFolder(c.option), c.folder) << "\"" << c.option << "\"";
}

}  // namespace
