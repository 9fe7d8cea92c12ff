#include "collection/Scan.h"

#include <string>

#include "platform/FileSystem.h"
#include "state/ScanState.h"
