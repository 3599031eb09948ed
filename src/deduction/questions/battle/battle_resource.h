#pragma once

#include "frame/events/event_item_base.h"

namespace platform {
class ClipPlayer;
}

namespace casebook {

/// The clips, commands and objects that all attacks share, found below its object by their names. A missing one is
/// logged, and is empty.
class BattleResource final : public MainObjBase {
public:
    enum class eAnimeType { CardAnime, Flash, Max };
    enum class eEventType { CardHitSuccess, CardHitFailure, PelkaDamage, CriminalDamage, PelkaCutIn, Max };
    enum class eObjectType { Flash, Max };

    static Handle<platform::ClipPlayer> getAnimation(eAnimeType type);
    static Handle<EventItemBase> getEvent(eEventType type);
    static Handle<SceneObject> getObject(eObjectType type);
    static bool isSetup();

    Routine onStart() override;

private:
    void created() override;
    /// Outside the tree of a scene's root, where no scene start finds it, it sets itself up.
    Routine firstRun() override;
    void destroyed() override;
};

/// The timings of a card attack, in seconds. They hold from its creation to the end of the run.
class BattleConfig final : public Component {
public:
    /// Before the attack starts.
    float CardWaitTime = 0.5f;
    /// From the refutation to the counter-damage.
    float FailureDamageTime = 0.15f;

    void describe(Fields& fields) override;

    static float getCardWaitTime();
    static float getFailureDamageTime();

private:
    void created() override;
};

} // namespace casebook
