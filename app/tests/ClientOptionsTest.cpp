/*
 * Checks the command-line parser from both sides: defaults and accepted options with the values
 * they store, then a table of arguments that must fail and leave a message. The cases go through
 * Parse, which turns a list of strings into the count and pointer the parser takes.
 */
#include "app/client/ClientOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The list holds the options alone, without a program name in front as in main's argv.
bool Parse(std::vector<const char*> args, SClientOptions* options, std::string* error) {
  return ParseClientOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(ClientOptions, DefaultsAndEveryOption) {
  SClientOptions options;
  std::string error;
  ASSERT_TRUE(Parse({}, &options, &error));
  EXPECT_EQ(options.m_nWidth, 960);
  EXPECT_EQ(options.m_nHeight, 640);
  EXPECT_TRUE(options.m_bWindowed);
  EXPECT_EQ(options.m_uFrames, 0u);

  // A value may follow its option as the next argument or after an equals sign; both forms are
  // tried here.
  ASSERT_TRUE(Parse({"--size", "1136x640", "--headless", "--frames=12", "--png", "out.png",
                     "--resources", ".", "--writable=/tmp/orlyx-data"},
                    &options, &error))
      << error;
  EXPECT_EQ(options.m_nWidth, 1136);
  EXPECT_FALSE(options.m_bWindowed);
  EXPECT_EQ(options.m_uFrames, 12u);
  EXPECT_EQ(options.m_strPngPath, "out.png");
  EXPECT_EQ(options.m_strResourceRoot, ".");
  EXPECT_EQ(options.m_strWritableFolder, "/tmp/orlyx-data");
}

TEST(ClientOptions, BadArgumentsAreRefusedWithAMessage) {
  const std::vector<std::vector<const char*>> cases = {
      {"--size", "960"},          {"--size", "0x640"},       {"--size", "9000x640"},
      {"--size", "-5x640"},       {"--size"},                {"--frames", "many"},
      {"--frames", "20000000"},   {"--frames", "-1"},        {"--resources", "no/such/folder"},
      {"--png", ""},              {"--headless=yes"},        {"--fullscreen"},
      {"--test-ui"},
      {"extra"},
  };
  for (const auto& args : cases) {
    // Fresh objects for each case, so a message left by one cannot pass for another's.
    SClientOptions options;
    std::string error;
    EXPECT_FALSE(Parse(args, &options, &error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
