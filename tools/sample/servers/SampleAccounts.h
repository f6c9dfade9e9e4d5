#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/tests/support/LoginConversation.h"

// The sample login server's accounts and characters as a text file in the
// sample world's writable folder, so that what a player registers, creates
// and deletes is there on the next run. One line an account, then one a
// character of it; names and tokens in hexadecimal (any bytes, GB18030 names
// among them, stay on their line).

// The file's name in the writable folder.
inline constexpr const char* kSampleAccountsFile = "sample-accounts.txt";

std::string SampleAccountsText(const std::vector<nettest::SLoginAccount>& accounts);
// The accounts a text holds; nothing for a text that is not one of
// SampleAccountsText's (a value out of its range, a line cut short).
std::optional<std::vector<nettest::SLoginAccount>> ReadSampleAccounts(const std::string& text);

// Keeps the login script's accounts in folder: the file's accounts replace
// the script's when it holds any, and every change is written back (a whole
// new file, renamed over the old). False when a file is there and cannot be
// read: the script's own accounts stay and the file is left alone.
bool KeepSampleAccounts(nettest::SLoginScript& login, const std::string& folder);
