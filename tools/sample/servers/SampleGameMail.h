#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameBag.h"

// The sample world's mailbox, each character's own (what it read, deleted
// and took the attachments of kept with it, SampleCharacters.h): eight mails, the newest (kSampleItemMailID)
// with three items and silver attached, the fourth (kSampleReadMailID)
// already read. The server
// answers the page, read, delete and take requests (30102-30105) and, once
// the map is built, sends the mail counts (35110), so that the main screen's
// mail button shows its mark. A take of everything (30105, kind 3) puts the
// items into the bag (35303) and the silver into the purse (35153), and
// answers the silver's take (kind 2) after the items', so that the mail
// holds nothing more.
namespace sample {
inline constexpr unsigned long long kSampleItemMailID = 208;
inline constexpr unsigned long long kSampleReadMailID = 205;
inline constexpr int kSampleMailCount = 8;
inline constexpr long long kSampleMailSilver = 5000;
}  // namespace sample

void AddSampleMail(nettest::SGameScript& script, const SampleCharacters& characters, SampleBagGain gain);
