/*
 * Lists a marker's stored settings by name and tests its flag checks.
 */
#include "exploration/markers/marker_param.h"

#include <algorithm>

namespace casebook {

void MarkerParam::describe(Fields& fields) {
    fields("EviObjName", EviObjName)("Min", Min)("Max", Max)("Flags", Flags);
}

// `any_of` over an empty list is false, so the empty case is tested first.
bool MarkerParam::isCheckFlags() const {
    return Flags.empty() || std::ranges::any_of(Flags, [](const FlagCheck& check) { return check.isCheckFlags(); });
}

} // namespace casebook
