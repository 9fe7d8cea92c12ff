// The PDF book of the manual: where the added pages begin, the document the
// book is printed from, and the "Save as PDF..." command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_manual/ManualFixture.h"
#include "manual/ManualAssembly.h"
#include "manual/ManualBook.h"
#include "manual/ManualCommands.h"

namespace zant {
namespace {

using test::ManualTree;

// A page start of a page added on its own.
ManualPageStart PageAt(std::size_t offset, const std::string& title) {
  ManualPageStart start;
  start.offset = offset;
  start.title = title;
  return start;
}

// Adds PDF output to the recording port: it keeps the book and the path it is handed, also when
// the answer is a failure, and writes no file.
class BookPort : public test::RecordingManualPort {
 public:
  std::vector<std::pair<ManualBook, std::string>> written;
  // Left at its default this counts as success; a test stages a failure by setting it to false
  // with a description.
  PrintOutcome pdfOutcome;
  PrintOutcome WriteManualPdf(const ManualBook& book, const std::string& path) override {
    written.push_back({book, path});
    return pdfOutcome;
  }
};

// Takes state, host, port and the small help tree from ManualTree, built anew for each test along
// with its temporary folder.
class ManualBookTest : public ::testing::Test, public ManualTree {
 protected:
  AddResult Add(int index) {
    return AddSelectionToManual(
        {state.manual, state.tree, state.parts, state.paths.WorkingManualFile}, host, port, index);
  }
  std::vector<std::pair<std::size_t, std::string>> Starts() const {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (const ManualPageStart& s : state.manual.PageStarts) out.push_back({s.offset, s.title});
    return out;
  }
};

TEST_F(ManualBookTest, EveryAddedPageIsNotedWhereItBeginsUnderItsNodesTitle) {
  ASSERT_EQ(Add(kP), AddResult::Added);
  ASSERT_EQ(Add(kA), AddResult::Added);
  // Offsets are byte positions in the manual's text. The line of P is ten bytes with its line end
  // and that of A1 eleven, so the pages begin at 0, 10, 21, 32, 42 and 53. Folder A, the selection
  // itself, has no start of its own, while the folders B and E inside it have theirs.
  std::vector<std::pair<std::size_t, std::string>> expected;
  std::size_t offset = 0;
  for (const char* title : {"P", "A1", "A2", "B", "B1", "E"}) {
    expected.push_back({offset, title});
    offset += Line(title).size();
  }
  EXPECT_EQ(Starts(), expected);
  // A page that adds nothing is not a page of the book.
  test::TempDir blank;
  // C has no pages under it, so its own page is the one to add, and here that page holds only
  // blank lines. The add still succeeds but notes no start.
  state.tree.At(kC)->PagePath = blank.Write("blank.htm", "<html>\r\n\r\n</html>\r\n");
  ASSERT_EQ(Add(kC), AddResult::Added);
  EXPECT_EQ(state.manual.PageStarts.size(), 6u);
}

// The contents list an added folder as the builder's tree shows it: the
// folder as a heading over its pages, a subfolder as a heading one level in
// (linked to its own directory page) over its own pages.
TEST_F(ManualBookTest, ContentsShowAddedFoldersAsHeadingsOverTheirPages) {
  ASSERT_EQ(Add(kP), AddResult::Added);
  ASSERT_EQ(Add(kA), AddResult::Added);
  ASSERT_EQ(Add(kC), AddResult::Added);  // an empty folder: its own page
  const ManualBook book = MakeManualBook(state.manual, "");
  // Anchors follow the order of the adds. A has no page of its own in the book, so its heading
  // leads to its first page and shares anchor 2 with A1, while B, E and C lead to their own pages.
  // The level is the number of folders above a line within the selection: B1 stands under A and B,
  // so it is at 2.
  const struct {
    const char* title;
    int anchor;  // the chapter it leads to
    int level;
    bool heading;
  } expected[] = {
      {"P", 1, 0, false}, {"A", 2, 0, true},   {"A1", 2, 1, false}, {"A2", 3, 1, false},
      {"B", 4, 1, true},  {"B1", 5, 2, false}, {"E", 6, 1, true},   {"C", 7, 0, true},
  };
  ASSERT_EQ(book.contents.size(), std::size(expected));
  for (std::size_t i = 0; i < book.contents.size(); ++i) {
    const BookContentsLine& line = book.contents[i];
    SCOPED_TRACE(line.title);
    EXPECT_EQ(line.title, expected[i].title);
    EXPECT_EQ(line.anchor, ChapterAnchor(expected[i].anchor));
    EXPECT_EQ(line.level, expected[i].level);
    EXPECT_EQ(line.heading, expected[i].heading);
  }
  EXPECT_EQ(book.chapters.size(), 7u);  // one a page, headings or not

  // Headings are headings of their level, every line indented by its own.
  const std::string& html = book.html;
  // Level 0 is an h2 and level 1 an h3, and each level adds 1.5em on the left: 0 for A, 1.5 for A1
  // and B, 3 for B1.
  const std::size_t a = html.find("<h2 style=\"margin: 0.8em 0 0.35em 0em;");
  const std::size_t a1 =
      html.find("<p style=\"margin: 0.35em 0 0.35em 1.5em\"><a href=\"#zant-page-2\">A1</a></p>");
  const std::size_t b = html.find("<h3 style=\"margin: 0.8em 0 0.35em 1.5em;");
  const std::size_t b1 =
      html.find("<p style=\"margin: 0.35em 0 0.35em 3em\"><a href=\"#zant-page-5\">B1</a>");
  // npos is the largest size_t, so b1 being found and the rising order before it prove that a1 and
  // b were found as well.
  ASSERT_NE(a, std::string::npos) << html;
  EXPECT_LT(a, a1);
  EXPECT_LT(a1, b);
  EXPECT_LT(b, b1);
  EXPECT_NE(b1, std::string::npos) << html;
}

// Headings follow the folders, not their names: two added folders of the
// same title each get theirs, and a page added between them stands apart.
TEST(ManualBook, EachFolderGetsItsOwnHeadingWhateverItsName) {
  ManualState manual;
  manual.ManualText = "<p>1</p>\r\n<p>2</p>\r\n<p>3</p>\r\n<p>4</p>\r\n";
  // Only the numbers 10 and 20 tell the two folders apart; with equal numbers this test could not
  // show that titles are not what separates headings.
  const std::vector<ManualFolder> first = {{10, "Intro"}}, second = {{20, "Intro"}};
  manual.PageStarts = {{0, "One", first, 11, false},
                       {10, "Two", second, 21, false},
                       {20, "Three", second, 22, false},
                       {30, "Alone", {}, 30, false}};
  std::vector<std::pair<std::string, int>> lines;
  for (const BookContentsLine& line : MakeManualBook(manual, "").contents) {
    lines.push_back({(line.heading ? "# " : "") + line.title, line.level});
  }
  // Two and Three share folder 20 and so one heading; Alone has no folder and goes back to level
  // 0.
  EXPECT_EQ(
      lines,
      (std::vector<std::pair<std::string, int>>{
          {"# Intro", 0}, {"One", 1}, {"# Intro", 0}, {"Two", 1}, {"Three", 1}, {"Alone", 0}}));
}

TEST_F(ManualBookTest, NotesGoWithTheManualsText) {
  ASSERT_EQ(Add(kP), AddResult::Added);
  // Runs while events are processed during an add. P was import 1, so import 2 is the first page
  // of A and the cancel comes in the middle of the folder.
  host.onEvents = [this] {
    if (port.Imports() == 2) state.manual.CancelRequested = true;
  };
  EXPECT_EQ(Add(kA), AddResult::Cancelled);
  // Taken away so that it cannot request a cancel in the adds that follow.
  host.onEvents = nullptr;
  // Cancelling drops the start of P from the earlier add too, not just those of the folder. P can
  // then be added again, which gives the next step a start to lose.
  EXPECT_TRUE(state.manual.PageStarts.empty());

  ASSERT_EQ(Add(kP), AddResult::Added);
  host.answers = {MsgAnswer::Yes};
  ASSERT_TRUE(ClearManual(state.manual, state.tree, host, port));
  EXPECT_TRUE(state.manual.PageStarts.empty());

  ASSERT_EQ(Add(kP), AddResult::Added);
  CloseManualBuilder(state.manual, state.tree, host, port);
  EXPECT_TRUE(state.manual.PageStarts.empty());
}

TEST(ManualBook, ContentsFirstThenEachPageOnANewSheetWithTheTextUnchanged) {
  ManualState manual;
  manual.ManualText = "<p>one</p>\r\n<p>two</p>\r\n<p>three</p>\r\n";
  // Each of the first two lines is twelve bytes with its line end, hence 12 and 24. The titles
  // hold signs that must be escaped in the contents, while the chapters keep them as given.
  manual.PageStarts = {PageAt(0, "One & Only"), PageAt(12, "<Two>"), PageAt(24, "Three \"3\"")};
  const ManualBook book = MakeManualBook(manual, "/data");
  EXPECT_EQ(book.folder, "/data");
  ASSERT_EQ(book.chapters.size(), 3u);
  EXPECT_EQ(book.chapters[0].title, "One & Only");
  EXPECT_EQ(book.chapters[2].anchor, ChapterAnchor(3));

  const std::string& html = book.html;
  const std::size_t contents = html.find("<h1>Contents</h1>");
  const std::size_t link1 = html.find("<a href=\"#zant-page-1\">One &amp; Only</a>");
  const std::size_t link2 = html.find("<a href=\"#zant-page-2\">&lt;Two&gt;</a>");
  const std::size_t link3 = html.find("<a href=\"#zant-page-3\">Three &quot;3&quot;</a>");
  const std::size_t page1 = html.find("<div id=\"zant-page-1\" style=\"break-before: page;");
  const std::size_t one = html.find("<p>one</p>");
  const std::size_t page2 = html.find("<div id=\"zant-page-2\"");
  const std::size_t two = html.find("<p>two</p>");
  const std::size_t page3 = html.find("<div id=\"zant-page-3\"");
  const std::size_t three = html.find("<p>three</p>");
  // The contents and its links come first, then each page's block ahead of its text. A piece that
  // is missing stops the test here, before its position is used below.
  const std::vector<std::size_t> order = {contents, link1, link2, link3, page1,
                                          one,      page2, two,   page3, three};
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_NE(order[i], std::string::npos) << i << "\n" << html;
    if (i > 0) {
      EXPECT_LT(order[i - 1], order[i]) << i;
    }
  }
  // Take the inserted blocks out again and the manual's text is left.
  std::string rest = html.substr(page1);
  for (int n = 1; n <= 3; ++n) {
    const std::size_t at = rest.find("<div id=\"" + ChapterAnchor(n) + "\"");
    rest.erase(at, rest.find("\r\n", at) + 2 - at);
  }
  EXPECT_EQ(rest, manual.ManualText + "\r\n");
}

TEST(ManualBook, PageStartsThatDoNotFitTheTextArePassedOver) {
  ManualState manual;
  manual.ManualText = "<p>one</p>\r\n<p>two</p>\r\n";
  // A start must lie beyond the last one kept and within the 24 bytes of text: 5 is kept, 0 goes
  // back, the second 5 repeats, 99 is past the end and 12 is kept. Anchors count only the kept
  // ones, so Two gets 2.
  manual.PageStarts = {PageAt(5, "Late"), PageAt(0, "Before"), PageAt(5, "Again"),
                       PageAt(99, "Past"), PageAt(12, "Two")};
  const ManualBook book = MakeManualBook(manual, "");
  ASSERT_EQ(book.chapters.size(), 2u);
  EXPECT_EQ(book.chapters[0].title, "Late");
  EXPECT_EQ(book.chapters[1].title, "Two");
  EXPECT_EQ(book.chapters[1].anchor, ChapterAnchor(2));
  // Text before the first known start stays before it.
  EXPECT_LT(book.html.find("<p>on"), book.html.find(ChapterAnchor(1) + "\" style"));

  manual.PageStarts.clear();
  const ManualBook plain = MakeManualBook(manual, "");
  EXPECT_TRUE(plain.chapters.empty());
  EXPECT_EQ(plain.html, manual.ManualText + "\r\n");  // no contents without pages
}

TEST(WithPdfExtension, AddsPdfToANameWithoutIt) {
  // The extension is recognised in capitals too, and a different one is kept with pdf added after
  // it.
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/m/book", "/m/book.pdf"},     {"/m/book.pdf", "/m/book.pdf"},
      {"/m/Book.PDF", "/m/Book.PDF"}, {"/m/book.html", "/m/book.html.pdf"},
      {"/m.d/book", "/m.d/book.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithPdfExtension(c.path), c.expected) << c.path;
}

// Tests here pass book where ManualBookTest passes port, so dialogs, status texts and PDF writes
// are recorded in one place; the port of ManualTree stays idle.
class SaveAsPdfTest : public ::testing::Test, public ManualTree {
 protected:
  BookPort book;
};

TEST_F(SaveAsPdfTest, WritesTheBookAtTheChosenPathAndKeepsTheManualAsItIs) {
  ASSERT_EQ(
      AddSelectionToManual({state.manual, state.tree, state.parts, state.paths.WorkingManualFile},
                           host, book, kA),
      AddResult::Added);
  const std::string working = test::ReadAll(state.paths.WorkingManualFile);
  // Set by hand to show below that writing a PDF leaves the saved state alone. Status and messages
  // are emptied so that only the command itself can fill them.
  state.manual.ManualSaved = true;
  book.status.clear();
  book.saveAnswer = dir / "out/Manual";
  host.messages.clear();

  EXPECT_TRUE(SaveManualAsPdf(state.manual, state.paths.WorkingManualFile, host, book));
  EXPECT_EQ(book.saveFilters.back(), kManualPdfFilter);
  ASSERT_EQ(book.written.size(), 1u);
  EXPECT_EQ(book.written[0].second, dir / "out/Manual.pdf");
  // The book's folder is the one that holds the working manual file, not the one the PDF goes to.
  EXPECT_EQ(book.written[0].first.folder, dir / "data");
  EXPECT_EQ(book.written[0].first.chapters.size(), 5u);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(book.status.empty());
  EXPECT_TRUE(state.manual.ManualSaved);
  EXPECT_EQ(test::ReadAll(state.paths.WorkingManualFile), working);

  // A failure is shown with its description; a cancelled dialog writes nothing.
  book.pdfOutcome = {false, "The PDF file could not be written."};
  EXPECT_FALSE(SaveManualAsPdf(state.manual, state.paths.WorkingManualFile, host, book));
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"The PDF file could not be written."});
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
  book.saveAnswer.clear();
  EXPECT_FALSE(SaveManualAsPdf(state.manual, state.paths.WorkingManualFile, host, book));
  // The failed write reached the port and makes two with the first; the cancelled dialog added
  // none.
  EXPECT_EQ(book.written.size(), 2u);
}

