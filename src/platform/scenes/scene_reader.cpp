/*
 * Turns a tree of nodes into draft objects with their components, and connects the references
 * between them afterwards. The reader walks the file depth first and fills in each object, while
 * references and later steps are merely queued. Once all roots stand, the references are looked up
 * by name and assigned, and the queued steps run last, so that a step finds its references in
 * place. Value files go through the same reading of fields without any objects, and refuse
 * references.
 */
#include "platform/scenes/scene_reader.h"

#include "platform/base/per_run.h"
#include "platform/scenes/component_registry.h"
#include "platform/scenes/references.h"
#include "platform/scenes/templates.h"

#include <algorithm>

namespace platform {
namespace {

/// Class names begin with a capital, an object's own keys do not.
bool namesComponent(const Node& entry) {
    return entry.key.front() >= 'A' && entry.key.front() <= 'Z';
}

// A map refuses a repeated key, so a second component of one class carries a mark: `Light#left`
// gives the class Light. Without a mark, find() returns npos and the whole key is the class name.
std::string_view classNameIn(const Node& entry) {
    return std::string_view(entry.key).substr(0, entry.key.find('#'));
}

/// An object without a name is called after its first component.
std::string nameOfObject(const Node& node) {
    if (const Node* name = node.find("name")) {
        return name->asText();
    }
    const auto first = std::ranges::find_if(node.children, namesComponent);
    return std::string(first == node.children.end() ? "object" : classNameIn(*first));
}

/// Reads a file whose values refer to no object.
class ValueReader : public FieldReader {
public:
    void refer(const Reference&, const Node& node) override { node.refuse("only a scene can refer to an object"); }
    void afterwards(const Node& node, std::function<void()> step) final { steps_.emplace_back(&node, std::move(step)); }

    // Steps run in the order in which they were queued. Written children are read before their
    // parent's components, so a child's step runs before its parent's.
    void finish() const {
        for (const auto& [node, step] : steps_) {
            node->blame(step);
        }
    }

private:
    std::vector<std::pair<const Node*, std::function<void()>>> steps_;
};

class SceneReader final : ValueReader {
public:
    explicit SceneReader(FieldPlaces* places) { places_ = places; }

    std::vector<std::shared_ptr<SceneObject>> readScene(const Node& file) {
        std::vector<std::shared_ptr<SceneObject>> roots;
        for (const Node& node : file.asList()) {
            roots.push_back(readObject(node, Layer()));
        }
        resolveReferences(roots);
        finish();
        return roots;
    }

private:
    struct PendingReference {
        Reference reference;
        const Node* node;
        /// The object that refers; or, for an object written in place, that object.
        SceneObject* object;
    };

    std::shared_ptr<SceneObject> readObject(const Node& node, Layer layerOfParent) {
        if (!node.isMap()) {
            node.refuseAsNot("an object");
        }
        const auto object = std::make_shared<SceneObject>(nameOfObject(node));
        // refer() attaches to current_. Reading a child or an object written in place happens in
        // the midst of reading another object, so the outer one is remembered here and put back at
        // the end.
        SceneObject* const outer = std::exchange(current_, object.get());
        // Set before the properties are read, so that a `layer` key of the object's own wins over
        // the inherited one.
        object->setLayer(layerOfParent);
        // Properties come before children and components wherever they stand in the file, since
        // both children and objects written in place of a reference take over the final layer.
        for (const Node& entry : node.children) {
            if (!namesComponent(entry)) {
                readProperty(*object, entry);
            }
        }
        // The written children come first: objects written in place of a reference must not shift them.
        if (const Node* children = node.find("children")) {
            for (const Node& child : children->asList()) {
                object->attach(readObject(child, object->layer()));
            }
        }
        for (const Node& entry : node.children) {
            if (namesComponent(entry)) {
                readComponent(*object, entry);
            }
        }
        current_ = outer;
        return object;
    }

