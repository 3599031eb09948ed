#pragma once

#include "dialogue/talk/script/talk_script.h"

namespace casebook {

/// The talks of a scene, by event code. The talk runner finds it on an object tagged "MainStatic".
///
/// In the authoring text, which begins with `Prefix`, a talk is
///
///     ev001_opening
///     [
///     INIT_|_talker_|_pose_|_position_|_heart type
///     the twelve fields of a TalkEventParam, joined by _|_
///     ]
class TalkEventParser final : public Component {
public:
    static constexpr std::string_view Prefix = "EventFormat";
    static constexpr std::string_view INIT_CODE = "INIT";
    static constexpr std::string_view SPLIT_CODE = "_|_";

    std::vector<EventParserArray> EventArray;
    /// Files whose talks are added to `EventArray` when the scene is read.
    std::vector<std::shared_ptr<const platform::TextFile>> AuthoringTexts;

    void describe(Fields& fields) override;
    void afterReading() override;

    /// A missing talk is logged.
    std::optional<EventParserArray> getEvent(std::string_view event_code) const;
    /// Makes `EventArray` the talks that are found. Of two with one code the later wins.
    void load();
    /// Makes the talks of that text the ones that are found. A malformed text throws `ContentError`, and leaves none;
    /// so do one without a talk, or without `Prefix`, and a code that stands twice.
    void executeParse(const platform::TextFile* scenario);
    /// Where a talk that was read from a file was written: its code's line, and each talk line's.
    struct TalkSource {
        std::string file;
        int line = 0;
        std::vector<int> lines;
    };
    /// Null for a talk written in place.
    const TalkSource* sourceOf(std::string_view event_code) const;

    /// Makes the talks that are found the new `EventArray`.
    void save();
    void debugOutputDictionary() const;

private:
    void created() override { load(); }

    std::map<std::string, EventParserArray, std::less<>> EventDic;
    std::map<std::string, TalkSource, std::less<>> sources_;
};

} // namespace casebook
