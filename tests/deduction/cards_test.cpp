/*
 * Checks how cards borrow their texts from a shared pool and what a card keeps through a restart.
 * A card takes a set of texts when it comes on screen and gives it back when it leaves, so most
 * tests move cards, wait some frames and read the labels found on them. With three evidence cards
 * and two sets, the third card shows whether a set was returned. The remaining tests cover saved
 * levels and owners, copies, names that are refused, and sorting.
 */
#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/graphics/text/sprite_text.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec3 offScreen{0, 2000, 0};
constexpr platform::Color gold{1, 0.8f, 0, 1};

/// Cards of 200 x 100, and two sets of texts for the evidence among them.
class Cards : public GameFixture {
protected:
    Cards() {
        writeCase();
        // The first evidence card has two titles, one for each level, while the others have one.
        // The name "Posy" serves both the suspect and the testimony, so those two cards must read
        // the same message.
        addToScene(residentScene, R"(
- MessageResource: {}
- MessageResourceSetter:
    TargetCommon: true
    MessageArray:
      MsgID: [100500101, 100500111, 100500201, 100500301, 100100101, 100000101, 5001, 5002]
      MsgString: [Clock, Bent clock, Rug, Tea, Posy, Pell, Victim, Suspect]
)");
        writeScene("m001_save_data_GBR", R"(
- SaveMysteryDataSetter:
    CardDatas: [card001_evi_001, card001_evi_002, card001_evi_003, card001_sus_001, card001_vic_001, card001_tes_001_01]
)");
        // Two sets for three evidence cards make the shortage that several tests rely on; raising
        // Num would empty them of meaning. EviMat is the colour expected of a gorgeous sheet.
        writeScene("main_top_common_resources_GBR", R"(
- CardManager: {}
  CardResource:
    EviResource: {Num: 2, Objs: [title]}
    ChrResource: {Num: 2, Objs: [person/name, category]}
    TesResource: {Num: 1, Objs: [testimony/name]}
    AllTypeResource: {Num: 3, Objs: [selcheck]}
    EviMat: {Color: [1, 0.8, 0]}
  children:
    - name: resource_parent
      children:
        - {name: title, position: [10, 30, -1], SpriteText: {}}
        - {name: person, children: [{name: name, SpriteText: {}}, {name: category, SpriteText: {}}]}
        - {name: testimony, children: [{name: name, SpriteText: {}}]}
        - {name: selcheck, Sprite: {Size: 20}}
)");
        writeContent("templates/card.yaml", "{Sprite: {Size: [200, 100]}, ListItem: {}, CardSetting: {}}");
        writeSetting();
    }

    // Writes the scene that holds the cards, with room for more cards in the list and for more
    // objects beside it. Their parent lies at a height of 2000, so the cards begin off screen and
    // without texts. A test that needs other contents must call this before startCase.
    void writeSetting(std::string_view moreCards = "", std::string_view moreChildren = "") {
        writeScene("m001_setting_GBR", format(R"(
- MainSetting: {{}}
  children:
    - name: Cards
      position: [100, 2000]
      children:
        - {{use: card, name: card001_evi_001}}
        - {{use: card, name: card001_evi_002}}
        - {{use: card, name: card001_evi_003}}
        - {{use: card, name: card001_sus_001}}
        - {{use: card, name: card001_vic_001}}
        - {{use: card, name: card001_tes_001_01}}
        {}
    {}
)",
                                              moreCards, moreChildren));
    }

    // The lookup gives nothing for a card that is not listed, and the result is dereferenced here,
    // so the card must exist. Call it again after startCase, since the cards are made anew.
    static CardSetting& card(std::string_view shortName) {
        return *MainSetting::getCard(format("card001_{}", shortName));
    }

    CardSetting& place(std::string_view shortName, Vec3 position = Vec3(0)) {
        card(shortName).object().setPosition(position);
        // The card notices its new place as frames pass; only then has it taken or returned its
        // texts.
        player.waitFrames();
        return card(shortName);
    }

    static std::vector<std::string> textsOn(const CardSetting& card) {
        std::vector<std::string> texts;
        // Inactive labels count too, so an empty result means that the card holds no set at all,
        // not that its texts are hidden.
        for (const auto& label : card.object().getAllInTree<platform::SpriteText>(Include::Inactive)) {
            texts.push_back(label->text());
        }
        return texts;
    }
};

TEST_F(Cards, HoldTextsWhileTheMiddleOfAnEdgeIsOnScreen) {
    // A card is 200 wide and 100 high, so at x 579.9 the middle of its left edge is at 479.9 and
    // still inside, while at 580 it is out. At y 369.9 the lower edge is at 319.9. In the last row
    // a corner at 400, 280 is inside, but the edge middles at 400, 330 and 500, 280 are both
    // outside, so the card gets no texts.
    const struct {
        Vec2 middle;
        bool hasTexts;
    } places[] = {
        {{0, 0}, true},    {{580, 0}, false},   {{579.9f, 0}, true},   {{-644.1f, 0}, false}, {{-644, 0}, true},
        {{0, 370}, false}, {{0, 369.9f}, true}, {{0, -434.1f}, false}, {{0, -434}, true},     {{500, 330}, false},
    };
    startCase();
    for (const auto& [middle, hasTexts] : places) {
        EXPECT_EQ(!textsOn(place("evi_001", {middle, 0})).empty(), hasTexts) << middle.x << ", " << middle.y;
    }
}

