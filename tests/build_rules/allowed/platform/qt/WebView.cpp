#include "platform/qt/WebView.h"

#include <QString>

#include "WebView.moc"
#include "platform/Host.h"
