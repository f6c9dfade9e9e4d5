#pragma once

#include <optional>
#include <string>

#include "account_kit/tests/support/KitTestServer.h"

// What the sample kit service keeps in the sample world's writable folder,
// so that the keys it issued, its accounts and their tokens hold after a
// restart, as with a real service: a saved auto-login signs in again, with
// the password last set; and the payments made on its payment page, which
// the game server credits to their players. One line a key pair, one an
// account (its password only as the service's salted checks), one a token,
// one the count of issued values, one a payment; texts in hexadecimal.

// The file's name in the writable folder.
inline constexpr const char* kSampleKitFile = "sample-kit.txt";

std::string SampleKitKeptText(const kittest::SKitKept& kept);
// What a text holds; nothing for a text that is not one of
// SampleKitKeptText's (a value out of its range, a line cut short).
std::optional<kittest::SKitKept> ReadSampleKitKept(const std::string& text);

// Keeps the service's keys, accounts and tokens in folder: the file's are
// taken back at once (its accounts in place of the service's of the same
// name), and every change is written before the request that made it is
// answered (a whole new file, renamed over the old). False when a file is
// there and cannot be read: the service starts afresh, keeping nothing, and
// the file is left alone.
bool KeepSampleKitService(kittest::CKitTestServer& kit, const std::string& folder);
