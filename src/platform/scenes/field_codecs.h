/*
 * Chooses, by the type of a field, how a node becomes its value and how the handles inside it are
 * moved over to a clone. Codecs for compound types hand their parts back to the `FieldReader`, so
 * nested values get their own places and error positions. Handles are only registered while
 * reading and set later through their address, so containers are given their final size or stable
 * elements before the parts are read. Types without a `retarget` are left by cloning as plain
 * assignment made them.
 */
#pragma once

// The types that editor fields can have. Include "fields.h" rather than this file.

#include "platform/scenes/fields.h"

namespace platform {

void readPlain(bool& value, const Node& node);
void readPlain(float& value, const Node& node);
void readPlain(std::string& value, const Node& node);
/// `[x, y]`, or one number for both.
void readPlain(Vec2& value, const Node& node);
/// `[x, y, z]`; `[x, y]`, which leaves z as it is; or one number for all three.
void readPlain(Vec3& value, const Node& node);
/// `[x, y, width, height]`.
void readPlain(Rect& value, const Node& node);
/// `"#rrggbb"`, `"#rrggbbaa"`, or three or four numbers from 0 to 1.
void readPlain(Color& value, const Node& node);
void readPlain(Layer& value, const Node& node);
/// A list of layers, or `all`.
void readPlain(LayerMask& value, const Node& node);

// Takes every type that has a `readPlain`. The overloads take a non-const reference, so an int
// cannot pass as a float and goes to the integer codec instead. For types from outside this
// namespace, only overloads declared above this point are found.
template <class T>
    requires requires(T& value, const Node& node) { readPlain(value, node); }
struct FieldCodec<T> {
    static void read(T& value, const Node& node, FieldReader&) { readPlain(value, node); }
};

// Up to four bytes, signed or unsigned, both limits fit the 64-bit range that `asInteger` takes;
// the largest unsigned 64-bit value would not. A `std::uint8_t` accepts 0 to 255, and 256 is
// refused with that range in the message.
template <std::integral Integer>
    requires(!std::same_as<Integer, bool> && sizeof(Integer) <= 4)
struct FieldCodec<Integer> {
    static void read(Integer& value, const Node& node, FieldReader&) {
        using Limits = std::numeric_limits<Integer>;
        value = static_cast<Integer>(node.asInteger(Limits::min(), Limits::max()));
    }
};

int readEnumerator(const Node& node, const EnumNames& names, std::string_view enumeration);

template <ScopedEnum Enum>
struct FieldCodec<Enum> {
    static void read(Enum& value, const Node& node, FieldReader&) {
        value = static_cast<Enum>(readEnumerator(node, enumNames<Enum>(), typeName<Enum>()));
    }
};

template <Record T>
struct FieldCodec<T> {
    static void read(T& record, const Node& node, FieldReader& reader) {
        readEitherForm(record, node, reader);
        // `afterReading` may use handles, which are not set yet at this point, so it is put off.
        // The step holds the record by reference: the record must stay at this address until it
        // runs.
        if constexpr (requires { record.afterReading(); }) {
            reader.afterwards(node, [&record] { record.afterReading(); });
        }
    }

    // The values were already copied by assignment, handles included. Copying the fields onto
    // themselves changes nothing but the handles, since `copyFrom` retargets each field after
    // assigning it.
    static void retarget(T& record, const CloneMap& copies) {
        const Fields fields = Fields::of(record);
        fields.copyFrom(fields, copies);
    }

private:
    static void readEitherForm(T& record, const Node& node, FieldReader& reader) {
        if constexpr (requires { record.readShortForm(node, reader); }) {
            // A map always goes by field names, even if there is a short form. So does a node that
            // holds nothing: it names no fields and leaves the record as it is.
            if (!node.isMap() && !node.isNothing()) {
                return record.readShortForm(node, reader);
            }
        }
        Fields::of(record).read(node, reader, typeName<T>());
    }
};

template <class T>
struct FieldCodec<Handle<T>> {
    static void read(Handle<T>& handle, const Node& node, FieldReader& reader) {
        // `refer` is virtual and cannot be a template, so the type of the handle travels as two
        // function pointers. `accepts` stays null for an object.
        FieldReader::Reference reference{&handle, typeName<T>(), nullptr, &assign};
        if constexpr (std::derived_from<T, Component>) {
            reference.accepts = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        }
        // Drops any earlier target, as the new one is not known until the scene's objects are.
        handle = nullptr;
        reader.refer(reference, node);
    }

