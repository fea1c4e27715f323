#include "engine/storage/FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// Creates a temporary file of a name of its own beside `path`: never one that exists, and
// never through a link planted there, so neither another running game nor a link can make
// the write land elsewhere. Sets `temporary` to its name; -1 with `error` set when it cannot.
int CreateTemporary(const std::string& path, std::string& temporary, std::string& error) {
  // No threads: no other temporary file of this process is open meanwhile, so the first
  // free name of the sequence will do.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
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
