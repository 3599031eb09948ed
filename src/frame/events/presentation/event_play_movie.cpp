/*
 * Picks a movie by the screen's aspect rate and hands it to the platform, with input blocked
 * during that call.
 */
#include "frame/events/presentation/event_play_movie.h"

#include "frame/events/block_all_icon.h"
#include "frame/log/debug.h"
#include "frame/settings/plat_form.h"
#include "platform/host.h"

namespace casebook {

void EventPlayMovie::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("iPadFile", iPadFile)("iPhoneFile", iPhoneFile)("iPhone5File", iPhone5File);
}

Routine EventPlayMovie::play(Handle<SceneObject>) {
    const InputBlock block;
    platform::playMovie(fileForDevice());
    co_return;
}

const std::string& EventPlayMovie::fileForDevice() const {
    // Every rate but 16:9 and 4:3 gets the iPhone file. With the default names 16:9 plays the same
    // one, since iPhone5File also holds iPhone_size.mp4.
    switch (PlatForm::getDeviceRate()) {
        case PlatForm::eAspectRate::Rate_16_9: Debug::Log("PlayMovie iPhone5 Type"); return iPhone5File;
        case PlatForm::eAspectRate::Rate_4_3: Debug::Log("PlayMovie iPad Type"); return iPadFile;
        default: Debug::Log("PlayMovie iPhone Type"); return iPhoneFile;
    }
}

} // namespace casebook
