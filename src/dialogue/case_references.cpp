/*
 * Compares what a mystery's scenes refer to with what they define. The order is fixed: case scenes
 * are read first, since they name the talker scenes; then talks, messages and talkers are
 * collected into sets; then the references are looked up in those sets. A check that ran before
 * the collecting would warn of nearly everything. Warnings find their file and line through the
 * places recorded while the case scenes were read.
 */
#include "dialogue/case_references.h"

#include "deduction/questions/answers/event_card_select_answer.h"
#include "deduction/questions/answers/event_select_answer.h"
#include "deduction/questions/answers/event_select_answer_chain.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/runner/call_talk_event.h"
#include "dialogue/talk/script/talk_event_parser.h"
#include "dialogue/talk/talkers/talker.h"
#include "exploration/touch/touch_object_event.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "platform/base/per_run.h"
#include "platform/scenes/fields.h"
#include "platform/scenes/scene_loader.h"

#include <set>

namespace casebook {
namespace {

using namespace TalkParam;
using platform::FieldPlaces;
using Drafts = std::vector<std::shared_ptr<SceneObject>>;

/// The fields, of any class, that hold the id of a message.
constexpr std::string_view messageKeys[] = {
    "MessageID", "QuestionMessage", "AnswerA",         "AnswerB",          "AnswerC",           "AnswerD",
    "AnswerE",   "InterrupMsgID",   "InterrupInMsgID", "InterrupOutMsgID", "UnmeasurableMsgID", "AnswerMsgID",
};

/// A mystery's scenes, read afresh, with the places of their values.
struct Scenes {
    // The drafts have to live as long as `places` is in use, because a place is found by the
    // address of a value inside them.
    std::vector<Drafts> drafts;
    FieldPlaces places;

    template <class T, class Visit>
    void forEach(const Visit& visit) const {
        for (const Drafts& roots : drafts) {
            for (const auto& root : roots) {
                // Inactive objects count too: a reference on an object that starts switched off
                // can still be used later in play.
                for (const auto& object : root->tree(Include::Inactive)) {
                    for (const auto& component : object->getAll<T>()) {
                        visit(*component);
                    }
                }
            }
        }
    }
};

class Check {
public:
    // Ids count from 0 while the names of scenes and talks count from 1: id 0 reads the scenes
    // that start with "m001_" and expects talks that start with "ev001_".
    explicit Check(int id) : number_(id + 1) {}

    std::vector<std::string> caseScenes() const {
        const std::string prefix = format("m{:03}_", number_);
        std::vector<std::string> names = platform::scenes().names();
        std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
        return names;
    }

    void readCaseScene(const std::string& name) {
        scenes_.drafts.push_back(platform::scenes().draft(name, &scenes_.places));
    }

    /// Those that the case's scenes name, once they have been read.
    std::set<std::string> talkerScenes() const {
        // A set, so that a talker scene named by several loaders is read once.
        std::set<std::string> names;
        for (const auto& [loads, place] : scenes_.places.all<std::vector<std::string>>()) {
            // `all` yields the string lists of every field, so the key picks out those that name
            // scenes to load.
            if (place->key == "LoadAsyncSceneNames") {
                // A name without a scene is dropped here, and no warning is given for it.
                std::ranges::copy_if(*loads, std::inserter(names, names.end()),
                                     [](const std::string& name) { return platform::scenes().exists(name); });
            }
        }
        return names;
    }

    // The draft is let go once its talkers are noted. Talks and messages inside a talker scene
    // therefore do not count as defined, and its own references are not checked.
    void readTalkerScene(const std::string& name) { collectTalkers(platform::scenes().draft(name)); }

    /// Once every scene has been read.
    void collectWhatIsDefined() {
        scenes_.forEach<TalkEventParser>([&](const TalkEventParser& parser) {
            for (const EventParserArray& talk : parser.EventArray) {
                talks_.insert(talk.eventCode);
            }
        });
        scenes_.forEach<MessageResourceSetter>([&](const MessageResourceSetter& setter) {
            messages_.insert(setter.MessageArray.MsgID.begin(), setter.MessageArray.MsgID.end());
        });
        // The common table may be absent; then the messages of the case's own tables are the whole
        // set.
        if (const auto resource = MessageResource::Instance(); resource && resource->commonMessageResource) {
            const auto& common = resource->commonMessageResource->MessageArray;
            messages_.insert(common.MsgID.begin(), common.MsgID.end());
        }
        // A talker may also stand in a case scene itself, without a talker scene.
        for (const Drafts& roots : scenes_.drafts) {
            collectTalkers(roots);
        }
    }

    void talks() const {
        scenes_.forEach<CallTalkEvent>([&](const CallTalkEvent& talk) {
            if (!talk.EventCode.empty()) {
                // `AutoAttachMysteryID` decides whether the code is completed with the case number
                // before the lookup.
                requireTalk(talk.EventCode, talk.AutoAttachMysteryID);
            }
        });
        scenes_.forEach<TouchObjectEvent>([&](const TouchObjectEvent& reactions) {
            for (const TouchObjEventParam& reaction : reactions.EventParameters) {
                // Codes of touch reactions are taken as short ones, without a flag to say
                // otherwise.
                requireTalk(reaction.EventCode, true);
            }
        });
        scenes_.forEach<EventSelectAnswer>([&](const EventSelectAnswer& answer) {
            for (const EventSelectAnswerParam& pattern : answer.SelectEvents) {
                requireOutcome(pattern.Event);
            }
            requireOutcome(answer.NoHitEventCode.Event);
        });
        scenes_.forEach<EventCardSelectAnswer>([&](const EventCardSelectAnswer& answer) {
            for (const EventCardSelectAnswerParam& pattern : answer.SelectEvents) {
                requireOutcome(pattern.Event);
            }
            requireOutcome(answer.NoHitEventCode);
        });
        scenes_.forEach<EventSelectAnswerChain>([&](const EventSelectAnswerChain& chain) {
            for (const EventSelectAnswerChainParam& pattern : chain.SelectedEvent) {
                requireOutcome(pattern.Event);
            }
            requireOutcome(chain.NoHitEventCode);
        });
    }

