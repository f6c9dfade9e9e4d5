#pragma once

// Player figures standing on a built map for tests of what reads the scene's
// players.

#include <cstdint>
#include <string>

#include "game/data/TextConvert.h"
#include "game/protocol/BuddyInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"

// A player figure of the node tag and global id (its user data, as the
// scene's figures carry it) with the UTF-8 name, profession and level, on
// the scene's person layer.
inline CSmPlayer* StandPlayer(CSmScene& scene, int tag, uint32_t gid, const std::string& name, int profession,
                              uint16_t level) {
  CSmPlayer* player = CSmPlayer::create();
  player->setTag(tag);
  player->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(gid)));
  player->BuildPlayer(1, profession, UTF8ToGB18030(name), 0, false);
  SActBuddyInfo record;
  record.m_Level = level;
  player->InitFromBuddyInfo(record);
  scene.GetPersonLayer()->addChild(player);
  return player;
}
