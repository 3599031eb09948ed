/*
 * Writes, reads back and restores the plain files of one folder as bytes in memory, and switches a
 * file's immutable flag.
 */
#include "support/files_on_disk.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>

namespace casebook::test {

namespace fs = std::filesystem;

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Does not descend into folders, and skips whatever is not a regular file.
Files filesIn(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.emplace(entry.path().filename(), bytesOf(entry.path()));
        }
    }
    return files;
}

// Overwrites or creates the files in the map. Others in the folder stay.
void putBack(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        writeBytes(folder / name, bytes);
    }
}

bool setImmutable(const fs::path& file, bool isImmutable) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    // Changes one bit of the flags just read, so the file's other flags survive.
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) {
        close(descriptor);
    }
    return done;
}

} // namespace casebook::test