TEST_F(SaveAsPdfTest, AFileOfTheNameWithTheAddedExtensionIsReplacedOnlyWhenAllowed) {
  ASSERT_EQ(
      AddSelectionToManual({state.manual, state.tree, state.parts, state.paths.WorkingManualFile},
                           host, book, kA1),
      AddResult::Added);
  // The dialog answers without an extension, so it names a different file from the one that would
  // be replaced. The command has to ask about Manual.pdf itself.
  const std::string existing = dir.Write("out/Manual.pdf", "older");
  book.saveAnswer = dir / "out/Manual";
  // No comes before Yes because written grows over the loop: empty after No, one book after Yes.
  // The port leaves the existing file in place, so both rounds ask.
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    host.messages.clear();
    host.answers = {answer};
    EXPECT_EQ(SaveManualAsPdf(state.manual, state.paths.WorkingManualFile, host, book),
              answer == MsgAnswer::Yes);
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"\"" + existing +
                                       "\" already exists. Do you want to replace it?"});
    EXPECT_EQ(book.written.size(), answer == MsgAnswer::Yes ? 1u : 0u);
  }
}

// "Save as PDF..." starts where the last save went, under the manual's name;
// a new manual keeps the folder but not the name. Save's own dialog starts
// empty as ever.
TEST_F(SaveAsPdfTest, StartsInTheFolderOfTheLastSaveWithTheManualsName) {
  // Begins a new manual while state.manual lives on, and with it the folder noted by the last
  // save. A page is added because an empty manual is turned away before the dialog opens.
  const auto reopen = [this] {
    ClearManualMarks(state.tree);  // as closing the window does
    LoadManualBuilder(state.manual, state.tree, state.program.folder, "ZANT Help",
                      state.paths.NavListFile, host, book);
    ASSERT_EQ(
        AddSelectionToManual({state.manual, state.tree, state.parts, state.paths.WorkingManualFile},
                             host, book, kA1),
        AddResult::Added);
  };
  reopen();
  // An empty answer stands for a cancelled dialog; where that dialog started is recorded all the
  // same.
  const auto pdf = [this](const std::string& answer) {
    book.saveAnswer = answer;
    return SaveManualAsPdf(state.manual, state.paths.WorkingManualFile, host, book);
  };
  dir.MakeDir("out");
  dir.MakeDir("pdfs");

  EXPECT_FALSE(pdf(""));  // cancelled: nothing noted
  EXPECT_FALSE(pdf(""));
  book.saveAnswer = dir / "out/Guide.html";
  ASSERT_TRUE(SaveManual(state.manual, host, book));
  ASSERT_TRUE(pdf(dir / "pdfs/Book"));
  EXPECT_FALSE(pdf(""));
  reopen();
  EXPECT_FALSE(pdf(""));

  // One row for each dialog, in the order they open. Saving Guide.html makes the next PDF start at
  // out with the name Guide, without its extension, and saving Book moves the start to pdfs. After
  // reopen the folder stays and the name is Untitled Manual again.
  const struct {
    const char* filter;
    std::string folder, name;
  } expected[] = {
      {kManualPdfFilter, "", "Untitled Manual"},
      {kManualPdfFilter, "", "Untitled Manual"},
      {kManualSaveFilter, "", ""},
      {kManualPdfFilter, dir / "out", "Guide"},
      {kManualPdfFilter, dir / "pdfs", "Book"},
      {kManualPdfFilter, dir / "pdfs", "Untitled Manual"},
  };
  ASSERT_EQ(book.saveStarts.size(), std::size(expected));
  for (std::size_t i = 0; i < book.saveStarts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(book.saveFilters[i], expected[i].filter);
    EXPECT_EQ(book.saveStarts[i].folder, expected[i].folder);
    EXPECT_EQ(book.saveStarts[i].name, expected[i].name);
  }
}

TEST_F(SaveAsPdfTest, AnEmptyManualIsNotOffered) {
  EXPECT_FALSE(SaveManualAsPdf(state.manual, state.paths.WorkingManualFile, host, book));
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kManualPdfEmpty});
  // No filter recorded means that the save dialog was not opened at all.
  EXPECT_TRUE(book.saveFilters.empty());
  EXPECT_TRUE(book.written.empty());
}

}  // namespace
}  // namespace zant
