/*
 * Reads each regular file of one folder whole into memory and hands it to a local web server, so a
 * file changed on disk later needs another call.
 */
#include "tools/sample/servers/WebFolder.h"

#include "game/net/tests/support/HttpTestServer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

int ServeWebFolder(nettest::CHttpTestServer& server, const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator files(folder, error);
  if (error) {
    std::fprintf(stderr, "local servers: cannot read %s\n", folder.c_str());
    return -1;
  }
  int count = 0;
  for (const auto& entry : files) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    nettest::SHttpResource resource;
    std::ostringstream body;  // read in blocks, not a call a byte
    body << in.rdbuf();
    resource.body = body.str();
    if (in.bad()) {
      std::fprintf(stderr, "local servers: cannot read %s\n", entry.path().c_str());
      return -1;
    }
    // The bare name is the key: folder/a.txt becomes /a.txt. A failure on a later file does not
    // take back those already put.
    server.Put("/" + entry.path().filename().string(), std::move(resource));
    ++count;
  }
  return count;
}
