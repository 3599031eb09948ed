/*
 * Passes the members of the directory types to a Fields object under their names, one describe per
 * type. The lists are handed over whole, so the structure runs from the root through cases and
 * categories to events.
 */
#include "debug/viewer/directory.h"

namespace casebook {

void EventInfo::describe(Fields& fields) {
    fields("Name", Name)("MysteryID", MysteryID)("Category", Category)("EventName", EventName)("Scene", Scene);
    fields("FlagIDs", FlagIDs)("GlobalFlagIDs", GlobalFlagIDs)("CardNames", CardNames);
    fields("IsAutoEvent", IsAutoEvent)("EventCode", EventCode)("LoadTalkerNames", LoadTalkerNames);
    fields("IsAutoReturn", IsAutoReturn)("IsSerchCriminalMode", IsSerchCriminalMode)("SpotNumber", SpotNumber);
}

// The CategoryID given here does not last: DebugMenuViewerMystery::addPages overwrites it with the
// category's index.
void DirectoryCategory::describe(Fields& fields) {
    fields("CategoryID", CategoryID)("Name", Name)("Events", Events);
}

void DirectoryMystery::describe(Fields& fields) {
    fields("FileNo", FileNo)("MysteryID", MysteryID)("Name", Name)("Categorys", Categorys);
}

void DirectoryRoot::describe(Fields& fields) {
    fields("Mysterys", Mysterys);
}

void DebugEventViewItem::describe(Fields& fields) {
    fields("RootDirectoryInfo", RootDirectoryInfo);
}

} // namespace casebook
