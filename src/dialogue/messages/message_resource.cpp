/*
 * Brings messages from scene fields and authoring files into maps by id, which are searched
 * through one service. A table merges its files after reading, fills its map when its setter is
 * created, and is registered once the service exists. The service holds handles to the setters and
 * copies no table, so a setter must live as long as its messages are wanted.
 */
#include "dialogue/messages/message_resource.h"

#include "dialogue/messages/message_parser.h"
#include "frame/log/debug.h"

namespace casebook {

void MessageSet::describe(Fields& fields) {
    fields("FontData", FontData)("FontMaterial", FontMaterial)("MsgID", MsgID)("MsgString", MsgString);
    fields("AuthoringTexts", AuthoringTexts);
}

void MessageSet::afterReading() {
    // `load` walks both lists with one index, so they must be equally long.
    if (MsgID.size() != MsgString.size()) {
        throw ContentError(format("there are {} ids for {} texts", MsgID.size(), MsgString.size()));
    }
    // A page without either would not be drawn.
    FontData = FontData ? FontData : platform::Font::standard();
    FontMaterial = FontMaterial ? FontMaterial : std::make_shared<platform::Material>();
    // Within its files an id stands once: a second block would silently hide the first.
    std::map<int, std::string> written;
    // The exchange leaves the list of files empty, so their messages are added only once. A null
    // entry counts as an empty table, and the loop below never touches its `file`.
    for (const auto& file : std::exchange(AuthoringTexts, {})) {
        auto table = file ? MessageParser::parseText(*file) : MessageParser::Table();
        for (size_t i = 0; i < table.numbers.size(); ++i) {
            const std::string place = format("{}:{}", file->name, table.lines[i]);
            // On a taken id `emplace` keeps the earlier place, so the error can name both. Ids
            // from the scene's own `MsgID` are not entered here: a file may replace such a
            // message, because its entries come later in the lists.
            if (const auto [earlier, isNew] = written.emplace(table.numbers[i], place); !isNew) {
                throw ContentError(file->name, table.lines[i],
                                   format("the message id {} is also in {}", table.numbers[i], earlier->second));
            }
        }
        std::ranges::move(table.numbers, std::back_inserter(MsgID));
        std::ranges::move(table.messages, std::back_inserter(MsgString));
    }
}

void MessageSet::load() {
    for (size_t i = 0; i < MsgID.size(); ++i) {
        MessageDic[MsgID[i]] = MsgString[i];
    }
}

void MessageResourceSetter::describe(Fields& fields) {
    fields("IsAutoSet", IsAutoSet)("TargetCommon", TargetCommon)("MessageArray", MessageArray);
}

void MessageResourceSetter::created() {
    MessageArray.load();
}

Routine MessageResourceSetter::firstRun() {
    co_await until(MessageResource::Instance);
    // Kept for a later call of `setResource` when `IsAutoSet` is off. Until this has run, such a
    // call only logs a warning.
    res_ = MessageResource::Instance();
    if (IsAutoSet) {
        setResource();
    }
}

void MessageResourceSetter::setResource() {
    if (!res_) {
        Debug::LogWarning("Not Setting res_ !!");
    } else if (TargetCommon) {
        res_->setCommonMessageResource(this);
        // Below the service it lasts as long as the service does.
        if (&object() != &res_->object()) {
            // A setter on the service's own object is skipped, as an object cannot be its own
            // parent.
            object().setParent(res_->object());
        }
    } else {
        res_->setMessageResource(this);
    }
}

void MessageResourceSetter::destroyed() {
    Debug::Log("MessageResourceSetter.onDestroy {}", name());
    // Another setter may have registered in the meantime, and its table must stay when this one
    // goes.
    if (res_ && res_->MysteryMessageResource == this) {
        Debug::Log("MessageResource.Instance.setMessageResource = null");
        res_->setMessageResource(nullptr);
    }
}

void MessageResourceSetter::DebugDrawMsgID() const {
    for (const auto& [id, text] : MessageArray.MessageDic) {
        Debug::Log("{}", id);
    }
}

// Absence is logged but still handed to the caller, which lets `until` wait on this function.
Handle<MessageResource> MessageResource::Instance() {
    if (!isInstance()) {
        Debug::Log("Message Resources Instance NULL");
    }
    return Service::Instance();
}

void MessageResource::describe(Fields& fields) {
    fields("commonMessageResource", commonMessageResource)("MysteryMessageResource", MysteryMessageResource);
}

std::optional<Message> MessageResource::getMessage(int msg_id) const {
    const MessageSet* set = setWith(msg_id);
    if (!set) {
        Debug::LogWarning("message null MsgID : {}", msg_id);
        return std::nullopt;
    }
    const auto& text = set->MessageDic.at(msg_id);
    // The id is known but its block had no lines. Unlike an unknown id, this is not logged.
    if (!text) {
        return std::nullopt;
    }
    return Message{MessageParser::applyCtrlCode(*text), set->FontData, set->FontMaterial};
}

std::vector<Message> MessageResource::getMessagePage(int msg_id) const {
    std::vector<Message> pages;
    // `hasMessage` comes first because `getMessage` would log a missing id. The control code is
    // applied before the cut, so one code is replaced in the whole message, not one on each page.
    if (const auto whole = hasMessage(msg_id) ? getMessage(msg_id) : std::nullopt) {
        for (std::string& page : MessageParser::splitPages(whole->text)) {
            pages.push_back({std::move(page), whole->font, whole->material});
        }
    }
    return pages;
}

void MessageResource::UnloadMysteryFileMessage() {
    if (MysteryMessageResource) {
        // The setter's whole object goes, and the setter's `destroyed` then takes it out of the
        // service.
        MysteryMessageResource->object().destroy();
    }
}

// An id in the mystery's table hides the same id in the common one, even if it has no text there.
// The result points into the setter and is valid only while that lives.
const MessageSet* MessageResource::setWith(int msg_id) const {
    for (const MessageResourceSetter* setter : {MysteryMessageResource.get(), commonMessageResource.get()}) {
        if (setter && setter->MessageArray.MessageDic.contains(msg_id)) {
            return &setter->MessageArray;
        }
    }
    return nullptr;
}

} // namespace casebook
