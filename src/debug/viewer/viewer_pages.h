#pragma once

#include "debug/menu/simple_pages.h"
#include "debug/viewer/directory.h"

namespace casebook {

/// A folder of the event viewer. It builds its sub-pages when it is entered, and drops them on the way back.
class DirectoryPage : public FolderPage {
public:
    void OnFocusMenu(bool bReturn) final;
    void OnLostFocusMenu(bool bReturn) final;

    void createDirectory();
    void destroyDirectory();

protected:
    virtual void addPages() = 0;
    virtual void pagesDropped() {}

    template <class Page>
    Handle<Page> addPage();

private:
    bool bCreate_ = false;
};

/// The event viewer's list of cases. As the menu opens, it leads back to the page on which the menu was last closed.
/// It must not be the menu's first page, which is shown without being entered.
class DebugMenuViewerRoot final : public DirectoryPage {
public:
    /// For the row of the entry that was played last.
    Handle<platform::GuiSkin> Skin;

    void describe(Fields& fields) override { fields("Skin", Skin); }

private:
    Routine firstRun() override;
    void addPages() override;

    Routine restorePlace();
};

/// One case's list of categories.
class DebugMenuViewerMystery final : public DirectoryPage {
public:
    void setName(std::string name) { name_ = std::move(name); }
    void setDirectory(DirectoryMystery directory) { directory_ = std::move(directory); }
    int getMysteryID() const { return directory_ ? directory_->MysteryID : -1; }

private:
    Routine firstRun() override;
    void addPages() override;
    void pagesDropped() override;

    std::string name_;
    std::optional<DirectoryMystery> directory_;
};

/// One category, with a button for each of its entries.
class DebugMenuViewerCategory final : public DebugMenuBase {
public:
    void draw() override;
    void execute() override;
    void OnFocusMenu(bool bReturn) override;
    void OnLostFocusMenu(bool bReturn) override;

    void setName(std::string name) { name_ = std::move(name); }
    void setDirectory(const DirectoryCategory& directory) { categoryID_ = directory.CategoryID; }
    void setEvents(std::vector<EventInfo> events) { events_ = std::move(events); }
    void setSelectedSkin(Handle<platform::GuiSkin> skin) { skin_ = std::move(skin); }
    int getCategoryID() const { return categoryID_.value_or(-1); }

    /// Tells the entry in that row from those of all other pages.
    static int getEventID(const EventInfo& entry, int index);
    static void playEvent(std::string_view key);

private:
    Routine firstRun() override;

    std::string name_;
    std::optional<int> categoryID_;
    std::optional<std::vector<EventInfo>> events_;
    Handle<platform::GuiSkin> skin_;
};

} // namespace casebook
