#pragma once

#include "frame/log/debug.h"
#include "frame/service.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook {

/// A live display over the game. There is one of a kind, across scene loads, and none outside a debug build.
template <class Self>
class Overlay : public Service<Self> {
protected:
    void created() override {
        if (Debug::isDebugBuild()) {
            Service<Self>::created();
        } else {
            this->object().destroy();
        }
    }
};

/// An overlay that keeps the `SpriteText` on its object up to date.
template <class Self>
class TextOverlay : public Overlay<Self> {
protected:
    /// What it reads in this frame.
    virtual std::string report() = 0;

    void everyFrame() override {
        if (Sprite) {
            Sprite->setText(report());
        }
    }

    Handle<platform::SpriteText> Sprite;

private:
    void becameInstance() override {
        if (!(Sprite = this->object().template get<platform::SpriteText>())) {
            Debug::LogWarning("Not Component LabelText!! [{}]", this->name());
        }
    }
};

/// The colour tags of the overlays' texts.
namespace ink {
constexpr std::string_view plain = "[#ffffff]";
constexpr std::string_view notable = "[#ff8800]";
constexpr std::string_view headline = "[#ff0000]";
} // namespace ink

} // namespace casebook
