#pragma once

#include "platform/scenes/content_error.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <typeinfo>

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

/// Frees the assets that nothing refers to any more.
void releaseUnusedAssets();

} // namespace platform
