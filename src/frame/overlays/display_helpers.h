#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// Fits the size of the overlay camera beside it to the device.
class CameraPlatform final : public Component {
public:
    static constexpr float IPAD_ASPECT = 384;
    static constexpr float IPHONE_ASPECT = 320;
    static constexpr float IPHONEINCH47_ASPECT = 319.5f;
    static constexpr int BIGGER_SCREENWIDTH = 1334;

private:
    void created() override;
};

/// Marks a scene that was put together from several.
class SceneMerger final : public Component {
public:
    static constexpr std::string_view OverrayName = "_overlay";
    static constexpr std::string_view CashName = "_cash";
};

struct SceneMergeParam {
    std::string path;
    std::string name;

    void describe(Fields& fields);
};

/// Lifts the contents of the named parts of a merged scene to the root, and destroys the rest with its own object.
class OverlayCut final : public Component {
public:
    std::vector<std::string> sceneNameArray;

    void describe(Fields& fields) override;

private:
    void created() override;

    bool isKeptPart(const SceneObject& part) const;
};

/// Leaves the frame rate as the platform has it.
class TargetFrameRatePlatform final : public Component {};

} // namespace casebook
