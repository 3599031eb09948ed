#pragma once

#include "support/process.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

namespace casebook::test {

void writeBytes(const std::filesystem::path& file, std::string_view bytes);

/// The files of a folder by their names. Taken while a store is open, they are what a kill would leave.
using Files = std::map<std::string, std::string>;
Files filesIn(const std::filesystem::path& folder);
void putBack(const std::filesystem::path& folder, const Files& files);

/// Whether it could: not every file system has the flag, and only root may set it.
bool setImmutable(const std::filesystem::path& file, bool isImmutable);

/// Makes every write to a file fail, as a full disk does, for as long as it lives. Unlike permissions, this binds root
/// too.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

} // namespace casebook::test
