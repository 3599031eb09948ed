#pragma once

#include "platform/scenes/content_error.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace platform {

/// A file that exists within the content folder.
struct ContentFile {
    /// Relative to the content folder: how scene files and error messages name it.
    std::string name;
    std::filesystem::path path;

    /// Throws `ContentError` for a missing file, and for a name that leads out of the folder.
    static ContentFile named(std::string_view name);

    std::string readAll() const;
};

void setContentFolder(const std::filesystem::path& folder);
const std::filesystem::path& contentFolder();

/// An asset that is simply the text of its file, line ends as they stand.
struct TextFile {
    std::string name;
    std::string text;

    static std::shared_ptr<const TextFile> load(const ContentFile& file);
};

/// A class that can be loaded from a file. `load` throws `ContentError` for a file that it cannot use.
template <class T>
concept Asset = requires(const ContentFile& file) { T::load(file); };

/// The asset of that type and name if something still holds it, or else what `load` gives.
std::shared_ptr<const void> cachedAsset(const std::type_info& type, std::string_view name,
                                        const std::function<std::shared_ptr<const void>()>& load);

template <Asset T>
std::shared_ptr<const T> loadAsset(std::string_view name) {
    const auto load = [name] { return T::load(ContentFile::named(name)); };
    return std::static_pointer_cast<const T>(cachedAsset(typeid(T), name, load));
}

/// Assets that something uses, each once, in the order of first use.
class UsedAssets {
public:
    template <Asset T>
    std::vector<std::shared_ptr<const T>> of() const {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& [type, asset] : assets_) {
            if (type == typeid(T)) {
                found.push_back(std::static_pointer_cast<const T>(asset));
            }
        }
        return found;
    }

    void add(const std::type_info& type, const std::shared_ptr<const void>& asset);

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> assets_;
    std::unordered_set<const void*> seen_;
};

/// While it lives, each asset that is looked up, from the cache or from its file, is added to `used`: what a scene file
/// and its templates use, in fields of commands and in objects that are made later too. One within another adds to
/// both.
class NoteAssetsUsed {
public:
    explicit NoteAssetsUsed(UsedAssets& used);
    ~NoteAssetsUsed();
    NoteAssetsUsed(const NoteAssetsUsed&) = delete;
    NoteAssetsUsed& operator=(const NoteAssetsUsed&) = delete;

    void note(const std::type_info& type, const std::shared_ptr<const void>& asset);

private:
    UsedAssets& used_;
    NoteAssetsUsed* outer_;
};

/// Frees the assets that nothing refers to any more.
void releaseUnusedAssets();

} // namespace platform
