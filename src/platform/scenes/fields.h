#pragma once

#include "platform/scenes/content.h"
#include "platform/scenes/node.h"
#include "platform/world/scene_object.h"

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace platform {

/// From each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Entity*, Entity*>;

/// How an editor field of type `T` is read. A specialisation has
///
///     static void read(T& value, const Node& node, FieldReader& reader);
///     static void retarget(T& value, const CloneMap& copies);   // only if a `T` can hold handles
///
/// `read` must leave handles where it read them: references are filled in when the whole scene is known.
template <class T>
struct FieldCodec;

/// Where the values of a scene file were written, by the address of each value that was read: so that a check of
/// what the file means can point at the line that says it.
class FieldPlaces {
public:
    struct Place {
        /// Lasts as long as the run.
        const std::string* file;
        int line;
        /// The key of the map entry that held the value; empty for an item of a list.
        std::string key;
        const std::type_info* type;
    };

    template <class T>
    void note(const T& value, const Node& node) {
        places_.insert_or_assign(&value, Place{node.file, node.line, node.key, &typeid(T)});
    }

    /// Null for a value that was not read. A value that was moved after it was read, as by `afterReading`, has left
    /// its place behind: look up only what stays where it was read.
    const Place* of(const void* value) const;
    /// Each value of type `T` that was read, with its place.
    template <class T>
    std::vector<std::pair<const T*, const Place*>> all() const {
        std::vector<std::pair<const T*, const Place*>> found;
        for (const auto& [value, place] : places_) {
            if (*place.type == typeid(T)) {
                found.emplace_back(static_cast<const T*>(value), &place);
            }
        }
        return found;
    }

private:
    std::unordered_map<const void*, Place> places_;
};

/// What reading a field needs from the file around it.
class FieldReader {
public:
    /// What a handle wants, and how to set it.
    struct Reference {
        void* handle;
        std::string_view typeName;
        /// Null when the handle is for an object.
        bool (*accepts)(Component&);
        void (*assign)(void* handle, Entity& target);
    };

    template <class T>
    void read(T& value, const Node& node) {
        if (places_) {
            places_->note(value, node);
        }
        node.blame([&] { FieldCodec<T>::read(value, node, *this); });
    }

    virtual void refer(const Reference& reference, const Node& node) = 0;
    /// Runs `step` once every field and reference of the file is set.
    virtual void afterwards(const Node& node, std::function<void()> step) = 0;

protected:
    ~FieldReader() = default;

    /// Null unless the caller asked where the values are.
    FieldPlaces* places_ = nullptr;
};

template <class T>
void retarget(T& value, const CloneMap& copies) {
    if constexpr (requires { FieldCodec<T>::retarget(value, copies); }) {
        FieldCodec<T>::retarget(value, copies);
    }
}

/// The editor fields of a component or a record, as its `describe` lists them:
///
///     fields("FadeOut", FadeOut)("Color", Color);
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        fields_.push_back({name, &value, &readAs<T>, &copyAs<T>});
        return *this;
    }

    template <class Described>
    static Fields of(Described& described) {
        Fields fields;
        described.describe(fields);
        return fields;
    }

    /// Sets the fields that the map names. `owner` is the class's name, for error messages.
    void read(const Node& map, FieldReader& reader, std::string_view owner) const;
    /// Takes the values of another instance's fields, with references into the cloned tree pointing into the copy.
    void copyFrom(const Fields& source, const CloneMap& copies) const;

private:
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(void* value, const Node& node, FieldReader& reader);
        void (*copy)(void* value, const void* source, const CloneMap& copies);
    };

    template <class T>
    static void readAs(void* value, const Node& node, FieldReader& reader) {
        reader.read(*static_cast<T*>(value), node);
    }

    template <class T>
    static void copyAs(void* value, const void* source, const CloneMap& copies) {
        retarget(*static_cast<T*>(value) = *static_cast<const T*>(source), copies);
    }

    std::vector<Field> fields_;
};

/// A plain class with editor fields, written as a map. Like a component it may have `afterReading()`. It may also have
/// `readShortForm(node, reader)`, which then reads anything but a map.
template <class T>
concept Record = requires(T& record, Fields& fields) { record.describe(fields); };

/// Reads a YAML file that holds one value, which can refer to no object.
void readValueFile(const ContentFile& file, const std::function<void(const Node&, FieldReader&)>& read);

} // namespace platform

#include "platform/scenes/field_codecs.h"
