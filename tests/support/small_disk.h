// A folder whose files cannot grow past a few kilobytes, for runs that fill
// their disk: a tmpfs file system of that size mounted by the test where it
// may mount one (the write that finds it full fails with ENOSPC); elsewhere a
// file size limit of the shell that runs the host (the write past it fails
// with EFBIG, the limit signal ignored).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tarvex_test {

class SmallDisk {
public:
    // A folder `dir`, created, of `bytes` bytes in all; under the fallback
    // every file may hold half of them.
    SmallDisk(const std::filesystem::path& dir, size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    // Shell commands that a host run on this disk runs first (the fallback's limit).
    const std::string& shell() const { return shell_; }
    // The system's reason for a write that did not fit.
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
    std::string shell_;
    std::string reason_;
};

}  // namespace tarvex_test
