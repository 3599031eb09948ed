#include "probe.h"

#include "platform/scenes/clone.h"
#include "platform/scenes/scene_loader.h"
#include "platform/world/box_collider.h"
#include "platform/world/world.h"

namespace casebook::test {
namespace {

enum class Mood { Unknown = -1, Calm, Furious_ = 200 };

struct Rule {
    int Id = 0;
    Handle<SceneObject> Target;

    void describe(Fields& fields) { fields("Id", Id)("Target", Target); }
    void readShortForm(const Node& node, FieldReader& reader) { reader.read(Id, node); }
    void afterReading() const {
        if (Id < 0) {
            throw ContentError("a negative id");
        }
    }
};

struct Sample : Probe {
    float Number = 7;
    std::string Text;
    Color Tint;
    Mood State = Mood::Calm;
    std::vector<Rule> Rules;
    std::map<Mood, bool> Switches;
    Handle<BoxCollider> Collider;
    std::shared_ptr<const TextFile> Script;
    std::shared_ptr<Rule> Shared;

    void describe(Fields& fields) override {
        Probe::describe(fields);
        fields("Number", Number)("Text", Text)("Tint", Tint)("State", State)("Rules", Rules)("Switches", Switches);
        fields("Collider", Collider)("Script", Script)("Shared", Shared);
    }
};

class SceneFiles : public EngineTest {
protected:
    SceneFiles() { allow<Probe, Sample>(); }

