#pragma once

#include "frame/events/event_item_base.h"
#include "platform/graphics/material.h"
#include "save/mystery/card_kinds.h"

#include <array>

namespace platform {
class SpriteText;
}

namespace casebook {

class CardManager;
class SaveCardData;

/// One card of a case. Its type, its save record and the ids of its texts all follow from its object's name. It has no
/// text controls of its own: it borrows a set from `CardResource` for as long as it is on screen.
class CardSetting final : public MainObjBase {
public:
    enum class eMatType { Normal, Gorgeous };
    /// Indexed by `eCardTextType`.
    using Levels = std::array<int, int(eCardTextType::Max)>;

    /// How far the screen reaches beyond its left and its bottom edge, for the clip test.
    static constexpr float SCREEN_OFS = 64;
    static constexpr Vec2 ScreenSize{960, 640};

    /// Binds the save record and records the pose. Whoever makes a copy runs it on that.
    Routine onStart() override;
    /// Puts it back where it was set up, visible and ready for taps.
    void headCleanup() override;
    /// The same for a card that a list has let go of, and so has left inactive.
    void putAway();
    /// Only the parent and the pose.
    void initForm();
    /// Takes the owned mark and the levels from the save record.
    void setup();

    /// Borrows or gives back the texts when the card has entered or left the screen. It runs late in every frame.
    void updateClip();
    /// Shows the messages of the present levels.
    void setCardText();

    eCardType getCardType() const { return type_; }
    int getLv(eCardTextType type) const;
    const Levels& getLvs() const { return textLvs_; }
    bool isOwning() const { return isOwning_; }
    bool isSelected() const { return isSelected_; }
    bool isGorgeousSheet() const { return isGorgeousSheet_; }

    // What these save goes to the record's working copy.
    void setLv(eCardTextType type, int lv, bool isSave);
    void setOwning(bool flg, bool isSave);
    void setMaterial(eMatType type);

    /// Leaves the icon alone until the card next enters the screen.
    void setSelected(bool flg) { isSelected_ = flg; }
    void addSelectIcon();
    void removeSelectIcon();
    /// The mark and its icon together.
    void showSelected(bool isSelected);

    Handle<SceneObject> getInitParent() const { return initParent_; }
    Vec3 getInitPos() const { return initPosition_; }
    Vec3 getInitScale() const { return initLocalScale_; }
    platform::Quat getInitRotate() const { return initRotation_; }

private:
    void afterReading() override;
    void created() override;
    void enabled() override;
    void disabled() override;
    void destroyed() override;
    void lateFrame() override;

    void requestRelease(bool isWanted) const;
    void measure();
    void bindSaveRecord();
    void recordPose();
    bool isOnScreen() const;
    void fill(platform::SpriteText& label) const;

    Vec2 cardHalfSize_{0};
    /// What the last clip test found. Empty when the next one is to act whatever it finds.
    std::optional<bool> isCliped_;
    Handle<CardManager> cardManager_;

    Handle<SceneObject> initParent_;
    Vec3 initPosition_{0};
    Vec3 initLocalScale_{0};
    platform::Quat initRotation_ = platform::noRotation;

    eCardType type_ = eCardType::Invalid;
    platform::MaterialRef normalMat_;
    Levels textLvs_{};
    bool isOwning_ = false;
    bool isGorgeousSheet_ = false;
    bool isSelected_ = false;
    /// Null for a card that the case's save data does not list.
    std::shared_ptr<SaveCardData> cardSaveData_;
};

/// On the setting root's child "CardSort": which cards the case has, and in which order lists show them.
class CardSort final : public Component {
public:
    std::vector<Handle<CardSetting>> SortArray;

    void describe(Fields& fields) override;
};

/// Switches every renderer of a card's tree on or off, hidden parts too, at one opacity: its last holder may have left
/// it faded or switched off.
void resetRenderers(const SceneObject& card, bool isEnabled = true, float opacity = 1);

} // namespace casebook
