#include "search/ui/SearchTab.h"

#include "viewer/ui/MainWindow.h"
