#pragma once

#include "frame/events/event_item_base.h"

namespace platform {
class ListItem;
class ScrollList;
class SpriteText;
} // namespace platform

namespace casebook {

/// The film strip of the outline. It moves a list one frame at a time, and shows that frame's caption in the first
/// text below its object.
class OperateFilm final : public MainObjBase {
public:
    /// The spacer items at each end of the list.
    static constexpr int SPACE = 1;

    float ScrollTime = 0.5f;
    /// The outline scene hands it over. The set-up waits for it.
    Handle<platform::ScrollList> List;

    void describe(Fields& fields) override;

    int getItemIdx() const { return itemIdx_; }
    int getItemMin() const { return SPACE; }
    int getItemMax() const { return itemMax_; }
    bool isScroll() const { return isScroll_; }
    Handle<platform::ListItem> getNowItem() const;

    Routine nextItem();
    Routine prevItem();
    /// Scrolls to the present frame, while the old caption fades out and the new one in.
    Routine changeItem();
    Routine fade(float from, float to, float seconds);

private:
    void created() override;
    Routine firstRun() override;

    int captionID() const;

    int itemIdx_ = SPACE;
    int itemMax_ = 0;
    bool isScroll_ = false;
    Handle<platform::SpriteText> sprite_;
};

} // namespace casebook
