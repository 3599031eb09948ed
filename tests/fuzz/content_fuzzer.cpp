// Feeds libFuzzer's inputs to one reader of content files, named by CASEBOOK_FUZZ_READER. A reader may refuse an input
// with a `ContentError`; anything else that it does wrong is a finding. See tools/fuzz.

#include "app/components.h"
#include "dialogue/messages/message_parser.h"
#include "dialogue/talk/script/talk_event_parser.h"
#include "platform/engine.h"
#include "platform/scenes/scene_reader.h"
#include "save/mystery_id_converter.h"
#include "support/scratch_folder.h"

#include <cstdlib>

namespace casebook::test {
namespace {

using namespace platform;

/// A run on a copy of the shipped content, so that a scene's templates and assets are there to be found.
class Readers {
public:
    Readers() {
        std::filesystem::copy(CASEBOOK_SOURCE_DIR "/content", folder_.path(), std::filesystem::copy_options::recursive);
        SceneObject::create("converter")->add<MysteryIDConverter>();
    }

    void scene(std::string_view text) const {
        folder_.write("fuzzed.yaml", text);
        readScene(ContentFile::named("fuzzed.yaml"));
    }

    void messages(std::string_view text) const {
        for (const auto& message : MessageParser::parseText({"fuzzed.txt", std::string(text)}).messages) {
            MessageParser::splitPages(MessageParser::applyCtrlCode(message.value_or("")));
        }
    }

    void talks(std::string_view text) const {
        const TextFile file{"fuzzed.txt", std::string(text)};
        talkParser_->executeParse(&file);
    }

private:
    ScratchFolder folder_;
    Engine engine_{{.contentFolder = folder_.path(), .saveFolder = folder_.path(), .addComponents = addGameComponents}};
    Handle<TalkEventParser> talkParser_ = SceneObject::create("talks")->add<TalkEventParser>();
};

auto chosenReader() {
    const char* choice = std::getenv("CASEBOOK_FUZZ_READER");
    const std::string_view name = choice ? choice : "";
    return name == "messages" ? &Readers::messages : name == "talks" ? &Readers::talks : &Readers::scene;
}

} // namespace
} // namespace casebook::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const casebook::test::Readers readers;
    static const auto read = casebook::test::chosenReader();
    try {
        (readers.*read)({reinterpret_cast<const char*>(data), size});
    } catch (const platform::ContentError& error) {
        if (!error.hasPlace()) {
            throw;
        }
    }
    return 0;
}
