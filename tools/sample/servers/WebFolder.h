#pragma once

#include <string>

namespace nettest {
class CHttpTestServer;
}

// Puts every regular file directly inside folder into the server at
// "/<file name>" (a query after the name is ignored when it is fetched).
// Returns how many; -1, after a line on stderr, when the folder or a file
// cannot be read.
int ServeWebFolder(nettest::CHttpTestServer& server, const std::string& folder);
