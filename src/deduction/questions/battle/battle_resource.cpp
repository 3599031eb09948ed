/*
 * Finds the shared clips, commands and objects of attacks by name and hands them out by enum
 * through static getters. The tables live in per-run storage, not in the component: its creation
 * and destruction empty them, and onStart fills them. Until then a getter logs a warning and
 * returns an empty handle. The card timings are kept in the same way, copied from BattleConfig
 * when it is created.
 */
#include "deduction/questions/battle/battle_resource.h"

#include "frame/log/debug.h"
#include "frame/scenes/scene_base.h"
#include "platform/motion/clip_player.h"

#include <algorithm>

namespace casebook {
namespace {

/// What stands on the objects of some names. `Type` numbers the names.
template <class Type, class Entry>
struct Table {
    // Names and entries share the enum's numbering, so a new enumerator goes before Max and its
    // name at the same position in the list.
    static constexpr size_t size = size_t(Type::Max);

    std::string_view kind;
    std::array<std::string_view, size> names;
    std::array<Handle<Entry>, size> entries{};

    /// Of two with one name the later stays.
    void fill(const std::vector<Handle<Entry>>& candidates) {
        for (const auto& candidate : candidates) {
            if (const auto name = std::ranges::find(names, candidate->name()); name != names.end()) {
                entries[size_t(name - names.begin())] = candidate;
            }
        }
    }

    Handle<Entry> get(Type type) const {
        // The cast turns a negative value into a huge one, so this single comparison rejects both
        // ends, Max included.
        const Handle<Entry> entry = size_t(type) < size ? entries[size_t(type)] : nullptr;
        if (!entry) {
            Debug::LogWarning("Invalid {} Type : {}", kind, type);
        }
        return entry;
    }

    /// Logs the first entry that is missing.
    bool check() const {
        const auto missing = std::ranges::find(entries, Handle<Entry>());
        // Calls get for its warning; the empty handle that it returns makes the result false.
        return missing == entries.end() || get(Type(missing - entries.begin()));
    }
};

struct Resources {
    Table<BattleResource::eAnimeType, platform::ClipPlayer> animations{"Anime", {"card_anime", "Ef_flash"}};
    Table<BattleResource::eEventType, EventItemBase> events{"Event",
                                                            {"event_hit_success", "event_hit_failure",
                                                             "event_pelka_damage", "event_criminal_damage",
                                                             "event_pelka_cut_in"}};
    // The same name serves two tables: the clip player may stand anywhere in the tree, the object
    // only directly below this one.
    Table<BattleResource::eObjectType, SceneObject> objects{"Object", {"Ef_flash"}};
    bool isSetup = false;
};

Resources& resources() {
    return perRun<Resources>();
}

// These values hold as long as no BattleConfig has been created. The damage delay is then 0,
// against the 0.15 seconds of a BattleConfig left at its defaults.
struct CardTimings {
    float wait = 0.5f;
    float failureDamage = 0;
};

} // namespace

void BattleResource::created() {
    // Paired with letgo at the end of onStart.
    pleaseWait();
    resources() = {};
}

Routine BattleResource::firstRun() {
    return object().getAbove<SceneBase>() ? Routine() : onStart();
}

void BattleResource::destroyed() {
    resources() = {};
}

Routine BattleResource::onStart() {
    auto& [animations, events, objects, isSetup] = resources();
    animations.fill(object().getAllInTree<platform::ClipPlayer>(Include::Inactive));
    events.fill(object().getAllInTree<EventItemBase>(Include::Inactive));
    objects.fill(object().children());
    // Stops at the first table with a gap, so one warning at most comes from here. The setup
    // counts as done even then, and isSetup does not promise that every entry is there.
    if (animations.check() && events.check()) {
        objects.check();
    }
    isSetup = true;
    letgo();
    co_return;
}

Handle<platform::ClipPlayer> BattleResource::getAnimation(eAnimeType type) {
    return resources().animations.get(type);
}

Handle<EventItemBase> BattleResource::getEvent(eEventType type) {
    return resources().events.get(type);
}

Handle<SceneObject> BattleResource::getObject(eObjectType type) {
    return resources().objects.get(type);
}

bool BattleResource::isSetup() {
    return resources().isSetup;
}

void BattleConfig::describe(Fields& fields) {
    fields("CardWaitTime", CardWaitTime)("FailureDamageTime", FailureDamageTime);
}

void BattleConfig::created() {
    // A copy: changing the fields after creation does not reach the static getters.
    perRun<CardTimings>() = {CardWaitTime, FailureDamageTime};
}

float BattleConfig::getCardWaitTime() {
    return perRun<CardTimings>().wait;
}

float BattleConfig::getFailureDamageTime() {
    return perRun<CardTimings>().failureDamage;
}

} // namespace casebook
