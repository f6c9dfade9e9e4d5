/*
 * Answers the two VIP package messages by adding two handlers to the script's reply table. The
 * request handler works from generated packages alone and touches no character. The claim handler
 * finds the character of the current conversation, checks its VIP level and its set of claimed
 * packages, changes that set and answers with the card record built from it. Packages go out
 * through a local record, so that their items take the form WriteServerItem gives them.
 */
#include "tools/sample/servers/SampleGameVip.h"

#include <utility>
#include <vector>

#include "game/protocol/KeepingRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/servers/SampleRefusal.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kFirstRechargeKind = 1;
constexpr uint32_t kPackageIcon = sample::kCoatIcon;

SGLItemInfo PackageItem(uint32_t icon, uint8_t count) {
  SGLItemInfo item;
  item.m_Kind = 2;
  item.m_Icon = icon;
  item.m_Quality = 2;
  item.m_StackCount = count;
  return item;
}

// Level n's package: worth 100 n ingots, holding n + 1 items (at most 8) of
// the sample's three pictures.
SGS2CC_PackageIncludeRt::SOne LevelPackage(int level) {
  // Level 3 gets four items: sword, helmet, coat and sword again, in stacks of 1, 2, 3 and 4.
  // Level 7 already reaches the cap of eight, so higher levels differ only in the package id.
  SGS2CC_PackageIncludeRt::SOne package;
  package.m_PackageID = 100 * static_cast<uint32_t>(level);
  package.m_Item = PackageItem(kPackageIcon, 1);
  const uint32_t icons[] = {sample::kSwordIcon, sample::kHelmetIcon, sample::kCoatIcon};
  for (int i = 0; i <= level && i < 8; ++i) {
    package.m_Contents.push_back(PackageItem(icons[i % 3], static_cast<uint8_t>(i + 1)));
  }
  return package;
}

// The packages as the server writes them: each item in the full form.
struct SServerPackages {
  void Serialize(CSerializer& ar) {
    SerializeValue(ar, m_Record.m_Kind);
    // The kind decides which half follows: the single package, or the level packages in order with
    // no count before them.
    if (m_Record.m_Kind == kFirstRechargeKind) {
      WriteOne(ar, m_Record.m_Single);
      return;
    }
    for (SGS2CC_PackageIncludeRt::SOne& package : m_Record.m_Levels) WriteOne(ar, package);
  }
  static void WriteOne(CSerializer& ar, SGS2CC_PackageIncludeRt::SOne& package) {
    SerializeValue(ar, package.m_PackageID);
    WriteServerItem(ar, package.m_Item);
    ar << static_cast<unsigned short>(package.m_Contents.size());
    for (SGLItemInfo& item : package.m_Contents) WriteServerItem(ar, item);
  }

  SGS2CC_PackageIncludeRt m_Record;
};

}  // namespace

SGS2CC_PackageIncludeRt SampleVipPackages(uint8_t kind) {
  SGS2CC_PackageIncludeRt packages;
  packages.m_Kind = kind;
  // Any kind other than 1 gets the level packages, with the kind asked for echoed in the record.
  if (kind == kFirstRechargeKind) {
    packages.m_Single = LevelPackage(1);
    return packages;
  }
  for (int level = 1; level <= SGS2CC_PackageIncludeRt::kLevelCount; ++level) {
    packages.m_Levels[static_cast<size_t>(level - 1)] = LevelPackage(level);
  }
  return packages;
}

void AddSampleVip(nettest::SGameScript& script, const SampleCharacters& characters, SampleClock clock) {
  script.replies[NMSG_C_GS_RequestPackageInclude] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCC2GS_RequestPackageInclude request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "package", __FILE__, __LINE__)) {
      return Messages{};
    }
    return Messages{{NMSG_GS_C_PackageIncludeRt, ServerPayload(SServerPackages{SampleVipPackages(request.m_Kind)})}};
  };
  script.replies[NMSG_C_GS_PackageBuy] = [characters, clock = std::move(clock)](nettest::SGameScript& current,
                                                                                const nettest::SClientMsg& msg) {
    SCC2GS_PackageBuy claim;
    // An index out of range is dropped without an answer here, before it can enter the character's
    // claimed set.
    if (!ReadFromSerializeBufferEx(claim, msg.payload.data(), msg.payload.size(), "claim", __FILE__, __LINE__) ||
        claim.m_Index >= SGS2CC_Keeping_Init::kMarkCount) {
      return Messages{};
    }
    // Package n is level n + 1's.
    SSampleCharacter& character = characters->Of(current);
    // With VIP level 3, indexes 0 to 2 pass and 3 is refused. This test stands before the insert,
    // which would otherwise mark a refused package as claimed.
    if (claim.m_Index >= character.m_Vip) return Messages{SampleRefusal("VIP等级不足，无法领取该礼包")};
    // The insert both tests and marks: it yields false for an index already in the set and leaves
    // the set as it was.
    if (!character.m_PackagesClaimed.insert(claim.m_Index).second) return Messages{SampleRefusal("该礼包已经领取过了")};
    return Messages{{NMSG_GS_C_KeepingInit, ServerPayload(SampleCardRecord(character, clock()))}};
  };
}
