/*
 * Builds menu pages for the event directory, from the root through cases and categories to a list
 * of events, and plays the one that is pressed. Folder pages make their sub-pages on entry and
 * destroy them on return. The user's place is kept in one record per run, which the pages update
 * as they gain or lose focus. When the root page first runs, it uses that record to reopen the
 * folder last visited.
 */
#include "debug/viewer/viewer_pages.h"

#include "debug/menu/debug_menu.h"
#include "debug/viewer/debug_event_viewer.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery_id_converter.h"

namespace casebook {
namespace {

constexpr int none = -1;

/// Where the user is in the directory. It outlasts the menu: only "Return" forgets a folder.
struct Place {
    int CurrentMysteryID = none;
    int CurrentCategoryID = none;
    Vec2 CurrentScrollPos{0};
    int CurrentEventID = none;
};

Place& place() {
    return perRun<Place>();
}

bool checkDirectory() {
    if (!DebugEventViewer::getRootDirectory()) {
        Debug::LogWarning("RootDirectory NULL");
    }
    return DebugEventViewer::getRootDirectory();
}

// Fills the folder without focusing it, then waits for its pages to start, so that a caller can
// search them or move the focus to one.
Routine openFolder(Handle<DirectoryPage> folder) {
    folder->createDirectory();
    co_await until([&] { return std::ranges::all_of(folder->getMenus(), &DebugMenuBase::isStarted); });
}

template <class Page>
Handle<Page> findSubPage(DebugMenuBase& folder, int (Page::*getID)() const, int id) {
    for (const auto& each : folder.getMenus()) {
        if (const auto page = each.as<Page>(); page && std::invoke(getID, page) == id) {
            return page;
        }
    }
    return {};
}

} // namespace

// bReturn tells a return from a sub-page from a fresh entry. On a return the pages still exist,
// because going deeper does not destroy them.
void DirectoryPage::OnFocusMenu(bool bReturn) {
    if (!bReturn) {
        createDirectory();
    }
}

void DirectoryPage::OnLostFocusMenu(bool bReturn) {
    if (bReturn) {
        destroyDirectory();
    }
}

void DirectoryPage::createDirectory() {
    // The directory is checked first, so bCreate_ stays false without one and a later entry can
    // try again. Once set, it stops openFolder followed by a focus from adding the pages twice.
    if (checkDirectory() && !std::exchange(bCreate_, true)) {
        addPages();
    }
}

void DirectoryPage::destroyDirectory() {
    if (checkDirectory() && std::exchange(bCreate_, false)) {
        // The list is emptied before the first page is destroyed, so the menu never holds a page
        // that is already gone.
        for (const auto& page : std::exchange(getMenus(), {})) {
            page->object().destroy();
        }
        pagesDropped();
    }
}

template <class Page>
Handle<Page> DirectoryPage::addPage() {
    const auto holder = SceneObject::create(format("{} : {}", platform::typeName<Page>(), getMenus().size()));
    holder->setParent(object());
    const Handle<Page> page = holder->template add<Page>();
    getMenus().push_back(page);
    return page;
}

Routine DebugMenuViewerRoot::firstRun() {
    co_await onStart(0, "EventViewer");
    if (place().CurrentMysteryID != none) {
        co_await restorePlace();
    }
}

void DebugMenuViewerRoot::addPages() {
    for (const DirectoryMystery& folder : DebugEventViewer::getRootDirectory()->Mysterys) {
        const auto page = addPage<DebugMenuViewerMystery>();
        page->setName(folder.Name);
        page->setDirectory(folder);
    }
}

// Goes back as far as the record still matches: an unknown case leaves the root as it is, a case
// without a remembered category gets the focus itself, and otherwise the category does.
Routine DebugMenuViewerRoot::restorePlace() {
    co_await openFolder(this);
    const auto mystery = findSubPage(*this, &DebugMenuViewerMystery::getMysteryID, place().CurrentMysteryID);
    if (!mystery) {
        co_return;
    }
    if (place().CurrentCategoryID == none) {
        menu_->FocusMenu(mystery);
        co_return;
    }
    co_await openFolder(mystery);
    if (const auto page = findSubPage(*mystery, &DebugMenuViewerCategory::getCategoryID, place().CurrentCategoryID)) {
        page->setSelectedSkin(Skin);
        menu_->FocusMenu(page);
    }
}

Routine DebugMenuViewerMystery::firstRun() {
    // The folder above calls setName and setDirectory after the page has been added, so the start
    // waits for both values.
    co_await until([this] { return !name_.empty() && directory_; });
    co_await onStart(0, name_);
}

void DebugMenuViewerMystery::addPages() {
    place().CurrentMysteryID = getMysteryID();
    // The loop takes references, so the new number is stored in the directory data as well: 0, 1,
    // 2 in list order. The category pages are found again by this number.
    for (int index = 0; DirectoryCategory & folder : directory_.value().Categorys) {
        folder.CategoryID = index++;
        const auto page = addPage<DebugMenuViewerCategory>();
        page->setName(folder.Name);
        page->setDirectory(folder);
        page->setEvents(folder.Events);
        // The remembered scroll position belongs to one category, so its siblings keep their own
        // default.
        if (folder.CategoryID == place().CurrentCategoryID) {
            page->setScrollPos(place().CurrentScrollPos);
        }
    }
}

void DebugMenuViewerMystery::pagesDropped() {
    place().CurrentMysteryID = none;
}

Routine DebugMenuViewerCategory::firstRun() {
    co_await until([this] { return !name_.empty() && categoryID_ && events_; });
    // The number of events becomes the row count, which is why the start waits for them.
    co_await onStart(static_cast<int>(events_->size()), name_);
    checkDirectory();
}

// Remembered on entry and forgotten on leaving upwards. Closing the menu by playing an event does
// not come as a return, so the category is still known when the menu is rebuilt.
void DebugMenuViewerCategory::OnFocusMenu(bool bReturn) {
    if (!bReturn) {
        place().CurrentCategoryID = getCategoryID();
    }
}

void DebugMenuViewerCategory::OnLostFocusMenu(bool bReturn) {
    if (bReturn) {
        place().CurrentCategoryID = none;
    }
}

void DebugMenuViewerCategory::draw() {
    for (int row = 0; const EventInfo& entry : *events_) {
        setSkin(row, getEventID(entry, row) == place().CurrentEventID ? skin_ : nullptr);
        drawItemCenterOnly(row++, entry.Name);
    }
}

void DebugMenuViewerCategory::execute() {
    for (int row = 0; row < std::ssize(*events_); ++row) {
        if (const EventInfo& entry = (*events_)[row]; isPressCenterButton(row)) {
            // The place is stored before playEvent, since starting the play closes the menu. It
            // stops at the first pressed row, so one pass starts at most one event.
            place().CurrentEventID = getEventID(entry, row);
            place().CurrentScrollPos = getScrollPos();
            Debug::Log("PlayEvent : {}", entry.Name);
            MainStateMng::resetState();
            playEvent(entry.key());
            return;
        }
    }
}

int DebugMenuViewerCategory::getEventID(const EventInfo& entry, int index) {
    constexpr int idsPerCase = 100000;
    constexpr int idsPerCategory = 500;
    const int file = MysteryIDConverter::Instance()->getFileID(entry.MysteryID);
    // File 2, category 3, row 4 gives 3 * 100000 + 3 * 500 + 4 = 301504. Ids stay distinct while
    // rows are below 500 and categories below 200. The row is part of the id, so reordering the
    // events changes it.
    return (file + 1) * idsPerCase + entry.Category * idsPerCategory + index;
}

void DebugMenuViewerCategory::playEvent(std::string_view key) {
    // The lookup goes by key, so of two entries that share one, the first is played whichever row
    // was pressed. An unknown key plays nothing.
    if (const EventInfo* entry = DebugEventViewer::getEventInfo(key)) {
        DebugEventViewer::startPlay(*entry);
    }
}

} // namespace casebook