    void readProperty(SceneObject& object, const Node& entry) {
        if (entry.key == "position") {
            object.setLocalPosition(valueOf(entry, Vec3(0)));
        } else if (entry.key == "rotation") {
            object.setLocalAngles(valueOf(entry, Vec3(0)));
        } else if (entry.key == "scale") {
            object.setLocalScale(valueOf(entry, Vec3(1)));
        } else if (entry.key == "active") {
            object.setActive(entry.asBool());
        } else if (entry.key == "tag") {
            object.setTag(entry.asText());
        } else if (entry.key == "layer") {
            // Both keys are read elsewhere, `name` by nameOfObject() and `children` by
            // readObject(). They are let through here so that they are not refused as unknown.
            object.setLayer(valueOf(entry, Layer()));
        } else if (entry.key != "name" && entry.key != "children") {
            entry.refuse(format("an object has no key {}", entry.key));
        }
    }

    template <class T>
    T valueOf(const Node& entry, T value) {
        read(value, entry);
        return value;
    }

    void readComponent(SceneObject& object, const Node& entry) {
        const auto component = perRun<ComponentRegistry>().make(classNameIn(entry));
        if (!component) {
            entry.refuse(format("there is no class {}", classNameIn(entry)));
        }
        object.attach(component);
        bool isEnabled = true;
        Fields::of (*component)("Enabled", isEnabled).read(entry, *this, classNameIn(entry));
        component->setEnabled(isEnabled);
        // The raw pointers kept here and in the step below are used after the whole scene has been
        // read. They rely on the object holding its component until then.
        components_.emplace_back(component.get(), entry.key);
        // Queued rather than called, because the component's references are not assigned before
        // resolveReferences().
        afterwards(entry, [read = component.get()] { read->afterReading(); });
    }

    /// An object written in place of a reference becomes a child of the object that refers to it.
    void refer(const Reference& reference, const Node& node) override {
        // A map has no text, so targetOf() later searches with an empty name, starting from the
        // new object itself. An empty text means no reference, and the handle is left as it was.
        if (node.isMap()) {
            const auto object = readObject(node, current_->layer());
            current_->attach(object);
            references_.push_back({reference, &node, object.get()});
        } else if (!node.asText().empty()) {
            references_.push_back({reference, &node, current_});
        }
    }

    void resolveReferences(const std::vector<std::shared_ptr<SceneObject>>& roots) const {
        if (references_.empty()) {
            return;
        }
        ReferenceResolver resolver;
        for (const auto& root : roots) {
            for (const auto& object : root->tree(Include::Inactive)) {
                resolver.addObject(*object);
            }
        }
        // Given with the full key, mark included, so that a reference can choose between
        // components of one class.
        for (const auto& [component, key] : components_) {
            resolver.addComponent(*component, key);
        }
        for (const PendingReference& pending : references_) {
            pending.reference.assign(pending.reference.handle, targetOf(pending, resolver));
        }
    }

    // For a reference that accepts components, `Lamp#left` is split at 4 into the object `Lamp`
    // and the choice `left`. For a reference to an object, the whole text is the name, even with a
    // '#' in it.
    static Entity& targetOf(const PendingReference& pending, const ReferenceResolver& resolver) {
        const std::string_view text = pending.node->text;
        const size_t mark = pending.reference.accepts ? text.find('#') : std::string_view::npos;
        SceneObject& object = resolver.findObject(text.substr(0, mark), *pending.object, *pending.node);
        if (!pending.reference.accepts) {
            return object;
        }
        const std::string_view choice = mark == std::string_view::npos ? "" : text.substr(mark + 1);
        return resolver.findComponent(object, pending.reference, choice, *pending.node);
    }

    SceneObject* current_ = nullptr;
    // The keys are views into the node tree, which must stay unchanged until the references are
    // resolved.
    std::vector<std::pair<Component*, std::string_view>> components_;
    std::vector<PendingReference> references_;
};

} // namespace

std::vector<std::shared_ptr<SceneObject>> readScene(const ContentFile& file, FieldPlaces* places) {
    return readScene(readWithTemplates(file), places);
}

std::vector<std::shared_ptr<SceneObject>> readScene(const Node& file, FieldPlaces* places) {
    return SceneReader(places).readScene(file);
}

void readValueFile(const ContentFile& file, const std::function<void(const Node&, FieldReader&)>& read) {
    // Kept in a variable because the steps queued by `read` point at its nodes until finish() has
    // run them.
    const Node root = readWithTemplates(file);
    ValueReader reader;
    read(root, reader);
    reader.finish();
}

} // namespace platform
