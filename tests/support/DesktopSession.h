#pragma once
// A desktop of the test's own for end-to-end runs of the real program: an X
// server (Xvfb), a private D-Bus session bus with the accessibility bus of
// AT-SPI brought up on it, or a headless Wayland compositor (Weston), each in
// a runtime folder of its own. The program itself is installed for them by
// support/Installation.h.
//
// Every piece says why it could not start (a missing program, a server that
// ended): the tests skip with that reason where the machine lacks it.

#include <sys/stat.h>

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <string>

#include "support/TempDir.h"

namespace zant::test {

inline constexpr int kServiceStartMs = 30000;

// A program the machine has, searched for on PATH and then in the folders
// given (daemons that are not on PATH); empty when there is none.
inline QString FindProgram(const QString& name, const QStringList& folders = {}) {
  QString found = QStandardPaths::findExecutable(name);
  if (found.isEmpty() && !folders.isEmpty()) found = QStandardPaths::findExecutable(name, folders);
  return found;
}

// A process of the session, ended when the object goes.
class SessionProcess {
 public:
  SessionProcess() = default;
  SessionProcess(const SessionProcess&) = delete;
  SessionProcess& operator=(const SessionProcess&) = delete;
  ~SessionProcess() { Stop(); }

  QProcess& process() { return process_; }
  // The first line the process writes to standard output, without its line
  // end: waits until a whole line has come or the process has ended.
  QByteArray FirstLine() {
    QByteArray line;
    (void)QTest::qWaitFor(
        [&] {
          line += process_.readAllStandardOutput();
          return line.endsWith('\n') || process_.state() == QProcess::NotRunning;
        },
        kServiceStartMs);
    return line.trimmed();
  }
  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(kServiceStartMs)) {
      process_.kill();
      process_.waitForFinished();
    }
  }

 private:
  QProcess process_;
};

// A folder for XDG_RUNTIME_DIR: the session's sockets go there, away from
// any other session of the machine (the folder must be the user's alone).
class RuntimeFolder {
 public:
  RuntimeFolder() { ::chmod(tmp_.path().c_str(), 0700); }
  const std::string& path() const { return tmp_.path(); }
  QString Q() const { return QString::fromStdString(tmp_.path()); }

 private:
  TempDir tmp_;
};

// An X server on a display number it picks itself.
class XServer {
 public:
  // Empty when the server runs, else why not.
  QString Start() {
    const QString xvfb = FindProgram(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return QStringLiteral("there is no Xvfb");
    // -displayfd: the server picks a free display and writes its number
    // once it takes connections.
    server_.process().start(
        xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
               QStringLiteral("1280x1024x24")});
    const QByteArray number = server_.FirstLine();
    if (number.isEmpty()) return QStringLiteral("Xvfb did not start");
    display_ = QStringLiteral(":") + QString::fromLatin1(number);
    return {};
  }
  const QString& Display() const { return display_; }

 private:
  SessionProcess server_;
  QString display_;
};

// A private D-Bus session bus and the accessibility bus AT-SPI runs beside
// it. Programs started with its environment expose their windows to
// screen readers there.
class AccessibilitySession {
 public:
  // Empty when both buses run, else why not. The accessibility bus is up
  // before this returns: a Qt program looks for it only as it starts. The
  // display is the X server's, or empty beside a Wayland compositor.
  QString Start(const QString& display, const QString& runtimeFolder) {
    const QString daemon = FindProgram(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return QStringLiteral("there is no dbus-daemon");
    const QStringList libexec = {QStringLiteral("/usr/libexec"),
                                 QStringLiteral("/usr/lib/at-spi2-core")};
    if (FindProgram(QStringLiteral("at-spi-bus-launcher"), libexec).isEmpty()) {
      return QStringLiteral("there is no at-spi-bus-launcher (package at-spi2-core)");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    bus_.process().setProcessEnvironment(env);
    bus_.process().start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                  QStringLiteral("--print-address=1")});
    sessionAddress_ = QString::fromUtf8(bus_.FirstLine());
    if (sessionAddress_.isEmpty()) return QStringLiteral("the D-Bus session bus did not start");

    // Asking the session bus for the accessibility bus starts its launcher.
    QDBusConnection session =
        QDBusConnection::connectToBus(sessionAddress_, QStringLiteral("zant-test-session"));
    QDBusReply<QString> reply =
        session.call(QDBusMessage::createMethodCall(
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                     QDBus::Block, kServiceStartMs);
    QDBusConnection::disconnectFromBus(QStringLiteral("zant-test-session"));
    if (!reply.isValid() || reply.value().isEmpty()) {
      return QStringLiteral("the accessibility bus did not start: ") + reply.error().message();
    }
    accessibilityAddress_ = reply.value();
    return {};
  }

  // The environment of a program that is to show its windows to the bus:
  // the given one with the session's bus, display (none for a Wayland
  // session) and runtime folder.
  void Join(QProcessEnvironment& env, const QString& display, const QString& runtimeFolder) const {
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress_);
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  }

  const QString& AccessibilityAddress() const { return accessibilityAddress_; }

 private:
  SessionProcess bus_;
  QString sessionAddress_;
  QString accessibilityAddress_;
};

// A headless Wayland compositor drawing in software, on a socket of its own
// in the runtime folder; with --debug, so that weston-screenshooter can take
// pictures of what it shows.
class WaylandCompositor {
 public:
  // Empty when the compositor takes connections, else why not.
  QString Start(const RuntimeFolder& runtime) {
    const QString weston = FindProgram(QStringLiteral("weston"));
    if (weston.isEmpty()) return QStringLiteral("there is no weston");
    runtime_ = runtime.Q();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY"}) {
      env.remove(QString::fromLatin1(name));
    }
    server_.process().setProcessEnvironment(env);
    server_.process().setProcessChannelMode(QProcess::MergedChannels);
    server_.process().start(
        weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                 QStringLiteral("--socket=") + socket_, QStringLiteral("--width=1280"),
                 QStringLiteral("--height=1024"), QStringLiteral("--idle-time=0"),
                 QStringLiteral("--debug"), QStringLiteral("--no-config")});
    const QString socketPath = runtime_ + QLatin1Char('/') + socket_;
    // The socket's lock file comes with the socket; the compositor listens
    // once both are there.
    (void)QTest::qWaitFor(
        [&] {
          return (QFile::exists(socketPath) &&
                  QFile::exists(socketPath + QStringLiteral(".lock"))) ||
                 server_.process().state() == QProcess::NotRunning;
        },
        kServiceStartMs);
    if (server_.process().state() == QProcess::NotRunning) {
      return QStringLiteral("weston ended: ") + QString::fromUtf8(server_.process().readAll());
    }
    if (!QFile::exists(socketPath)) return QStringLiteral("weston made no socket");
    return {};
  }

  // The environment of a program that is to show its windows there.
  void Join(QProcessEnvironment& env) const {
    for (const char* name : {"DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
      env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  }

  // What the compositor wrote, for a failure message.
  QString Output() { return QString::fromUtf8(server_.process().readAll()); }

 private:
  SessionProcess server_;
  QString runtime_;
  QString socket_ = QStringLiteral("zant-test-wayland");
};

}  // namespace zant::test
