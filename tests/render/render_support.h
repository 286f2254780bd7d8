#pragma once
// Renders produced documents and workbooks the way the school's word processor
// shows them (LibreOffice, with the Tahoma that scripts/install-deps makes known
// to fontconfig) and reads the pages back: their count and the words on them.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace render_check {

// What is missing for rendering (LibreOffice, poppler's pdfinfo/pdftotext, a
// font fontconfig answers for "Tahoma" with Tahoma itself), one item a line;
// empty when everything is there. `office` receives the LibreOffice program.
QString missingTools(QString* office);

// True where a missing tool must fail the check rather than skip it: on the
// build machines of continuous integration (CI=true).
bool mustRender();

// A folder of files rendered together by one LibreOffice run (one start-up
// for all of them) with a profile of its own, so that runs side by side do
// not share one.
class Batch {
public:
    Batch(const QString& office, const QString& folder);
    // LibreOffice reads its fonts through this fontconfig file (see
    // tallTahoma) instead of the machine's.
    void setFontConfig(const QString& file) { fontConfig_ = file; }
    // Copies `file` into the batch as `name` plus its extension; returns the
    // copy's path. Names must differ.
    QString add(const QString& name, const QString& file);
    // Converts every file added to PDF; false with the reason in *error when
    // the run fails or leaves a file unrendered.
    bool render(QString* error);

    QString pdf(const QString& name) const;
    QString source(const QString& name) const;
    QStringList names() const;
    // Pages of the rendered file; -1 when it cannot be read.
    int pages(const QString& name) const;
    // The words on the rendered pages (runs of characters between blanks and
    // line ends), as often as they occur.
    std::map<QString, int> words(const QString& name) const;
    // The pages (from 1) that show nothing: no text and no picture.
    std::vector<int> emptyPages(const QString& name) const;

private:
    QString office_, folder_, fontConfig_;
    std::vector<std::pair<QString, QString>> files_;   // name, copied file
};

// Lays Tahoma out at its Windows line height (1.207 em), as a word processor
// that uses those metrics does, where fonts-wine's Tahoma asks for its
// typographic one (1.0 em): copies of its regular and bold files with the
// OS/2 flag USE_TYPO_METRICS cleared, in `folder`, and a fontconfig file that
// answers "Tahoma" with these copies alone. Returns that file; empty with the
// reason in *error.
QString tallTahoma(const QString& folder, QString* error);

// The least exact height a common word processor lays out: 14 twips (0.7
// pt). It takes any exact height written below that, of a paragraph's lines or
// of a table row, as this high.
constexpr int kLeastExactHeight = 14;

// Writes `copy`: the document `file` with every exact height below
// kLeastExactHeight raised to it, as that word processor reads it. Returns how
// many heights were raised; 0, and no copy, where the file has no such
// height; -1 with the reason in *error when the file cannot be read or the
// copy written.
int raiseTinyExactHeights(const QString& file, const QString& copy, QString* error);

// The numbers, grade codes and percentages written in the table cells of a
// .docx or the text cells of a .xlsx, as often as they occur: what must stand
// whole on the page.
std::map<QString, int> cellNumbers(const QString& file);

// Every number of the cells that the page does not show whole as often as
// the file holds it ("8.5 (2 in the cells, 1 on the page)"), one a line.
QString splitNumbers(const std::map<QString, int>& inCells, const std::map<QString, int>& onPage);

} // namespace render_check
