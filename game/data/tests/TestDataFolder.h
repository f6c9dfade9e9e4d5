#pragma once

#include "game/data/CSmFileUtils.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>

// The data folder (settings, downloaded packages) of the whole test program,
// which every suite that needs it shares.
inline TempFolder& dataFolder() {
  static TempFolder folder;
  return folder;
}

// Table files in a bundle folder of the test's own, read through the client's
// file utilities with the program's data folder for the settings; packages
// and settings are closed after each test.
class BundleTableTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { gx::gxSetDataFolder(dataFolder().path()); }
  void SetUp() override {
    ASSERT_NE(gx::CSmFileUtils::sharedSmFileUtils(), nullptr);
    gx::gxSetBundleFolder(m_Bundle.path());
    gx::GxFileUtils::closePak2ZipFiles();
  }
  void TearDown() override {
    gx::GxFileUtils::closePak2ZipFiles();
    gx::GxUserDefault::purgeSharedUserDefault();
    std::remove(dataFolder().file("UserDefault.xml").c_str());
    gx::gxSetBundleFolder("");
  }

  TempFolder m_Bundle;
};
