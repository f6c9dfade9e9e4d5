/*
 * Checks how export files are loaded by path: how often they are decoded, which reader the
 * extension selects and how particle paths are resolved. Each test writes real files into its own
 * temporary folder and passes their paths to the shared data manager. Since that manager outlives
 * a test, it is emptied before and after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxDisplayData.h"
#include "gx/testing/TempFolder.h"

namespace gx::extension {
namespace {

namespace fs = std::filesystem;

std::string skeletonJson(const char* name) {
  return std::string(R"({"armature_data": [{"name": ")") + name + R"(", "bone_data": [
    {"name": "b", "display_data": [{"displayType": 2, "plist": "fire.plist"}]}]}]})";
}

class GxArmatureExportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager->removeAll();
    folder = fs::path(temp.path()) / "fx";
    fs::create_directories(folder);
  }
  void TearDown() override {
    manager->removeAll();
  }
  std::string write(const char* name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed to the manager.
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  }

  GxArmatureDataManager* manager = GxArmatureDataManager::sharedArmatureDataManager();
  // One folder per test: CTest runs tests side by side.
  const TempFolder temp;
  fs::path folder;
};

TEST_F(GxArmatureExportFileTest, AFileIsDecodedOnceUntilEveryAddIsRemoved) {
  std::string path = write("anim.ExportJson", skeletonJson("first"));
  manager->addArmatureFileInfo(path);
  manager->addArmatureFileInfo(path);
  write("anim.ExportJson", skeletonJson("second"));
  // Two adds and one remove leave a count of 1, so the next add raises it to 2 without seeing the
  // rewritten text.
  manager->removeArmatureFileInfo(path);
  manager->addArmatureFileInfo(path);  // still counted: not read again
  EXPECT_EQ(manager->getArmatureData("second"), nullptr);

  manager->removeArmatureFileInfo(path);
  // The count reaches 0 here, and only then does the following add decode the file again and find
  // "second".
  manager->removeArmatureFileInfo(path);
  EXPECT_NE(manager->getArmatureData("first"), nullptr);  // records stay
  manager->addArmatureFileInfo(path);
  EXPECT_NE(manager->getArmatureData("second"), nullptr);
  // Removing a path that was not added must do no harm.
  manager->removeArmatureFileInfo("never/added.json");
}

TEST_F(GxArmatureExportFileTest, TheExtensionPicksTheReader) {
  struct Case {
    const char* file;
    std::string text;
    bool read;
  };
  const std::string xml = R"(<skeleton><armatures><armature name="x"/></armatures></skeleton>)";
  const std::string json = R"({"armature_data": [{"name": "x"}]})";
  // The match is case-sensitive: ExportJson is read, exportjson is not. Other extensions, or none,
  // add nothing.
  const Case cases[] = {
      {"a.xml", xml, true},      {"a.json", json, true},   {"a.ExportJson", json, true},
      {"a.XML", xml, false},     {"a.exportjson", json, false},
      {"a.plist", json, false},  {"noextension", json, false},
  };
  for (const Case& c : cases) {
    // The cases share the name "x", so a record left from the previous one would hide a file that
    // was not read.
    manager->removeAll();
    manager->addArmatureFileInfo(write(c.file, c.text));
    EXPECT_EQ(manager->getArmatureData("x") != nullptr, c.read) << c.file;
  }
}

TEST_F(GxArmatureExportFileTest, AMissingFileStaysCounted) {
  std::string path = (folder / "late.json").string();
  manager->addArmatureFileInfo(path);
  write("late.json", skeletonJson("late"));
  // The first add counted the path though there was nothing to read, so this one only raises the
  // count and does not open the file that now exists.
  manager->addArmatureFileInfo(path);
  EXPECT_EQ(manager->getArmatureData("late"), nullptr);
}

TEST_F(GxArmatureExportFileTest, ParticleFilesLieBesideTheExport) {
  manager->addArmatureFileInfo(write("anim.ExportJson", skeletonJson("fx")));
  GxBoneData* bone = manager->getArmatureData("fx")->getBoneData("b");
  auto* particle = static_cast<GxParticleDisplayData*>(bone->displays.objectAtIndex(0));
  // The export stores just "fire.plist"; the reader puts the export's own folder in front.
  EXPECT_EQ(particle->plist, (folder / "fire.plist").string());
}

}  // namespace
}  // namespace gx::extension
