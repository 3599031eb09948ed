/*
 * Turns the card and question lists of a mystery's content into its save record. Names are checked
 * for duplicates while the content is read. The first run then copies both lists into a fresh
 * record, gives it to the mediator, and reports itself set up once the load has finished.
 */
#include "save/mystery/save_mystery_data_setter.h"

#include "frame/events/event_player.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

#include <set>

namespace casebook {

void SaveMysteryDataSetter::describe(Fields& fields) {
    fields("CardDatas", CardDatas)("QuestionDatas", QuestionDatas);
}

void SaveMysteryDataSetter::afterReading() {
    // The name is the key, so two records of one name would overwrite each other.
    std::set<std::string_view> names;
    // Cards and questions share one set, so a card and a question of the same name clash too.
    const auto claimName = [&](const NamedSaveRecord& record) {
        if (!names.insert(record.Name).second) {
            throw ContentError(format("two save records are named \"{}\"", record.Name));
        }
    };
    std::ranges::for_each(CardDatas, claimName);
    std::ranges::for_each(QuestionDatas, claimName);
}

Routine SaveMysteryDataSetter::firstRun() {
    auto record = std::make_shared<SaveMysteryData>();
    record->Cards = CardDatas;
    record->Questions = QuestionDatas;

    const auto mediator = SaveDataMediator::Instance();
    // Comes before the setup call, which loads whatever record the mediator holds and, finding
    // none, only logs a warning.
    mediator->setCurrentMsteryData(std::move(record));
    co_await run(mediator->setupMysteryData(mediator->getCurrentSelectMysteryID(), mediator->getSelectSaveSlot()));
    isSetup_ = true;
}

} // namespace casebook
