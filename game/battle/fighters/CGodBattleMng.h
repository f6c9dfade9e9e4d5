#pragma once

// The battle fighter-data manager: builds fighting records for the monsters
// and summoned figures the client places itself. One object exists, built at
// start-up and destroyed at exit; GetGodBattleMng reaches it.
class CGodBattleMng {
 public:
  CGodBattleMng();
  virtual ~CGodBattleMng();
  CGodBattleMng(const CGodBattleMng&) = delete;
  CGodBattleMng& operator=(const CGodBattleMng&) = delete;
};

// The one manager; null before its construction and after its destruction.
CGodBattleMng* GetGodBattleMng();
