/*
 * Replaces, reads and sets aside whole files through POSIX calls. A write goes to a temporary file
 * in the same folder, is synced, and then takes the real name by a rename, so the name leads to
 * either the old content or the new. The order matters: data reaches the disk before the rename,
 * and the folder is synced after it. Failures come back as a false or empty result with a reason
 * in the caller's string.
 */
#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOwnerOnly = 0600;

// Takes the error number as an argument, so errno is read before the string work here can change
// it.
std::string Reason(std::string_view what, const fs::path& path, int error_number) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error_number);
}

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// Appends to the name without a separator, so "a.dat" becomes "a.dat.tmp" in the same folder,
// where a rename stays within one file system.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

// Closes on every path out; Close() reports what the last write-back said.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // The descriptor is given up before the result is known, so the destructor does not close the
  // same number twice even when close fails.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// A write may take just part of the bytes: if 4096 of 10000 are accepted, the loop goes on with
// the other 5904. An interrupted call is repeated, and empty input succeeds without a write.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool WriteSynced(const fs::path& path, std::string_view bytes, std::string& error) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly));
  if (fd.get() < 0) return Fail(error, Reason("cannot create", path, errno));
  // A leftover temporary file keeps its old mode through O_TRUNC.
  if (::fchmod(fd.get(), kOwnerOnly) != 0 || !WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.Close()) {
    // The steps stop at the first failure. The mode is set before any content goes in, and the
    // sync comes before the close, so true means the bytes were handed to the disk.
    return Fail(error, Reason("cannot write", path, errno));
  }
  return true;
}

bool CopyFile(const fs::path& from, const fs::path& to, std::string& error) {
  std::optional<std::string> bytes = ReadWholeFile(from, error);
  return bytes && WriteSynced(to, *bytes, error);
}

// The current file becomes the previous copy in one rename, so a previous copy is always whole. A hard link costs
// nothing; where the file system has none, a copy does.
bool KeepPrevious(const fs::path& file, std::string& error) {
  fs::path staged = WithSuffix(file, ".prev.tmp");
  ::unlink(staged.c_str());
  // After the link both names lead to the same content. The later rename over `file` replaces that
  // name alone, so the old content lives on under the previous copy's name.
  if (::link(file.c_str(), staged.c_str()) != 0 && !CopyFile(file, staged, error)) return false;
  if (::rename(staged.c_str(), PreviousCopyPath(file).c_str()) != 0) {
    return Fail(error, Reason("cannot keep the previous copy of", file, errno));
  }
  return true;
}

// Makes the renames survive a power cut. Some file systems cannot sync a folder; the rename itself has happened.
void SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// Looks at the name itself without following a symbolic link, so a link that leads nowhere still
// counts as existing.
bool Exists(const fs::path& path) {
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

fs::path PreviousCopyPath(const fs::path& file) { return WithSuffix(file, ".prev"); }

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, PreviousCopy previous, std::string& error) {
  std::error_code code;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), code);
  if (code) return Fail(error, "cannot create the folder of " + file.string() + ": " + code.message());

  // The temporary name is the same on each call, so two writes to one file must not overlap.
  fs::path staged = WithSuffix(file, ".tmp");
  bool written = WriteSynced(staged, bytes, error);
  if (written && previous == PreviousCopy::kKeep && Exists(file)) written = KeepPrevious(file, error);
  if (written && ::rename(staged.c_str(), file.c_str()) != 0)
    written = Fail(error, Reason("cannot replace", file, errno));
  if (!written) {
    ::unlink(staged.c_str());  // frees the space a full disk needs back
    return false;
  }
  // Dropped only once the new content has the real name; a failed write leaves the older copy in
  // place.
  if (previous == PreviousCopy::kDrop) ::unlink(PreviousCopyPath(file).c_str());
  SyncFolder(file.parent_path());
  return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& file, std::string& error) {
  error.clear();
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno != ENOENT) error = Reason("cannot open", file, errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  while (true) {
    ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Reason("cannot read", file, errno);
      return std::nullopt;
    }
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(got));
  }
}

std::optional<fs::path> SetFileAside(const fs::path& file, std::string& error) {
  // With ".damaged-1" and ".damaged-2" taken, the file becomes ".damaged-3".
  for (int number = 1;; ++number) {
    fs::path aside = WithSuffix(file, ".damaged-" + std::to_string(number));
    if (Exists(aside)) continue;
    if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
    error = Reason("cannot set aside", file, errno);
    return std::nullopt;
  }
}

}  // namespace platform
