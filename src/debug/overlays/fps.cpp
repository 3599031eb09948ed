/*
 * Measures two rates, one for frames and one for fixed steps, and writes them to a label with the
 * memory and screen sizes. Both go through count(), which feeds a counter and, when its interval
 * of game time is over, rewrites the label and starts the next interval.
 */
#include "debug/overlays/fps.h"

#include "platform/base/machine.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/text/screen_label.h"

namespace casebook {
namespace {

platform::Color colorOfRate(float rate) {
    constexpr platform::Color red{1, 0, 0, 1}, orange{1, 0.5f, 0, 1}, green{0, 1, 0, 1};
    return rate < 10 ? red : rate < 30 ? orange : green;
}

} // namespace

void FPS::FPS_Counter::update(float gameSeconds, float realSeconds) {
    timeleft -= gameSeconds;
    // Sums the rate of each step, so the result is a mean of rates: steps of 0.01 and 0.03 s give
    // (100 + 33.3) / 2 = 66.7.
    accum += 1 / realSeconds;
    ++frames;
}

void FPS::FPS_Counter::reset(float interval) {
    // Must come before the clearing, as getFPS() reads `accum` and `frames`.
    lastRate = getFPS();
    accum = 0;
    frames = 0;
    timeleft = interval;
}

void FPS::describe(Fields& fields) {
    fields("updateInterval", updateInterval);
}

Routine FPS::firstRun() {
    if (!(label_ = object().get<platform::ScreenLabel>())) {
        Debug::Log("UtilityFramesPerSecond needs a LabelText component!");
        setEnabled(false);
    }
    update_.reset(updateInterval);
    fixedUpdate_.reset(updateInterval);
    return {};
}

void FPS::everyFrame() {
    count(update_, frameClock().gameDelta(), frameClock().realDelta());
}

void FPS::fixedStep() {
    if (const float scale = frameClock().timeScale(); scale > 0) {
        // Converts game time to real time: at a scale of 0.5 a fixed step lasts twice as long. The
        // check above keeps out a division by zero.
        count(fixedUpdate_, platform::Clock::fixedStep, platform::Clock::fixedStep / scale);
    }
}

void FPS::count(FPS_Counter& counter, float gameSeconds, float realSeconds) {
    // While game time stands still nothing is counted, and the label keeps its last text.
    if (gameSeconds <= 0) {
        return;
    }
    counter.update(gameSeconds, realSeconds);
    if (counter.isDue()) {
        refresh();
        counter.reset(updateInterval);
    }
}

void FPS::refresh() const {
    const platform::Machine& machine = platform::machine();
    const double heap = static_cast<double>(platform::heapBytesInUse()) / (1 << 20);
    label_->Text =
        format("{:.2f} FPS {:.2f} FIX FPS\n{:.2f} / {:.2f} MB\nScreen{}x{} S res{}x{}", update_.getFPS(),
               fixedUpdate_.getFPS(), heap, static_cast<double>(machine.memoryMegabytes), platform::Screen::width(),
               platform::Screen::height(), machine.displayResolution.x, machine.displayResolution.y);
    label_->Color = colorOfRate(update_.getFPS());
}

} // namespace casebook
