/*
 * Replaces files so that a reader finds either the old content or the new, and reads JSON objects
 * back with a fallback to an empty one. A write goes to a temporary file, is flushed, renamed over
 * the target, and then the folder is flushed. That order matters: renaming before the flush could
 * leave a name pointing at data that never reached the disk.
 */
#include "engine/data/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/runtime/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool crashBeforeRename = false;

// write may take fewer bytes than asked or be interrupted by a signal, so it goes on from where it
// stopped.
bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// The file at path holds exactly bytes.
bool SameBytes(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Comparing sizes first spares reading a file that cannot match.
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) == bytes.size();
    std::string held(same ? bytes.size() : 0, '\0');
    for (size_t done = 0; same && done < held.size();) {
        ssize_t n = ::read(fd, held.data() + done, held.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero here means the file ended before the size fstat gave, so it counts as different.
        if (n <= 0) same = false;
        done += n > 0 ? size_t(n) : 0;
    }
    ::close(fd);
    return same && held == bytes;
}

// The rename itself reaches the disk once the folder is flushed.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

void StoreFile::SimulateCrashBeforeRename(bool on) {
    crashBeforeRename = on;
}

bool StoreFile::WriteAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        Log::Error("StoreFile: nowhere to write: no data folder is set");
        return false;
    }
    // Stores write again after every change of a frame, often with nothing changed: the file already
    // holding these bytes is left as it is (no flush to disk, no rename).
    if (SameBytes(path, bytes)) return true;
    fs::path target(path);
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, the open below fails and reports
    // it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Beside the target, because rename is atomic only within one file system.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("StoreFile: cannot create ", temp, ": ", std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    // Saved at once, since later calls such as close may overwrite errno.
    int err = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // close can report a late write error; it counts only if nothing failed earlier, so the first
    // cause is the one logged.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        Log::Error("StoreFile: cannot write ", temp, ": ", std::strerror(err));
        ::unlink(temp.c_str());
        return false;
    }
    if (crashBeforeRename) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("StoreFile: cannot replace ", path, ": ", std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

std::string StoreFile::MoveAside(const std::string& path) {
    // Tries numbers 1 to 999 and skips names in use, so earlier copies are kept. A failed rename
    // ends the search.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        return ec ? std::string() : aside;
    }
    return {};
}

OrderedJson StoreFile::ReadObject(const std::string& path, const char* label, bool& exists,
                                  const std::function<std::string(const OrderedJson&)>& valid) {
    exists = false;
    std::error_code ec;
    if (!fs::exists(path, ec)) return OrderedJson::object();
    Json::Result read = Json::ReadFile(path);
    std::string problem;
    if (!read.ok)
        problem = read.error;
    else if (!read.value.is_object())
        problem = path + ": expected a JSON object, got " + Json::Describe(read.value);
    else if (valid)
        if (std::string why = valid(read.value); !why.empty()) problem = path + ": " + why;
    if (problem.empty()) {
        exists = true;
        return std::move(read.value);
    }
    // Moving the file away keeps its content from being overwritten by the store's next write.
    std::string aside = MoveAside(path);
    if (aside.empty())
        Log::Error(label, ": ", problem, "; it could not be moved aside and is ignored");
    else
        Log::Error(label, ": ", problem, "; moved aside to ", aside, " and started afresh");
    return OrderedJson::object();
}

}  // namespace engine
