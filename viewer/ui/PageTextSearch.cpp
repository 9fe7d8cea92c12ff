#include "viewer/ui/PageTextSearch.h"

#include <QCheckBox>

#include "fulltext/FullTextQuery.h"
#include "platform/qt/QtText.h"
#include "search/ui/SearchTab.h"

namespace zant::ui {

PageTextSearch::PageTextSearch(SearchTab& tab, Preferences& prefs, ThreadLauncher& launcher,
                               QObject* parent)
    : QObject(parent),
      tab_(tab),
      prefs_(prefs),
      builder_(
          launcher,
          // The first news of a build comes once the file has passed its
          // checks (or was made anew).
          [this](int, int) { checked_ = true; },
          [this](const FullTextBuildReport&) {
            // On the build thread: the news goes to this object's thread.
            QMetaObject::invokeMethod(this, &PageTextSearch::BuildEnded, Qt::QueuedConnection);
          }) {
  tab_.chkPageText()->setChecked(PreferenceBool(prefs_, kPageTextPreference, false));
  connect(tab_.chkPageText(), &QCheckBox::toggled, this, [this](bool on) {
    // A file that cannot be written leaves the choice to this run (and says
    // so on standard error).
    if (SetPreferenceBool(prefs_, kPageTextPreference, on)) KeepPreferences(prefs_);
  });
}

PageTextSearch::~PageTextSearch() {
  builder_.Cancel();
}

void PageTextSearch::Update(const std::string& navListFile, const std::string& indexFile) {
  navListFile_ = navListFile;
  if (indexFile != indexFile_ || !reader_) {
    indexFile_ = indexFile;
    reader_ = std::make_unique<FullTextReader>(indexFile_);
  }
  builder_.StartForNavigationList(indexFile_, navListFile_);
  ShowState();
}

bool PageTextSearch::Indexing() const {
  return builder_.State() == FullTextBuilderState::Building;
}

bool PageTextSearch::TextSearchable() const {
  return reader_ && checked_ && !Indexing();
}

void PageTextSearch::IndexLost() {
  if (reader_ && !Indexing()) Update(navListFile_, indexFile_);
}

PageTextAnswer PageTextSearch::Search(const std::string& text) {
  PageTextAnswer answer;
  if (!tab_.chkPageText()->isChecked() || !reader_) return answer;
  if (!checked_) {
    // Not searched before a build of this run has checked the file: a
    // damaged index can look sound to a search. A build that ended before
    // its check (the file could not be written, say) is tried again.
    if (!Indexing()) Update(navListFile_, indexFile_);
    return answer;
  }
  // Every page with the text: the list holds them all, and even a word
  // nearly every page has fills it in a few hundredths of a second.
  const FullTextResult result = reader_->Search(text, kFullTextMaxLimit);
  if (result.status == FullTextStatus::NoIndex || result.status == FullTextStatus::Damaged) {
    // Gone or found damaged since it was built: it is built anew.
    IndexLost();
  }
  locked_ = result.status == FullTextStatus::Busy;
  answer.locked = locked_;
  ShowState();
  answer.hits.reserve(result.hits.size());
  for (const FullTextHit& hit : result.hits)
    answer.hits.push_back({hit.path, hit.title, hit.snippet});
  return answer;
}

void PageTextSearch::BuildEnded() {
  const bool indexing = Indexing();
  // The build could write the file: whatever locked it let go meanwhile.
  if (builder_.State() == FullTextBuilderState::Ready) locked_ = false;
  ShowState();
  emit IndexingChanged(indexing);
}

void PageTextSearch::ShowState() {
  if (Indexing()) {
    tab_.SetPageTextState(PageTextIndexState::Indexing);
  } else if (locked_) {
    tab_.SetPageTextState(PageTextIndexState::Locked);
  } else if (builder_.State() == FullTextBuilderState::Failed) {
    tab_.SetPageTextState(PageTextIndexState::NotUpdated,
                          qt::ToQ(FullTextBuildFailedMessage(builder_.LastReport())));
  } else {
    tab_.SetPageTextState(PageTextIndexState::Ready);
  }
}

}  // namespace zant::ui
