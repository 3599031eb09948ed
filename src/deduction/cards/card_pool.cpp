/*
 * Builds a fixed number of equal object sets and moves them between a shelf and the cards that
 * borrow them. A set's `holder` tells whether it is taken: `lendTo` looks for a set without one
 * and hangs its members on the card, and `takeBackFrom` finds the set by its holder and shelves it
 * again. The number of sets never grows, so a card that comes when all are lent gets a warning and
 * no objects.
 */
#include "deduction/cards/card_pool.h"

#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "frame/log/debug.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/scenes/clone.h"

namespace casebook {
namespace {

constexpr std::string_view selectIconName = "selcheck";

// Cuts at the first underscore: "selcheck_2" gives "selcheck". A name without one is returned
// whole, as `substr` then runs to the end.
std::string_view getRemoveNumberStr(std::string_view name) {
    return name.substr(0, name.find('_'));
}

Handle<SceneObject> copyForSet(const SceneObject& model, int setIndex) {
    const auto copy = platform::clone(model);
    // Only the selection icon is numbered, so the copy for set 2 is "selcheck_2"; other copies
    // bear the model's own name.
    copy->setName(model.name() == selectIconName ? format("{}_{}", model.name(), setIndex) : model.name());
    if (const auto label = copy->get<platform::SpriteText>()) {
        label->setText("");
    }
    return copy;
}

} // namespace

CardPool::CardPool(const CardResourceData& data, Handle<SceneObject> shelf) : shelf_(std::move(shelf)) {
    for (int index = 0; index < data.Num; ++index) {
        Set& set = sets_.emplace_back();
        for (const auto& model : data.Objs) {
            // The first set is shelved before the later ones are built, but shelving keeps local
            // poses, so the models still give the same offsets.
            set.members.push_back({index == 0 ? model : copyForSet(*model, index), model->localPosition(),
                                   model->localScale(), model->localRotation()});
        }
        shelve(set);
    }
}

void CardPool::lendTo(SceneObject& card) {
    if (isAlreadyObject(card)) {
        return;
    }
    const auto free = std::ranges::find_if(sets_, [](const Set& set) { return !set.holder; });
    if (free == sets_.end()) {
        Debug::LogWarning("Card Text Resource Insufficient");
        return;
    }
    free->holder = card;
    for (const Member& member : free->members) {
        member.putOn(card);
    }
}

void CardPool::Member::putOn(SceneObject& card) const {
    obj->setParent(card, platform::KeepPose::Local);
    obj->setLocalPosition(localPosition);
    obj->setLocalScale(localScale);
    obj->setLocalRotation(localRotation);
    obj->setLayer(card.layer());
    // Its last holder may have been faded, pressed or hidden when it gave it back.
    if (const auto sheet = card.get<platform::Renderer>()) {
        // The members take on the card's present visibility and opacity, so that they match a card
        // that is hidden or half faded.
        resetRenderers(*obj, sheet->isEnabled(), sheet->opacity());
        for (const auto& renderer : obj->getAllInTree<platform::Renderer>(Include::Inactive)) {
            renderer->setTint(platform::white);
        }
    }
    obj->setActiveWithChildren(true);
}

// Goes by the identity of the card, so a card that holds no set, such as a copy with cloned
// children, changes nothing.
void CardPool::takeBackFrom(const SceneObject& card) {
    const auto held = std::ranges::find(sets_, &card, [](const Set& set) { return set.holder.get(); });
    if (held != sets_.end()) {
        shelve(*held);
    }
}

bool CardPool::isAlreadyObject(const SceneObject& card) const {
    const auto isOnCard = [children = card.children()](const Member& member) {
        return std::ranges::any_of(children, [&](const auto& child) {
            return getRemoveNumberStr(child->name()) == getRemoveNumberStr(member.obj->name());
        });
    };
    // The first set can stand for the others, since their names agree up to the underscore. A
    // single matching child is enough to count as supplied.
    return !sets_.empty() && std::ranges::any_of(sets_.front().members, isOnCard);
}

void CardPool::shelve(Set& set) const {
    set.holder = nullptr;
    for (const Member& member : set.members) {
        member.obj->setActiveWithChildren(false);
        member.obj->setParent(shelf_, platform::KeepPose::Local);
    }
}

} // namespace casebook
