#pragma once
#include "docs/document.h"
#include "printing/page_setup.h"

#include <QString>
#include <functional>
#include <vector>

// The whole-class form of a one-student printout: one document holding the
// one-student printout of every student of a class-section, in roll order.
namespace printing {

struct WholeClassRun {
    // The page set-up, applied once before the first item.
    PageSetUp page{};
    // Items on a page: a page break comes after every `perPage` items.
    int perPage = 1;
    // Whether the last full page ends with its page break too, as every full
    // page does where a printout ends each page with one: the document then
    // ends on an empty page whenever its last page is full. Off, page breaks
    // stand only between items.
    bool breakAfterLast = false;
    // The name the finished document is handed over under.
    QString description{};
    // After each item: `done` of `total` items (a screen shows progress).
    std::function<void(int done, int total)> progress{};
    // Called instead of printing when there is no student; the screen shows
    // its own message.
    std::function<void()> noStudents{};
    // Called once when the run ends, however it ends (a failure included), so
    // that the screen stands where it stands after a walk over its students
    // (on the first of them).
    std::function<void()> afterwards{};
    // Starts the document when a printout has its own opening routine; it
    // must set the pages up as `page` says. Empty: a new document set up as
    // `page` says.
    std::function<docs::Document()> open{};
};

enum class WholeClassStatus {
    HandedOver,      // the document was written and opened
    NoStudents,      // nothing to print; noStudents was called
    HandOverFailed,  // built, but writing or opening it failed (the user was told)
};

struct WholeClassResult {
    WholeClassStatus status = WholeClassStatus::NoStudents;
    int items = 0;
    docs::HandOverResult handOver;
};

// Builds the document of `count` items without handing it over: the page set
// up once, then printOne(doc, i) for i = 0 .. count-1, page breaks as perPage
// and breakAfterLast say, progress after each. Each item starts from the
// running format of the page set-up (regular, left), as its single printout
// does: nothing carries over from the item before. A failure of printOne
// propagates (no document).
docs::Document wholeClassDocument(int count, const std::function<void(docs::Document&, int)>& printOne,
                                  const WholeClassRun& run);

// The run: nothing to print calls noStudents; otherwise builds the document
// and hands it over once. afterwards is called at the end in every case,
// an exception from printOne included (which propagates: a half-built
// document is never handed over).
WholeClassResult printWholeClass(int count, const std::function<void(docs::Document&, int)>& printOne,
                                 const WholeClassRun& run);

// The same over a class-section's students, read in roll order.
template <class Student>
WholeClassResult printWholeClass(const std::vector<Student>& students,
                                 const std::function<void(docs::Document&, const Student&)>& printOne,
                                 const WholeClassRun& run)
{
    return printWholeClass(
        int(students.size()), [&](docs::Document& doc, int i) { printOne(doc, students[std::size_t(i)]); }, run);
}

} // namespace printing
