/*
 * Starts programs with their output on a pipe and either follows them line by line or runs them to
 * their end. The object owns the process and the pipe's reading end, and -1 in either member means
 * there is none. ReadSome alone reads that pipe and cuts the bytes into lines; WaitForLine and
 * Stop call it, so output is taken in only while one of them runs.
 */
#include "tools/sample/window/tests/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace {

// The test's environment with `extra` added; an extra entry replaces the
// entry of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // The name keeps its "=", so an added "HOME=/x" replaces "HOME=/y" but leaves "HOMEPAGE=z"
    // alone.
    const std::string name = text.substr(0, text.find('=') + 1);
    bool replaced = false;
    for (const std::string& added : extra) replaced = replaced || added.rfind(name, 0) == 0;
    if (!replaced) entries.push_back(text);
  }
  entries.insert(entries.end(), extra.begin(), extra.end());
  return entries;
}

// The pointers lead into the strings of `texts`, which must stay alive and unchanged while they
// are used. The null at the end is how the started program finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts the program with standard output (and error, when `errorToo`) into
// a new pipe whose reading end comes back in `output`; -1 on failure.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool errorToo,
            int* output) {
  int pipeFds[2];
  // Close-on-exec keeps both pipe ends out of started programs; the copies made by dup2 below do
  // not inherit the flag and stay open.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  if (errorToo) {
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> args = argv;
  std::vector<std::string> entries = Environment(env);
  std::vector<char*> argPointers = Pointers(args);
  std::vector<char*> envPointers = Pointers(entries);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argPointers[0], &actions, nullptr, argPointers.data(), envPointers.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The reading end reports the end of output only when no writing end is open, so the parent's
  // own has to go.
  close(pipeFds[1]);
  if (pid < 0) {
    close(pipeFds[0]);
    return -1;
  }
  *output = pipeFds[0];
  return pid;
}

}  // namespace

CChildProcess::CChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  m_Pid = Spawn(argv, env, true, &m_Output);
}

CChildProcess::~CChildProcess() {
  // Stop sets the pid to -1 once the process is reaped, so a pid that may belong to another
  // process by then is not signalled.
  if (m_Pid > 0) {
    kill(m_Pid, SIGKILL);
    waitpid(m_Pid, nullptr, 0);
  }
  if (m_Output >= 0) close(m_Output);
}

bool CChildProcess::ReadSome(std::chrono::milliseconds wait) {
  if (m_Output < 0) return false;
  pollfd readable{m_Output, POLLIN, 0};
  // A timeout is not the end of the output, so it counts as true and the caller may try again.
  if (poll(&readable, 1, static_cast<int>(wait.count())) <= 0) return true;
  char bytes[4096];
  const ssize_t got = read(m_Output, bytes, sizeof bytes);
  if (got <= 0) {
    close(m_Output);
    m_Output = -1;
    // The output may end without a line break; what is left then becomes the last line.
    if (!m_Partial.empty()) m_Lines.push_back(m_Partial);
    m_Partial.clear();
    return false;
  }
  m_Partial.append(bytes, static_cast<size_t>(got));
  // One read may bring several lines or part of one: "ab\ncd" yields the line "ab" and keeps "cd"
  // for the next read.
  for (size_t end = m_Partial.find('\n'); end != std::string::npos; end = m_Partial.find('\n')) {
    m_Lines.push_back(m_Partial.substr(0, end));
    m_Partial.erase(0, end + 1);
  }
  return true;
}

bool CChildProcess::WaitForLine(const std::string& text, std::chrono::seconds limit) {
  std::string line;
  return WaitForLine(std::vector<std::string>{text}, limit, &line);
}

bool CChildProcess::WaitForLine(const std::vector<std::string>& texts, std::chrono::seconds limit, std::string* line) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The position moves past lines that do not match as well, so a later call does not see them
    // again.
    for (; m_nUnmatched < m_Lines.size(); ++m_nUnmatched) {
      for (const std::string& text : texts) {
        if (m_Lines[m_nUnmatched].find(text) == std::string::npos) continue;
        *line = m_Lines[m_nUnmatched++];
        return true;
      }
    }
    if (std::chrono::steady_clock::now() >= deadline || !ReadSome(std::chrono::milliseconds(50))) return false;
  }
}

int CChildProcess::Stop(std::chrono::seconds limit) {
  if (m_Pid <= 0) return -1;
  kill(m_Pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Reading goes on while the program shuts down, since it would block on a full pipe and not
  // reach its exit.
  while (std::chrono::steady_clock::now() < deadline && ReadSome(std::chrono::milliseconds(50))) {
  }
  int status = 0;
  // The output can end before the process does, so the exit is polled for within the same
  // deadline.
  while (waitpid(m_Pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(m_Pid, SIGKILL);
      waitpid(m_Pid, nullptr, 0);
      m_Pid = -1;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  m_Pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool CChildProcess::Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                        std::string* output) {
  int out = -1;
  const pid_t pid = Spawn(argv, env, false, &out);
  if (pid < 0) return false;
  char bytes[4096];
  // Reads to the end even without `output`, and before waitpid: waiting first would hang on a
  // program that fills the pipe. No time limit applies.
  for (ssize_t got; (got = read(out, bytes, sizeof bytes)) > 0;) {
    if (output != nullptr) output->append(bytes, static_cast<size_t>(got));
  }
  close(out);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