TEST_F(Cards, ShowTheMessagesOfTheirNames) {
    startCase();
    EXPECT_THAT(textsOn(place("evi_002")), ElementsAre("Rug"));
    EXPECT_THAT(textsOn(place("sus_001")), ElementsAre("Posy", "Suspect"));
    EXPECT_THAT(textsOn(place("vic_001")), ElementsAre("Pell", "Victim"));
    EXPECT_THAT(textsOn(place("tes_001_01")), ElementsAre("Posy"));
}

TEST_F(Cards, KeepLevelSheetAndOwnerThroughARestartOnlyWhenSaved) {
    startCase();
    // The last argument decides whether a change reaches the record. The first card saves its
    // changes and the second does not, so after the restart the second is back at its old title
    // and without an owner.
    card("evi_001").setLv(eCardTextType::Title, 1, true);
    card("evi_001").setMaterial(CardSetting::eMatType::Gorgeous);
    card("evi_001").setOwning(true, true);
    card("evi_002").setLv(eCardTextType::Title, 1, false);
    card("evi_002").setOwning(true, false);
    currentMystery()->updateCardData();
    startCase();

    EXPECT_THAT(textsOn(place("evi_001")), ElementsAre("Bent clock"));
    EXPECT_EQ(card("evi_001").object().get<platform::Renderer>()->color(), gold);
    EXPECT_TRUE(card("evi_001").isOwning());
    EXPECT_THAT(textsOn(place("evi_002")), ElementsAre("Rug"));
    EXPECT_FALSE(card("evi_002").isOwning());
}

TEST_F(Cards, GoWithoutTextsWhenThePoolIsEmptyUntilTheyEnterAgain) {
    startCase();
    place("evi_001");
    place("evi_002");
    EXPECT_THAT(textsOn(place("evi_003")), IsEmpty());
    // This frees a set, but a card that is already on screen does not ask again. It has to leave
    // and enter once more, as it does below. The shortage is reported once, not for each frame.
    place("evi_001", offScreen);
    EXPECT_THAT(textsOn(place("evi_003")), IsEmpty());
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre("Card Text Resource Insufficient"));

    place("evi_003", offScreen);
    EXPECT_THAT(textsOn(place("evi_003")), ElementsAre("Tea"));
}

TEST_F(Cards, GiveBackWhatTheyHoldHoweverTheyLeave) {
    // Both switches happen within one frame. The card must then keep its set, unless it was also
    // moved off screen.
    const auto blink = [](SceneObject& card) {
        card.setActive(false);
        card.setActive(true);
    };
    const struct {
        const char* what;
        std::function<void(SceneObject&)> act;
        bool givesBack;
    } ways[] = {
        {"put back", [](SceneObject& card) { card.get<CardSetting>()->headCleanup(); }, true},
        {"deactivated", [](SceneObject& card) { card.setActive(false); }, true},
        {"destroyed", [](SceneObject& card) { card.destroy(); }, true},
        {"switched off and on", blink, false},
        {"switched off and on, off screen",
         [&](SceneObject& card) {
             card.setPosition(offScreen);
             blink(card);
         },
         true},
    };
    for (const auto& [what, act, givesBack] : ways) {
        startCase();
        // Takes one of the two sets and the next line takes the other, so the third card gets its
        // text only if the first one gave its set back.
        place("evi_002");
        act(place("evi_001").object());
        player.waitFrames();
        EXPECT_EQ(textsOn(place("evi_003")) == std::vector<std::string>{"Tea"}, givesBack) << what;
        // Where the set is kept, the card must still hold exactly one label. The order of the
        // condition matters: for the destroyed card it ends before the card is looked up.
        EXPECT_TRUE(givesBack || textsOn(card("evi_001")).size() == 1) << what;
    }
}

TEST_F(Cards, WearTheirTextsAtTheirOwnScaleAndStrength) {
    startCase();
    // Fades a label that then goes back to the pool. The next card to wear a label must show it at
    // full strength.
    place("evi_001").object().child("title")->get<platform::Renderer>()->setOpacity(0);
    place("evi_001", offScreen);

    card("evi_002").object().setLocalScale(Vec3(2));
    // The title lies at 10, 30, -1 on an unscaled card. At scale 2 that is 20, 60, -2, and with
    // the card at x 50 it comes to 70, 60, -2.
    const auto title = place("evi_002", {50, 0, 0}).object().child("title");
    EXPECT_EQ(title->position(), Vec3(70, 60, -2));
    EXPECT_EQ(title->get<platform::Renderer>()->opacity(), 1);
}

