/*
 * Sets up the size limit when constructed, as a tmpfs mount or else a shell file size limit, and
 * lifts the mount when destroyed.
 */
#include "support/small_disk.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace tarvex_test {

constexpr size_t kShellBlock = 512;  // bytes of a block of the shell's `ulimit -f`

SmallDisk::SmallDisk(const std::filesystem::path& dir, size_t bytes) : dir_(dir) {
    std::filesystem::create_directories(dir_);
    const std::string size = "size=" + std::to_string(bytes);
    mounted_ = mount("tarvex-test", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
    if (mounted_) {
        reason_ = std::strerror(ENOSPC);
    } else {
        // Example: 8192 bytes gives ulimit -f 8 blocks of 512 bytes, so each file may hold 4096
        // bytes.
        shell_ = "trap '' XFSZ; ulimit -f " + std::to_string(bytes / 2 / kShellBlock) + ";";
        reason_ = std::strerror(EFBIG);
    }
}

SmallDisk::~SmallDisk() {
    // A lazy unmount, so files still open do not keep it busy.
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
}

}  // namespace tarvex_test
