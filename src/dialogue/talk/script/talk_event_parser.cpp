/*
 * Turns authoring texts into talks and finds a talk by its code. executeParse() goes from one
 * event code to the next; takeTalk() cuts out the block, and readTalk() has a ScriptLine turn each
 * line's fields into numbers. afterReading() parses file after file and moves the talks from
 * EventDic to EventArray, so they can be found only once load() has run. Lines and fields are
 * views into the file's text, which lets an error name its place; the text must therefore outlive
 * the parse.
 */
#include "dialogue/talk/script/talk_event_parser.h"

#include "frame/authoring_text.h"
#include "frame/log/debug.h"

namespace casebook {
namespace {

using platform::TextFile;

constexpr size_t npos = std::string_view::npos;

/// The fields of one line of a script, taken from left to right.
class ScriptLine {
public:
    ScriptLine(const TextFile& file, std::string_view line, size_t fieldCount)
        : file_(file), fields_(authoring::split(line, TalkEventParser::SPLIT_CODE)) {
        // Checked before anything is read, because next() takes fields without a bounds check. A
        // caller may take or skip as many fields as it announced here, and no more.
        if (fields_.size() != fieldCount) {
            authoring::refuse(file, line, format("expected {} fields, found {}", fieldCount, fields_.size()));
        }
    }

    void skip() { ++next_; }
    std::string_view field(size_t index) const { return fields_.at(index); }
    const TextFile& file() const { return file_; }

    // The fold runs from left to right, so the arguments must stand in the order of the fields in
    // the text.
    template <class... Values>
    void take(Values&... values) {
        (takeOne(values), ...);
    }

private:
    template <class Value>
    void takeOne(Value& value) {
        // Serves whole numbers and enumerations alike; a float goes to the overload below. The
        // cast accepts any number, which is why poses are checked apart by requirePose().
        value = static_cast<Value>(next(authoring::toInt));
    }
    void takeOne(float& value) { value = next(authoring::toFloat); }

    template <class Number>
    Number next(std::optional<Number> (*parse)(std::string_view)) {
        const std::string_view field = fields_[next_++];
        const auto number = parse(field);
        if (!number) {
            authoring::refuse(file_, field, format("expected a number, found \"{}\"", field));
        }
        return *number;
    }

