#pragma once
// Standard error carries the program's own messages (written straight to
// it, see ReportOnStderr) and nothing of Qt's or the web engine's: their
// warnings and diagnostics are dropped. Fatal errors still end the program
// with their text.

#include <string>

namespace zant::qt {

// True when the user asked for Qt's and the engine's messages: logging rules
// given in QT_LOGGING_RULES, or the program started with "-debug".
bool TerminalVerboseRequested(const std::string& commandLine);

// Installs the message handler that drops every message but a fatal one.
// Call first thing in main, before the application object exists.
void InstallQuietMessageHandler();

}  // namespace zant::qt
