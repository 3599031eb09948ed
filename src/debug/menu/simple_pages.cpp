/*
 * Makes seven number rows, kept within 0 to 200, and eight flag rows below them, all tied by
 * reference to the page's arrays.
 */
#include "debug/menu/simple_pages.h"

namespace casebook {

TablePage::Rows DebugMenuSample::rows() {
    const auto label = [](int index) { return format("12345678901234567890{} : ", index); };
    Rows rows;
    for (int index = 0; int& count : counts_) {
        rows.push_back(Row::number(label(index++), count, {0, 200}));
    }
    for (int index = 0; bool& flag : flgs_) {
        rows.push_back(Row::offOn(label(index++), flag));
    }
    return rows;
}

} // namespace casebook
