#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleTree.h"

namespace sample {
// The files of the local web server, by the names the configuration gives.
inline constexpr char kServerListFile[] = "serverlist.txt";
inline constexpr char kNoticeFile[] = "notice.txt";
inline constexpr char kVersionFile[] = "version.txt";
// A text only the package brings: Text.txt's row of this id.
inline constexpr int kPackageTextId = 100;
}  // namespace sample

// The entries of the client's configuration: the addresses of the local web
// server, the account kit's app key and the local kit service (its
// addresses, also the payment site, mobile web site, forum page and service
// mailbox, and the test keys and IV).
std::vector<std::pair<const char*, std::string>> SampleClientConfig(const SSamplePorts& ports);
// "Images/client_cfg.xml" of those entries.
void WriteSampleClientConfig(CSampleWriter& resources, const SSamplePorts& ports);
// The client's configuration: "Images/client_cfg.xml",
// "Images/business_cfg.xml" with the channel, and the shipped resource
// version "Images/Ver.tx_".
void WriteSampleConfig(CSampleWriter& resources, const SSamplePorts& ports);

// The server list: one world on the local login server.
void WriteSampleServerList(CSampleWriter& web, const SSamplePorts& ports);
// The web server's files: the server list, the notice, the resource package and the version list with the
// package's digest and size. The package holds the new version file and the
// text table with one more row.
void WriteSampleWeb(CSampleWriter& web, const SSamplePorts& ports);
