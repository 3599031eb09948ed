/*
 * Writes the scenes and templates of a small case with five cards, and gives tests short ways to
 * drive its widgets. The constructor only writes content, so a derived test calls
 * startQuestionMode() before it touches a card or the facade. After that, offerCards() opens the
 * picker on a selection shared with the facade, pick() marks or unmarks a card in it, and finish()
 * carries a routine to its end.
 */
#include "support/widget_fixture.h"

#include "deduction/cards/card_setting.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_player.h"
#include "frame/scenes/case/main_setting.h"
#include "ui/lists/sl_base.h"

namespace casebook::test {
namespace {

constexpr std::string_view cardPrefix = "card001_";

// The entries of Objs name children of resource_parent. The name selcheck matters beyond this
// scene: the picker tests know a ticked card by an object of that name below it.
constexpr auto cardPool = R"(
- CardManager: {}
  CardResource:
    EviResource: {Num: 4, Objs: [title]}
    AllTypeResource: {Num: 4, Objs: [selcheck]}
  children:
    - {name: resource_parent, children: [{name: title, position: [0, 0, -1], SpriteText: {}}, {name: selcheck, Sprite: {Size: 20}}]}
    - name: update
      children:
        - {name: update_effect, ClipPlayer: {Clips: {update1: {x: {0: 0, 0.5: 1}}}}}
        - {name: update_text}
        - {name: Ef_shine}
        - {name: slide_anime, ClipPlayer: {Clips: {update_card_in: {position: {0: ~, 0.2: [0, 0]}}, update_card_out: {y: {0: 0, 0.2: -600}}}}}
    - {name: slide_anime, ClipPlayer: {Clips: {card_horizontal_in: {position: {0: [900, 0], 0.2: [0, 0]}}, card_horizontal_out: {x: {0: 0, 0.2: -900}, scale: 2}}}}
)";

// The z of -175 on question_mode carries down to its children, which puts them in front of the
// input block that startQuestionMode() sets to -168: the smaller z is the nearer one. The names
// dummy1 and dummy2 show up in cardsIn() once chosen cards have left the picker.
constexpr auto widgets = R"(
- name: question_mode
  position: [0, 0, -175]
  QuestionModeTop: {}
  QuestionWindow: {questionWindow: window}
  children:
    - name: window
      children:
        - {name: question, SpriteText: {}, MessageDrawer: {}}
        - {name: counter, SpriteText: {}, DrawNumberFraction: {labelText: ., numberNum: 1}}
    - name: words
      SelectAnswerWard: {SEClickOn: SE_024_, SEClickOff: SE_012_, BunchTime: 0.2}
      ClipPlayer: {Clips: {multi_select_in: {x: {0: 50, 0.2: 0}}, multi_select_out: {x: {0: 0, 0.2: 50}}}}
      children:
        - name: button4
          children:
            - {use: word, name: select1, position: [0, 120]}
            - {use: word, name: select2, position: [0, 40]}
            - {use: word, name: select3, position: [0, -40]}
            - {use: word, name: select4, position: [0, -120]}
    - {name: decide, position: [400, -280], Sprite: {Size: 60}, Button: {}, EventSimpleDecideButton: {}}
    - name: picker
      ScrollList: {Size: [960, 200], Spacing: 40}
      SLCardSelectAnswer: {SEClickCardOn: SE_024_, SEClickCardOff: SE_012_, CardMoveTime: 0.2}
      ClipPlayer: {Clips: {card_down01: {y: {0: -500, 0.2: 0}}, card_down02: {y: {0: 0, 0.2: -500}}}}
      children: [{name: dummy1, ListItem: {Size: [200, 100]}}, {name: dummy2, ListItem: {Size: [200, 100]}}]
    - CardLog: {MaskZPos: -181}
      children:
        - {name: card_icon, position: [-400, 280, -10], Sprite: {Size: 60}, Button: {}}
        - {name: card_get1}
        - {name: scrolllist_card, position: [0, 0, -7], ScrollList: {Size: [960, 200], Spacing: 40}, SLLog: {}}
    - QuestionModeReturn: {ReturnIcon: return_icon, returnEvents: .}
      children:
        - {name: return_icon, position: [-400, -280], Sprite: {Size: 60}, Button: {}, EventAutoPlayStack: {}}
        - name: ReturnEvent
          EventAutoPlay:
            AutoEvents: [{EventSetSelectWindow: {MessageID: 1}}, {EventChangeSelectWindow: {IsEnable: true, IsEventClear: false}}]
        - {name: YesEvent_Prev, EventAutoPlay: {AutoEvents: [{name: before, Mark: {}, EventChangeSelectWindow: {}}]}}
        - {name: YesEvent_After_CancelAutoEvent, EventAutoPlay: {AutoEvents: [{name: after, Mark: {}}, {EventCancelQuestion: {}}]}}
    - name: chain_reset
      position: [-300, -280]
      Sprite: {Size: 60}
      Button: {}
      QuestionChainReset: {ResetButtonIcon: ., ResetEvent: {EventAutoPlay: {AutoEvents: [{QuestionChainResetOperator: {}}]}}}
    - CollectShowing: {}
      QuestionModeShowing: {}
    - name: big_arrow
      position: [5, 0]
      BigArrow: {Arrow: {name: arrow, SpriteText: {}, ParticleEmitter: {}}, SuccessHitEffect: {name: hit}, FailureHitEffect: {name: guard}}
    - QuestionAttackStock: {StockObjParents: [{name: slot1, position: [0, 30]}, {name: slot2}]}
- name: battle_resources
  BattleResource: {}
  children:
    - {name: card_anime, ClipPlayer: {}}
    - {name: Ef_flash, active: false, ClipPlayer: {Clips: {ef_flash: {x: {0: 0, 0.2: 1}}}}}
    - {name: event_hit_success, Mark: {}}
    - {name: event_hit_failure, Mark: {}}
    - {name: event_pelka_damage, Mark: {}}
    - {name: event_criminal_damage, Mark: {}}
    - {name: event_pelka_cut_in, Mark: {}}
)";

} // namespace

