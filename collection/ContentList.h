#pragma once
// The content list: the root name and every found page in content order.

#include "app/RunState.h"
#include "platform/Host.h"

namespace zant {

void WriteContentList(RunState& state, Host& host);

}  // namespace zant
