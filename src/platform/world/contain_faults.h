#pragma once

#include "platform/base/report.h"
#include "platform/world/component.h"

namespace platform {

/// Runs a step of the game's code on behalf of a component. The use of an empty handle ends that step alone.
template <class Step>
void containFaults(const Component& component, const Step& step) {
    try {
        step();
    } catch (const EmptyHandle& fault) {
        report(Severity::Fault, "{}, which ended a step of {}", fault.what(), component.name());
    }
}

} // namespace platform
