/*
 * Builds a lookup for each direction once, when the service comes up, and answers from those
 * alone.
 */
#include "save/mystery_id_converter.h"

#include "frame/log/debug.h"

namespace casebook {

void MysteryIDTable::describe(Fields& fields) {
    fields("MysteryID", MysteryID)("No", No);
}

Handle<MysteryIDConverter> MysteryIDConverter::Instance() {
    if (!isInstance()) {
        Debug::LogError("MysteryIDConverter instance Null");
    }
    return Service::Instance();
}

void MysteryIDConverter::describe(Fields& fields) {
    fields("Table", Table);
}

void MysteryIDConverter::becameInstance() {
    for (const MysteryIDTable& row : Table) {
        ConvDic.insert_or_assign(row.MysteryID, row.No);
    }
    // Needs the first map complete. Rows (5, 1) and (5, 2) make mystery 5 file 2, so only 2 leads
    // back to 5, and file 1 has no entry. `try_emplace` keeps the first mystery of a number.
    for (const MysteryIDTable& row : Table) {
        mysteryOfFile_.try_emplace(ConvDic.at(row.MysteryID), row.MysteryID);
    }
}

int MysteryIDConverter::getFileID(int id) const {
    const auto entry = ConvDic.find(id);
    return entry == ConvDic.end() ? id : entry->second;
}

int MysteryIDConverter::getMysteryID(int no) const {
    const auto entry = mysteryOfFile_.find(no);
    return entry == mysteryOfFile_.end() ? no : entry->second;
}

} // namespace casebook
