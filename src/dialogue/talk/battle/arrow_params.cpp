/*
 * Gives the fields of the ready, attack and hit settings the keys by which `Fields` knows them; a
 * new field needs an entry here to be reached, and a changed key no longer matches content that
 * uses the old one.
 */
#include "dialogue/talk/battle/arrow_params.h"

namespace casebook {

void ArrowReadySetParam::describe(Fields& fields) {
    fields("AnimSuffix", AnimSuffix)("PlayerReadySE", PlayerReadySE)("CriminalReadySE", CriminalReadySE);
}

void ArrowAttackParam::describe(Fields& fields) {
    fields("DamageAnimSuffix", DamageAnimSuffix)("NoDamageAnimSuffix", NoDamageAnimSuffix);
    fields("SecondArrowDelay", SecondArrowDelay)("ThirdArrowDelay", ThirdArrowDelay);
}

void ArrowHitParam::describe(Fields& fields) {
    fields("ObjSuffix", ObjSuffix)("HitTiming", HitTiming);
    fields("DamageEffectAnimWord", DamageEffectAnimWord)("NoDamageEffectAnimWord", NoDamageEffectAnimWord);
    fields("PlayerAttackSE", PlayerAttackSE)("CriminalAttackSE", CriminalAttackSE)("NoDamageSE", NoDamageSE);
}

} // namespace casebook
