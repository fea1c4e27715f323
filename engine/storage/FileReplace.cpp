#include "engine/storage/FileReplace.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

namespace {

std::string Failure(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// What the names of the temporary files for `path` start with; the PID and an attempt number
// follow.
std::string TemporaryPrefix(const std::string& path) {
  return path + ".tmp-";
}

// Reads a whole number of decimal digits alone (no sign, no space) into `value`.
template <class T>
bool ReadDigits(std::string_view text, T& value) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The PID in the name of one of our temporary files ("PID-N" after the prefix), or 0 when
// the name is not one we write.
pid_t TemporaryPid(std::string_view suffix) {
  const size_t dash = suffix.find('-');
  pid_t pid = 0;
  unsigned counter = 0;
  if (dash == std::string_view::npos || !ReadDigits(suffix.substr(0, dash), pid) ||
      !ReadDigits(suffix.substr(dash + 1), counter)) {
    return 0;
  }
  return pid;
}

// Whether a process of that PID runs. Signal 0 only asks: EPERM means it runs as somebody
// else. In the browser a PID says nothing of another run.
bool Runs(pid_t pid) {
#ifdef __EMSCRIPTEN__
  (void)pid;
  return false;
#else
  return ::kill(pid, 0) == 0 || errno != ESRCH;
#endif
}

// Creates a temporary file of a name of its own beside `path`: never one that exists, and
// never through a link planted there, so neither another running game nor a link can make
// the write land elsewhere. Sets `temporary` to its name; -1 with `error` set when it cannot.
int CreateTemporary(const std::string& path, std::string& temporary, std::string& error) {
  // No threads: no other temporary file of this process is open meanwhile, so the first
  // free name of the sequence will do.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) error = Failure("cannot create", temporary);
      return fd;
    }
  }
  error = Failure("cannot find a free temporary name for", path);
  return -1;
}

// Writes and flushes the whole temporary file; false with `error` set otherwise.
bool WriteTemporary(int fd, const std::string& temporary, const std::string& bytes,
                    std::string& error) {
  bool ok = WriteAll(fd, bytes);
  if (!ok) error = Failure("cannot write", temporary);
  if (ok && ::fsync(fd) != 0) {
    error = Failure("cannot flush", temporary);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = Failure("cannot close", temporary);
    ok = false;
  }
  return ok;
}

// Makes a rename inside `folder` durable. Some file systems cannot flush a folder; the
// rename has happened by then, so this is best effort.
void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void RemoveStaleTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string prefix = fs::path(TemporaryPrefix(path)).filename().string();
  std::error_code error;
  for (fs::directory_iterator it(FolderOf(path), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const pid_t pid = TemporaryPid(std::string_view(name).substr(prefix.size()));
    // A PID of 0 or less is never ours, and kill() would take it for a group of processes.
    if (pid <= 0 || Runs(pid)) continue;
    std::error_code status;
    if (it->symlink_status(status).type() != fs::file_type::regular) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
  std::string temporary;
  const int fd = CreateTemporary(path, temporary, error);
  if (fd < 0) return false;
  if (!WriteTemporary(fd, temporary, bytes, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = Failure("cannot rename the new save over", path);
    ::unlink(temporary.c_str());
    return false;
  }
  FlushFolder(FolderOf(path));
  return true;
}

}  // namespace Engine
