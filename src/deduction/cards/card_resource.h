#pragma once

#include "frame/vocabulary.h"
#include "platform/graphics/material.h"
#include "save/mystery/card_kinds.h"

#include <span>

namespace casebook {

class CardSetting;

/// The objects of one set, and how many such sets a pool holds.
struct CardResourceData {
    std::vector<Handle<SceneObject>> Objs;
    int Num = 0;

    void describe(Fields& fields);
};

/// What all cards share: the pools of text controls and selection icons, the gorgeous sheets, and the objects of the
/// level-up and slide productions. A pooled object's local position is its offset from the card that borrows it.
class CardResource final : public Component {
public:
    enum class eResType { All, Select };

    /// The selection icon, "selcheck".
    CardResourceData AllTypeResource;
    CardResourceData EviResource;
    CardResourceData TesResource;
    /// For suspects and victims.
    CardResourceData ChrResource;
    platform::MaterialRef EviMat;
    platform::MaterialRef ChrMat;

    void describe(Fields& fields) override;
    void afterReading() override;

    static Handle<SceneObject> getUpdateObj();
    static Handle<SceneObject> getSlideObj();
    /// The gorgeous sheet.
    static platform::MaterialRef getMaterial(eCardType type);

    /// Lends the card a set of text controls, unless it holds one. It does not fill them.
    static void addCardObjects(CardSetting& card);
    static void removeCardObjects(CardSetting& card);
    static void addObject(CardSetting& card, eResType type);
    static void removeObjects(CardSetting& card, eResType type);
    /// Takes back both the texts and the icon.
    static void removeAll(CardSetting& card);

    /// A root object at the card's local pose, with copies of all that the card holds now. The caller runs its
    /// `onStart`, and destroys it.
    static Handle<CardSetting> copyCard(CardSetting& card);

    static void setActiveObjs(std::span<const Handle<SceneObject>> objs, bool active);

private:
    void created() override;
    void destroyed() override;
};

} // namespace casebook
