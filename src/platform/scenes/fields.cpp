/*
 * Applies a described list of fields to a map node or to another instance, and looks up where a
 * value was read.
 */
#include "platform/scenes/fields.h"

#include <algorithm>

namespace platform {

const FieldPlaces::Place* FieldPlaces::of(const void* value) const {
    const auto place = places_.find(value);
    return place == places_.end() ? nullptr : &place->second;
}

void Fields::read(const Node& map, FieldReader& reader, std::string_view owner) const {
    for (const Node& entry : map.asMap()) {
        // Fields that the map does not name keep their values; a misspelt name is an error.
        const auto field = std::ranges::find(fields_, entry.key, &Field::name);
        if (field == fields_.end()) {
            entry.refuse(format("{} has no field {}", owner, entry.key));
        }
        field->read(field->value, entry, reader);
    }
}

void Fields::copyFrom(const Fields& source, const CloneMap& copies) const {
    // Fields are paired by position, so both sides must come from the same `describe`, listing the
    // same fields in the same order.
    for (size_t i = 0; i < fields_.size(); ++i) {
        fields_[i].copy(fields_[i].value, source.fields_[i].value, copies);
    }
}

} // namespace platform
