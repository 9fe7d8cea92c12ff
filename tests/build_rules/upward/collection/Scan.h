#pragma once
#include "app/RunState.h"
#include "state/ScanState.h"