    void messages() const {
        for (const auto& [id, place] : scenes_.places.all<int>()) {
            // Messages are plain integers among many others in the scenes, so the name of the
            // field has to tell them apart. A new field that holds a message id is checked once
            // its name is added to `messageKeys`.
            const bool isMessage = std::ranges::find(messageKeys, place->key) != std::end(messageKeys);
            // A negative id stands for no message.
            if (isMessage && *id >= 0 && !messages_.contains(*id)) {
                warn(*place->file, place->line, format("the message {} is in no table of case {:03}", *id, number_));
            }
        }
    }

    /// The lines of the mystery's own scripts: their messages, and their talkers.
    void scripts() const {
        scenes_.forEach<TalkEventParser>([&](const TalkEventParser& parser) {
            for (const EventParserArray& talk : parser.EventArray) {
                // A talk for which the parser knows no source is passed over, since a warning
                // could not point to its lines.
                if (const auto* source = parser.sourceOf(talk.eventCode)) {
                    checkLines(talk, *source);
                }
            }
        });
    }

private:
    void collectTalkers(const Drafts& roots) {
        for (const auto& root : roots) {
            for (const auto& object : root->tree(Include::Inactive)) {
                if (object->get<Talker>()) {
                    // An object whose name yields no number adds `TalkerInvalid`. That does no
                    // harm, as `checkLines` does not look that value up.
                    talkers_.insert(numberInName(*object, TalkerFixName, 3).value_or(TalkerInvalid));
                }
            }
        }
    }

    /// `isShort`: the runner puts "evNNN_" in front, as a `CallTalkEvent` does unless told otherwise.
    void requireTalk(const std::string& code, bool isShort) const {
        // In case 003 the short code "intro" becomes "ev003_intro"; a code that is not short is
        // looked up as it stands.
        const std::string whole = isShort ? format("ev{:03}_{}", number_, code) : code;
        // The test is on `code`, because `whole` has its prefix even when no talk is named.
        if (!code.empty() && !talks_.contains(whole)) {
            const auto* place = scenes_.places.of(&code);
            warn(place ? *place->file : "", place ? place->line : 0,
                 format("the talk {} is in no script of case {:03}", whole, number_));
        }
    }

    void requireOutcome(const SelectAnswerEventParam& outcome) const { requireTalk(outcome.EventCode, false); }

    void checkLines(const EventParserArray& talk, const TalkEventParser::TalkSource& source) const {
        // Talker and window carry over from line to line, so both live outside the loop and are
        // updated before anything is checked.
        int talker = TalkerInvalid;
        auto window = eWindowType::Invalid;
        // Line i of the talk belongs to entry i of the source lines; the shorter of the two lists
        // ends the walk.
        for (size_t i = 0; i < talk.EventParam.size() && i < source.lines.size(); ++i) {
            const TalkEventParam& line = talk.EventParam[i];
            talker = line.talker != TalkerContinue ? line.talker
                     : talker == TalkerInvalid     ? TalkerDefaultValue
                                                   : talker;
            // The window follows the same rule, with `Normal` as its fallback.
            window = line.window != eWindowType::Continue ? line.window
                     : window == eWindowType::Invalid     ? eWindowType::Normal
                                                          : window;
            for (const int id : {line.messageID, line.arrowMsgID}) {
                if (id >= 0 && !messages_.contains(id)) {
                    warn(source.file, source.lines[i],
                         format("the message {} is in no table of case {:03}", id, number_));
                }
            }
            // A radio window needs no talker in the scene, and a line may have none at all.
            if (talker != TalkerInvalid && !isRadioWindow(window) && !talkers_.contains(talker)) {
                warn(source.file, source.lines[i],
                     format("talker {} is in none of the talker scenes that case {:03} loads", talker, number_));
            }
        }
    }

    static void warn(std::string_view file, int line, const std::string& problem) {
        Debug::LogWarning("{}:{}: {}", file, line, problem);
    }

    int number_;
    Scenes scenes_;
    std::set<std::string, std::less<>> talks_;
    std::set<int> messages_;
    std::set<int> talkers_;
};

// The mysteries whose check has begun in this run.
struct CheckedMysteries {
    std::set<int> ids;
};

} // namespace

Routine warnOfUnknownReferences(int id) {
    // The id is entered before the first file is read, so a second call returns at once even while
    // the first is still reading. Outside a debug build the id is not entered at all.
    if (!Debug::isDebugBuild() || !platform::perRun<CheckedMysteries>().ids.insert(id).second) {
        co_return;
    }
    Check check(id);
    // A file a frame, for the loading screen to go on moving: together they would hold one frame for several.
    for (const std::string& scene : check.caseScenes()) {
        check.readCaseScene(scene);
        co_await nextFrame();
    }
    // This can start only now, as the names come from the case scenes read above.
    for (const std::string& scene : check.talkerScenes()) {
        check.readTalkerScene(scene);
        co_await nextFrame();
    }
    // From here on everything runs within one frame, on what has already been read.
    check.collectWhatIsDefined();
    check.talks();
    check.messages();
    check.scripts();
}

} // namespace casebook
