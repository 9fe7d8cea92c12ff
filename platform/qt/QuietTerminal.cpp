/*
 * Replaces Qt's message output with a handler that lets only fatal messages through.
 */
#include "platform/qt/QuietTerminal.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace zant::qt {

namespace {

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // After a fatal message Qt ends the program itself once the handler returns.
  if (type != QtFatalMsg) return;
  const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
  std::fflush(stderr);
}

}  // namespace

bool TerminalVerboseRequested(const std::string& commandLine) {
  // The command line must be exactly "-debug"; further arguments make it no match.
  return !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES") || commandLine == "-debug";
}

void InstallQuietMessageHandler() {
  qInstallMessageHandler(QuietHandler);
}

}  // namespace zant::qt