    static void retarget(Handle<T>& handle, const CloneMap& copies) {
        // A target outside the cloned tree is not in the map, so the copy goes on pointing at the
        // same object as the original.
        if (const auto copy = copies.find(handle.get()); copy != copies.end()) {
            assign(&handle, *copy->second);
        }
    }

private:
    // The cast is unchecked: whoever calls this must know that the target is a `T`. For
    // components, `accepts` is the test for that.
    static void assign(void* handle, Entity& target) { *static_cast<Handle<T>*>(handle) = static_cast<T&>(target); }
};

/// An asset is written as the path of its file.
template <Asset T>
struct FieldCodec<std::shared_ptr<const T>> {
    static void read(std::shared_ptr<const T>& asset, const Node& node, FieldReader&) {
        asset = node.asText().empty() ? nullptr : loadAsset<T>(node.text);
    }
};

/// A shared record is written in place, or as the path of a YAML file that all who name it share. Clones share it too.
template <class T>
    requires(Record<std::remove_const_t<T>> && !Asset<T>)
struct FieldCodec<std::shared_ptr<T>> {
    using Value = std::remove_const_t<T>;

    static void read(std::shared_ptr<T>& shared, const Node& node, FieldReader& reader) {
        // Only this form goes through the cache. The type is passed along with the path, since the
        // cached pointer carries no type of its own and is cast back to `Value` below.
        if (node.isScalar() && node.text.ends_with(".yaml")) {
            const auto asset = cachedAsset(typeid(Value), node.text, [&] { return load(node.text); });
            shared = std::const_pointer_cast<Value>(std::static_pointer_cast<const Value>(asset));
        } else {
            // Nothing or an empty text gives null, while an empty map still makes a record with
            // its default values.
            shared = node.text.empty() && !node.isMap() && !node.isList() ? nullptr : make(node, reader);
        }
    }

private:
    static std::shared_ptr<Value> make(const Node& node, FieldReader& reader) {
        // The record is on the heap before it is read, so handles registered inside it keep their
        // addresses when the pointer is passed on.
        auto record = std::make_shared<Value>();
        reader.read(*record, node);
        return record;
    }

    static std::shared_ptr<Value> load(std::string_view name) {
        std::shared_ptr<Value> record;
        readValueFile(ContentFile::named(name),
                      [&](const Node& node, FieldReader& file) { record = make(node, file); });
        return record;
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void read(std::optional<T>& value, const Node& node, FieldReader& reader) {
        // An earlier value is dropped, not merged: the node is read into a fresh `T`, or the field
        // stays empty if the node holds nothing.
        value.reset();
        if (!node.isNothing()) {
            reader.read(value.emplace(), node);
        }
    }

    static void retarget(std::optional<T>& value, const CloneMap& copies) {
        if (value) {
            platform::retarget(*value, copies);
        }
    }
};

template <class List>
struct ListCodec {
    // The list must already have as many items as the node; nothing is checked or resized here.
    static void readItems(List& list, const Node& node, FieldReader& reader) {
        for (size_t i = 0; i < node.children.size(); ++i) {
            reader.read(list[i], node.children[i]);
        }
    }

    static void retarget(List& list, const CloneMap& copies) {
        for (auto& item : list) {
            platform::retarget(item, copies);
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> : ListCodec<std::vector<T>> {
    static void read(std::vector<T>& list, const Node& node, FieldReader& reader) {
        // The full size is set before any item is read. Growing the list item by item would move
        // the earlier ones, and the addresses noted for their handles and places would dangle.
        list = std::vector<T>(node.asList().size());
        FieldCodec::readItems(list, node, reader);
    }
};

// Its items are packed bits, not `bool` objects, so `reader.read` could not bind a reference to
// them as `ListCodec` does.
template <>
struct FieldCodec<std::vector<bool>> {
    static void read(std::vector<bool>& list, const Node& node, FieldReader&);
};

template <class T, size_t Size>
struct FieldCodec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {
    static void read(std::array<T, Size>& list, const Node& node, FieldReader& reader) {
        // The count must match exactly: two items for an array of three are refused as not "a list
        // of 3".
        if (node.asList().size() != Size) {
            node.refuseAsNot(format("a list of {}", Size));
        }
        FieldCodec::readItems(list, node, reader);
    }
};

/// An entry's key as a value of its own.
Node keyOf(const Node& entry);

/// The keys are texts, numbers or enumerators.
template <class Key, class T, class Order>
struct FieldCodec<std::map<Key, T, Order>> {
    static void read(std::map<Key, T, Order>& map, const Node& node, FieldReader& reader) {
        map.clear();
        for (const Node& entry : node.asMap()) {
            Key key{};
            reader.read(key, keyOf(entry));
            // Keys are compared after they are read, so 1 and 01 repeat each other in a map with
            // integer keys. Elements of a `std::map` never move, so the value can be read in
            // place.
            const auto [place, isNew] = map.try_emplace(key);
            if (!isNew) {
                entry.refuse(format("the key {} is repeated", entry.key));
            }
            reader.read(place->second, entry);
        }
    }

    static void retarget(std::map<Key, T, Order>& map, const CloneMap& copies) {
        for (auto& entry : map) {
            platform::retarget(entry.second, copies);
        }
    }
};

} // namespace platform
