/*
 * Builds a small fixed-size window whose title, texts and animation the caller changes through the
 * sink methods while loading goes on. The constructor stacks an animation label and an endless
 * progress bar in one box, and NavigateAnimation picks which of the two shows. ShowSplash and
 * HideSplash start and stop the repaint timer and resume or pause the movie, so movie_ and timer1_
 * are the state these methods share.
 */
#include "app/ui/SplashWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QStackedLayout>
#include <QTimer>

#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WindowPlacement.h"

namespace zant::ui {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* text, double points) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(points);
  label->setFont(font);
  return label;
}

}  // namespace

// wbLoading_ has to stay declared before animation_ and progress_, because members are built in
// declaration order and both take it as parent. Qt's parent-child ownership frees the child
// widgets and the timer, so the destructor has nothing to delete.
SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      lblTop_(MakeLabel(this, kSplashTop, 18)),
      lblMessage_(MakeLabel(this, "", 13.5)),
      lblWarning_(new QLabel(QString::fromUtf8(kSplashWarning), this)),
      wbLoading_(new QWidget(this)),
      animation_(new QLabel(wbLoading_)),
      progress_(new QProgressBar(wbLoading_)),
      timer1_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(QString::fromUtf8(kSplashCaption));
  setFixedSize(qt::TwipsToPixelsX(kSplashWidth), qt::TwipsToPixelsY(kSplashHeight));
  setCursor(Qt::WaitCursor);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  setPalette(white);
  setAutoFillBackground(true);

  lblTop_->setObjectName(QStringLiteral("lblTop"));
  lblTop_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  qt::MoveInTwips(*lblTop_, 120, 120, 7305, 600);

  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblMessage_->setWordWrap(true);
  qt::MoveInTwips(*lblMessage_, 240, 960, 4935, 1095);

  wbLoading_->setObjectName(QStringLiteral("wbLoading"));
  qt::MoveInTwips(*wbLoading_, 5400, 900, 1935, 1215);
  auto* stack = new QStackedLayout(wbLoading_);
  stack->setContentsMargins(0, 0, 0, 0);
  animation_->setAlignment(Qt::AlignCenter);
  stack->addWidget(animation_);
  progress_->setRange(0, 0);  // moves without a known end
  progress_->setTextVisible(false);
  progress_->setMaximumHeight(qt::TwipsToPixelsY(300));
  stack->addWidget(progress_);
  stack->setCurrentWidget(progress_);

  lblWarning_->setObjectName(QStringLiteral("lblWarning"));
  lblWarning_->setTextFormat(Qt::PlainText);
  lblWarning_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  qt::MoveInTwips(*lblWarning_, 3120, 2400, 4305, 375);
  // An explicitly hidden child stays hidden when its parent is shown, so the warning waits for
  // ShowWarning.
  lblWarning_->hide();

  timer1_->setInterval(kSplashRepaintMs);
  connect(timer1_, &QTimer::timeout, this, [this] {
    // Handling events may run code that hides the splash; RepaintNow then finds it invisible and
    // paints nothing.
    QCoreApplication::processEvents();
    RepaintNow();
  });
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::NavigateAnimation(const std::string& path) {
  // The cast is unchecked and holds only while the constructor gives wbLoading_ a QStackedLayout.
  auto* stack = static_cast<QStackedLayout*>(wbLoading_->layout());
  delete movie_;
  movie_ = new QMovie(qt::ToQ(path), QByteArray(), this);
  if (movie_->isValid()) {
    animation_->setMovie(movie_);
    movie_->start();
    stack->setCurrentWidget(animation_);
  } else {
    animation_->setMovie(nullptr);
    delete movie_;
    // Null stands for "no animation": ShowSplash, HideSplash and AnimationPlaying test for it
    // before they touch the movie.
    movie_ = nullptr;
    stack->setCurrentWidget(progress_);
  }
}

bool SplashWindow::AnimationPlaying() const {
  return movie_ != nullptr && movie_->state() == QMovie::Running;
}

void SplashWindow::ShowSplash() {
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  setCursor(Qt::WaitCursor);
  qt::CentreOnScreen(*this);
  timer1_->start();
  // Only a paused movie is resumed; one that has played to its end is not started again.
  if (movie_ && movie_->state() == QMovie::Paused) movie_->setPaused(false);
  show();
  raise();
}

void SplashWindow::HideSplash() {
  hide();
  timer1_->stop();
  // A hidden splash keeps its animation still: its frame timer would wake
  // the program every 150 ms for the rest of the run.
  if (movie_ && movie_->state() == QMovie::Running) movie_->setPaused(true);
}

void SplashWindow::SetMessage(const std::string& text) {
  lblMessage_->setText(qt::ToQ(text));
}

void SplashWindow::SetCaption(const std::string& text) {
  setWindowTitle(qt::ToQ(text));
}

void SplashWindow::SetTop(const std::string& text) {
  lblTop_->setText(qt::ToQ(text));
}

void SplashWindow::ShowWarning() {
  lblWarning_->show();
}

void SplashWindow::RepaintNow() {
  // repaint() draws at once, where update() would wait for an event loop that a busy caller is not
  // running.
  if (isVisible()) repaint();
}

}  // namespace zant::ui
