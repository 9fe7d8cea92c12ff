#pragma once
// Building and updating the full-text index of the help pages.

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace zant {

// One page of the navigation list: its full path and its title.
struct FullTextPage {
  std::string path;
  std::string title;
};

enum class FullTextBuildOutcome {
  Built,      // the index holds exactly the listed pages, committed
  Cancelled,  // stopped on request; the file is as it was before
  Failed      // could not be built; the file is as it was before, or gone
};

struct FullTextBuildReport {
  FullTextBuildOutcome outcome = FullTextBuildOutcome::Failed;
  int pagesListed = 0;         // distinct paths in the list
  int pagesRead = 0;           // pages whose files were read and indexed anew
  int pagesKept = 0;           // pages whose size and modification time were unchanged
  int pagesRemoved = 0;        // pages no longer listed, taken out
  bool startedAfresh = false;  // the file was missing or untrusted and was made new
  std::string error;           // what went wrong, for Failed
};

// Called with the number of pages done and the number listed: once at the
// start, every few pages and at the end. It runs on the building thread.
using FullTextProgress = std::function<void(int done, int total)>;

// Brings the index file at dbPath up to date with the pages:
// - A missing file, or one that is not this program's index in the current
//   layout, or one SQLite finds damaged, is deleted and built anew; a file is
//   never trusted on its name alone.
// - A page whose size and modification time equal those recorded is not read
//   again (a changed title is still taken); other pages are read (regular
//   files only, without blocking, at most kPageByteCap bytes) and their
//   visible text is indexed. A page that cannot be read is indexed with its
//   title and no text, and read again once it changes.
// - Pages no longer listed are removed. A path listed twice counts once, with
//   its first title.
// - A file that cannot be written (read-only) is left as it is: the build
//   fails and says so.
// All changes are one transaction: cancelling (the stop token, checked
// between pages), a failure or a crash leaves the file as it was. Two builds
// of one index take turns (IndexBuildLock): one started while another runs
// waits for it to end, then brings that build's index up to date; after
// kIndexBuildLockWait it fails instead, and a stop request ends the wait.
// The progress callback's first call tells that the file passed the checks
// above (or was made anew).
FullTextBuildReport BuildFullTextIndex(const std::string& dbPath,
                                       const std::vector<FullTextPage>& pages,
                                       const std::stop_token& cancel = {},
                                       const FullTextProgress& progress = {});

// What the user is told of a build that failed:
// "The full-text index could not be built: <error>".
std::string FullTextBuildFailedMessage(const FullTextBuildReport& report);

}  // namespace zant
