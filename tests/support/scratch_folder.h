#pragma once

#include <filesystem>
#include <string_view>

namespace casebook::test {

/// A new folder for one test, removed with all in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }
    /// Makes the folders on the way too.
    void write(const std::filesystem::path& name, std::string_view text) const;

private:
    std::filesystem::path path_;
};

} // namespace casebook::test
