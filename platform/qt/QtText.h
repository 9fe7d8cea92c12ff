#pragma once
// Text between the system's 8-bit byte strings and Qt's strings. The
// system's texts are UTF-8 where they are valid UTF-8; anything else (a page
// or path written in an 8-bit code page) is taken as Latin-1 so no byte is
// lost or replaced.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace zant::qt {

QString ToQ(const std::string& text);
// Each text as ToQ makes it, in order.
QStringList ToQ(const std::vector<std::string>& texts);
std::string FromQ(const QString& text);

}  // namespace zant::qt
