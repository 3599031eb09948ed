/*
 * Makes a folder with a unique name under the system's temporary folder, and removes it with its
 * contents when the object dies.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <fstream>

namespace casebook::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "casebook-XXXXXX";
    // Replaces the six X in `pattern` with the name it chose, so the string holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor when a file cannot
    // be removed.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchFolder::write(const fs::path& name, std::string_view text) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << text;
}

} // namespace casebook::test
