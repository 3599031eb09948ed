/*
 * Parses a file and expands the templates it uses within the node tree, before any object is made
 * from it. Expansion works from the inside out: a template's body is copied, its parameters are
 * filled in, the templates used in it are expanded, and the entries of the map that used it are
 * laid over the result. Parsed templates are kept for the run and shared between files, which is
 * why bodies are copied and never changed. Copies and filled-in texts are charged to one budget
 * for each file read.
 */
#include "platform/scenes/templates.h"

#include "platform/base/per_run.h"
#include "platform/base/text_map.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace platform {
namespace {

// `parameters` maps each name to its default; an entry with no value marks a parameter that must
// be given. `body` is a map without the `params` entry.
struct Template {
    Node parameters;
    Node body;
};

/// A template file as the run read it: its template, or why it has none.
struct TemplateFile {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
    // Either this or `fault` is set: a ContentError while reading ends up in `fault`, to be thrown
    // again at each use.
    std::optional<Template> read;
    std::exception_ptr fault;
    /// Set once a scene has used it. Until then a file that has changed since it was read is read again.
    bool isSettled = false;
};

std::optional<Node> takeEntry(Node& map, std::string_view key) {
    Node* entry = map.find(key);
    if (!entry) {
        return std::nullopt;
    }
    // Moved out before the erase, which shifts the later entries down and would leave the pointer
    // at a different one.
    Node taken = std::move(*entry);
    map.children.erase(map.children.begin() + (entry - map.children.data()));
    return taken;
}

TemplateFile readTemplate(const ContentFile& file) {
    TemplateFile read{file.path};
    std::error_code unknown;
    // Taken before the content is read, so that a file saved in between counts as changed later.
    // If the time cannot be told, it is the lowest one, and hasChanged() finds it equal as long as
    // that lasts.
    read.written = std::filesystem::last_write_time(file.path, unknown);
    try {
        Node body = parseYaml(file.readAll(), file.name);
        if (!body.isMap()) {
            body.refuseAsNot("a map");
        }
        Node parameters = takeEntry(body, "params").value_or(Node());
        read.read = Template{std::move(parameters), std::move(body)};
    } catch (const ContentError&) {
        read.fault = std::current_exception();
    }
    return read;
}

/// Templates are small and used by scene after scene, so a run reads them all at its first use of one, and each
/// once: no later load waits for a template to be parsed. A fault in one stops the program only when a scene uses it.
struct Templates {
    Templates() {
        std::error_code noFolder;
        const auto folder = contentFolder() / "templates";
        // With the error code, a folder that does not exist gives an empty range, so content
        // without templates is no fault.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
            if (entry.path().extension() != ".yaml" || !entry.is_regular_file(noFolder)) {
                continue;
            }
            // The name is the path below the folder without its extension, with forward slashes on
            // every system: `templates/props/lamp.yaml` becomes `props/lamp`.
            const std::string name = entry.path().lexically_relative(folder).replace_extension().generic_string();
            try {
                byName.emplace(name, readTemplate(ContentFile::named(format("templates/{}.yaml", name))));
            } catch (const ContentError&) {
                // One that cannot be named is refused where a scene names it.
            }
        }
    }

    TextMap<TemplateFile> byName;
};

bool hasChanged(const TemplateFile& file) {
    std::error_code unknown;
    return std::filesystem::last_write_time(file.path, unknown) != file.written;
}

const Template& templateNamed(const std::string& name) {
    auto& byName = perRun<Templates>().byName;
    auto known = byName.find(name);
    // A name not met at the first scan is read now, which finds files added since and throws for a
    // name that cannot be used. A settled template is taken as it is, whatever has become of its
    // file.
    if (known == byName.end() || (!known->second.isSettled && hasChanged(known->second))) {
        known =
            byName.insert_or_assign(name, readTemplate(ContentFile::named(format("templates/{}.yaml", name)))).first;
    }
    TemplateFile& file = known->second;
    // A faulty template never becomes settled, so it is read again once its file has changed.
    if (file.fault) {
        std::rethrow_exception(file.fault);
    }
    file.isSettled = true;
    return *file.read;
}

void replaceValue(Node& node, Node value) {
    // The key is the node's place in the map around it, so it survives, while the value's file and
    // line come along. It must be moved over first, as the assignment overwrites it.
    value.key = std::move(node.key);
    node = std::move(value);
}

// Compares written `name` entries alone. A child without one matches nothing and is added as a new
// child; of several with the same name, the first is meant.
Node* childNamedLike(Node& children, const Node& other) {
    const Node* name = other.find("name");
    const auto match = std::ranges::find_if(children.children, [name](const Node& child) {
        const Node* ownName = child.find("name");
        return name && ownName && ownName->text == name->text;
    });
    return match == children.children.end() ? nullptr : &*match;
}

