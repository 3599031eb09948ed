/*
 * Two event commands that look cards up by name in `MainSetting`. One changes who owns a list of
 * cards and can show the log icon for it, passing over unknown names. The other plays a horizontal
 * slide on a single staged card, and ends with a warning if the card is unknown.
 */
#include "deduction/cards/card_commands.h"

#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "deduction/cards/staged_card.h"
#include "deduction/questions/question_mode_top.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_setting.h"

namespace casebook {

void EventCardOwningOperateParam::describe(Fields& fields) {
    fields("CardName", CardName)("Owning", Owning);
}

void EventCardOwningOperateParam::readShortForm(const platform::Node& node, platform::FieldReader& reader) {
    reader.read(CardName, node);
}

void EventCardOwningOperate::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Cards", Cards)("UpdateLogIcon", UpdateLogIcon);
}

Routine EventCardOwningOperate::play(Handle<SceneObject>) {
    // Outside a question the icon is left out, but the cards still change hands. An icon already
    // on screen isn't brought in again and just gets its flourish. Nothing here is awaited, so the
    // command ends in the step in which it starts.
    if (const auto question = QuestionModeTop::instance(); question && UpdateLogIcon) {
        if (!question->isShowingCardLog()) {
            question->startCardLog();
        }
        question->playGetCardAnim();
    }
    for (const auto& [name, isOwned] : Cards) {
        if (const auto card = MainSetting::getCard(name)) {
            card->setOwning(isOwned, true);
        }
    }
    co_return;
}

void EventCardSlideAnimation::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("CardName", CardName)("IsSlideIn", IsSlideIn)("SlideInSE", SlideInSE);
}

Routine EventCardSlideAnimation::play(Handle<SceneObject>) {
    const auto card = MainSetting::getCard(CardName);
    if (!card) {
        Debug::LogWarning("Invalid Card : {}", CardName);
        co_return;
    }
    // A local of the coroutine, so it lives until the awaited clip has ended.
    const StagedCard staged(card->object(), CardResource::getSlideObj());
    if (IsSlideIn) {
        SlideInSE.play();
    }
    co_await staged.play(IsSlideIn ? "card_horizontal_in" : "card_horizontal_out");
}

} // namespace casebook
