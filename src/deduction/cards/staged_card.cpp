#include "deduction/cards/staged_card.h"

#include "platform/controls/list_item.h"
#include "platform/graphics/renderer.h"
#include "platform/motion/clip_player.h"

namespace casebook {

using platform::ClipPlayer;

StagedCard::StagedCard(SceneObject& card, const Handle<SceneObject>& clipOwner)
    : card_(card), parent_(card.parent()), source_(clipOwner->get<ClipPlayer>()), player_(card.get<ClipPlayer>()) {
    card.setParent(nullptr);
    card.get<platform::ListItem>()->reveal();
    card.setActiveWithChildren(true);
    // Shown whole, at the opacity that its holder left it at.
    for (const auto& renderer : card.getAllInTree<platform::Renderer>()) {
        renderer->setEnabled(true);
    }
    // One that the last production has just given up is still there.
    if (!player_ || player_->isDoomed()) {
        player_ = card.add<ClipPlayer>();
    }
}

StagedCard::~StagedCard() {
    if (player_ && !player_->hasClips()) {
        player_->destroy();
    }
    if (card_) {
        card_->setParent(parent_);
    }
}

Routine StagedCard::play(std::string clip) const {
    player_->addClip(source_->clip(clip), clip);
    player_->play(clip);
    co_await until([&] { return !player_->isPlaying(clip); });
    player_->removeClip(clip);
}

} // namespace casebook
