#include "gx/platform/GxLog.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

TEST(GxLog, PrefixesAndEndsTheLine) {
  testing::internal::CaptureStdout();
  gx::GxLog("%d", 5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: 5\n");
}

TEST(GxLog, CutsOverlongMessages) {
  const std::string longText(20000, 'x');
  testing::internal::CaptureStdout();
  gx::GxLog("%s", longText.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: " + std::string(16383, 'x') + "\n");
}

// A program whose standard output is a pipe (fully buffered) logs one line
// and then waits; the reader gets the line while the program still runs.
TEST(GxLog, APipeSeesEachLineWhileTheProgramRuns) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(out[0]);
    dup2(out[1], STDOUT_FILENO);
    setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    gx::GxLog("ready %d", 1);
    for (;;) pause();
  }
  close(out[1]);
  pollfd readable{out[0], POLLIN, 0};
  std::string got;
  // Generous: the line is there at once; without the flush it never comes.
  while (got.find('\n') == std::string::npos && poll(&readable, 1, 20000) == 1) {
    char bytes[64];
    const ssize_t n = read(out[0], bytes, sizeof bytes);
    if (n <= 0) break;
    got.append(bytes, static_cast<size_t>(n));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(out[0]);
  EXPECT_EQ(got, "Gx: ready 1\n");
}
