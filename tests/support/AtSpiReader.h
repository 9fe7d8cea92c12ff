#pragma once
// A program's windows as a screen reader reads them: the accessible objects
// it exposes on the accessibility bus (AT-SPI over D-Bus), their roles,
// names, descriptions and states, and their actions done as a screen
// reader's user does them. And the walk of a window that finds every
// interactive control a screen reader could not name.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zant::test {

// One accessible object: the bus name of its program and its object path.
struct Accessible {
  QString service;
  QString path;
  bool Valid() const { return !service.isEmpty() && !path.isEmpty(); }
  bool operator==(const Accessible&) const = default;
};

// AT-SPI's states, as bit numbers in the state set.
enum class AtSpiState : int {
  Editable = 7,
  Enabled = 8,
  Focusable = 11,
  Focused = 12,
  Sensitive = 24,
  Showing = 25,
  Visible = 30,
};

class AtSpiReader {
 public:
  static constexpr int kCallTimeoutMs = 10000;

  explicit AtSpiReader(const QString& busAddress)
      : bus_(QDBusConnection::connectToBus(busAddress, QStringLiteral("zant-test-a11y"))) {}
  ~AtSpiReader() { QDBusConnection::disconnectFromBus(QStringLiteral("zant-test-a11y")); }
  AtSpiReader(const AtSpiReader&) = delete;
  AtSpiReader& operator=(const AtSpiReader&) = delete;

  bool Connected() const { return bus_.isConnected(); }

  // The desktop: its children are the programs on the bus.
  static Accessible Desktop() {
    return {QStringLiteral("org.a11y.atspi.Registry"),
            QStringLiteral("/org/a11y/atspi/accessible/root")};
  }

  // The program of that name on the bus; invalid when none is there.
  Accessible Application(const QString& name) const {
    for (const Accessible& app : Children(Desktop())) {
      if (Name(app) == name) return app;
    }
    return {};
  }

  std::vector<Accessible> Children(const Accessible& a) const {
    std::vector<Accessible> children;
    const QDBusMessage reply = Call(a, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      Accessible child;
      QDBusObjectPath path;
      list.beginStructure();
      list >> child.service >> path;
      list.endStructure();
      child.path = path.path();
      children.push_back(child);
    }
    list.endArray();
    return children;
  }

  QString Role(const Accessible& a) const {
    return Reply<QString>(Call(a, QStringLiteral("GetRoleName")));
  }
  QString Name(const Accessible& a) const { return Property(a, QStringLiteral("Name")).toString(); }
  QString Description(const Accessible& a) const {
    return Property(a, QStringLiteral("Description")).toString();
  }

  bool Has(const Accessible& a, AtSpiState state) const {
    const QList<uint> words = Reply<QList<uint>>(Call(a, QStringLiteral("GetState")));
    const int bit = static_cast<int>(state);
    const auto word = static_cast<qsizetype>(bit / 32);
    return word < words.size() && (words[word] & (1u << (bit % 32))) != 0;
  }

  // Does the object's action of that name ("Press", "Toggle"...), or its
  // first action when no name is given, as a screen reader's user does it.
  // False when it has no such action. The call does not wait for the
  // action's end (a window it opens may run an event loop of its own).
  bool DoAction(const Accessible& a, const QString& action = {}) const {
    const QString iface = QStringLiteral("org.a11y.atspi.Action");
    // None when the object has no actions at all.
    const int actions = Property(a, QStringLiteral("NActions"), iface).toInt();
    for (int i = 0; i < actions; ++i) {
      QDBusMessage name =
          QDBusMessage::createMethodCall(a.service, a.path, iface, QStringLiteral("GetName"));
      name << i;
      if (!action.isEmpty() &&
          Reply<QString>(bus_.call(name, QDBus::Block, kCallTimeoutMs)) != action) {
        continue;
      }
      QDBusMessage doIt =
          QDBusMessage::createMethodCall(a.service, a.path, iface, QStringLiteral("DoAction"));
      doIt << i;
      return bus_.send(doIt);
    }
    return false;
  }

  // The first object below `from` (itself included) that the test accepts,
  // in the order a screen reader reads them; invalid when there is none.
  // The content of lists, trees and pages is not searched.
  Accessible Find(const Accessible& from,
                  const std::function<bool(const Accessible&)>& accept) const {
    if (accept(from)) return from;
    if (IsContent(Role(from))) return {};
    for (const Accessible& child : Children(from)) {
      Accessible found = Find(child, accept);
      if (found.Valid()) return found;
    }
    return {};
  }
  Accessible FindNamed(const Accessible& from, const QString& role, const QString& name) const {
    return Find(from, [&](const Accessible& a) { return Role(a) == role && Name(a) == name; });
  }

  // The window of that role and name among the program's windows; invalid
  // when there is none.
  Accessible Window(const Accessible& app, const QString& role, const QString& name,
                    bool showing = true) const {
    for (const Accessible& w : Children(app)) {
      if (Role(w) == role && Name(w) == name && (!showing || Has(w, AtSpiState::Showing))) return w;
    }
    return {};
  }

