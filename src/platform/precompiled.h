// What nearly every source file needs, compiled once. Files still include what they use.

#include "platform/base/per_run.h"
#include "platform/base/report.h"
#include "platform/scenes/fields.h"
#include "platform/world/clock.h"
#include "platform/world/search.h"

#include <algorithm>
#include <cmath>
#include <set>
