#pragma once

#include "frame/service.h"

#include <map>

namespace casebook {

struct MysteryIDTable {
    int MysteryID = 0;
    int No = 0;

    void describe(Fields& fields);
};

/// Maps a mystery's id to the number of its case file, which is what the player sees, and back. What the table does
/// not list maps to itself.
class MysteryIDConverter final : public Service<MysteryIDConverter> {
public:
    /// Of two rows for one mystery the later holds.
    std::vector<MysteryIDTable> Table;
    /// Mystery id to file number, from `Table` as it was when the converter was created.
    std::map<int, int> ConvDic;

    static Handle<MysteryIDConverter> Instance();

    void describe(Fields& fields) override;

    int getFileID(int id) const;
    /// Of two mysteries with one number, the one that the table lists first.
    int getMysteryID(int no) const;

private:
    void becameInstance() override;

    std::map<int, int> mysteryOfFile_;
};

} // namespace casebook
