/*
 * Sets up the per-run state that the rest of the platform shares, advances it frame by frame and
 * takes it down again. A frame reads the clock and the input first, then runs the world's steps
 * with the motion and particle advances between them, and commits the store after destroyed
 * objects are removed. Camera textures and the gui pass come last.
 */
#include "platform/engine.h"

#include "platform/audio/voice.h"
#include "platform/base/heap.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "platform/components.h"
#include "platform/controls/pointer_router.h"
#include "platform/controls/scroll_list.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tweener.h"
#include "platform/scenes/content.h"
#include "platform/scenes/scene_loader.h"
#include "platform/store/current_store.h"
#include "platform/world/scheduler.h"
#include "platform/world/world.h"

namespace platform {
namespace {

/// A little more than the loaded scenes of a case take.
constexpr std::size_t reservedHeapBytes = 10 << 20;

} // namespace

Engine::Engine(EngineOptions options) : writesInBackground_(options.writesInBackground) {
    // Comes first, since the lines below fill the per-run state that this call ends.
    endRun();
    reserveHeap(reservedHeapBytes);
    setReportSink(std::move(options.reports));
    perRun<Machine>() = std::move(options.machine);
    seedRandom(options.randomSeed);
    frameClock().setCalendar(std::move(options.calendar));
    setContentFolder(options.contentFolder);
    openStore(options.saveFolder);
    Camera::watchSceneLoads();

    auto& registry = perRun<ComponentRegistry>();
    addPlatformComponents(registry);
    if (options.addComponents) {
        options.addComponents(registry);
    }
}

Engine::~Engine() {
    // The world goes while the per-run state still exists: `run_` is destroyed only after this
    // body.
    world().shutDown();
}

Engine::Run::~Run() {
    endRun();
}

void Engine::frame(double realSeconds) {
    frameClock().beginFrame(realSeconds);
    Input::beginFrame();
    reportBackground();
    scenes().finishBackgroundLoads();
    world().runFirstRuns();
    world().runFixedSteps();
    perRun<PointerRouter>().route();
    world().runEveryFrame();
    scheduler().resumeDue();
    Tweener::advanceAll();
    ClipPlayer::advanceAll();
    ParticleEmitter::advanceAll(frameClock().gameDelta());
    Voice::dropThoseOver();
    ScrollList::advanceAll();
    world().runLateFrame();
    ScrollList::finishAll();
    world().removeDestroyed();
    // A program in the background may be stopped at any time, and may draw no frame that would learn how it went.
    if (writesInBackground_ && !isInBackground_) {
        store().commitInBackground();
    } else {
        store().commit();
    }
    Camera::recordTextures();
    Gui::runPass();
}

void Engine::close() {
    setInBackground(true);
    // No later frame would pass the change on, so the game hears of it here, before the commit.
    reportBackground();
    if (!store().commit()) {
        throw StoreError("the latest progress is lost: the save data could not be written");
    }
}

void Engine::reportBackground() {
    // The exchange stores the wish and compares the old state with it, so a switch to the
    // background and back between two frames reports nothing.
    if (std::exchange(isInBackground_, wantsBackground_) != wantsBackground_) {
        world().reportBackground(isInBackground_);
    }
}

} // namespace platform
