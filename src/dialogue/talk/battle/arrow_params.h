#pragma once

#include "frame/sound/se_setting.h"

// The names, times and sounds of the answer arrows. A suffix is added to the name of an arrow's object.
namespace casebook {

struct ArrowReadySetParam {
    std::string AnimSuffix = "_set";
    SESetting PlayerReadySE{true, eSE::SE_070_PlayerArrowSet};
    SESetting CriminalReadySE{true, eSE::SE_072_CriminalArrowSet};

    void describe(Fields& fields);
};

struct ArrowAttackParam {
    std::string DamageAnimSuffix = "_success";
    std::string NoDamageAnimSuffix = "_failure";
    float SecondArrowDelay = 0;
    float ThirdArrowDelay = 0;

    void describe(Fields& fields);
};

struct ArrowHitParam {
    std::string ObjSuffix = "_hit";
    std::string DamageEffectAnimWord = "success";
    std::string NoDamageEffectAnimWord = "failuer";
    /// Seconds from the start of the flight to the hit.
    float HitTiming = 0.05f;
    SESetting PlayerAttackSE{true, eSE::SE_071_PlayerArrowAttack};
    SESetting CriminalAttackSE{true, eSE::SE_073_CriminalArrowAttack};
    SESetting NoDamageSE{true, eSE::SE_046_};

    void describe(Fields& fields);
};

} // namespace casebook
