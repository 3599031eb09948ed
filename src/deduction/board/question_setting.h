#pragma once

#include "frame/events/event_item_base.h"

namespace platform {
class ClipPlayer;
class Renderer;
class SpriteText;
} // namespace platform

namespace casebook {

class SaveQuestionData;

/// A node of the question board: a question, or the criminal if its name contains "ques_00". Its name is also the key
/// of its save record and of its terms, and gives its message ids. It finds its parts by their names, and does without
/// those that are missing. A node is *locked* until its question is cleared.
class QuestionSetting final : public MainObjBase {
public:
    enum class Type { Invalid, Normal, Criminal };
    enum class ObjType { Clear, Mystery, Arrow, Touch, TouchIcon, MysteryText, ClearText, CriminlAnime };
    enum class MatType { Criminal, Unknown, Max };
    enum class TextType { Text, ClearText, Max };
    enum class AnimeType {
        Clear,
        Touch,
        CTouch,
        TouchIcon,
        MysteryIn,
        ArrowIn,
        TouchIn,
        MysteryOut,
        ArrowOut,
        TouchOut,
        Criminal,
    };

    Routine onStart() override;
    void headSetup() override { setup(); }

    // With `isSave` these also change the working copy of the node's record.
    void setLock(bool en, bool isSave);
    void setAppear(bool en, bool isSave);
    void setLevel(int val, bool isSave);

    bool isLock() const { return isLock_; }
    bool isAppear() const { return isAppear_; }
    int getLevel() const { return level_; }
    Type getQuestionType() const { return type_; }
    bool isCriminal() const { return type_ == Type::Criminal; }

    /// Shows the parts that go with its state.
    void setup();
    /// Shows the texts of its level.
    void updateText();
    /// With the part's children.
    void setActiveObject(ObjType type, bool isActive);
    void setCriminalMaterial(MatType type);
    void playAnimation(AnimeType type);
    bool isPlayingAnimation(AnimeType type) const;

private:
    struct Animation {
        Handle<platform::ClipPlayer> player;
        std::string clip;
    };

    void afterReading() override;
    void created() override;
    void enabled() override;
    void lateFrame() override;

    void findParts();
    void findPartsOfTag();
    void findFaces();
    void findPlayers();
    void findLabels();

    Handle<SceneObject> part(ObjType type) const;
    Animation animation(AnimeType type) const;
    AnimeType idleCursor() const { return isCriminal() ? AnimeType::CTouch : AnimeType::Touch; }
    Handle<platform::SpriteText> label(TextType type) const { return labelTexts_.at(static_cast<size_t>(type)); }

    Type type_ = Type::Invalid;
    /// The row, with which the names of the tag's clips begin.
    std::string mysteryAnimeName_;
    bool isLock_ = true;
    bool isAppear_ = false;
    /// From the tag's exit to its next entrance.
    bool isTagOut_ = false;
    int level_ = 0;
    std::shared_ptr<SaveQuestionData> quesSaveData_;

    Handle<SceneObject> arrowObj_;
    Handle<SceneObject> mysteryObj_;
    Handle<SceneObject> touchObj_;
    Handle<SceneObject> clearObj_;
    Handle<SceneObject> touchIcon_;
    /// By `MatType`.
    std::vector<Handle<platform::Renderer>> mysteryRenders_;
    std::array<Handle<platform::SpriteText>, 2> labelTexts_;

    Handle<platform::ClipPlayer> clearAnime_;
    Handle<platform::ClipPlayer> touchAnime_;
    Handle<platform::ClipPlayer> touchIconAnime_;
    Handle<platform::ClipPlayer> arrowAnime_;
    Handle<platform::ClipPlayer> mysteryAnime_;
    Handle<platform::ClipPlayer> criminalAnime_;
};

} // namespace casebook