/// Maps are merged key by key and lists of children name by name. Any other value replaces the template's.
void layOver(Node& base, Node over) {
    // An entry without a value leaves a template's map as it is: `Lamp:` changes none of the
    // fields of Lamp. Laid over a text or a list, it replaces that with nothing.
    const bool areMaps = base.isMap() && (over.isMap() || over.isNothing());
    const bool areChildren = base.isList() && over.isList() && over.key == "children";
    if (!areMaps && !areChildren) {
        replaceValue(base, std::move(over));
        return;
    }
    for (Node& part : over.children) {
        if (Node* own = areMaps ? base.find(part.key) : childNamedLike(base, part)) {
            layOver(*own, std::move(part));
        } else {
            base.children.push_back(std::move(part));
        }
    }
}

class Expander {
public:
    void expand(Node& node, int depth) {
        // Children go first, so that templates used inside `with` or inside the entries laid over
        // are already whole when they are merged here.
        for (Node& child : node.children) {
            expand(child, depth + 1);
        }
        if (const auto use = takeEntry(node, "use")) {
            const Node arguments = takeEntry(node, "with").value_or(Node());
            Node instance = instantiate(*use, arguments, depth);
            instance.key = node.key;
            instance.file = node.file;
            instance.line = node.line;
            layOver(instance, std::move(node));
            node = std::move(instance);
        }
    }

private:
    struct Call {
        const Node& use;
        const Node& parameters;
        const Node& arguments;
    };

    Node instantiate(const Node& use, const Node& arguments, int depth) {
        const Template& used = use.blame([&]() -> const Template& { return templateNamed(use.asText()); });
        // Compares addresses of the templates now being expanded. If a uses b and b uses a, the
        // list holds a and b when a comes up again. A chain of templates longer than Node::deepest
        // ends here too.
        if (std::ranges::count(inUse_, &used) > 0 || inUse_.size() > Node::deepest) {
            use.refuse(format("the template {} uses itself", use.text));
        }
        const Call call{use, used.parameters, arguments};
        checkArguments(call);
        Node instance = budget_.copy(used.body, use, depth);
        // Filling in comes before the nested expansion, because a template may pass its parameters
        // on in a nested `with`, or pick a template by `use: $kind`.
        fillIn(instance, call, depth);
        // Listed just while its own body is expanded, so a template may be used twice side by
        // side, or within the arguments given to itself.
        inUse_.push_back(&used);
        expand(instance, depth);
        inUse_.pop_back();
        return instance;
    }

    static void checkArguments(const Call& call) {
        for (const Node& argument : call.arguments.asMap()) {
            if (!call.parameters.find(argument.key)) {
                argument.refuse(format("the template {} has no parameter {}", call.use.text, argument.key));
            }
        }
        for (const Node& parameter : call.parameters.asMap()) {
            // With `color:` and `size: 2` as parameters, a use that leaves out size gets 2, and
            // one that leaves out color is refused. An argument written without a value counts as
            // given.
            if (parameter.isNothing() && !call.arguments.find(parameter.key)) {
                call.use.refuse(format("the template {} needs the parameter {}", call.use.text, parameter.key));
            }
        }
    }

    static const Node& valueOf(std::string_view name, const Call& call, const Node& place) {
        const Node* argument = call.arguments.find(name);
        const Node* value = argument ? argument : call.parameters.find(name);
        if (!value) {
            place.refuse(format("there is no parameter {}", name));
        }
        return *value;
    }

    /// "$name" stands for a whole value of any type, "${name}" for a part of a text or of a key.
    void fillIn(Node& node, const Call& call, int depth) {
        fillInText(node.key, node, call);
        // Quotes keep a text such as "$size" as it stands, though "${size}" is filled in even
        // there. A value put in whole is not searched again, so a '$' inside an argument stays.
        if (!node.isQuoted && node.text.starts_with('$') && !node.text.starts_with("${")) {
            replaceValue(node, budget_.copy(valueOf(node.text.substr(1), call, node), call.use, depth));
            return;
        }
        fillInText(node.text, node, call);
        for (Node& child : node.children) {
            fillIn(child, call, depth + 1);
        }
    }

    void fillInText(std::string& text, const Node& node, const Call& call) {
        // In `lamp_${side}_on` with side = left, open is 5 and close is 11; seven characters give
        // way to four, and the search goes on at 9. Skipping the value keeps a "${" within it from
        // being filled in again, perhaps without end.
        for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
            const size_t close = text.find('}', open);
            if (close == std::string::npos) {
                node.refuse("a parameter lacks its closing brace");
            }
            const std::string& value = valueOf(text.substr(open + 2, close - open - 2), call, node).asText();
            budget_.spend(text.size() + value.size(), call.use);
            text.replace(open, close + 1 - open, value);
            open += value.size();
        }
    }

    std::vector<const Template*> inUse_;
    CopyBudget budget_;
};

} // namespace

Node readWithTemplates(const ContentFile& file) {
    Node root = parseYaml(file.readAll(), file.name);
    Expander().expand(root, 0);
    return root;
}

} // namespace platform
