#pragma once

#include "support/scratch_folder.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace casebook::test {

using Words = std::vector<std::string>;

/// Polls in real time. False when the condition has not held within a minute.
bool eventually(const std::function<bool()>& condition);

/// Empty for a file that is missing.
std::string bytesOf(const std::filesystem::path& file);

/// Another program, with both its output streams collected. It does not outlive this, nor the test's process.
class Process {
public:
    /// `command` is found on the path. Each of `environment` is NAME=VALUE, or NAME alone to take it away.
    explicit Process(Words command, Words environment = {});
    ~Process();

    void signal(int number) const;
    /// From now on its writes fail past that size of any file, as on a full disk. None lifts the limit.
    void limitFileSize(std::optional<std::size_t> bytes) const;
    bool hasEnded();
    /// Waits for the end. An end by a signal gives its negative number, and no end nothing.
    std::optional<int> exitStatus();
    std::string output() const;
    /// The processor time used so far.
    double busySeconds() const;

private:
    ScratchFolder folder_;
    pid_t id_;
    std::optional<int> exitStatus_;
};

/// Runs a tool to its end and returns what it printed. Throws when it fails.
std::string runTool(Words command, Words environment = {});

} // namespace casebook::test
