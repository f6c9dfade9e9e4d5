/*
 * Writes the client's configuration and the files its local web server offers, all derived from
 * one set of ports. The file name constants serve both the addresses in the configuration and the
 * files written, which keeps the two in step. WriteSampleWeb depends on its order: the package has
 * to be complete on disk before its digest and size are taken, and these go into the version list,
 * written last.
 */
#include "tools/sample/tree/SampleWeb.h"

#include "game/data/CMD5Checksum.h"
#include "game/data/DataTableCatalogue.h"
#include "gx/testing/ZipFixture.h"
#include "tools/sample/tree/SampleKit.h"
#include "tools/sample/tree/SampleTables.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace sample;

namespace {

std::string HttpBase(const SSamplePorts& ports) { return "http://127.0.0.1:" + std::to_string(ports.m_nHttp) + "/"; }

}  // namespace

std::vector<std::pair<const char*, std::string>> SampleClientConfig(const SSamplePorts& ports) {
  const std::string base = HttpBase(ports);
  // Paths are appended to both bases without a separator, so each has to end in a slash.
  const std::string service = sample::kit::ServiceUrl(ports);
  return {{"ServerListUrl", base + kServerListFile},
          {"VersionUrl", base + kVersionFile},
          {"DownloadUrl", base},
          {"GongGaoUrl", base + kNoticeFile},
          {"DownloadPageUrl", base + "download.html"},
          {"SupportGroup", "10000"},
          {"VelnorAppKey", sample::kit::kAppKey},
          // The local kit service: its signed protocol, registration,
          // payment site, configuration and web pages, and the test keys.
          {"VelnorAccountUrl", service + "api/"},
          {"VelnorRegisterUrl", service + "reg"},
          {"VelnorPayUrl", service + "pay/"},
          {"VelnorConfigUrl", service + "cfg"},
          {"VelnorMobileWebUrl", service + "m/"},
          {"VelnorForumUrl", service + "m/forum.html"},
          {"VelnorServiceEmail", sample::kit::kServiceEmail},
          {"VelnorRegisterSignKey", sample::kit::kSignKey},
          {"VelnorRegisterPlatformKey", sample::kit::kPlatformKey},
          {"VelnorTripleDesKey", sample::kit::kTripleDesKey},
          {"VelnorAesIv", sample::kit::kAesIv}};
}

void WriteSampleClientConfig(CSampleWriter& resources, const SSamplePorts& ports) {
  resources.Write("Images/client_cfg.xml", PropertyList(SampleClientConfig(ports)));
}

void WriteSampleConfig(CSampleWriter& resources, const SSamplePorts& ports) {
  WriteSampleClientConfig(resources, ports);
  resources.Write("Images/business_cfg.xml", PropertyList({{"CurAdverID", "1"}, {"Adverinfo_1", "local"}}));
  // The package made by WriteSampleWeb holds a file of this same path with the number one higher.
  resources.Write("Images/Ver.tx_", std::to_string(kSampleBaseVersion));
}

void WriteSampleServerList(CSampleWriter& web, const SSamplePorts& ports) {
  // Columns: id, -, name, -, -, login-server address, port, -, state (30 new, 3 open).
  // Three worlds fill the server selection's row of three.
  const std::string login = std::to_string(ports.m_nLogin);
  // Each row has nine fields parted by tabs, and the header keeps empty names for the unnamed
  // columns so that its count agrees. The worlds differ in id, name and state but share one login
  // port.
  web.Write(kServerListFile, TableText({"#id\t\tname\t\t\taddress\tport\t\tstate",
                                        "1\t0\t本地一服\t0\t0\t127.0.0.1\t" + login + "\t0\t30",
                                        "2\t0\t本地二服\t0\t0\t127.0.0.1\t" + login + "\t0\t3",
                                        "3\t0\t本地三服\t0\t0\t127.0.0.1\t" + login + "\t0\t3"}));
}

void WriteSampleWeb(CSampleWriter& web, const SSamplePorts& ports) {
  WriteSampleServerList(web, ports);
  // Three notices in the title and body mark-up, the two characters around each tag being CR LF.
  web.Write(kNoticeFile, Gbk("<title>\r\n欢迎\r\n<body>\r\n欢迎来到奥利克斯的本地世界。\r\n"
                             "<title>\r\n说明\r\n<body>\r\n本服务器只在本机运行，供开发与测试使用。"
                             "账号、角色与存档都保存在这台机器上，随时可以清除重来。\r\n"
                             "<title>\r\n活动\r\n<body>\r\n每天中午十二点，世界首领在村口出现，"
                             "与众侠客一同挑战可得大量银两与装备。\r\n"));

  // The package takes the whole text table plus one row, not the new row alone.
  std::vector<std::string> texts = SampleTextLines();
  texts.push_back(std::to_string(kPackageTextId) + "\t资源包已更新");
  const std::string package = web.Prepare(kSamplePackage);
  // Clears a package left by an earlier run; a file that does not exist is no error here.
  std::filesystem::remove(package);
  writeZip(package, {{"Images/Ver.tx_", std::to_string(kSampleBaseVersion + 1)},
                     {std::string(kDataTableFolder) + "Text.tx_", TableText(texts)}});
  // An MD5 digest takes 32 hexadecimal digits, and one more character ends the string.
  char digest[33] = {};
  std::error_code error;
  // With the error code passed in, a missing package does not throw but reaches the message below.
  // Returning there leaves the version list unwritten, as it would have no digest to name.
  const auto size = std::filesystem::file_size(package, error);
  if (error || !CMD5Checksum::GetFileMD5(digest, package.c_str())) {
    std::fprintf(stderr, "sample tree: cannot read %s\n", package.c_str());
    web.Fail();
    return;
  }
  // One step from the shipped version to the next through the package, then
  // the newest version alone.
  const std::string kb = std::to_string((size + 1023) / 1024);
  web.Write(kVersionFile, TableText({std::to_string(kSampleBaseVersion) + "\t" + kSamplePackage + "\t" + digest +
                                         "\t" + kb + "\t\t\t",
                                     std::to_string(kSampleBaseVersion + 1)}));
}
