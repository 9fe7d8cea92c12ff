/*
 * Creates the toolbar from kToolbarDesign and turns clicks into ButtonClick signals that carry the
 * button's key. Table row, slot in buttons_ and public position are tied together: slot i holds
 * position i + 1, separators included. The key is also stored as the button's data, by which
 * ButtonWithKey finds it again.
 */
#include "viewer/ui/MainToolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "platform/qt/Icons.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "viewer/MainLayout.h"

namespace zant::ui {

namespace {

constexpr int kIconPixels = 24;

}  // namespace

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(parent), nextMenu_(new QMenu(this)) {
  setObjectName(QStringLiteral("Toolbar1"));
  setAccessibleName(QStringLiteral("Page commands"));
  setMovable(false);
  setFloatable(false);
  // Without this a right click would pass to the main window, whose standard context menu lets the
  // user hide toolbars.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(kIconPixels, kIconPixels));
  setMinimumHeight(qt::TwipsToPixelsY(kToolbarHeight));
  nextMenu_->setObjectName(QStringLiteral("nextAddresses"));

  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ToolbarButtonDesign& design = kToolbarDesign[i];
    const QString key = QString::fromLatin1(design.key);
    if (key.isEmpty()) {
      buttons_[i] = addSeparator();
      continue;
    }
    QAction* button = addAction(ToolbarIcon(key), QString::fromLatin1(design.caption));
    button->setObjectName(QStringLiteral("tb_") + key);
    button->setData(key);
    button->setToolTip(QString::fromLatin1(design.tooltip));
    // The lambda owns a copy of key, since the loop's variable is gone by the time of a click.
    connect(button, &QAction::triggered, this, [this, key] { emit ButtonClick(key); });
    buttons_[i] = button;
  }
  // The button that shows the buttons a narrow window has no room for.
  if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(QStringLiteral("More buttons"));
    more->setAccessibleDescription(QStringLiteral("The buttons the window has no room for"));
  }
  if (QToolButton* next = ButtonWidget(kButtonNext)) {
    next->setMenu(nextMenu_);
    // A click on the button itself still sends its key; only the arrow beside it opens the address
    // list.
    next->setPopupMode(QToolButton::MenuButtonPopup);
  }
}

QAction* MainToolbar::Button(int position) const {
  // Position 4 gives buttons_[3], the Next Page button; 0 and 13 give nullptr.
  if (position < 1 || position > kToolbarButtons) return nullptr;
  return buttons_[static_cast<std::size_t>(position - 1)];
}

QToolButton* MainToolbar::ButtonWidget(int position) const {
  QAction* button = Button(position);
  if (!button || button->isSeparator()) return nullptr;
  return qobject_cast<QToolButton*>(widgetForAction(button));
}

bool MainToolbar::ButtonEnabled(int position) const {
  QAction* button = Button(position);
  return button && button->isEnabled();
}

QAction* MainToolbar::ButtonWithKey(const std::string& key) const {
  // The separators' rows have an empty key too, so an empty key can name no button.
  if (key.empty()) return nullptr;
  for (QAction* button : buttons_) {
    if (!button->isSeparator() && button->data().toString() == qt::ToQ(key)) return button;
  }
  return nullptr;
}

std::vector<std::string> MainToolbar::NextAddresses() const {
  std::vector<std::string> addresses;
  for (const QAction* entry : nextMenu_->actions()) {
    addresses.push_back(qt::FromQ(entry->data().toString()));
  }
  return addresses;
}

void MainToolbar::AddNextAddress(const std::string& address) {
  auto* entry = new QAction(nextMenu_);
  // The data keeps the exact address for NextAddresses, since the text is altered below: "a&b"
  // stays "a&b" here and becomes "a&&b" in the text.
  entry->setData(qt::ToQ(address));
  // Shown as it is: no "&" of an address becomes a mnemonic.
  entry->setText(qt::ToQ(address).replace(QLatin1Char('&'), QStringLiteral("&&")));
  nextMenu_->addAction(entry);
}

}  // namespace zant::ui
