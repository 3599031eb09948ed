#include "save/mystery_id_converter.h"

#include "frame/log/debug.h"

#include <algorithm>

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

int MysteryIDConverter::getFileID(int id) const {
    const auto row = std::ranges::find(Table.rbegin(), Table.rend(), id, &MysteryIDTable::MysteryID);
    return row == Table.rend() ? id : row->No;
}

int MysteryIDConverter::getMysteryID(int no) const {
    const auto row = std::ranges::find(Table, no, [this](const MysteryIDTable& r) { return getFileID(r.MysteryID); });
    return row == Table.end() ? no : row->MysteryID;
}

} // namespace casebook
