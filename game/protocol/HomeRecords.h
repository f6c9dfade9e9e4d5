#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/CommandHeader.h"

// The home with its five pet slots (the wish tree), the wish seeds, the pets'
// speech and their rewards.
constexpr uint16_t NMSG_C_GS_PlayerWishTreeInfo = 30188;
constexpr uint16_t NMSG_GS_C_PlayerWishTreeInfo = 37165;
constexpr uint16_t NMSG_GS_C_WishSeedInfo = 37166;
constexpr uint16_t NMSG_GS_C_HomePetSpeek = 37168;
constexpr uint16_t NMSG_C_GS_HomePetReward = 30190;
constexpr uint16_t NMSG_GS_C_HomePetReward = 37169;

// One of the five pet slots.
struct SHomePetInfo {
  void Clear() { *this = SHomePetInfo(); }
  void Serialize(CSerializer& ar);

  int m_Slot = -1;
  int m_PetKind = -1;  // 1 seahorse, 2 bat, 3 tiger
  int m_Growth = 0;    // ripe (can be harvested) at the growth target
  int m_GrowthTarget = 0;
  bool m_bFlag = false;
  int m_Value5 = -1;
  double m_Value6 = 0.0;
  int m_Value7 = 0;
  std::string m_Text;
};

// Commands 0 (ask for the home) and 1 to 4 (act on the pet in `m_Slot`: take
// the slot, grow, harvest, release); replies carry the slot acted on in the
// first pet.
struct SPlayerWishTreeInfoCmd : SCmdHeader {
  static constexpr int kPetCount = 5;

  // One entry of the wish list.
  struct SWishTreeInfo {
    void Clear() { *this = SWishTreeInfo(); }
    void Serialize(CSerializer& ar);

    int m_Lead = -1;  // not on the wire
    int m_Value1 = -1;
    int m_Value2 = 0;
    std::string m_Text1;
    std::string m_Text2;
    int m_Value5 = -1;
    bool m_bFlag = false;
    int m_Value7 = 0;
    int m_Value8 = 0;
    int m_Value9 = 0;
  };

  SPlayerWishTreeInfoCmd() : SCmdHeader(4) {}
  void Clear() { *this = SPlayerWishTreeInfoCmd(); }
  void Serialize(CSerializer& ar);

  int m_FirstInt = -1;
  int m_Slot = -1;
  bool m_bShow = false;  // reply to command 0: open the home dialog
  bool m_bData = false;  // reply to command 0: take the slots and open
  int m_Value4 = 0;
  int m_HarvestAmount = 0;
  int m_HarvestKind = 0;  // 1 silver, 2 ingots, 3 honour, 4 gems, 5 star-up stones
  std::string m_Text1;
  std::string m_Text2;
  int m_ReleasesLeft = 0;
  int m_nWishCount = 0;
  std::vector<SWishTreeInfo> m_Wishes;
  SHomePetInfo m_Pets[kPetCount];
};

struct SWishSeedInfoCmd : SCmdHeader {
  // One seed.
  struct SWishSeedInfo {
    void Clear() { *this = SWishSeedInfo(); }
    void Serialize(CSerializer& ar);

    std::string m_Text1;
    std::string m_Text2;
    int m_Value2 = 0;
    int m_ItemID = -1;
    bool m_bFlag = false;
    int m_SeedID = -1;
    int m_Value6 = -1;
  };

  SWishSeedInfoCmd() : SCmdHeader(1) {}
  void Clear() { *this = SWishSeedInfoCmd(); }
  void Serialize(CSerializer& ar);

  int m_nSeedCount = 0;
  std::vector<SWishSeedInfo> m_Seeds;
};

// What the pets say.
struct SHomePetSpeekCmd {
  void Clear() { *this = SHomePetSpeekCmd(); }
  void Serialize(CSerializer& ar);

  uint32_t m_FirstID = 0xFFFFFFFF;
  uint32_t m_SecondID = 0xFFFFFFFF;
  std::vector<std::string> m_Texts;
};

// One reward line of the pets.
struct SHomePetRewardItemInfo {
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  uint32_t m_Amount = 0;
  uint32_t m_Value2 = 0;
  std::string m_Name;
};

struct SHomePetReward {
  void Clear() { *this = SHomePetReward(); }
  void Serialize(CSerializer& ar);

  double m_Value = 0.0;
  std::vector<SHomePetRewardItemInfo> m_Items;
};

// Command 1 asks for the pets' rewards; its reply fills the reward viewer.
struct SHomePetRewardCmd {
  void Clear() { *this = SHomePetRewardCmd(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Command = 255;
  SHomePetReward m_Reward;
};
