#pragma once
// The fixture of the render checks: an installation whose school particulars
// are as long as a school writes them, and a list of printouts captured from
// the screens, rendered together and checked page by page.
#include "installation_fixture.h"
#include "render_support.h"
#include "ui/messages.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace render_check {

// Texts at the longest a school office realistically stores.
extern const QStringList kLongNames;     // three names of 40 characters
extern const QString kLongAddress;       // a student address of 48 characters
extern const QString kLongParent;
extern const QString kLongTeacher;
extern const QStringList kSubjects;      // seven subject names
extern const QStringList kMiscSubjects;  // three

// The school's name, three address lines of 45 characters (the most the
// header of a slip holds on one line each), the contact line, the session,
// the principal and the examination in-charge.
void fillSchool(db::Database& mainDatabase);

enum class Numbers { Any, Whole };

// How a whole-class document ends: with its last item, or with the page break
// after the last item and the empty page it leaves.
enum class ClassEnd { LastItem, EmptyPage };

// Printouts captured from the screens, rendered together in one run and
// checked: each must take its pages and, where asked, show every number and
// grade code of its cells whole.
class Printouts {
public:
    Printouts(const QString& office, const QString& folder, ui::MessageRecorder* messages);
    // A printout of one student (`one`) and of the whole class-section of
    // three (`all`, may be empty): the first must take `pages`, the second
    // three times as many, and the empty page after them where it ends so.
    void addKind(const QString& name, int pages, const std::function<void()>& one, const std::function<void()>& all,
                 Numbers numbers = Numbers::Whole, ClassEnd end = ClassEnd::LastItem);
    // A printout made once for the class-section (slips, registers, lists),
    // which must take `pages`.
    void addClassKind(const QString& name, int pages, const std::function<void()>& print,
                      Numbers numbers = Numbers::Whole);
    // The printout `name` (and its whole-class document) must take its
    // designed pages with Tahoma's taller lines too.
    void keepPagesWithTallLines(const QString& name);
    // The printout `name` must show each of `numbers` (numbers or grade
    // codes: marks typed for it, say) on its pages.
    void expectShown(const QString& name, const QStringList& numbers);
    // Renders everything added in one run and checks each file; then renders
    // the documents once more with Tahoma at the line height of a word
    // processor that lays it by its Windows metrics, where no page may show
    // nothing but the empty page after a document's closing break, and those
    // that write an exact height below 0.7 pt also with that height raised to
    // 0.7 pt, where they must keep the pages they take with tall lines alone.
    void renderAndCheck();

private:
    struct Entry {
        QString name;
        int pages;
        Numbers numbers;
        bool pagesWithTallLines = false;
        QStringList shown;
    };
    void capture(const QString& name, int pages, Numbers numbers, const std::function<void()>& print);
    void checkAtTallLines();
    ui::MessageRecorder* messages_;
    QString office_, folder_;
    Batch batch_;
    std::vector<Entry> entries_;
};

// The folder a test's renderings are kept in (build/render/<suite>.<test>),
// emptied, for anyone to look at after a run.
QString renderFolder();

// A test fixture (an installation fixture `Base`) that renders printouts:
// skipped with a message naming scripts/install-deps when a tool is missing,
// failed instead where CI=true.
template <class Base> class RenderTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        QString office;
        const QString missing = missingTools(&office);
        if (!missing.isEmpty()) {
            if (mustRender()) FAIL() << "The render check cannot run (CI=true):\n" << missing.toStdString();
            GTEST_SKIP() << "The render check is skipped; scripts/install-deps installs what is missing:\n"
                         << missing.toStdString();
        }
        printouts = std::make_unique<Printouts>(office, renderFolder(), this->messages.get());
    }
    void addKind(const QString& name, int pages, const std::function<void()>& one, const std::function<void()>& all,
                 Numbers numbers = Numbers::Whole, ClassEnd end = ClassEnd::LastItem)
    {
        printouts->addKind(name, pages, one, all, numbers, end);
    }
    void addClassKind(const QString& name, int pages, const std::function<void()>& print,
                      Numbers numbers = Numbers::Whole)
    {
        printouts->addClassKind(name, pages, print, numbers);
    }
    void keepPagesWithTallLines(const QString& name) { printouts->keepPagesWithTallLines(name); }
    void expectShown(const QString& name, const QStringList& numbers) { printouts->expectShown(name, numbers); }
    void renderAndCheck() { printouts->renderAndCheck(); }

    std::unique_ptr<Printouts> printouts;
};

} // namespace render_check
