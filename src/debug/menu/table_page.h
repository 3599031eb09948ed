#pragma once

#include "debug/menu/row.h"

namespace casebook {

/// A page that is a table of rows, made anew in every GUI pass from the values of the moment.
///
///     Rows rows() override {
///         return {
///             Row::number("Volume : ", getVolume(), {0, 1, 0.01f}, setVolume),
///             Row::toggle("Muted : ", isMuted_),
///         };
///     }
class TablePage : public DebugMenuBase {
public:
    using Rows = std::vector<Row>;

    void draw() final;
    void execute() final;

protected:
    explicit TablePage(std::string name) : name_(std::move(name)) {}

    /// Finds what the rows need. The rows are asked for while this still waits.
    virtual Routine setUp() { return {}; }
    virtual Rows rows() = 0;
    /// While this is false the rows only show.
    virtual bool takesPresses() const { return true; }

private:
    Routine firstRun() final;

    std::string name_;
    Rows rows_;
};

/// One table below the other.
TablePage::Rows operator+(TablePage::Rows upper, const TablePage::Rows& lower);

} // namespace casebook
