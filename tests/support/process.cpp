/*
 * Starts a program as a child of the test, with its output going to a file in a scratch folder,
 * and finds out how it ended. The end is picked up by polling: hasEnded() asks the system without
 * blocking and keeps the answer, and exitStatus() repeats that through eventually(). The kept
 * status also tells signal() when to stay quiet, because a collected id may be given to another
 * process. runTool() ties the steps together for programs that are simply run to their end.
 */
#include "support/process.h"

#include "platform/base/format.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace casebook::test {
namespace {

std::vector<char*> pointersTo(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    // The exec call takes no count, so a null pointer has to mark the end. The others point into
    // `words`, which must stay alive and unchanged until then.
    pointers.push_back(nullptr);
    return pointers;
}

Words environmentWith(const Words& changes) {
    Words variables;
    for (char** variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    for (const std::string& change : changes) {
        // "LANG=C" and a bare "LANG" both give "LANG=", so either one removes the old entry. Just
        // the first begins with "LANG=" and is added again. The equals sign keeps "LANG" from
        // removing "LANGUAGE=en".
        const std::string start = change.substr(0, change.find('=')) + '=';
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(start); });
        if (change.starts_with(start)) {
            variables.push_back(change);
        }
    }
    return variables;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + 1min; !condition(); std::this_thread::sleep_for(5ms)) {
        if (steady_clock::now() > limit) {
            return false;
        }
    }
    return true;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

Process::Process(Words command, Words environment) {
    environment = environmentWith(environment);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variables = pointersTo(environment);
    // Closed by itself at exec, while the copies made by dup2 stay open. Those share one file
    // position, so the two streams do not overwrite each other.
    const int log = open((folder_.path() / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execvpe(arguments[0], arguments.data(), variables.data());
        // Reached when exec fails. It leaves without running the destructors and exit handlers
        // that the child copied from the test.
        _exit(127);
    }
    close(log);
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
}

Process::~Process() {
    // The program has up to a minute to end politely. After that it is killed, and waitpid blocks
    // until it is collected, so that no zombie stays behind.
    signal(SIGTERM);
    if (!exitStatus()) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
}

void Process::signal(int number) const {
    if (!exitStatus_) {
        kill(id_, number);
    }
}

void Process::limitFileSize(std::optional<std::size_t> bytes) const {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit alone changes. With no size given it is the test's own soft limit, and the
    // hard limit leaves room to raise it again.
    limit.rlim_cur = bytes.value_or(limit.rlim_cur);
    if (prlimit(id_, RLIMIT_FSIZE, &limit, nullptr) != 0) {
        throw std::runtime_error("the process has ended");
    }
}

bool Process::hasEnded() {
    if (int status = 0; !exitStatus_ && waitpid(id_, &status, WNOHANG) == id_) {
        // Exit code 3 is kept as 3, and a death by SIGKILL as -9. It must be kept, because the
        // system hands out a status once.
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitStatus_.has_value();
}

std::optional<int> Process::exitStatus() {
    eventually([this] { return hasEnded(); });
    return exitStatus_;
}

std::string Process::output() const {
    return bytesOf(folder_.path() / "output");
}

double Process::busySeconds() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the process has ended");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::string runTool(Words command, Words environment) {
    Process tool(command, std::move(environment));
    // A tool that is still running after the wait has no status, which also differs from 0 and so
    // counts as a failure.
    if (tool.exitStatus() != 0) {
        throw std::runtime_error(platform::format("{} failed: {}", fmt::join(command, " "), tool.output()));
    }
    return tool.output();
}

} // namespace casebook::test
