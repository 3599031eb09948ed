/*
 * Forms message ids by rewriting an object's name: known words become digits, underscores are
 * dropped, and the rest is read as one number. Card names must first pass a check of length and
 * keywords, after which the digits of the wanted field are appended. No table is consulted, so an
 * id that comes out need not have a message.
 */
#include "dialogue/messages/msg_id_conv.h"

#include "frame/authoring_text.h"
#include "frame/log/debug.h"

#include <span>

namespace casebook::MsgIDConv {
namespace {

/// A word of a name, and the digits that stand for it in an id.
struct Digits {
    std::string_view word;
    std::string_view digits;
};

struct MsgConfig {
    // The exact length: "card001_evi_001" has 15 characters, "card001_tes_003_02" has 18. The
    // digits count by their place, so a shorter number would give a different id.
    size_t nameLen_;
    Digits kind;
};

constexpr Digits card{"card", "0"};
constexpr MsgConfig victim{15, {"vic", "000"}};
constexpr MsgConfig suspect{15, {"sus", "001"}};
constexpr MsgConfig evidence{15, {"evi", "005"}};
constexpr MsgConfig testimony{18, {"tes", "004"}};

constexpr Digits evidenceFields[] = {{INVALID, "01"}, {"title", "01"}, {"message", "02"}, {"text", "03"}};
constexpr Digits personFields[] = {{INVALID, "01"}, {"name", "01"}, {"age", "02"}, {"title", "03"}, {"text", "04"}};

bool contains(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

// Tests whether the words occur, not where they stand. Whether the rest is made of digits shows
// later, in `idOf`.
bool checkCardName(std::string_view name, const MsgConfig& config) {
    if (name.size() != config.nameLen_) {
        Debug::Log("cardName Length Invalid : {}", name.size());
    } else if (!contains(name, card.word)) {
        Debug::Log("cardName Keyword(card) None : {}", name);
    } else if (!contains(name, config.kind.word)) {
        Debug::Log("cardName Keyword({}) Invalid : {}", config.kind.word, name);
    } else {
        return true;
    }
    return false;
}

/// Puts digits for the words, drops the underscores and reads the number.
int idOf(std::string_view name, std::initializer_list<Digits> words, int offset = 0) {
    std::string digits(name);
    for (const auto& [word, replacement] : words) {
        // Replaces the first occurrence of each word, in the order of the list. Letters that
        // remain make the number unreadable, and so give -1.
        if (const size_t place = digits.find(word); place != std::string::npos) {
            digits.replace(place, word.size(), replacement);
        }
    }
    std::erase(digits, '_');
    const auto id = authoring::toInt(digits);
    // The upper bound leaves room for `offset`, which must not be negative: with 5000 the largest
    // number accepted is 2147478647, and the sum cannot overflow.
    if (!id || *id < 0 || *id > std::numeric_limits<int>::max() - offset) {
        Debug::LogWarning("No message id can be formed from {}", name);
        return -1;
    }
    return *id + offset;
}

int fieldID(std::string_view name, const MsgConfig& config, std::span<const Digits> fields, std::string_view subName) {
    const auto field = std::ranges::find(fields, subName, &Digits::word);
    // "card001_vic_001" and "age" become "card001_vic_00102", then 0001 000 001 02, which reads as
    // 100000102. A sub name outside the list adds no digits.
    return idOf(format("{}{}", name, field == fields.end() ? "" : field->digits), {card, config.kind});
}

int personID(std::string_view name, const MsgConfig& config, std::string_view subName, int categoryID) {
    if (!checkCardName(name, config)) {
        return -1;
    }
    // The category has one fixed id for all cards of a kind, but the name must still pass the
    // check.
    return subName == "category" ? categoryID : fieldID(name, config, personFields, subName);
}

} // namespace

bool checkCardName(std::string_view objName, eCardType type) {
    switch (type) {
        case eCardType::Evi: return checkCardName(objName, evidence);
        case eCardType::Sus: return checkCardName(objName, suspect);
        case eCardType::Tes: return checkCardName(objName, testimony);
        case eCardType::Vic: return checkCardName(objName, victim);
        // Other kinds have no name pattern here, and are turned down without a log.
        default: return false;
    }
}

int getCardEviMsgID(std::string_view objName, std::string_view subName) {
    return checkCardName(objName, evidence) ? fieldID(objName, evidence, evidenceFields, subName) : -1;
}

int getCardVicMsgID(std::string_view objName, std::string_view subName) {
    return personID(objName, victim, subName, 5001);
}

int getCardSusMsgID(std::string_view objName, std::string_view subName) {
    return personID(objName, suspect, subName, 5002);
}

int getCardTesMsgID(std::string_view objName, std::string_view subName) {
    if (!checkCardName(objName, testimony)) {
        return -1;
    }
    if (subName == INVALID || subName == "name") {
        // The testimony's own number gives way to the field "01", and its kind to the suspect's.
        // "card001_tes_003_02" thus gives 100100301, the same id as the name of "card001_sus_003".
        const std::string nameField = format("{}01", objName.substr(0, objName.size() - 2));
        return idOf(nameField, {card, {testimony.kind.word, suspect.kind.digits}});
    }
    // Here the testimony's number takes the place of the field digits: "card001_tes_003_02" gives
    // 100400302, and 100405302 for its title. Further sub names make no difference.
    return idOf(objName, {card, testimony.kind}, subName == "title" ? 5000 : 0);
}

int getFilmMsgID(std::string_view objName) {
    if (!contains(objName, "film")) {
        Debug::Log("filmName Keyword(film) None : {}", objName);
        return -1;
    }
    // Eleven characters hold "film001_001"; whatever follows them in the name is ignored.
    return idOf(objName.substr(0, 11), {{"film", "103"}});
}

int getQuestionMsgID(std::string_view objName) {
    if (objName.size() != 15) {
        Debug::LogError("questionName Length Invalid : {}", objName.size());
        return -1;
    }
    for (const std::string_view keyword : {"inf", "ques"}) {
        if (!contains(objName, keyword)) {
            Debug::Log("questionName Keyword({}) None : {}", keyword, objName);
            return -1;
        }
    }
    // "inf001_ques_001" becomes 0001 02100 001, which reads as 102100001.
    return idOf(objName, {{"inf", "0"}, {"ques", "02100"}});
}

} // namespace casebook::MsgIDConv
