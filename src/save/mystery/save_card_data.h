#pragma once

#include "save/mystery/card_kinds.h"
#include "save/mystery/named_save_record.h"

#include <array>

namespace casebook {

/// Whether the player holds an evidence card, and how much of it has been revealed.
class SaveCardData final : public NamedSaveRecord {
public:
    /// From `TextLv` on, each kind of text has a level from 0 to 3.
    enum class eBit { Owning, GorgeousSheet, TextLv };

    bool IsOwning = false;
    bool IsGorgeousSheet = false;
    std::array<int, int(eCardTextType::Max)> Levels{};

    SaveCardData() : NamedSaveRecord(0) {}

    bool isOwning() const { return IsOwning; }
    void setOwning(bool flg);
    bool isGorgeousSheet() const { return IsGorgeousSheet; }
    void setGorgeousSheet(bool flg);
    int getLv(eCardTextType type) const;
    void setLv(eCardTextType type, int lv);

    void updateSaveData();
    void update() override;
};

} // namespace casebook
