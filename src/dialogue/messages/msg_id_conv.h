#pragma once

#include "save/mystery/card_kinds.h"

#include <string_view>

/// Builds message ids from the names of objects. A name that gives no id is logged, and gives -1.
namespace casebook::MsgIDConv {

/// As a sub name, it stands for a card's first field.
inline constexpr std::string_view INVALID = "_";

bool checkCardName(std::string_view objName, eCardType type);

// `subName` is the name of one of the card's texts: "title", "name", "age", "text" and so on.

/// "card001_evi_001" and "title" give 100500101.
int getCardEviMsgID(std::string_view objName, std::string_view subName);
int getCardVicMsgID(std::string_view objName, std::string_view subName);
int getCardSusMsgID(std::string_view objName, std::string_view subName);
/// "card001_tes_003_02" is the second testimony of suspect 3, and bears that suspect's name.
int getCardTesMsgID(std::string_view objName, std::string_view subName);

/// "film001_001" gives 103001001.
int getFilmMsgID(std::string_view objName);
/// "inf001_ques_001" gives 102100001.
int getQuestionMsgID(std::string_view objName);

} // namespace casebook::MsgIDConv
