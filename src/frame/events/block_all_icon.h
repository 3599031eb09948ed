#pragma once

#include "frame/service.h"

namespace casebook {

/// The input lock: a full-screen plane that swallows the taps on every control behind it. Its depth is the game's
/// modal level, so a window moves it to just behind itself.
class BlockAllIcon final : public Service<BlockAllIcon> {
public:
    static Handle<BlockAllIcon> Instance();

    /// Raises or lowers the lock by one. Within one routine, use `InputBlock`.
    void block(bool b);
    bool isBlocked() const { return refCnt >= 0; }
    std::string getRefCnt() const { return std::to_string(refCnt); }

    void resetPos() { object().setPosition(initPos_); }
    bool isInitPos() const { return platform::isNear(object().position(), initPos_); }

private:
    void becameInstance() override;

    /// The number of outstanding blocks, minus one.
    int refCnt = 0;
    Vec3 initPos_{0};
};

/// `BlockAllIcon::block`, or an error in the log when there is no lock.
void blockInput(bool isBlocked);

/// Blocks input for as long as it lives, so the lock comes back down however its routine ends.
class [[nodiscard]] InputBlock {
public:
    InputBlock();
    InputBlock(const InputBlock&) = delete;
    ~InputBlock() { release(); }

    /// Lowers it before the routine's end.
    void release();

private:
    Handle<BlockAllIcon> lock_;
};

/// Lets a routine move the lock's plane: when this goes, the plane is put back where it was found.
class [[nodiscard]] BorrowedBlockPlane {
public:
    BorrowedBlockPlane() = default;
    BorrowedBlockPlane(const BorrowedBlockPlane&) = delete;
    ~BorrowedBlockPlane();

    SceneObject* operator->() const { return &lock_->object(); }

private:
    Handle<BlockAllIcon> lock_ = BlockAllIcon::Instance();
    Vec3 foundAt_ = lock_->object().position();
};

} // namespace casebook
