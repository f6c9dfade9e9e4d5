#pragma once

#include "game/data/CSmFileUtils.h"
#include "game/data/DataTableCatalogue.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/tests/SampleDataFolder.h"
#include "tools/sample/servers/BuiltSampleTree.h"

#include <gtest/gtest.h>

#include <string>

// The ports the generated tree's configuration names.
inline constexpr SSamplePorts kSampleTreePorts{41001, 41002};

// One generated tree for the whole program, read as the client's bundle with
// the data tables of the catalogue loaded.
class SampleTreeStage : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(CopyBuiltSampleTree(Tree().path(), kSampleTreePorts));
    gx::gxSetDataFolder(SampleDataFolder().path());
    ASSERT_NE(gx::CSmFileUtils::sharedSmFileUtils(), nullptr);
    gx::gxSetBundleFolder(Tree().file(kSampleResources));
    LoadTableFiles(GetDataTableCatalogue(), kDataTableFolder);
  }
  static void TearDownTestSuite() { gx::gxSetBundleFolder(""); }
  void TearDown() override { gx::GxPoolManager::sharedPoolManager()->pop(); }

  static TempFolder& Tree() {
    static TempFolder folder;
    return folder;
  }
  static std::string Resource(const std::string& name) { return Tree().file(kSampleResources + name); }
};
