/*
 * Deals with Linux, glibc and SDL for the rest of the program: it describes the machine, finds
 * folders, opens the browser, tunes `malloc` and turns stop signals into a flag. The signal
 * handlers and `wasAskedToStop` share that flag, which is never cleared. The folder searches throw
 * when they find nothing, while a browser that cannot be started is just reported.
 */
#include "platform/desktop/system.h"

#include "platform/base/report.h"

#include <SDL_cpuinfo.h>
#include <SDL_locale.h>
#include <SDL_platform.h>
#include <malloc.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> stopSignalCame = false;

SystemLanguage systemLanguage() {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> languages[] = {
        {"en", English}, {"fr", French}, {"de", German}, {"it", Italian}, {"es", Spanish}, {"ja", Japanese}};

    // SDL returns the list as a single block, so one `SDL_free` releases it all. Only the first
    // entry, the most preferred, counts: Portuguese before English gives `Other`.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) {
        return Unknown;
    }
    for (const auto& [code, language] : languages) {
        if (code == locale->language) {
            return language;
        }
    }
    return Other;
}

/// Empty unless the variable holds an absolute path.
fs::path folderFrom(const char* variable) {
    // A relative path would depend on the current folder, so it is treated like an unset variable.
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

fs::path homeFolder() {
    if (fs::path home = folderFrom("HOME"); !home.empty()) {
        return home;
    }
    // Without a usable `HOME`, the user database still knows the folder.
    if (const passwd* user = getpwuid(getuid())) {
        return user->pw_dir;
    }
    throw std::runtime_error("there is no home folder to keep the save data in");
}

} // namespace

Machine describeMachine() {
    return {.language = systemLanguage(),
            .deviceModel = format("{} desktop", SDL_GetPlatform()),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

fs::path userDataFolder() {
    const fs::path chosen = folderFrom("XDG_DATA_HOME");
    return chosen.empty() ? homeFolder() / ".local/share" : chosen;
}

fs::path findNearProgram(std::string_view folderName) {
    // The link leads to the real executable, even when the program was started through a symbolic
    // link.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // For /opt/game/bin/run this tries /opt/game/bin, /opt/game, /opt and lastly /, which has no
    // relative part and ends the loop.
    for (fs::path place = program; place.has_relative_path();) {
        place = place.parent_path();
        // With an error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        if (std::error_code error; fs::is_directory(place / folderName, error)) {
            return place / folderName;
        }
    }
    throw std::runtime_error(format("there is no folder \"{}\" near {}", folderName, program.string()));
}

void openInBrowser(std::string url) {
    char opener[] = "xdg-open";
    char* const arguments[] = {opener, url.data(), nullptr};
    pid_t child = 0;
    // The spawn call returns its error number and does not set `errno`.
    if (const int error = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ)) {
        report(Severity::Error, "cannot open {}: xdg-open: {}", url, std::strerror(error));
        return;
    }
    // The opener may last as long as the browser does. It tells of its own failures.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void returnLargeBlocksWhenFreed() {
    // Blocks from 524,288 bytes up get a mapping of their own. Setting this also stops glibc from
    // raising the threshold by itself as such blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    // Or the heap would shrink and grow again in every frame.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

void catchStopSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A handler may do very little; setting a lock-free atomic is allowed.
        std::signal(signal, [](int) { stopSignalCame = true; });
    }
    // Handled rather than ignored, which the browser would inherit.
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        std::signal(signal, [](int) {});
    }
}

bool wasAskedToStop() {
    return stopSignalCame;
}

} // namespace platform
