#pragma once

#include "platform/base/text_map.h"
#include "platform/scenes/content.h"
#include "platform/scenes/node.h"
#include "platform/world/scene_object.h"

#include <functional>
#include <optional>

namespace platform {

class FieldPlaces;

enum class LoadMode { Whole, Additive };

/// A background load. A routine can await it.
class SceneLoad {
public:
    bool isDone() const { return *isDone_; }
    auto operator co_await() const {
        return until([isDone = isDone_] { return *isDone; });
    }

private:
    friend class SceneLoader;
    std::shared_ptr<bool> isDone_ = std::make_shared<bool>(false);
};

/// A scene as its file says, read and checked, before any of it is in the world.
struct SceneDraft {
    std::string name;
    std::vector<std::shared_ptr<SceneObject>> roots;
    /// What the file and its templates use, also what only shows later, such as pictures in the fields of commands.
    UsedAssets assets;
    /// Tells drafts apart, also one that takes the place of one that was given up.
    std::uint64_t serial = 0;
};

/// Loads the scene NAME from the file NAME.yaml anywhere below the content's "scenes" folder. A scene is checked before
/// anything is destroyed or created; a missing or faulty one throws `ContentError`, which stops the program.
class SceneLoader {
public:
    SceneLoader() { findFiles(); }

    /// Looks through the scenes folder afresh.
    void findFiles();
    bool exists(std::string_view name) const { return files_.contains(name); }
    /// Every scene of the content, sorted.
    std::vector<std::string> names() const;

    /// What a caller asks of a scene's roots beyond what the file says. A `ContentError` that it throws points at the
    /// scene file.
    using Check = std::function<void(const std::vector<std::shared_ptr<SceneObject>>& roots)>;

    /// Reads and checks a scene without loading it. With `places`, also notes where its values were written.
    std::vector<std::shared_ptr<SceneObject>> draft(std::string_view name, FieldPlaces* places = nullptr) const;
    /// At once. A whole load first destroys every object that is not kept across loads; `check` runs before that.
    void load(std::string_view name, LoadMode mode, const Check& check = {});
    /// Additively, at the start of a later frame. It is read in two parts, each at the start of a frame of its own: the
    /// file with its templates on the next frame, and its objects on the one after that. The load ends then, or on the
    /// first frame after that on which no hold keeps it back. `check` runs as for `load`. Loads end in the order in
    /// which they were asked for.
    SceneLoad loadInBackground(std::string name, Check check = {});

    // Of several loaded scenes with one name, these mean the oldest.
    bool isLoaded(std::string_view name) const;
    /// Loaded, with all its root objects destroyed or moved into other scenes.
    bool isEmpty(std::string_view name) const;
    /// Destroys an additive scene's objects at once. False when no such scene is loaded.
    bool unload(std::string_view name);

    void onLoaded(std::function<void(std::string_view name, LoadMode mode)> listener);
    /// Told of each scene that has been read for a load, before any of it is created.
    void onRead(std::function<void(const SceneDraft& draft)> listener);
    /// Asked once a frame about a background load that has been read: it ends only once every hold lets it, so that
    /// what it shows can be made ready first.
    void holdBackgroundLoads(std::function<bool(const SceneDraft& draft)> mayEnd);
    void onUnloaded(std::function<void(std::string_view name)> listener);

    void finishBackgroundLoads();

private:
    const std::string& fileOf(std::string_view name) const;
    Node readFile(std::string_view name) const;
    std::vector<std::shared_ptr<SceneObject>> read(std::string_view name, const Node& file, const Check& check,
                                                   FieldPlaces* places) const;
    std::shared_ptr<const SceneDraft> readDraft(std::string name, const Node& file, const Check& check);
    void create(const SceneDraft& draft, LoadMode mode);
    std::vector<std::string> destroyAllScenes();

    TextMap<std::string> files_;
    struct Pending {
        std::string name;
        Check check;
        SceneLoad load;
        /// Once its file has been read, until its objects are.
        std::optional<Node> file;
        /// Once its objects have been read.
        std::shared_ptr<const SceneDraft> draft;

        void readPart(SceneLoader& loader);
    };

    std::vector<Pending> pending_;
    std::vector<std::function<void(std::string_view, LoadMode)>> loadListeners_;
    std::vector<std::function<void(std::string_view)>> unloadListeners_;
    std::vector<std::function<void(const SceneDraft&)>> readListeners_;
    std::vector<std::function<bool(const SceneDraft&)>> holds_;
    std::uint64_t drafts_ = 0;
};

SceneLoader& scenes();

} // namespace platform
