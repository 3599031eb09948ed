#pragma once

#include "frame/vocabulary.h"

namespace platform {
class SpriteText;
}

namespace casebook {

/// Where one of a tutorial page's arrows stands in the world, and which way it points.
struct TutorialArrowParam {
    enum class eArrowDir { U, UR, R, DR, D, DL, L, UL };

    Vec2 Pos{0};
    eArrowDir Dir = eArrowDir::U;

    void describe(Fields& fields);

    /// The turn about z for a picture that points down.
    float angle() const;
};

/// Shows a case's tutorial pages. Its parts are the children whose names contain "arrow", "send_icon" and "window".
class TutorialWindow final : public Component {
public:
    enum class eWindowPos { Top, Middle, Bottom };

    static constexpr int ArrowNum = 3;

    /// Seconds for which a page cannot be sent.
    float WaitInput = 0;
    // The three places of the body, in the world.
    Vec2 TopPos{0};
    Vec2 MiddlePos{0};
    Vec2 BottomPos{0};
    /// From the body's place.
    Vec2 SendIconOffset{0};

    void describe(Fields& fields) override;

    void setWindowParam(int msgID, eWindowPos place);
    void setArrowParam(int index, const TutorialArrowParam& param);

    void showWindow(bool isShown);
    void showSendIcon(bool isShown);
    void showArrow(int index, bool isShown);

    /// True, after a warning, when there can be no arrow of that index.
    static bool isIndexOver(int index);

private:
    void created() override;

    std::optional<Vec2> positionOf(eWindowPos place) const;
    /// Empty, after a warning, when there is none.
    Handle<SceneObject> arrow(int index) const;

    std::array<Handle<SceneObject>, ArrowNum> arrowObjs_;
    Handle<SceneObject> sendObj_;
    Handle<SceneObject> windowObj_;
    Handle<platform::SpriteText> labelText_;
    float windowPosZ_ = 0;
    float sendPosZ_ = 0;
};

} // namespace casebook
