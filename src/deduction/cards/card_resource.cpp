/*
 * Fills a state shared by the whole run with card pools, materials and production objects, and
 * serves it through static methods. `created` builds this state from the component's fields and
 * `destroyed` empties it, so the static methods have something to give only between the two.
 * Requests for texts are sent to a pool by the card's type, those for the selection icon to one
 * common pool.
 */
#include "deduction/cards/card_resource.h"

#include "deduction/cards/card_manager.h"
#include "deduction/cards/card_pool.h"
#include "deduction/cards/card_setting.h"
#include "frame/log/debug.h"
#include "platform/scenes/clone.h"

namespace casebook {
namespace {

constexpr auto shelfName = "resource_parent";

struct Shared {
    CardPool evidenceTexts;
    CardPool testimonyTexts;
    CardPool characterTexts;
    CardPool selectIcons;
    platform::MaterialRef eviMat;
    platform::MaterialRef chrMat;
    Handle<SceneObject> updateObj;
    Handle<SceneObject> slideObj;
};

Shared& shared() {
    return perRun<Shared>();
}

// Pools and registrations go together, so the manager won't ask cards registered earlier to return
// objects to new pools. A card registered before `created` runs has to be entered again.
void forgetPoolsAndCards() {
    shared() = {};
    if (const auto manager = CardManager::Instance()) {
        manager->InitCard();
    }
}

// Suspects and victims draw on the same pool. Any other type gives null, on which the callers do
// nothing.
CardPool* textPoolOf(const CardSetting& card) {
    switch (card.getCardType()) {
        case eCardType::Evi: return &shared().evidenceTexts;
        case eCardType::Tes: return &shared().testimonyTexts;
        case eCardType::Sus:
        case eCardType::Vic: return &shared().characterTexts;
        default: return nullptr;
    }
}

} // namespace

void CardResourceData::describe(Fields& fields) {
    fields("Objs", Objs)("Num", Num);
}

void CardResource::describe(Fields& fields) {
    fields("AllTypeResource", AllTypeResource)("EviResource", EviResource);
    fields("TesResource", TesResource)("ChrResource", ChrResource);
    fields("EviMat", EviMat)("ChrMat", ChrMat);
}

void CardResource::afterReading() {
    // The pools keep their free sets below this child, so content without it is refused on
    // reading.
    if (!object().child(shelfName)) {
        throw ContentError(format("a CardResource needs the child \"{}\"", shelfName));
    }
}

void CardResource::created() {
    forgetPoolsAndCards();
    setActiveObjs(object().children(), false);
    const auto shelf = object().child(shelfName);
    // Each pool moves its templates below the shelf as its first set and clones the rest: a `Num`
    // of 3 makes two copies of each object.
    shared() = {
        .evidenceTexts = {EviResource, shelf},
        .testimonyTexts = {TesResource, shelf},
        .characterTexts = {ChrResource, shelf},
        .selectIcons = {AllTypeResource, shelf},
        .eviMat = EviMat,
        .chrMat = ChrMat,
        .updateObj = object().child("update"),
        .slideObj = object().child("slide_anime"),
    };
}

void CardResource::destroyed() {
    forgetPoolsAndCards();
}

Handle<SceneObject> CardResource::getUpdateObj() {
    return shared().updateObj;
}

Handle<SceneObject> CardResource::getSlideObj() {
    return shared().slideObj;
}

platform::MaterialRef CardResource::getMaterial(eCardType type) {
    // Testimonies share the characters' sheet here, although they have a text pool of their own.
    switch (type) {
        case eCardType::Evi: return shared().eviMat;
        case eCardType::Sus:
        case eCardType::Tes:
        case eCardType::Vic: return shared().chrMat;
        default: Debug::LogWarning("Card Type Invalid"); return nullptr;
    }
}

void CardResource::addCardObjects(CardSetting& card) {
    if (CardPool* pool = textPoolOf(card)) {
        pool->lendTo(card.object());
    }
}

void CardResource::removeCardObjects(CardSetting& card) {
    // The pool is chosen by the card's type at this moment, so the type must be the same as when
    // the set was lent; otherwise the set stays taken.
    if (CardPool* pool = textPoolOf(card)) {
        pool->takeBackFrom(card.object());
    }
}

// The selection icon is all that the pool for every type of card holds, so both kinds of request come to the same.

void CardResource::addObject(CardSetting& card, eResType) {
    shared().selectIcons.lendTo(card.object());
}

void CardResource::removeObjects(CardSetting& card, eResType) {
    shared().selectIcons.takeBackFrom(card.object());
}

void CardResource::removeAll(CardSetting& card) {
    removeCardObjects(card);
    removeObjects(card, eResType::All);
}

Handle<CardSetting> CardResource::copyCard(CardSetting& card) {
    // The clone brings its own copies of borrowed objects. The pool doesn't know it as a holder,
    // and `lendTo` passes over it while it has those children.
    const auto copy = platform::clone(card.object());
    copy->setName(card.name());
    return copy->get<CardSetting>();
}

void CardResource::setActiveObjs(std::span<const Handle<SceneObject>> objs, bool active) {
    for (const auto& obj : objs) {
        if (obj) {
            obj->setActiveWithChildren(active);
        }
    }
}

} // namespace casebook
