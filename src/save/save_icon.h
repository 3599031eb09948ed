#pragma once

#include "frame/service.h"

namespace casebook {

/// The small sign that tells the player that progress has just been saved.
class SaveIcon final : public Service<SaveIcon> {
public:
    /// In game time.
    float ShowingTime = 0.5f;

    void describe(Fields& fields) override;

    bool IsSetup() const { return isSetuped_; }
    bool IsShow() const { return isShow_; }

    /// Stays away during the prologue and the timed search.
    void show();
    void showForce();
    Routine show_();

private:
    Routine firstRun() override;

    bool isShow_ = false;
    bool isSetuped_ = false;
};

/// `SaveIcon::show`, if there is an icon.
void showSaveIcon();

} // namespace casebook
