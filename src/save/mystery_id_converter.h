#pragma once

#include "frame/service.h"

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

    static Handle<MysteryIDConverter> Instance();

    void describe(Fields& fields) override;

    int getFileID(int id) const;
    int getMysteryID(int no) const;
};

} // namespace casebook
