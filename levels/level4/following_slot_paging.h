#pragma once
// Level four's bar paging: six pages, the next arrow on pages 0 to 2 gated by the first slot of
// the following page, so that every held item can be paged to.
#include "levels/template_b/bar_paging.h"

namespace levels::level4 {

const template_b::BarPaging& followingSlotPaging();

}  // namespace levels::level4
