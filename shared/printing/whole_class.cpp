/*
 * Builds one document by calling printOne for each index in turn, with BlocksPerPage told before
 * and after each item so that it can place the page breaks. The printing run adds the empty case,
 * the hand-over and the closing callback.
 */
#include "printing/whole_class.h"

#include "printing/blocks.h"

namespace printing {

namespace {

// Calls the function when it goes out of scope.
class AtEnd {
public:
    explicit AtEnd(const std::function<void()>& f) : f_(f) {}
    // Destructors are noexcept by default, so a function that throws here ends the program.
    ~AtEnd()
    {
        if (f_) f_();
    }
    AtEnd(const AtEnd&) = delete;
    AtEnd& operator=(const AtEnd&) = delete;

private:
    const std::function<void()>& f_;
};

} // namespace

docs::Document wholeClassDocument(int count, const std::function<void(docs::Document&, int)>& printOne,
                                  const WholeClassRun& run)
{
    docs::Document doc = run.open ? run.open() : newDocument(run.page);
    BlocksPerPage pages(doc, run.perPage, run.breakAfterLast);
    for (int i = 0; i < count; ++i) {
        pages.beforeBlock();
        doc.setFontName(run.page.fontName);
        doc.setFontSize(run.page.fontSize);
        doc.setBold(false);
        doc.setAlignment(docs::Align::Left);
        printOne(doc, i);
        pages.afterBlock();
        if (run.progress) run.progress(i + 1, count);
    }
    return doc;
}

WholeClassResult printWholeClass(int count, const std::function<void(docs::Document&, int)>& printOne,
                                 const WholeClassRun& run)
{
    // Declared before the other locals and so destroyed after them: the callback runs once the
    // document is gone, on the early return too.
    AtEnd restore(run.afterwards);
    WholeClassResult result;
    if (count <= 0) {
        if (run.noStudents) run.noStudents();
        return result;
    }
    const docs::Document doc = wholeClassDocument(count, printOne, run);
    result.items = count;
    result.handOver = doc.handOver(run.description);
    result.status = result.handOver ? WholeClassStatus::HandedOver : WholeClassStatus::HandOverFailed;
    return result;
}

} // namespace printing
