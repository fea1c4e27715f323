#pragma once

#include <string>

namespace Engine {

// Replaces the file at `path` with `bytes` so that, whatever happens part-way (a crash, a
// kill, a full disk), the file holds either all of its old contents or all of the new ones:
// the bytes go to a new temporary file beside it (`path`.tmp-PID-N, made with O_EXCL and
// O_NOFOLLOW, readable by the user only), are flushed to the device, and that file is
// renamed over the old one; the folder is flushed too, so the rename itself survives a power
// loss. On failure returns false with `error` set, and the old file is untouched.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);

// Removes the temporary files that ReplaceFile(`path`, ...) left beside `path` in a process
// killed part-way: regular files in the same folder named exactly `path`.tmp-PID-N whose PID
// no running process has. Links, folders, other names and the files of processes that run
// (ours among them) are left alone. In the browser every run has the same PID and only one
// runs at a time, so there each such file is stale. Best effort: what cannot be removed stays.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace Engine
