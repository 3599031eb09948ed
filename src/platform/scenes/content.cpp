/*
 * Finds files within the content folder and shares what is loaded from them. `ContentFile::named`
 * turns a name into a checked path, and `cachedAsset` keeps one asset for each type and name. Each
 * lookup is also reported to the innermost `NoteAssetsUsed`, which passes it outwards. Folder,
 * cache and that pointer live together in one `Content` for the run, and the folder must be set
 * before names are resolved.
 */
#include "platform/scenes/content.h"

#include "platform/base/per_run.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <typeindex>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Content {
    fs::path folder;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets;
    NoteAssetsUsed* noting = nullptr;
};

bool isWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole steps, not characters: "/data/ab" is not within "/data/a". The folder counts
    // as within itself.
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

/// Whether `name` leads straight down from the content folder to a file, through no link. Nearly all names do, and
/// this asks the system far less than resolving the whole path.
bool isPlainFile(const fs::path& name) {
    fs::path path = contentFolder();
    fs::file_type type = fs::file_type::directory;
    for (const fs::path& step : name) {
        // Checks what the step before turned out to be, so all but the last must be real
        // directories. A link is not followed and has a type of its own, which fails here or at
        // the end; an empty name fails as a directory.
        if (type != fs::file_type::directory || step == ".." || step.is_absolute()) {
            return false;
        }
        std::error_code error;
        type = fs::symlink_status(path /= step, error).type();
    }
    return type == fs::file_type::regular;
}

} // namespace

ContentFile ContentFile::named(std::string_view name) {
    if (isPlainFile(name)) {
        return {std::string(name), contentFolder() / name};
    }
    std::error_code error;
    // Resolves links and "..", and accepts a path whose end does not exist. A name that leads
    // outside is therefore reported as such whether or not there is a file.
    fs::path path = fs::weakly_canonical(contentFolder() / name, error);
    if (!error && (fs::path(name).is_absolute() || !isWithin(path, contentFolder()))) {
        throw ContentError(format("the path \"{}\" leaves the content folder", name));
    }
    if (error || !fs::is_regular_file(path, error)) {
        throw ContentError(format("there is no file \"{}\"", name));
    }
    return {std::string(name), std::move(path)};
}

std::string ContentFile::readAll() const {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size. After a failed opening that is -1, taken as 0,
    // and the read below then fails and throws; an empty file gives an empty string.
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(format("the file \"{}\" cannot be read", name));
    }
    return bytes;
}

void setContentFolder(const fs::path& folder) {
    // Appending an empty step and taking the parent drops a trailing separator. Otherwise "/data/"
    // would end in an empty step, which `isWithin` could not match in any path.
    perRun<Content>().folder = (fs::weakly_canonical(fs::absolute(folder)) / "").parent_path();
}

const fs::path& contentFolder() {
    return perRun<Content>().folder;
}

std::shared_ptr<const TextFile> TextFile::load(const ContentFile& file) {
    return std::make_shared<TextFile>(TextFile{file.name, file.readAll()});
}

std::shared_ptr<const void> cachedAsset(const std::type_info& type, std::string_view name,
                                        const std::function<std::shared_ptr<const void>()>& load) {
    auto& content = perRun<Content>();
    auto key = std::pair(std::type_index(type), std::string(name));
    auto found = content.assets.find(key);
    if (found == content.assets.end()) {
        // When `load` throws, nothing is stored and the next lookup tries again. It may look up
        // other assets itself, as insertion leaves the map's other entries in place.
        found = content.assets.emplace(std::move(key), load()).first;
    }
    if (content.noting != nullptr) {
        content.noting->note(type, found->second);
    }
    return found->second;
}

void UsedAssets::add(const std::type_info& type, const std::shared_ptr<const void>& asset) {
    // An address identifies the asset; holding it in `assets_` keeps that address from being
    // reused.
    if (seen_.insert(asset.get()).second) {
        assets_.emplace_back(type, asset);
    }
}

// Makes this the innermost scope and remembers the one around it, which the destructor puts back.
// Scopes must therefore end in the reverse order of their beginning.
NoteAssetsUsed::NoteAssetsUsed(UsedAssets& used) : used_(used), outer_(std::exchange(perRun<Content>().noting, this)) {}

NoteAssetsUsed::~NoteAssetsUsed() {
    perRun<Content>().noting = outer_;
}

void NoteAssetsUsed::note(const std::type_info& type, const std::shared_ptr<const void>& asset) {
    used_.add(type, asset);
    if (outer_ != nullptr) {
        outer_->note(type, asset);
    }
}

// A use count of 1 means that only the cache still holds the asset. Passes repeat until one
// removes nothing.
void releaseUnusedAssets() {
    // One asset may be the last to hold another.
    while (std::erase_if(perRun<Content>().assets, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

} // namespace platform
