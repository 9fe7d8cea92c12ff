#include "platform/Host.h"

#include "state/Settings.h"
