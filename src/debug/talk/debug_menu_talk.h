#pragma once

#include "debug/menu/table_page.h"

namespace casebook {

/// How talks run, the settings of the parts editor, and the way into the pose tour. The switches outlast the menu.
class DebugMenuTalk final : public TablePage {
public:
    DebugMenuTalk() : TablePage("Talk") {}

private:
    Rows rows() override;
};

} // namespace casebook
