/*
 * Drives a mystery's save record through its setters and checks the packed words that reach the
 * store. makeProgress() fills a record, and the tests then save, restart, reset or autosave it and
 * compare keys and values. Many setters change only the record in memory until updateAllData() or
 * an autosave, while a few write at once. Keys end in the slot's three digits, so each slot has
 * words of its own.
 */
#include "save_fixture.h"

#include "frame/events/event_player.h"

namespace casebook::test {
namespace {

using platform::Severity;
using platform::store;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using MysteryRecord = SaveTest;

void makeProgress(SaveMysteryData& record) {
    record.setFlag(33, true);
    record.setFlag(511, true);
    record.setMissFlag(66, true);
    record.setStartState(eMainState::Prolougue2);
    record.setHeartState(TalkParam::eFigureState::State15);
    record.setSubID(5);
    record.setPro2Collect(true);
    record.addCollectNum(65);
    record.addAnswerNum(129);
    record.addDetectiveMinusNum(17);
    // The highest chain is kept apart from the current one, so 66 stays as the maximum when the
    // current chain is then set to 65.
    record.addCurrentChainCollectNum(66);
    record.setCurrentChainCollectNum(65);
    record.addBreakNum(17);
    record.addSleepNum(18);
    record.setDirtyFlg(true);

    record.createMarkerFlg(12);
    record.createMarkerFlg(5);
    // Marker flags go to the selected set, so 12 has to be created and selected before flag 34 is
    // set, which is bit 2 of its word 1.
    record.setMarkerParamID(12);
    record.setMarkerFlag(34, true);

    const auto knife = record.getCardData("knife");
    knife->setOwning(true);
    knife->setLv(eCardTextType::Text, 1);
    knife->setLv(eCardTextType::Category, 3);
    record.getCardData("cup")->setGorgeousSheet(true);
    const auto who = record.getQuestionData("who");
    who->setLock(false);
    who->setAppear(true);
    who->setLevel(2);
}

TEST_F(MysteryRecord, EveryPartIsStoredUnderItsKeyWithItsLayoutAndComesBack) {
    auto record = enterMystery(11, 2);
    // Entering the mystery already stores marker set 0 at index 0, so this key is not among the
    // changes below.
    EXPECT_EQ(store().getInt("MPID01100000002", -1), 0);
    // Flags are packed 32 to a word: 33 is bit 1 of word 1, and 511 is the sign bit of word 15,
    // hence INT_MIN. EMD2 holds, from the right, 17 breaks and 18 sleeps in five bits each, then
    // the highest chain 66 and the current chain 65 in seven each. A card has owning in bit 0, the
    // gorgeous sheet in bit 1 and then two bits for each level. A question has its lock, its
    // appear mark and then its level.
    EXPECT_EQ(changesOf([&] { makeProgress(*record), record->updateAllData(); }),
              (Values{{"F01100001002", 0b10},
                      {"F01100015002", INT_MIN},
                      {"AF01100002002", 0b100},
                      {"MD011002", 0b101'1110'1001'1},
                      {"EMD1011002", 0b10001'10000001'1000001'1},
                      {"EMD2011002", 0b1000001'1000010'10010'10001},
                      {"LMPID011002", 12},
                      {"MPID01100001002", 12},
                      {"MPID01100002002", 5},
                      {"MLF0110000112002", 0b100},
                      {"knife002", 0b11'00'00'00'01'0'1},
                      {"cup002", 0b10},
                      {"who002", 0b10'1'0}}));

    restart();
    record = enterMystery(11, 2);
    EXPECT_TRUE(record->isFlagOn(511) && record->isMissFlagOn(66) && record->isMarkerFlagOn(34));
    EXPECT_TRUE(record->IsDirty && record->Pro2Collect);
    EXPECT_EQ(record->StartState, eMainState::Prolougue2);
    EXPECT_EQ(record->HeartState, TalkParam::eFigureState::State15);
    EXPECT_THAT(
        (std::array{record->SubID, record->CollectNum, record->AnswerNum, record->DetectiveMinus, record->BreakNum,
                    record->SleepNum, record->MaxChainCollectNum, record->CurrentChainCollectNum}),
        ElementsAre(5, 65, 129, 17, 17, 18, 66, 65));
    std::vector<int> markerIDs;
    record->getMarkerKeys(markerIDs);
    EXPECT_THAT(markerIDs, ElementsAre(0, 12, 5));
    EXPECT_THAT(record->getCardData("knife")->Levels, ElementsAre(1, 0, 0, 0, 3));
    EXPECT_TRUE(record->getCardData("cup")->isGorgeousSheet());
    EXPECT_EQ(record->getOwningCard(), 1);
    EXPECT_EQ(record->getQuestionData("who")->getLevel(), 2);

    EXPECT_FALSE(enterMystery(11, 1)->ownsCard("knife"));
}

TEST_F(MysteryRecord, AnAutosaveWritesOnlyWhatHasChanged) {
    const auto record = enterMystery(0, 0);
    const auto autosave = [] { runList({}); };
    makeProgress(*record);
    currentGame().getGlobalFlag().setFlag(0, true);
    EXPECT_THAT(changesOf(autosave), testing::IsSupersetOf(Values{{"cup000", 2}, {"GF00000000", 1}, {"Day000", "04"}}));
    // Counts writes and not changes, so even storing an equal value again would fail here.
    EXPECT_EQ(writesOf(autosave), 0);

    // Flag 34 shares word 1 with flag 33, so a single write stores both as 0b110.
    record->setFlag(34, true);
    EXPECT_EQ(writesOf(autosave), 1);
    EXPECT_EQ(store().getInt("F00000001000"), 0b110);
}

TEST_F(MysteryRecord, WhatIsWrittenAtOnceLeavesTheRestOfItsWordPending) {
    const auto record = enterMystery(0, 0);
    // Only the dirty mark and the break and sleep counts are written at once. The chain counts
    // share EMD2 and were set earlier, yet the stored word holds just 18 and 17.
    EXPECT_EQ(changesOf([&] { makeProgress(*record); }), (Values{{"MD000000", 1}, {"EMD2000000", 0b10010'10001}}));

    mediator().resetCurrentMsteryData();
    const auto resumed = enterMystery(0, 0);
    EXPECT_EQ(resumed->BreakNum, 17);
    EXPECT_FALSE(resumed->isFlagOn(33) || resumed->ownsCard("knife"));
}

TEST_F(MysteryRecord, ARestartClearsItInTheStore) {
    const auto record = enterMystery(0, 0);
    makeProgress(*record);
    record->updateAllData();

    const Values changes = changesOf([&] {
        run(record->resetSaveData());
        runFrames();
        EXPECT_EQ(store().getInt("MD000000") & 1, 1) << "a kill now must lead to another restart";
        runFrames(10);
    });
    // The question's word becomes 1 because bit 0 is its lock. Removed keys do not appear among
    // these changes, so the marker sets are looked up one by one below.
    EXPECT_EQ(changes, (Values{{"F00000001000", 0},
                               {"F00000015000", 0},
                               {"AF00000002000", 0},
                               {"MD000000", 0},
                               {"EMD1000000", 0},
                               {"EMD2000000", 0},
                               {"LMPID000000", 0},
                               {"MLF0000000112000", 0},
                               {"knife000", 0},
                               {"cup000", 0},
                               {"who000", 1}}));
    EXPECT_TRUE(store().hasKey("MPID00000000000"));
    EXPECT_FALSE(store().hasKey("MPID00000001000"));
    EXPECT_FALSE(record->IsDirty || record->ownsCard("knife") || record->CollectNum != 0);
    EXPECT_TRUE(record->getQuestionData("who")->isLock());
}

// A counter has a limit and a field width, and only a value that the field cannot hold gives a
// warning. Breaks and sleeps stop at 27 in five bits, so 28 is cut silently and 32 with a warning.
TEST_F(MysteryRecord, CountersAreClampedAndWarnOfWhatTheirFieldCannotHold) {
    using Record = SaveMysteryData;
    const struct {
        void (Record::*apply)(int);
        int Record::* mirror;
        int given;
        int kept;
        std::string warning;
    } cases[] = {
        {&Record::applyCollectNum, &Record::CollectNum, 200, 127, "Over Flow Value !! [ 200 ] "},
        {&Record::applyAnswerNum, &Record::AnswerNum, 256, 255, "Invalid Value !! [ 256 ] "},
        {&Record::applyAnswerNum, &Record::AnswerNum, -1, 0, "Invalid Value !! [ -1 ] "},
        {&Record::applyDetectiveMinusNum, &Record::DetectiveMinus, 31, 30, ""},
        {&Record::applyBreakNum, &Record::BreakNum, 32, 27, "Invalid Value !! [ 32 ] "},
        {&Record::applySleepNum, &Record::SleepNum, 28, 27, ""},
        {&Record::applyCurrentChainCollectNum, &Record::MaxChainCollectNum, 128, 127, "Over Flow Value !! [ 128 ] "},
    };
    Record& record = *enterMystery(0, 0);
    // Takes away earlier warnings, so that front() below belongs to the counter under test.
    takeReports(Severity::Warning);
    for (const auto& [apply, mirror, given, kept, warning] : cases) {
        (record.*apply)(given);
        EXPECT_EQ(record.*mirror, kept);
        const auto warnings = takeReports(Severity::Warning);
        EXPECT_EQ(warnings.empty() ? "" : warnings.front(), warning);
    }
}

// A missing key has to read as locked, while a stored word with bit 0 clear means unlocked, so the
// default cannot be a plain 0.
TEST_F(MysteryRecord, AQuestionThatWasNeverSavedIsLocked) {
    const auto who = enterMystery(0, 0)->getQuestionData("who");
    EXPECT_TRUE(who->isLock());
    who->setLock(false);
    who->updateSaveData();

    restart();
    EXPECT_FALSE(enterMystery(0, 0)->getQuestionData("who")->isLock());
}

TEST_F(MysteryRecord, AnyMissFlagCountsAsAMiss) {
    const auto record = enterMystery(0, 0);
    // 31 and 95 are the sign bits of words 0 and 2, so a check for a word above zero would miss
    // them.
    for (const int id : {0, 31, 95}) {
        EXPECT_FALSE(record->isAttackMiss());
        record->setMissFlag(id, true);
        EXPECT_TRUE(record->isAttackMiss()) << id;
        record->setMissFlag(id, false);
    }
}

// The current record is held outside the scene, so loading another scene does not end it. A card
// that the caller still holds stays usable after the record has been let go.
TEST_F(MysteryRecord, ItOutlivesItsSceneAndACardOutlivesTheMystery) {
    makeProgress(*enterMystery(0, 0));
    loadScene("[]");
    runFrames();
    EXPECT_EQ(currentMystery()->getOwningCard(), 1);

    const auto knife = currentMystery()->getCardData("knife");
    mediator().resetCurrentMsteryData();
    EXPECT_TRUE(knife->isOwning());
}

TEST_F(MysteryRecord, WhatItDoesNotHoldIsLoggedReadsFalseAndSetsNothing) {
    const auto record = enterMystery(0, 0);
    takeReports(Severity::Error);
    record->setFlag(512, true);
    record->setMissFlag(-1, true);
    record->setMarkerFlag(64, true);
    // A level for Max is ignored without an error, so it has no entry in the expected log.
    record->getCardData("cup")->setLv(eCardTextType::Max, 3);
    EXPECT_FALSE(record->isFlagOn(512) || record->ownsCard("rope"));
    EXPECT_EQ(writesOf([&] { record->updateAllData(); }), 0);
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre(HasSubstr("512"), HasSubstr("-1"), HasSubstr("64"),
                                                          HasSubstr("512"), "Invalid Card : rope"));
}

TEST_F(MysteryRecord, AFiftyFirstMarkerSetIsLoggedAndNotStored) {
    const auto record = enterMystery(0, 0);
    // Set 0 exists from entry, so IDs 1 to 49 fill the room for 50 sets. Set 50 is then refused
    // with one error, and selecting it and setting a flag leads to no write.
    for (int id = 1; id < 50; ++id) {
        record->createMarkerFlg(id);
    }
    record->updateMarkerFlagData();
    EXPECT_EQ(store().getInt("MPID00000049000"), 49);
    EXPECT_THAT(takeReports(Severity::Error), IsEmpty());

    record->createMarkerFlg(50);
    record->setMarkerParamID(50);
    record->setMarkerFlag(0, true);
    EXPECT_EQ(writesOf([&] { record->updateMarkerFlagData(); }), 0);
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre(HasSubstr("50")));
}

TEST_F(MysteryRecord, TwoRecordsOfOneNameAreAFaultOfTheScene) {
    // The key of a card or question is only its name and slot, as in cup002, so two records of one
    // name would share a word.
    EXPECT_THAT(errorOfScene("- SaveMysteryDataSetter: {CardDatas: [cup], QuestionDatas: [cup]}"),
                HasSubstr("scene.yaml:1: two save records are named \"cup\""));
}

} // namespace
} // namespace casebook::test