TEST_F(Cards, ASelectedCardBringsOneTickOnScreen) {
    startCase();
    card("evi_001").setSelected(true);
    card("evi_002").setSelected(true);
    EXPECT_TRUE(place("evi_001").object().child("selcheck"));
    // Labels in the pool carry numbered names, so the second card's tick is called selcheck_1.
    EXPECT_TRUE(place("evi_002").object().child("selcheck_1"));

    // The card already has its tick. Asking for it again must not add a second, so one removal
    // leaves just the title.
    card("evi_002").addSelectIcon();
    card("evi_002").removeSelectIcon();
    EXPECT_EQ(card("evi_002").object().children().size(), 1);
}

TEST_F(Cards, ACopyShowsTheSameTextsAndLeavesThePoolWhole) {
    // The original is tried on screen, where it holds a set of its own, and off screen, where it
    // holds none. The copy must get its texts either way.
    for (const Vec3 originalAt : {Vec3(0), offScreen}) {
        startCase();
        const auto copy = CardResource::copyCard(place("evi_001", originalAt));
        // The copy's start routine is run by hand here, before it is moved and read.
        copy->start(copy->onStart());
        copy->object().setPosition({-100, 0, 0});
        player.waitFrames();
        EXPECT_THAT(textsOn(*copy), ElementsAre("Clock"));
        EXPECT_EQ(copy->object().child("title")->position(), Vec3(-90, 30, -1));

        // With the copy destroyed and the original off screen, both sets must be free again. The
        // two other cards need one each, so a lost set would leave the last one empty.
        copy->object().destroy();
        place("evi_001", offScreen);
        EXPECT_THAT(textsOn(place("evi_002")), ElementsAre("Rug"));
        EXPECT_THAT(textsOn(place("evi_003")), ElementsAre("Tea"));
    }
}

TEST_F(Cards, AMissingRecordAndAnUnknownTextAreLoggedAndSkipped) {
    // This card has no record in the save data and brings a label that no message belongs to. Both
    // are reported, the label keeps its own text, and owning the card does no harm.
    writeSetting("- {use: card, name: card001_evi_009, children: [{name: motto, SpriteText: {Text: Mine}}]}");
    startCase();
    place("evi_009").setOwning(true, true);
    EXPECT_THAT(textsOn(card("evi_009")), Contains("Mine"));
    EXPECT_THAT(takeReports(Severity::Error), Contains("Invalid Card : card001_evi_009"));
    EXPECT_THAT(takeReports(Severity::Warning), Contains(HasSubstr("motto")));
}

TEST_F(Cards, AndQuestionsWhoseNamesGiveNoMessageIdAreRefusedWhenTheirSceneIsRead) {
    // The number of digits matters, and a testimony needs two numbers. Case 021 passes and 022
    // does not. A question name may begin with "criminal" in place of a case number.
    const struct {
        std::string_view name;
        std::string_view component;
        bool isRefused;
    } cases[] = {
        {"card001_evi_01", "CardSetting", true},         {"card001_tes_001", "CardSetting", true},
        {"card001_abc_001", "CardSetting", true},        {"card0x1_sus_001", "CardSetting", true},
        {"card022_evi_001", "CardSetting", true},        {"card021_vic_001", "CardSetting", false},
        {"card001_tes_001_01", "CardSetting", false},    {"inf001_ques_01", "QuestionSetting", true},
        {"inf022_ques_101", "QuestionSetting", true},    {"inf001_ques_101", "QuestionSetting", false},
        {"criminal_ques_000", "QuestionSetting", false},
    };
    // The game is started without a case, because the names are checked as soon as a scene is
    // read.
    boot();
    for (const auto& [name, component, isRefused] : cases) {
        const std::string error = errorOfScene(format("- {{name: {}, {}: {{}}}}", name, component));
        if (isRefused) {
            EXPECT_THAT(error, HasSubstr(format(":1: the {} name \"{}\" gives no message id",
                                                component == "CardSetting" ? "card" : "question", name)));
        } else {
            EXPECT_EQ(error, "") << name;
        }
    }
}

TEST_F(Cards, ACardSortChoosesAndOrdersTheListedOnes) {
    // The sort list names two of the six cards, in an order unlike that of the scene. Lookup by
    // name and the ordered list are limited to these two, while getCards still gives all six.
    writeSetting("", "- {name: CardSort, CardSort: {SortArray: [card001_vic_001, card001_evi_002]}}");
    startCase();
    EXPECT_THAT(MainSetting::getCardDic(), ElementsAre(&card("vic_001"), &card("evi_002")));
    EXPECT_FALSE(MainSetting::getCard("card001_evi_001"));
    EXPECT_EQ(MainSetting::getCards().size(), 6);
}

} // namespace
} // namespace casebook::test
