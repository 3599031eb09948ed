#pragma once

#include "platform/base/format.h"

#include <stdexcept>

namespace platform {

/// A fault in a file of the content folder. It stops the program.
class ContentError : public std::runtime_error {
public:
    /// Thrown while a field or a component is read, it is given that field's or component's file and line.
    explicit ContentError(const std::string& problem) : runtime_error(problem) {}
    ContentError(std::string_view file, int line, std::string_view problem)
        : runtime_error(format("{}:{}: {}", file, line, problem)), hasPlace_(true) {}

    bool hasPlace() const { return hasPlace_; }

private:
    bool hasPlace_ = false;
};

} // namespace platform
