/*
 * Parks attacks under the slots' parent objects in the order they arrive, and hands them out by
 * index until a reset empties all slots. A slot remembers where its object came from, so the reset
 * can undo the move.
 */
#include "deduction/questions/battle/question_attack_stock.h"

#include "deduction/cards/card_setting.h"
#include "frame/log/debug.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"

#include <algorithm>

namespace casebook {

using platform::KeepPose;

void AttackStockParam::setParam(const Handle<SceneObject>& obj, const Handle<SceneObject>& parent) {
    // Taken even without an object, so that later attacks keep their index: after an empty first
    // one, the second still lands in slot 1.
    bUse = true;
    if (obj) {
        stockObj = obj;
        // Has to be read before the move replaces it.
        beforeParent = obj->parent();
        obj->setParent(parent, KeepPose::Local);
    }
}

void AttackStockParam::resetParam() {
    // The big arrow goes home for later use, while an object with a CardSetting is destroyed.
    // Either way the slot ends up free.
    if (stockObj) {
        stockObj->setParent(beforeParent, KeepPose::Local);
        if (stockObj->get<CardSetting>()) {
            stockObj->destroy();
        }
    }
    *this = {};
}

void QuestionAttackStock::describe(Fields& fields) {
    fields("StockObjParents", StockObjParents);
}

void QuestionAttackStock::setStock(const Handle<SceneObject>& obj) {
    const auto slot = std::ranges::find(stackParam, false, &AttackStockParam::bUse);
    if (slot == stackParam.end()) {
        Debug::LogWarning("Over Stock Num {} is Not setup !!! ", obj ? obj->name() : "");
        return;
    }
    // Slot and parent share an index, as created makes one slot for each parent.
    slot->setParam(obj, StockObjParents[size_t(slot - stackParam.begin())]);
}

Handle<SceneObject> QuestionAttackStock::getStock(int idx) const {
    return idx >= 0 && idx < std::ssize(stackParam) ? stackParam[size_t(idx)].stockObj : nullptr;
}

void QuestionAttackStock::resetStocks() {
    std::ranges::for_each(stackParam, &AttackStockParam::resetParam);
}

void QuestionAttackStock::resetChainInAnimation() {
    platform::playNamedTween(object(), "q_attack_stock_in");
}

void QuestionAttackStock::resetChainOutAnimation() {
    platform::playNamedTween(object(), "q_attack_stock_out");
}

bool QuestionAttackStock::isEndAnimation() const {
    // Also true when neither tween has been started.
    return !platform::isTweening(object());
}

} // namespace casebook