WidgetFixture::WidgetFixture() {
    writeCase();
    addEffect("SE_024_", "on");
    addEffect("SE_012_", "off");
    writeContent("templates/card.yaml", "{Sprite: {Size: [200, 100]}, ListItem: {}, CardSetting: {}}");
    writeContent("templates/word.yaml", R"(
Sprite: {Size: [300, 60]}
Toggle: {States: [{Name: Unselect}, {Name: Select}]}
children: [{SpriteText: {}, SimpleMessageDraw: {}}]
)");
    // Both literals begin their entries in the first column, so joined they form one YAML list.
    // One of them has to become a std::string first, since two character pointers cannot be added.
    writeScene("main_top_common_resources_GBR", std::string(cardPool) + widgets);
    writeScene("m001_save_data_GBR", R"(
- SaveMysteryDataSetter:
    CardDatas: [card001_evi_001, card001_evi_002, card001_evi_003, card001_tes_001_01, card001_sus_001]
)");
    // MsgID and MsgString pair up by position, so both need the same number of entries. The cards
    // lie 2000 units up, away from the widgets around the origin, until a list takes them.
    writeScene("m001_setting_GBR", R"(
- MainSetting: {}
  MessageResourceSetter:
    MessageArray:
      FontData: comic
      MsgID: [100500101, 100500111, 100500201, 100500301]
      MsgString: [Clock, Bent clock, Rug, Tea]
  children:
    - {name: touch_icon_s}
    - name: Cards
      position: [0, 2000]
      children:
        - {use: card, name: card001_evi_001}
        - {use: card, name: card001_evi_002}
        - {use: card, name: card001_evi_003}
        - {use: card, name: card001_tes_001_01}
        - {use: card, name: card001_sus_001}
)");
}

void WidgetFixture::startQuestionMode() {
    startCase();
    // evi_003 is left out, so that tests have a card that exists but is not owned.
    for (const auto name : {"evi_001", "evi_002", "tes_001_01", "sus_001"}) {
        card(name).setOwning(true, true);
    }
    TalkSetting::Instance()->BlockZPos = -168;
    TalkResources::Instance()->setupBlockPos();
}

void WidgetFixture::finish(Routine routine) {
    const Task task = run(std::move(routine));
    // The task stays in a local, so that its state can be asked for again and again while the
    // player lets the game go on.
    player.waitUntil("the routine has ended", [&] { return !task.isRunning(); });
}

// Has to follow the start of the case, and the name must be that of one of its cards, since the
// result is dereferenced at once.
CardSetting& WidgetFixture::card(std::string_view shortName) {
    return *MainSetting::getCard(format("{}{}", cardPrefix, shortName));
}

std::vector<std::string> WidgetFixture::cardsIn(std::string_view list) {
    const auto items = component<SLBase>(list);
    std::vector<std::string> names;
    for (int index = 0; index < items->getCount(); ++index) {
        const std::string& name = items->getItem(index)->name();
        // card001_evi_001 becomes evi_001, while a name without the prefix, such as dummy1, stays
        // whole.
        names.push_back(name.starts_with(cardPrefix) ? name.substr(cardPrefix.size()) : name);
    }
    return names;
}

CardSelection WidgetFixture::offerCards(int count, std::vector<eCardType> types, CardNames names, bool isOwningOnly) {
    const auto selection = std::make_shared<CardNames>();
    // The selection and the count are handed over before the picker opens. The pointer stays
    // shared, so later picks show up in the returned list.
    facade().addSelectCards(selection);
    facade().setCardUserSelectNum(count);
    facade().startCardSelectAnswer(std::move(types), std::move(names), isOwningOnly);
    // Longer than the 0.2 of the clip card_down01 and of CardMoveTime, so the cards are at rest
    // when the caller goes on.
    player.wait(0.3);
    return selection;
}

void WidgetFixture::pick(std::string_view shortName) {
    const Target target = Handle<SceneObject>(card(shortName).object());
    // Scrolling first brings the card to where a tap marks it; in a single choice, a tap on a card
    // off the centre only moves the list.
    player.scrollTo(target);
    player.tap(target);
}

} // namespace casebook::test
