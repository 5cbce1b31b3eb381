#include "engine/platform/persist.h"

namespace eng {

void Persist::Soon() {}

} // namespace eng
