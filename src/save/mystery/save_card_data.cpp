/*
 * Packs a card's state into one word. The setters change the public field and the working word
 * together, while update goes the other way and refills the fields from the word. The store is
 * reached only through updateSaveData, which shows the save icon if something was written.
 */
#include "save/mystery/save_card_data.h"

#include "frame/log/debug.h"
#include "save/save_icon.h"

namespace casebook {
namespace {

bool checkTextType(eCardTextType type) {
    // Turns away Invalid (-1) and Max, neither of which is an index into Levels.
    const bool isValid = type >= eCardTextType::Text && type < eCardTextType::Max;
    if (!isValid) {
        Debug::LogWarning("eCardTextType Invalid : {}", type);
    }
    return isValid;
}

int firstBitOfLevel(int type) {
    // Levels lie two bits apart after the two flags: Age is 3, so it starts at bit 2 + 3 * 2 = 8
    // and takes bits 8 and 9.
    return int(SaveCardData::eBit::TextLv) + type * SaveCardData::LevelUseBit;
}

} // namespace

void SaveCardData::setOwning(bool flg) {
    IsOwning = flg;
    setFlg(int(eBit::Owning), flg);
}

void SaveCardData::setGorgeousSheet(bool flg) {
    IsGorgeousSheet = flg;
    setFlg(int(eBit::GorgeousSheet), flg);
}

int SaveCardData::getLv(eCardTextType type) const {
    return checkTextType(type) ? Levels[int(type)] : 0;
}

void SaveCardData::setLv(eCardTextType type, int lv) {
    if (checkTextType(type)) {
        Levels[int(type)] = lv;
        setValue(lv, firstBitOfLevel(int(type)), LevelUseBit);
    }
}

void SaveCardData::updateSaveData() {
    if (commit()) {
        showSaveIcon();
    }
}

void SaveCardData::update() {
    IsOwning = getFlg(int(eBit::Owning));
    IsGorgeousSheet = getFlg(int(eBit::GorgeousSheet));
    for (int type = 0; type < std::ssize(Levels); ++type) {
        Levels[type] = getValue(firstBitOfLevel(type), LevelUseBit);
    }
}

} // namespace casebook
