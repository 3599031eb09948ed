/*
 * Keeps one catalogue per run: a copy of the authored directory, and its events indexed by key.
 * The first viewer created while both singletons exist fills it, and the static lookups read from
 * it. Other helpers translate a viewer scene into a main state or scene setter, and split an event
 * path into object name and remainder.
 */
#include "debug/viewer/debug_event_viewer.h"

#include "frame/log/debug.h"
#include "frame/settings/global.h"
#include "platform/base/text_map.h"
#include "save/mystery_id_converter.h"

namespace casebook {
namespace {

struct Catalogue {
    std::optional<DirectoryRoot> Root;
    platform::TextMap<EventInfo> eventInfoDic_;
};

void index(const DirectoryMystery& mystery) {
    for (const DirectoryCategory& category : mystery.Categorys) {
        for (const EventInfo& entry : category.Events) {
            // emplace leaves an existing entry alone, so of two events with one key the first
            // stays and the second is just reported.
            if (!perRun<Catalogue>().eventInfoDic_.emplace(entry.key(), entry).second) {
                Debug::LogWarning("同事件同カテゴリ内に同じ名前のイベントがあります。 : {}", entry.Name);
            }
        }
    }
}

// A leading slash counts as none, so that the part before it is never empty: "Root/Talk/01" gives
// 4, "/Talk" and "Talk" give nothing.
std::optional<std::size_t> firstSlash(std::string_view path) {
    const std::size_t slash = path.find('/');
    return slash == 0 || slash == path.npos ? std::nullopt : std::optional(slash);
}

} // namespace

void DebugEventViewer::describe(Fields& fields) {
    fields("EventViewItem", EventViewItem);
}

void DebugEventViewer::created() {
    if (!Global::isInstance()) {
        Debug::LogWarning("Global Instance NULL");
    } else if (!MysteryIDConverter::isInstance()) {
        Debug::LogWarning("MysteryIDConverter Instance NULL");
    } else if (auto& root = perRun<Catalogue>().Root; !root) {
        // Copied, so the catalogue does not depend on this component's lifetime. If a singleton
        // was missing, Root is still empty and a viewer created later can fill it.
        root = EventViewItem->RootDirectoryInfo;
        std::ranges::for_each(root->Mysterys, index);
    }
}

const DirectoryRoot* DebugEventViewer::getRootDirectory() {
    const auto& root = perRun<Catalogue>().Root;
    return root ? &*root : nullptr;
}

const EventInfo* DebugEventViewer::getEventInfo(std::string_view key) {
    const auto& entries = perRun<Catalogue>().eventInfoDic_;
    if (const auto found = entries.find(key); found != entries.end()) {
        return &found->second;
    }
    Debug::LogWarning("Not Contains Event : {}", key);
    return nullptr;
}

void DebugEventViewer::insertMystery(DirectoryMystery mystery) {
    auto& root = perRun<Catalogue>().Root;
    if (!root) {
        return;
    }
    auto& folders = root->Mysterys;
    // Finds the first folder whose number is not lower, which takes the list to be in order
    // already. With 1, 3 and 5 present, 4 goes before 5, and a second 3 is dropped.
    const auto place = std::ranges::find_if(folders, [&](const auto& each) { return each.FileNo >= mystery.FileNo; });
    if (place == folders.end() || place->FileNo != mystery.FileNo) {
        folders.insert(place, std::move(mystery));
    }
}

eMainState DebugEventViewer::getMainState(eViewerScene scene) {
    using enum eMainState;
    // Indexed by the value of eViewerScene, so both must keep the same order. Epilogue has value
    // 7, one past the end, and falls through to the warning.
    static constexpr std::array states{Prolougue, Prolougue2, Question, Spot, Outline, Info, Battle};
    if (const auto place = static_cast<std::size_t>(scene); place < states.size()) {
        return states[place];
    }
    Debug::LogWarning("Invalid MainState : {}", scene);
    return Invalid;
}

eSceneSetter DebugEventViewer::getScene(eViewerScene scene) {
    if (scene == eViewerScene::Epilogue) {
        return eSceneSetter::EpilogueTop;
    }
    Debug::LogWarning("Invalid ViewerScene : {}", scene);
    return eSceneSetter::Title;
}

// "Root/Talk/01" gives "Root" here and "Talk/01" below, as later slashes are left in place.
// Without a usable slash both return the path whole.
std::string DebugEventViewer::getRootObjectName(const std::string& path) {
    return path.substr(0, firstSlash(path).value_or(path.size()));
}

std::string DebugEventViewer::getEventObjectName(const std::string& path) {
    const auto slash = firstSlash(path);
    return slash ? path.substr(*slash + 1) : path;
}

} // namespace casebook
