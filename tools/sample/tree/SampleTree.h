#pragma once

#include <cstdint>
#include <string>

// The sample world: a small resource tree of our own (configuration, data
// tables, a scene map, sounds, the login dialog's layout and imageset, figures and
// effects) and the files the local web server hands out
// (server list, notice, version list, one resource package), so that the
// client runs on a machine without the game's data or servers.

// Sub-folders of the generated tree: the client's resource root and the web
// server's files.
inline constexpr char kSampleResources[] = "resources/";
inline constexpr char kSampleWeb[] = "web/";

// The package the version list offers: it brings the resources from version
// kSampleBaseVersion to kSampleBaseVersion + 1.
inline constexpr int kSampleBaseVersion = 1;
inline constexpr char kSamplePackage[] = "res_V2.zip";

// Where the local servers listen on 127.0.0.1.
struct SSamplePorts {
  uint16_t m_nHttp = 47180;
  uint16_t m_nLogin = 47181;
  uint16_t m_nGame = 47182;
  uint16_t m_nKit = 47183;  // the account kit's service
};

// Writes the tree under folder (created when missing, ending in "/"): the same
// ports give the same bytes on every run. False, after a line on stderr, when
// a file cannot be written.
bool WriteSampleTree(const std::string& folder, const SSamplePorts& ports);

// Makes folder (created when missing) the tree for these ports from a tree
// WriteSampleTree wrote under from for any ports: a copy of its files, those
// that name the ports written anew, the same bytes as WriteSampleTree(folder,
// ports) gives without painting every picture again. False, after a line on
// stderr, when from cannot be copied or a file cannot be written.
bool CopySampleTree(const std::string& from, const std::string& folder, const SSamplePorts& ports);