    const TextFile& file_;
    std::vector<std::string_view> fields_;
    size_t next_ = 0;
};

/// -1 leaves the talker as it stands; no other pose is below 0.
void requirePose(const ScriptLine& line, size_t index, TalkParam::ePose pose) {
    if (pose < TalkParam::ePose::Invalid) {
        authoring::refuse(line.file(), line.field(index),
                          format("there is no pose {}: -1 leaves the talker's pose as it is", line.field(index)));
    }
}

void readArrangement(ScriptLine line, TalkEventInitParam& init) {
    TalkPositionParam place;
    auto pos = TalkParam::eTalkPosition::Invalid;
    // Field 0 is the word INIT itself, which makes the pose field 2, as it is in a talk line.
    line.skip();
    line.take(place.Talker, place.Pose, pos, init.initHeartType);
    requirePose(line, 2, place.Pose);
    // Each INIT line places one talker, but the heart type belongs to the whole talk, so the last
    // INIT line decides it.
    init.initPositioning.setParam(pos, place.Talker, place.Pose);
}

TalkEventParam readTalkLine(ScriptLine line) {
    TalkEventParam p;
    // The twelve values in the order of the text; moving one here changes the script format.
    line.take(p.messageID, p.talker, p.pose, p.pos, p.window, p.effType, p.arrowMsgID, p.arrowState, p.heartType,
              p.addFigureState, p.mouthCnt, p.fontScale);
    requirePose(line, 2, p.pose);
    return p;
}

EventParserArray readTalk(const TextFile& file, std::string_view code, std::string_view block,
                          std::vector<int>& lines) {
    EventParserArray talk{std::string(code)};
    std::string_view unfollowedInit;
    for (const std::string_view rawLine : authoring::split(block, "\n")) {
        const std::string_view line = authoring::trim(rawLine);
        // The block still holds its own brackets, so their lines are passed over here.
        if (line.empty() || line.find_first_of("[]") != npos) {
            continue;
        }
        if (line.find(TalkEventParser::INIT_CODE) != npos) {
            readArrangement(ScriptLine(file, line, 5), talk.InitParam);
            // Remembers the latest INIT line until a talk line follows. The runner sets the stage
            // when it reaches the first line, so an arrangement with nothing after it has no line
            // to serve.
            unfollowedInit = line;
        } else {
            talk.EventParam.push_back(readTalkLine(ScriptLine(file, line, 12)));
            // Pushed together with the talk line, so entry n of `lines` belongs to entry n of
            // EventParam.
            lines.push_back(authoring::lineOf(file, line));
            unfollowedInit = {};
        }
    }
    if (!unfollowedInit.empty()) {
        authoring::refuse(file, unfollowedInit, "an INIT line must be followed by a talk line");
    }
    return talk;
}

/// Reads the talk that `rest` begins with, and takes it off.
EventParserArray takeTalk(const TextFile& file, std::string_view& rest, std::vector<int>& lines) {
    const size_t open = rest.find('[');
    const std::string_view code = authoring::trim(rest.substr(0, open));
    // In "ev001_a", "ev002_b", "[" the text before the bracket spans two lines, so the first code
    // has no block of its own and is refused.
    if (open == npos || code.find('\n') != npos) {
        authoring::refuse(file, rest, "an event code must be followed by a line \"[\"");
    }
    const size_t close = rest.find(']', open);
    if (close == npos) {
        authoring::refuse(file, rest.substr(open), "this block is never closed");
    }
    const std::string_view block = rest.substr(open, close + 1 - open);
    // Leaves `rest` at the closing bracket. With the brackets at 12 and 40 the block is 29
    // characters long, and the search for the next code goes on from 40.
    rest.remove_prefix(close);
    return readTalk(file, code, block, lines);
}

} // namespace

void TalkEventParser::describe(Fields& fields) {
    fields("EventArray", EventArray)("AuthoringTexts", AuthoringTexts);
}

void TalkEventParser::afterReading() {
    // Within its files a code stands once: a second talk would silently replace the first.
    decltype(sources_) read;
    // Emptying the list means that a second call does not add the same talks again.
    for (const auto& file : std::exchange(AuthoringTexts, {})) {
        // Clears sources_ on each call, so the sources of earlier files are gathered in `read` and
        // put back at the end.
        executeParse(file.get());
        for (auto& [code, talk] : std::exchange(EventDic, {})) {
            // Cannot fail: executeParse() records a source for each talk it keeps.
            TalkSource& source = sources_.at(code);
            if (const auto earlier = read.find(code); earlier != read.end()) {
                throw ContentError(
                    source.file, source.line,
                    format("the talk {} is also in {}:{}", code, earlier->second.file, earlier->second.line));
            }
            read.emplace(code, std::move(source));
            // Added behind the talks written in place, so with the same code the one from a file
            // wins in load().
            EventArray.push_back(std::move(talk));
        }
    }
    sources_ = std::move(read);
}

std::optional<EventParserArray> TalkEventParser::getEvent(std::string_view event_code) const {
    const auto talk = EventDic.find(event_code);
    if (talk == EventDic.end()) {
        Debug::Log("Not Set Event Param {}", event_code);
        return std::nullopt;
    }
    // Hands out a copy, so a running talk is not affected when the dictionary changes.
    return talk->second;
}

const TalkEventParser::TalkSource* TalkEventParser::sourceOf(std::string_view event_code) const {
    const auto source = sources_.find(event_code);
    // The pointer leads into sources_ and holds until the next parse.
    return source == sources_.end() ? nullptr : &source->second;
}

void TalkEventParser::load() {
    for (const EventParserArray& talk : EventArray) {
        EventDic[talk.eventCode] = talk;
    }
}

void TalkEventParser::executeParse(const TextFile* scenario) {
    Debug::Log("Event Parse Start: {}", scenario ? scenario->name : "");
    // Cleared before any check, and EventDic is filled again only at the very end, so a text that
    // is refused halfway leaves no talk to be found.
    EventDic.clear();
    sources_.clear();
    if (!scenario) {
        Debug::Log("Not Set Scenario File {}", name());
        return;
    }
    std::string_view rest = scenario->text;
    authoring::requireText(*scenario, rest);
    if (authoring::trim(rest).empty()) {
        authoring::refuse(*scenario, rest, "this talk script holds no talk");
    }
    const size_t prefix = rest.find(Prefix);
    if (prefix == npos) {
        authoring::refuse(*scenario, rest, format("a talk script begins with a line \"{}\"", Prefix));
    }
    rest.remove_prefix(prefix + Prefix.size());

    decltype(EventDic) talks;
    for (size_t start = rest.find("ev"); start != npos; start = rest.find("ev")) {
        rest.remove_prefix(start);
        // The line is worked out while `rest` still begins with the code, as takeTalk() moves it
        // on.
        TalkSource source{scenario->name, authoring::lineOf(*scenario, rest), {}};
        EventParserArray talk = takeTalk(*scenario, rest, source.lines);
        // Must come before the insertion below, which would overwrite the earlier source whose
        // line the error names.
        if (talks.contains(talk.eventCode)) {
            throw ContentError(
                source.file, source.line,
                format("the talk {} is also on line {}", talk.eventCode, sources_.at(talk.eventCode).line));
        }
        sources_.insert_or_assign(talk.eventCode, std::move(source));
        talks.emplace(talk.eventCode, std::move(talk));
    }
    if (talks.empty()) {
        authoring::refuse(*scenario, scenario->text, "this talk script holds no talk");
    }
    EventDic = std::move(talks);
}

void TalkEventParser::save() {
    EventArray.clear();
    for (const auto& [code, talk] : EventDic) {
        // The map is sorted, so the saved talks stand in the order of their codes and not in that
        // of the script.
        EventArray.push_back(talk);
    }
}

void TalkEventParser::debugOutputDictionary() const {
    Debug::Log("Out put Event Data ");
    Debug::Log("Event Num = {}", EventDic.size());
    for (const auto& [code, talk] : EventDic) {
        Debug::LogWarning("Event Name = {}", code);
        talk.InitParam.debugOutput();
        for (const TalkEventParam& line : talk.EventParam) {
            line.debugOutput();
        }
    }
}

} // namespace casebook
