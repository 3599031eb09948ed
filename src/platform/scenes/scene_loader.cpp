#include "platform/scenes/scene_loader.h"

#include "platform/base/per_run.h"
#include "platform/scenes/scene_reader.h"
#include "platform/scenes/templates.h"
#include "platform/world/world.h"

#include <algorithm>

namespace platform {
namespace {

namespace fs = std::filesystem;

auto findLoaded(std::string_view name) {
    return std::ranges::find(world().scenes(), name, &LoadedScene::name);
}

/// Goes over a copy, since a listener may add another.
template <class Listeners, class... Args>
void notify(Listeners listeners, const Args&... args) {
    for (const auto& listener : listeners) {
        listener(args...);
    }
}

} // namespace

void SceneLoader::findFiles() {
    files_.clear();
    std::error_code noFolder;
    for (const auto& entry : fs::recursive_directory_iterator(contentFolder() / "scenes", noFolder)) {
        if (entry.path().extension() != ".yaml") {
            continue;
        }
        const std::string file = entry.path().lexically_relative(contentFolder());
        const auto [known, isNew] = files_.emplace(entry.path().stem(), file);
        if (!isNew) {
            throw ContentError(file, 1, format("the scene {} is also in {}", known->first, known->second));
        }
    }
}

std::vector<std::string> SceneLoader::names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : files_) {
        names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

void SceneLoader::load(std::string_view name, LoadMode mode, const Check& check) {
    // The caller's text may belong to something that this load destroys.
    std::string ownName(name);
    create(*readDraft(ownName, readFile(ownName), check), mode);
}

std::shared_ptr<const SceneDraft> SceneLoader::readDraft(std::string name, const Node& file, const Check& check) {
    auto draft = std::make_shared<SceneDraft>();
    {
        const NoteAssetsUsed noting(draft->assets);
        draft->roots = read(name, file, check, nullptr);
    }
    draft->name = std::move(name);
    draft->serial = ++drafts_;
    notify(readListeners_, *draft);
    return draft;
}

void SceneLoader::create(const SceneDraft& draft, LoadMode mode) {
    const auto unloaded = mode == LoadMode::Whole ? destroyAllScenes() : std::vector<std::string>();
    LoadedScene& scene = mode == LoadMode::Whole ? world().mainScene() : world().scenes().emplace_back();
    scene.name = draft.name;
    world().adopt(draft.roots, scene);
    for (const std::string& old : unloaded) {
        notify(unloadListeners_, old);
    }
    notify(loadListeners_, draft.name, mode);
}

SceneLoad SceneLoader::loadInBackground(std::string name, Check check) {
    return pending_.emplace_back(std::move(name), std::move(check)).load;
}

bool SceneLoader::isLoaded(std::string_view name) const {
    return findLoaded(name) != world().scenes().end();
}

bool SceneLoader::isEmpty(std::string_view name) const {
    return isLoaded(name) && findLoaded(name)->roots.empty();
}

bool SceneLoader::unload(std::string_view name) {
    const auto scene = findLoaded(name);
    if (scene == world().scenes().end() || &*scene == &world().mainScene()) {
        return false;
    }
    // Without its name the scene cannot be unloaded a second time by one of its own hooks.
    const std::string ownName = std::exchange(scene->name, {});
    world().clear(*scene);
    world().scenes().erase(scene);
    notify(unloadListeners_, ownName);
    return true;
}

void SceneLoader::onLoaded(std::function<void(std::string_view, LoadMode)> listener) {
    loadListeners_.push_back(std::move(listener));
}

void SceneLoader::onUnloaded(std::function<void(std::string_view)> listener) {
    unloadListeners_.push_back(std::move(listener));
}

void SceneLoader::onRead(std::function<void(const SceneDraft&)> listener) {
    readListeners_.push_back(std::move(listener));
}

void SceneLoader::holdBackgroundLoads(std::function<bool(const SceneDraft&)> mayEnd) {
    holds_.push_back(std::move(mayEnd));
}

// Reading a scene costs about as much as a frame may: its two parts are each given a frame of their own, even by a
// load that is not held. What the loads that end ask for waits for the next frame, behind those that are held.
void SceneLoader::finishBackgroundLoads() {
    std::vector<Pending> pending = std::exchange(pending_, {});
    // All are read meanwhile, also those behind one that is held, so that what they show is made ready.
    for (Pending& load : pending) {
        load.readPart(*this);
    }
    auto held = pending.begin();
    for (; held != pending.end() && held->draft; ++held) {
        const auto holds = holds_;
        if (!std::ranges::all_of(holds, [&](const auto& mayEnd) { return mayEnd(*held->draft); })) {
            break;
        }
        create(*std::exchange(held->draft, nullptr), LoadMode::Additive);
        *held->load.isDone_ = true;
    }
    pending_.insert(pending_.begin(), std::make_move_iterator(held), std::make_move_iterator(pending.end()));
}

void SceneLoader::Pending::readPart(SceneLoader& loader) {
    if (draft) {
        return;
    }
    if (!file) {
        file = loader.readFile(name);
        return;
    }
    draft = loader.readDraft(name, *file, check);
    file.reset();
}

std::vector<std::shared_ptr<SceneObject>> SceneLoader::draft(std::string_view name, FieldPlaces* places) const {
    return read(name, readFile(name), {}, places);
}

const std::string& SceneLoader::fileOf(std::string_view name) const {
    const auto file = files_.find(name);
    if (file == files_.end()) {
        throw ContentError(format("scenes/{}.yaml", name), 1, format("there is no scene \"{}\"", name));
    }
    return file->second;
}

Node SceneLoader::readFile(std::string_view name) const {
    const std::string& file = fileOf(name);
    try {
        return readWithTemplates(ContentFile::named(file));
    } catch (const ContentError& error) {
        throw error.hasPlace() ? error : ContentError(file, 1, error.what());
    }
}

std::vector<std::shared_ptr<SceneObject>> SceneLoader::read(std::string_view name, const Node& file, const Check& check,
                                                            FieldPlaces* places) const {
    try {
        auto roots = readScene(file, places);
        if (check) {
            check(roots);
        }
        return roots;
    } catch (const ContentError& error) {
        throw error.hasPlace() ? error : ContentError(fileOf(name), 1, error.what());
    }
}

/// Leaves the main scene, empty, and gives up the background loads, which would end in a scene that never asked for
/// them. Gives the names of all that were loaded.
std::vector<std::string> SceneLoader::destroyAllScenes() {
    std::vector<std::string> names;
    for (LoadedScene& scene : world().scenes()) {
        if (!scene.name.empty()) {
            names.push_back(std::exchange(scene.name, {}));
        }
    }
    world().clearScenes();
    for (const Pending& pending : std::exchange(pending_, {})) {
        *pending.load.isDone_ = true;
    }
    return names;
}

SceneLoader& scenes() {
    return perRun<SceneLoader>();
}

} // namespace platform
