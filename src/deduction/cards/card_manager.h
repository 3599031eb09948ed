#pragma once

#include "frame/vocabulary.h"

namespace casebook {

class CardSetting;

/// Knows the live cards, and late in each frame takes back what the disabled ones have borrowed: those run no clip
/// test of their own.
class CardManager final : public Component {
public:
    static Handle<CardManager> Instance();

    void Entry(CardSetting& card);
    void Remove(const CardSetting& card);
    void InitCard() { cards_.clear(); }

    /// Whether the card's pooled objects are to be released.
    void ChangeShift(const CardSetting& card, bool isShift);
    void OnShift(const CardSetting& card) { ChangeShift(card, true); }
    void OffShift(const CardSetting& card) { ChangeShift(card, false); }

private:
    struct Registration {
        Handle<CardSetting> card;
        bool isShift = false;
    };

    void created() override;
    void lateFrame() override;

    std::vector<Registration> cards_;
};

} // namespace casebook
