#pragma once
#include <QMainWindow>

#include "app/RunState.h"
#include "platform/qt/WebView.h"
#include "search/ui/SearchTab.h"
