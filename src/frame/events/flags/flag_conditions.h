#pragma once

// Conditions and assignments on the flags of the running case, and their twins on the save slot's global flags. All of
// them read and write the working copies, which the next save point commits.

#include "frame/vocabulary.h"

namespace casebook {

/// A test of one flag, or an assignment to it. Its short forms are `12` and `not 12`.
template <class Param>
struct BasicFlagParam {
    int FlagID = 0;
    bool FlagOn = false;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);
    void afterReading() const;

    bool isApply() const { return Param::isOn(FlagID) == FlagOn; }
    void applyFlag() const { Param::set(FlagID, FlagOn); }

    static void applyFlags(const std::vector<Param>& list);
    static void DebugDraw(std::string_view title, const std::vector<Param>& list);
};

struct FlagParam : BasicFlagParam<FlagParam> {
    /// What the log puts in front of "Flag".
    static constexpr std::string_view scope = "";

    static bool isOn(int id);
    static void set(int id, bool isOn);
};

struct GlobalFlagParam : BasicFlagParam<GlobalFlagParam> {
    static constexpr std::string_view scope = "Global";

    static bool isOn(int id);
    static void set(int id, bool isOn);
};

/// Remembers that all its flags have once held together. Its short form is the list of them.
template <class Param>
class BasicFlagChecker {
public:
    std::vector<Param> CheckFlag;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);

    void update() { bApply = bApply || isApply(CheckFlag); }
    bool isApply() const { return bApply; }

    /// Whether every entry holds now. An empty list does.
    static bool isApply(const std::vector<Param>& list);
    static int getApplyNum(const std::vector<Param>& list);

private:
    bool bApply = false;
};

struct FlagChecker : BasicFlagChecker<FlagParam> {};
struct GlobalFlagChecker : BasicFlagChecker<GlobalFlagParam> {};

/// Whether the running case's cards of these names are all owned. An unknown card is not.
bool ownsAllCards(const std::vector<std::string>& names);

/// A condition over case flags, owned cards and the touched object. Its short form is the list of `Flags`.
struct FlagCheck {
    std::vector<FlagParam> Flags;
    std::vector<FlagParam> ApplyFlags;
    std::vector<std::string> OwningCardNames;
    /// Empty for a condition that does not care what was touched.
    std::string TouchObjectName;
    bool IsOutPutConsole = false;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);

    bool isCheckFlags(std::string_view touchedName = {}) const;
    void setApplyFlags() const;

    /// How many of its cards and flags hold, and how many it has.
    int getRigheCnt() const;
    int getFlagsCnt() const { return static_cast<int>(OwningCardNames.size() + Flags.size()); }
};

/// A rule: when its flags hold and its cards are owned, its list is played and then its end flags are set.
template <class Param>
struct BasicFlgConfig {
    std::vector<Param> StartCheckFlags;
    std::vector<std::string> OwningCardNames;
    std::vector<Param> EndApplyFlags;
    /// Carries the `EventAutoPlay`.
    Handle<SceneObject> AutoEvent;

    void describe(Fields& fields);

    bool isCheckStartFlags() const;
    void setEndApplyFlags() const;
};

struct FlgConfig : BasicFlgConfig<FlagParam> {};
struct GlobalFlgConfig : BasicFlgConfig<GlobalFlagParam> {};

} // namespace casebook
