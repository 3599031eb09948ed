#pragma once

#include "frame/vocabulary.h"

namespace platform {
class Button;
}

namespace casebook {

class EventChangeScene;

/// The credits' pager, beside the `CreditScene`. It shares the music's length among the pages, turns them under a fade,
/// and leaves the scene after the last.
class CreditSetting final : public Component {
public:
    /// Its children are the pages, named by four characters and their number: "page1", "page2" and so on.
    Handle<SceneObject> Pages;
    /// Its object is also the button that leaves early.
    Handle<EventChangeScene> ChangeScene;

    void describe(Fields& fields) override;
    void afterReading() override;

private:
    void created() override;
    Routine firstRun() override;

    Routine waitForMusic();
    void shareMusicAmongPages();
    Routine update();
    Routine nextPage();
    Routine leave();
    void setButtonDelegate(bool isRemove);

    /// In the order of their numbers.
    std::vector<Handle<SceneObject>> pages() const;
    int pageMax() const { return static_cast<int>(pages_.size()); }

    std::vector<Handle<SceneObject>> pages_;
    Handle<platform::Button> btn_;
    /// Counted from 1.
    int nowPage_ = 1;
    /// The seconds that a page stays between two turns.
    float changeTime_ = 0;
    bool isFinish_ = false;
};

} // namespace casebook
