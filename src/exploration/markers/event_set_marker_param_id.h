#pragma once

#include "exploration/spot_conditions.h"
#include "frame/events/event_item_base.h"

namespace casebook {

struct MarkerParamFlag : SpotCondition {
    int MarkerParamID = 0;

    void describe(Fields& fields);
};

/// Chooses the set of look flags that the markers use, by the first rule that holds. In a new set nothing has been
/// looked at.
class EventSetMarkerParamID final : public MainObjBase {
public:
    /// By which other commands find it.
    static constexpr std::string_view objectName = "SetMarkerParam";

    std::vector<MarkerParamFlag> Flags;

    void describe(Fields& fields) override;
    Routine onStart() override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
};

} // namespace casebook
