#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// One slot of the stock. What is parked keeps its local pose, on the way in and on the way out.
struct AttackStockParam {
    bool bUse = false;
    Handle<SceneObject> stockObj;
    Handle<SceneObject> beforeParent;

    void setParam(const Handle<SceneObject>& obj, const Handle<SceneObject>& parent);
    /// Gives the object back to its parent, or destroys it if it is the copy of a card.
    void resetParam();
};

/// Holds the attacks of a chain, the big arrow and the copies of cards, until they are fired together.
class QuestionAttackStock final : public Component {
public:
    /// One for each slot.
    std::vector<Handle<SceneObject>> StockObjParents;

    void describe(Fields& fields) override;

    /// Parks it in the first free slot. A full stock leaves it where it is.
    void setStock(const Handle<SceneObject>& obj);
    Handle<SceneObject> getStock(int idx) const;
    void resetStocks();

    // The tweens "q_attack_stock_in" and "q_attack_stock_out" of its own object.
    void resetChainInAnimation();
    void resetChainOutAnimation();
    bool isEndAnimation() const;

private:
    void created() override { stackParam.resize(StockObjParents.size()); }

    std::vector<AttackStockParam> stackParam;
};

} // namespace casebook
