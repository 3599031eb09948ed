#pragma once

#include "frame/vocabulary.h"
#include "save/words/saved_word.h"

#include <string>

namespace casebook {

/// The save word of one scene object of a mystery, stored under that object's name. A scene file may give just the
/// name. Changes wait for `updateSaveData`.
class NamedSaveRecord {
public:
    static constexpr int LevelUseBit = 2;

    std::string Name;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);

    /// A record that was never written loads as a cleared one.
    void load(int slot);
    /// Writes the cleared word. The routine finishes in its first step.
    Routine clearSaveData();
    /// Sets the public fields from the working word.
    virtual void update() = 0;
    std::string getSaveKey() const;

    // These reach the working word alone, and leave the public fields as they are.
    void setFlg(int bit, bool en) { word_.set(BitField(bit), en); }
    bool getFlg(int bit) const { return word_.get(BitField(bit)) != 0; }
    void setValue(int val, int bit, int useBit) { word_.set(BitField(bit, useBit), val); }
    int getValue(int bit, int useBit) const { return word_.get(BitField(bit, useBit)); }

protected:
    explicit NamedSaveRecord(int clearedWord) : clearedWord_(clearedWord), word_(clearedWord) {}
    ~NamedSaveRecord() = default;

    /// Returns whether there was a change to write.
    bool commit();

private:
    int clearedWord_;
    SavedWord word_;
    int slot_ = -1;
};

} // namespace casebook