    static Handle<Sample> sample(std::string_view name) { return findComponent<Sample>(name); }
};

TEST_F(SceneFiles, SetEveryKindOfField) {
    writeContent("script.txt", "a\r\nb");
    writeContent("rule.yaml", "Id: 9");
    loadScene(R"(
- name: a
  Sample:
    Other: b/c
    Text: "é"
    Tint: "#ff000033"
    State: Furious_
    Rules: [3, {Id: 4, Target: {name: in_place, Probe: {Other: ..}}}]
    Switches: {Unknown: true}
    Collider: b#wide
    Script: script.txt
    Shared: rule.yaml
- name: b
  BoxCollider:
  BoxCollider#wide: {Size: 5}
  Sample: {Shared: rule.yaml}
  children: [{name: c}])");
    const auto a = sample("a");
    EXPECT_EQ(a->Other, findObject("c"));
    EXPECT_EQ(a->Number, 7);
    EXPECT_EQ(a->Text, "é");
    EXPECT_EQ(a->Tint, (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(format("{} {}", a->State, Mood(3)), "Furious_ 3");
    ASSERT_EQ(a->Rules.size(), 2);
    EXPECT_EQ(a->Rules[0].Id, 3);
    EXPECT_EQ(a->Rules[1].Target->path(), "a/in_place");
    EXPECT_EQ(findComponent<Probe>("in_place")->Other, findObject("a"));
    EXPECT_TRUE(a->Switches.at(Mood::Unknown));
    EXPECT_EQ(a->Collider->Size.x, 5);
    EXPECT_EQ(a->Script->text, "a\r\nb");
    EXPECT_EQ(a->Shared->Id, 9);
    EXPECT_EQ(a->Shared, sample("b")->Shared);
}

TEST_F(SceneFiles, EachUseOfATemplateHasItsOwnPartsAndOverrides) {
    writeContent("templates/label.yaml", "{params: {text: }, name: label, Sample: {Text: $text, Number: 1}}");
    writeContent("templates/sign.yaml", R"(
params: {id: , size: 2}
name: "sign_${id}"
scale: $size
Sample: {Other: label}
children: [{use: label, with: {text: "No. ${id}"}}])");
    loadScene(R"(
- {use: sign, with: {id: 1}}
- use: sign
  with: {id: 2, size: [3, 4]}
  children: [{name: label, Sample: {Number: 5}}, {name: extra}])");
    EXPECT_EQ(sample("sign_1")->Other->get<Sample>()->Text, "No. 1");
    EXPECT_EQ(findObject("sign_1")->localScale(), Vec3(2));
    const auto label = sample("sign_2")->Other->get<Sample>();
    EXPECT_EQ(label->Text, "No. 2");
    EXPECT_EQ(label->Number, 5);
    EXPECT_EQ(findObject("sign_2")->localScale(), Vec3(3, 4, 1));
    EXPECT_EQ(findObject("sign_2")->children().size(), 2);
}

std::string aliasExplosion() {
    std::string yaml = "- [&a0 [x, x]";
    for (int i = 1; i < 40; ++i) {
        yaml += format(", &a{} [*a{}, *a{}]", i, i - 1, i - 1);
    }
    return yaml + "]";
}

TEST_F(SceneFiles, AFaultNamesItsLineAndChangesNothing) {
    writeContent("templates/loop.yaml", "name: a\nchildren: [{use: loop}]");
    writeContent("templates/needy.yaml", "params: {id: }");
    writeContent("templates/double0.yaml", "name: leaf");
    for (int i = 1; i < 30; ++i) {
        writeContent(format("templates/double{}.yaml", i),
                     format("children: [{{use: double{0}}}, {{use: double{0}}}]", i - 1));
    }
    folder.write("secret.txt", "");
    std::filesystem::create_symlink(folder.path() / "secret.txt", options.contentFolder / "link.txt");
    loadScene("[{name: before}]");

    const std::string here = "scenes/scene.yaml:2: ";
    const std::pair<std::string, std::string> faults[] = {
        {"- {Nonsense: }", here + "there is no class Nonsense"},
        {"- {colour: red}", here + "an object has no key colour"},
        {"- Sample: {Numbre: 1}", here + "Sample has no field Numbre"},
        {"- Sample: {State: Sleepy}", here + "Mood has no value \"Sleepy\""},
        {"- Sample: {Number: many}", here + "expected a number for Number, found \"many\""},
        {"- Sample: {Number: nan}", here + "expected a number"},
        {"- Sample: {Rules: [4294967296]}", here + "expected a number from"},
        {"- Sample: {Rules: 1}", here + "expected a list for Rules"},
        {"- Sample: {Tint: '#12345z'}", here + "expected a colour"},
        {"- Sample: {Rules: [-1]}", here + "a negative id"},
        {"- {name: a, active: true, name: b}", here + "the key name is repeated"},
        {"- Sample: {Other: nobody}", here + "there is no object \"nobody\""},
        {"- Sample: {Other: ../..}", here + "there is no object"},
        {"- Sample: {Other: x}\n- name: x\n- {name: y, children: [{name: x}]}", here + "\"x\" could be x or y/x"},
        {"- Sample: {Collider: first}", here + "first has no BoxCollider"},
        {"- {Sample: {Collider: .}, BoxCollider: , BoxCollider#2: }", here + "Sample has more than one BoxCollider"},
        {"- Sample: {Script: none.txt}", here + "there is no file \"none.txt\""},
        {"- Sample: {Script: ../secret.txt}", here + "the path \"../secret.txt\" leaves the content folder"},
        {"- Sample: {Script: link.txt}", here + "the path \"link.txt\" leaves the content folder"},
        {"- use: none", here + "there is no file \"templates/none.yaml\""},
        {"- use: loop", "templates/loop.yaml:2: the template loop uses itself"},
        {"- use: needy", here + "the template needy needs the parameter id"},
        {"- {use: needy, with: {id: 1, di: 2}}", here + "the template needy has no parameter di"},
        {"- use: double29", "make this file too large"},
        {"- {name: a]", here},
        {"- name: \xff", here},
        {"- " + std::string(100'000, '['), here + "this is nested too deeply"},
        {aliasExplosion(), here + "aliases or templates make this file too large"},
    };
    for (const auto& [yaml, error] : faults) {
        EXPECT_THAT(errorOfScene("- {name: first, Probe: }\n" + yaml), HasSubstr(error));
    }
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_TRUE(findObject("before"));
    EXPECT_EQ(world().objectCount(), 1);
    EXPECT_THAT([] { scenes().load("absent", LoadMode::Whole); },
                testing::ThrowsMessage<ContentError>("scenes/absent.yaml:1: there is no scene \"absent\""));
}

TEST_F(SceneFiles, ACloneRefersToItsOwnParts) {
    loadScene(R"(
- name: outside
- name: card
  Sample: {Number: 3, Other: outside, Collider: part, Rules: [{Target: part}]}
  children: [{name: part, active: false, BoxCollider: {Enabled: false}}])");
    takeNotes();
    const auto copy = clone(*findObject("card"))->get<Sample>();
    EXPECT_THAT(takeNotes(), ElementsAre("card(Clone) created", "card(Clone) enabled"));
    EXPECT_EQ(copy->Number, 3);
    EXPECT_EQ(copy->Other, findObject("outside"));
    EXPECT_EQ(copy->Rules[0].Target->path(), "card(Clone)/part");
    EXPECT_EQ(copy->Collider->object().path(), "card(Clone)/part");
    EXPECT_FALSE(copy->Collider->isEnabled());
    EXPECT_FALSE(copy->Collider->object().isActiveSelf());
}

Routine loadAndNote(std::string scene) {
    co_await scenes().loadInBackground(scene);
    note(format("awaited {} in frame {}", scene, frameClock().frame()));
}

TEST_F(SceneFiles, ScenesAreLoadedBesideEachOtherAndUnloaded) {
    writeScene("cases/extra", "[{name: moved}, {name: kept}]");
    writeScene("other", "[{name: other}]");
    scenes().onLoaded([](std::string_view name, LoadMode mode) { note(format("loaded {} {}", name, mode)); });
    scenes().onUnloaded([](std::string_view name) { note(format("unloaded {}", name)); });
    loadScene("[{name: top}]");

    findObject("top")->add<Component>()->start(loadAndNote("extra"));
    EXPECT_FALSE(findObject("moved"));
    runFrames(2);
    EXPECT_THAT(takeNotes(), ElementsAre("loaded scene Whole", "loaded extra Additive", "awaited extra in frame 2"));

    findObject("moved")->setParent(findObject("top"));
    EXPECT_FALSE(scenes().isEmpty("extra"));
    findObject("kept")->keepAcrossLoads();
    EXPECT_TRUE(scenes().isEmpty("extra"));
    EXPECT_TRUE(scenes().unload("extra"));
    EXPECT_TRUE(findObject("moved"));

    scenes().load("other", LoadMode::Additive);
    loadScene("");
    EXPECT_THAT(takeNotes(), ElementsAre("unloaded extra", "loaded other Additive", "unloaded scene", "unloaded other",
                                         "loaded scene Whole"));
    EXPECT_TRUE(findObject("kept"));
    EXPECT_EQ(world().objectCount(), 1);
}

TEST_F(SceneFiles, AWholeLoadGivesUpTheBackgroundLoadsBeforeIt) {
    writeScene("extra", "[{name: extra}]");
    const SceneLoad load = scenes().loadInBackground("extra");
    loadScene("");
    runFrames();
    EXPECT_TRUE(load.isDone());
    EXPECT_FALSE(findObject("extra"));
}

} // namespace
} // namespace casebook::test
