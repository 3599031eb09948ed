#pragma once

#include "dialogue/messages/message.h"
#include "frame/service.h"

namespace casebook {

class MessageResource;

/// A table of messages in one font.
struct MessageSet {
    // Left out, these are the standard font and a plain white material.
    platform::FontRef FontData;
    platform::MaterialRef FontMaterial;

    std::vector<int> MsgID;
    /// Parallel to `MsgID`.
    std::vector<std::optional<std::string>> MsgString;
    /// Files whose messages are added to the two lists when the scene is read.
    std::vector<std::shared_ptr<const platform::TextFile>> AuthoringTexts;

    std::map<int, std::optional<std::string>> MessageDic;

    void describe(Fields& fields);
    void afterReading();
    /// Of two entries with one id the later wins.
    void load();
};

/// Holds a table, and registers it as the common one or as the current mystery's.
class MessageResourceSetter final : public Component {
public:
    bool IsAutoSet = true;
    bool TargetCommon = false;
    MessageSet MessageArray;

    void describe(Fields& fields) override;
    void setResource();
    void DebugDrawMsgID() const;

private:
    void created() override;
    Routine firstRun() override;
    void destroyed() override;

    Handle<MessageResource> res_;
};

/// Looks messages up: in the current mystery's table first, then in the common one.
class MessageResource final : public Service<MessageResource> {
public:
    Handle<MessageResourceSetter> commonMessageResource;
    Handle<MessageResourceSetter> MysteryMessageResource;

    static Handle<MessageResource> Instance();

    void describe(Fields& fields) override;

    /// A missing id is logged.
    std::optional<Message> getMessage(int msg_id) const;
    /// A missing id has no pages, and is not logged.
    std::vector<Message> getMessagePage(int msg_id) const;
    bool hasMessage(int msg_id) const { return setWith(msg_id) != nullptr; }

    void setCommonMessageResource(Handle<MessageResourceSetter> setter) { commonMessageResource = std::move(setter); }
    void setMessageResource(Handle<MessageResourceSetter> setter) { MysteryMessageResource = std::move(setter); }
    void UnloadMysteryFileMessage();

private:
    void becameInstance() override { UnloadMysteryFileMessage(); }

    const MessageSet* setWith(int msg_id) const;
};

} // namespace casebook
