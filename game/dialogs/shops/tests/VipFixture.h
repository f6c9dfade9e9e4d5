#pragma once

// The VIP dialogs' tests: the shops' stage with the VIP layouts, a VIP
// description table of two lines for each of levels 1 to 10 (one of them of
// the trial-hidden kind at level 1), the thresholds of levels 1 to 10 (100
// red diamonds a level), a trial level of 3 and the player's VIP level and
// recharge; the game state's VIP parts given back afterwards.

#include <optional>
#include <string>
#include <vector>

#include "game/data/CExcelVipDescTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/dialogs/shops/tests/VipLayouts.h"
#include "game/state/GameData.h"

namespace shopstest {

constexpr int kTrialLevel = 3;

inline SGLItemInfo PackageItem(uint32_t icon, uint8_t kind = 2) {
  SGLItemInfo item;
  item.m_Icon = icon;
  item.m_Kind = kind;
  item.m_Quality = 2;
  item.m_StackCount = 5;
  return item;
}

class VipTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    WriteVipLayouts(m_Stage.Resources());
    m_SavedVip = g_GameData.m_sVipInfo;
    m_SavedLevels = g_GameData.m_sVipTypeInitInfo;
    m_SavedPackages = g_GameData.m_PackageInclude;
    gFormulaPara_Orlyx.m_TrialVipLevel = kTrialLevel;
    g_GameData.m_sVipTypeInitInfo.m_Levels.clear();
    for (uint32_t level = 1; level <= 10; ++level) {
      g_GameData.m_sVipTypeInitInfo.m_Levels[level].m_RechargeNeeded = 100 * level;
    }
    g_GameData.m_PackageInclude = SGS2CC_PackageIncludeRt();
    WriteDescTable({});
  }
  void TearDown() override {
    g_GameData.m_sVipInfo = m_SavedVip;
    g_GameData.m_sVipTypeInitInfo = m_SavedLevels;
    g_GameData.m_PackageInclude = m_SavedPackages;
    g_VipDescTable.Clear();
    ShopsTest::TearDown();
  }
  // Two lines a level 1 to 10 ("line <level>.<n>"; level 1's second of the
  // trial-hidden kind), and `extra` lines more at level 9.
  void WriteDescTable(int extra) {
    std::string text;
    int id = 1;
    const auto add = [&](int level, int kind, const std::string& desc) {
      text += std::to_string(id) + "\t" + std::to_string(level) + "\t" + std::to_string(kind) + "\tname" +
              std::to_string(id) + "\t" + desc + "\r\n";
      ++id;
    };
    for (int level = 1; level <= 10; ++level) {
      add(level, 1001, "line " + std::to_string(level) + ".1");
      add(level, level == 1 ? CExcelVipDescTable::kTrialHiddenKind : 1002, "line " + std::to_string(level) + ".2");
    }
    for (int i = 0; i < extra; ++i) add(9, 1003, "more " + std::to_string(i));
    m_Stage.Resources().write(std::string(kDataTableFolder) + "VipDesc.tx_", text);
    g_VipDescTable.Clear();
    g_VipDescTable.LoadTableFile((std::string(kDataTableFolder) + "VipDesc.txt").c_str());
  }
  // The recharge that reaches the level, or no entry for it.
  static void SetThreshold(uint32_t level, std::optional<uint32_t> threshold) {
    auto& levels = g_GameData.m_sVipTypeInitInfo.m_Levels;
    if (threshold) {
      levels[level].m_RechargeNeeded = *threshold;
    } else {
      levels.erase(level);
    }
  }
  void SetVip(int level, int recharge) {
    g_GameData.m_sVipInfo.m_VipLevel = static_cast<uint8_t>(level);
    m_Players.m_Own.m_CharInfo.m_Value7 = recharge;
  }

  SPlayerVIPInfo m_SavedVip;
  SGS2CC_VipTypeInitInfo m_SavedLevels;
  SGS2CC_PackageIncludeRt m_SavedPackages;
};

}  // namespace shopstest
