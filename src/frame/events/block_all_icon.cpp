/*
 * Counts the requests to block input and shows the plane while one is outstanding; `InputBlock`
 * ties such a request to a scope.
 */
#include "frame/events/block_all_icon.h"

#include "frame/log/debug.h"

namespace casebook {

Handle<BlockAllIcon> BlockAllIcon::Instance() {
    if (!isInstance()) {
        Debug::Log("Not Create Instance ");
    }
    return Service::Instance();
}

void BlockAllIcon::becameInstance() {
    initPos_ = object().position();
    // Takes the count from 0 to -1, which means unblocked, and hides the plane. One block then
    // gives 0 and a second 1, so two releases are needed to unblock.
    block(false);
}

void BlockAllIcon::block(bool b) {
    refCnt += b ? 1 : -1;
    if (object().isActive() != isBlocked()) {
        object().setActiveWithChildren(b);
    }
}

void blockInput(bool isBlocked) {
    if (const auto lock = BlockAllIcon::Instance()) {
        lock->block(isBlocked);
    } else {
        Debug::LogError("NOT CREATE BlockAllIcon.Instance !!!!!!");
    }
}

InputBlock::InputBlock() : lock_(Service<BlockAllIcon>::Instance()) {
    blockInput(true);
}

void InputBlock::release() {
    // Empties the handle, so the destructor does not lower the lock again after an early release.
    if (const auto lock = std::exchange(lock_, nullptr)) {
        lock->block(false);
    }
}

BorrowedBlockPlane::~BorrowedBlockPlane() {
    if (lock_) {
        lock_->object().setPosition(foundAt_);
    }
}

} // namespace casebook
