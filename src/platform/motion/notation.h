/*
 * Connects motions to the reader of scene fields. Clips and tween scripts have their parsers in
 * the source file, while the one for a `Repertoire` is a template and works for either. It sorts
 * its node by shape: a list is read part by part into the same repertoire, a map in place, and a
 * scalar as the name of a file that goes through the asset cache.
 */
#pragma once

// How clips and named tweens are written in scene files: see docs/components.md.

#include "platform/motion/clip.h"
#include "platform/motion/repertoire.h"
#include "platform/motion/tween_script.h"
#include "platform/scenes/fields.h"

namespace platform {

template <>
struct FieldCodec<Clip> {
    static void read(Clip& clip, const Node& node, FieldReader& reader);
};

template <>
struct FieldCodec<TweenScript> {
    static void read(TweenScript& script, const Node& node, FieldReader& reader);
};

/// A map of motions by name, the path of a file that holds one, or a list of these.
template <class Motion>
struct FieldCodec<Repertoire<Motion>> {
    static void read(Repertoire<Motion>& repertoire, const Node& node, FieldReader& reader) {
        if (node.isList()) {
            for (const Node& part : node.children) {
                // Since `add` replaces a motion of the same name, a later part overrides an
                // earlier one, as when a map follows a shared file.
                reader.read(repertoire, part);
            }
        } else if (node.isScalar()) {
            // `shared` lives as long as the loop over its entries. The motions themselves are
            // shared, not copied.
            for (const auto shared = load(node.text); const auto& [name, motion] : shared->entries()) {
                repertoire.add(name, motion);
            }
        } else {
            readInPlace(repertoire, node, reader);
        }
    }

private:
    static void readInPlace(Repertoire<Motion>& repertoire, const Node& map, FieldReader& reader) {
        for (const Node& entry : map.asMap()) {
            // Each entry gets a new motion, so overriding one from a file leaves that file's other
            // users untouched.
            const auto motion = std::make_shared<Motion>();
            reader.read(*motion, entry);
            repertoire.add(entry.key, motion);
        }
    }

    // The type is part of the cache key, so a file read as clips and as tweens is kept separately.
    // Its content is read as a map of motions, not as a list or another path.
    static std::shared_ptr<const Repertoire<Motion>> load(std::string_view name) {
        const auto readFile = [name] {
            const auto repertoire = std::make_shared<Repertoire<Motion>>();
            readValueFile(ContentFile::named(name),
                          [&](const Node& map, FieldReader& file) { readInPlace(*repertoire, map, file); });
            return repertoire;
        };
        return std::static_pointer_cast<const Repertoire<Motion>>(
            cachedAsset(typeid(Repertoire<Motion>), name, readFile));
    }
};

} // namespace platform