  // Roles whose children are the items they hold (tree nodes, list entries,
  // a page's content), not controls of the window.
  static bool IsContent(const QString& role) {
    static const QStringList roles = {
        QStringLiteral("tree"),           QStringLiteral("tree table"),
        QStringLiteral("list"),           QStringLiteral("list box"),
        QStringLiteral("table"),          QStringLiteral("document web"),
        QStringLiteral("document frame"), QStringLiteral("combo box"),
    };
    return roles.contains(role);
  }

 private:
  QDBusMessage Call(const Accessible& a, const QString& method) const {
    return bus_.call(QDBusMessage::createMethodCall(
                         a.service, a.path, QStringLiteral("org.a11y.atspi.Accessible"), method),
                     QDBus::Block, kCallTimeoutMs);
  }
  // A property of the object's Accessible interface, or of the one named;
  // invalid when it cannot be read.
  QVariant Property(const Accessible& a, const QString& name,
                    const QString& iface = QStringLiteral("org.a11y.atspi.Accessible")) const {
    QDBusMessage get = QDBusMessage::createMethodCall(
        a.service, a.path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << iface << name;
    const QDBusMessage reply = bus_.call(get, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
  }
  template <typename T>
  static T Reply(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return T();
    return qdbus_cast<T>(reply.arguments().first());
  }

  QDBusConnection bus_;
};

// A control a screen reader announces by role alone: where it is (the
// roles and names of the named objects above it) and its role.
struct UnnamedControl {
  std::string where;
  std::string role;
  std::string description;
};

// What the walk of a window found: how many interactive controls it has
// and which of them a screen reader cannot name.
struct NamingReport {
  int controls = 0;
  std::vector<UnnamedControl> unnamed;
};

// Roles of the controls a user works with: each needs a name of its own.
// A toolbar and a tab strip count too: a screen reader says the group's
// name as the user moves into it. Scroll bars are left out: a screen reader
// names them by the view they scroll.
inline bool IsInteractiveRole(const QString& role) {
  static const QStringList roles = {
      QStringLiteral("push button"),
      QStringLiteral("toggle button"),
      QStringLiteral("check box"),
      QStringLiteral("radio button"),
      QStringLiteral("combo box"),
      QStringLiteral("text"),
      QStringLiteral("entry"),
      QStringLiteral("password text"),
      QStringLiteral("spin button"),
      QStringLiteral("slider"),
      QStringLiteral("list"),
      QStringLiteral("list box"),
      QStringLiteral("tree"),
      QStringLiteral("tree table"),
      QStringLiteral("table"),
      QStringLiteral("page tab"),
      QStringLiteral("page tab list"),
      QStringLiteral("menu item"),
      QStringLiteral("check menu item"),
      QStringLiteral("radio menu item"),
      QStringLiteral("tool bar"),
      QStringLiteral("link"),
  };
  return roles.contains(role);
}

// Walks the window and everything in it, shown or not (a hidden tab's or
// bar's controls come on screen later), down to but not into the items of
// lists, trees and pages. A control is unnamed when its name is empty, or
// when it only repeats the name of the panel (a group box) around it: that
// is what a screen reader falls back to for a field without a label, and
// it tells neighbours apart no better than no name. A label in a status
// bar counts as a control: the bar is read panel by panel.
inline NamingReport WalkForNames(const AtSpiReader& reader, const Accessible& window) {
  NamingReport report;
  struct Step {
    Accessible at;
    std::string where;
    QString panelName;  // the name of the nearest panel around it
    bool inStatusBar;
  };
  std::vector<Step> todo{{window, std::string(), QString(), false}};
  while (!todo.empty()) {
    const Step step = todo.back();
    todo.pop_back();
    const QString role = reader.Role(step.at);
    const QString name = reader.Name(step.at);
    const bool panelLabel = step.inStatusBar && role == QStringLiteral("label");
    if (IsInteractiveRole(role) || panelLabel) {
      ++report.controls;
      if (name.trimmed().isEmpty() || (!step.panelName.isEmpty() && name == step.panelName)) {
        report.unnamed.push_back(
            {step.where, role.toStdString(), reader.Description(step.at).toStdString()});
      }
    }
    if (AtSpiReader::IsContent(role)) continue;
    // The way there names only the objects that have a name.
    const std::string here = name.isEmpty() ? step.where
                                            : step.where + " > " + role.toStdString() + " \"" +
                                                  name.toStdString() + "\"";
    const QString panel = role == QStringLiteral("panel") ? name : step.panelName;
    const bool statusBar = step.inStatusBar || role == QStringLiteral("status bar");
    std::vector<Accessible> children = reader.Children(step.at);
    // Depth first, in the order the children come.
    std::reverse(children.begin(), children.end());
    for (const Accessible& child : children) todo.push_back({child, here, panel, statusBar});
  }
  return report;
}

}  // namespace zant::test
