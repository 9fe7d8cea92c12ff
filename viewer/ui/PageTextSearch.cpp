#include "viewer/ui/PageTextSearch.h"

#include <QCheckBox>

#include "fulltext/FullTextQuery.h"
#include "platform/qt/EngineLoader.h"
#include "search/ui/SearchTab.h"

namespace zant::ui {

PageTextSearch::PageTextSearch(SearchTab& tab, Preferences& prefs, QObject* parent)
    : QObject(parent), tab_(tab), prefs_(prefs), builder_({}, [this](const FullTextBuildReport&) {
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
  tab_.SetPageTextIndexing(true);
  // The build's thread is made once the web engine's libraries have loaded:
  // made meanwhile, it would wait for them, and the window with it.
  startWaiting_ = true;
  qt::WhenEngineLoaded(this, [this] {
    if (!startWaiting_) return;
    startWaiting_ = false;
    builder_.StartForNavigationList(indexFile_, navListFile_);
  });
}

bool PageTextSearch::Indexing() const {
  return startWaiting_ || builder_.State() == FullTextBuilderState::Building;
}

std::vector<PageTextHit> PageTextSearch::Search(const std::string& text) {
  std::vector<PageTextHit> hits;
  if (!tab_.chkPageText()->isChecked() || !reader_) return hits;
  const FullTextResult result = reader_->Search(text);
  if ((result.status == FullTextStatus::NoIndex || result.status == FullTextStatus::Damaged) &&
      !Indexing()) {
    // Gone or found damaged since it was built: it is built anew.
    Update(navListFile_, indexFile_);
  }
  hits.reserve(result.hits.size());
  for (const FullTextHit& hit : result.hits) hits.push_back({hit.path, hit.title, hit.snippet});
  return hits;
}

void PageTextSearch::BuildEnded() {
  const bool indexing = Indexing();
  tab_.SetPageTextIndexing(indexing);
  emit IndexingChanged(indexing);
}

}  // namespace zant::ui
