#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// A program started by a test, its standard output and error read line by
// line as they come. The destructor kills it if it still runs.
class CChildProcess {
 public:
  // Starts argv[0] (looked up in PATH) with the test's environment plus
  // `env` ("NAME=value" entries, which win).
  CChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env);
  ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  bool Started() const { return m_Pid > 0; }
  // Reads lines until one after the last one matched holds `text`; false at
  // the end of the output or when `limit` passes first. Every line read is
  // kept.
  bool WaitForLine(const std::string& text, std::chrono::seconds limit);
  // The same for the first line that holds any of the texts, which goes to
  // `line`.
  bool WaitForLine(const std::vector<std::string>& texts, std::chrono::seconds limit, std::string* line);
  const std::vector<std::string>& Lines() const { return m_Lines; }
  // SIGTERM, then the rest of the output and the exit; SIGKILL after
  // `limit`. The exit status, or -1 when it had to be killed.
  int Stop(std::chrono::seconds limit);

  // Runs a program to its end; its output (standard output only) goes to
  // `output` when not null. True when it exited with status 0.
  static bool Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  std::string* output = nullptr);

 private:
  // Reads what has come within `wait`; false at the end of the output.
  bool ReadSome(std::chrono::milliseconds wait);

  pid_t m_Pid = -1;
  int m_Output = -1;
  std::string m_Partial;
  std::vector<std::string> m_Lines;
  size_t m_nUnmatched = 0;  // the first line after the last one matched
};
