/*
 * Runs the conversion screen inside a real MDI area against a test database and checks what the
 * user sees and what ends up stored. The fixture fills section 9-A with four students and their
 * raw marks, and each test logs in, optionally disturbs the data, then calls convert(). That
 * helper opens the screen through the host, hooks the progress bar and runs the conversion to its
 * end, so the tests can check messages, recorded progress and database rows straight afterwards.
 * Login has to come before convert(), because the outcome depends on who is logged in.
 */
#include "conversion/conversion_screen.h"
#include "shell/vodeve_context.h"
#include "conversion_support.h"
#include "installation_fixture.h"
#include "ui/mdi.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

using namespace conversion;
using namespace conversion_testing;

namespace {

class ConversionScreen : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        area = std::make_unique<QMdiArea>();
        area->resize(1024, 768);
        area->show();
        host = std::make_unique<ui::ScreenHost>(area.get());
        int seed = 0;
        // The first call sees seed before the increment and the second after it, so A1 gets roll 1
        // and seed 1, and A4 gets roll 4 and seed 4.
        for (const char* adm : {"A1", "A2", "A3", "A4"}) {
            addStudent(mainDb(), "9-A", seed + 1, adm, QString("Student %1").arg(adm));
            enterMarks(mainDb(), adm, ++seed);
        }
    }
    void TearDown() override
    {
        // The host holds a raw pointer to the area, so it goes first; both are gone before the
        // base fixture tears down the installation.
        host.reset();
        area.reset();
        InstallationTest::TearDown();
    }

    // Opens Form5 as "Update Database" does and records the status line each
    // time the bar moves.
    void convert(const QString& cls)
    {
        host->add("Form5", [this] {
            auto* f = new Form5(shell::vodeveContext());
            form = f;
            // Connected while the screen is being built, so the listener is in place before
            // runFor() moves the bar. The label is read at the moment of the change, which means a
            // step's text must be set before its first bar movement.
            QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, f, [this, f](int v) {
                shown.push_back({f->Label2->text(), v});
            });
            return f;
        });
        if (auto* f = qobject_cast<Form5*>(host->open("Form5"))) f->runFor(cls);
    }

    std::unique_ptr<QMdiArea> area;
    std::unique_ptr<ui::ScreenHost> host;
    // Becomes null by itself when the screen is destroyed, which lets a test detect that the
    // screen has closed.
    QPointer<Form5> form;
    std::vector<std::pair<QString, int>> shown;
};

TEST_F(ConversionScreen, showsEachStepThenClosesAndCongratulates)
{
    loginAdmin();
    convert("9-A");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Update Database");
    EXPECT_EQ(form->Label1->text(), "Marks & Grades Conversion");
    EXPECT_FALSE(form->Command2->isVisible());
    EXPECT_FALSE(form->Combo1->isVisible());
    EXPECT_EQ(form->Label2->text(), "Conversion of marks and grades completed successfully ...");
    EXPECT_EQ(form->ProgressBar1->value(), 100);

    const QString s1 = "STEP-1: Adding and converting marks ...", s2 = "STEP-2: Adding and converting marks ...",
                  s3 = "STEP-3: Now converting marks into grades ...";
    // Four students make each one worth 100 / 4 = 25 percent. valueChanged fires only when the
    // value differs, so a step that does not pass through 0, such as STEP-3, has no 0 entry.
    const std::vector<std::pair<QString, int>> expected = {
        {"Preparing for conversion of marks and grades ...", 0},
        {s1, 25}, {s1, 50}, {s1, 75}, {s1, 100},
        {s2, 0}, {s2, 25}, {s2, 50}, {s2, 75}, {s2, 100},
        {s3, 25}, {s3, 50}, {s3, 75}, {s3, 100}};
    EXPECT_EQ(shown, expected);

    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().text, "Marks were converted and grades were made successfully.");
    EXPECT_EQ(messages->last().title, "Congratulation!");
    QApplication::processEvents();
    // processEvents() alone does not carry out deleteLater() requests posted outside an event
    // loop, so they are delivered explicitly before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form) << "the screen closes itself";
    EXPECT_EQ(area->subWindowList().size(), 0);

    for (const char* adm : {"A1", "A2", "A3", "A4"})
        EXPECT_FALSE(mainDb().scalar("SELECT Result FROM Grades WHERE AdmNo=?", {adm}).toString().isEmpty()) << adm;
}

TEST_F(ConversionScreen, showsOneMessageAndNoCongratulationWhenTheRunIsRefused)
{
    loginAdmin();
    // A maximum of 0 for SA2 makes the run refuse, although the marks themselves are present.
    setClassDetails(mainDb(), "9-A", {{"SA2MM", 0}});
    convert("9-A");
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_TRUE(messages->last().text.contains("SA2"));
    EXPECT_TRUE(mainDb().scalar("SELECT Result FROM Grades WHERE AdmNo='A1'").isNull());
}

TEST_F(ConversionScreen, showsTheNoStudentMessageForAnEmptyClassSection)
{
    loginAdmin();
    // The fixture puts its students in 9-A only, so 9-C has none.
    convert("9-C");
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().text, "No student record found. Please enter name of students in the Student Profile.");
    EXPECT_EQ(messages->last().title, "Information");
}

TEST_F(ConversionScreen, showsOneErrorBoxAndKeepsNothingWhenAWriteFails)
{
    loginAdmin();
    // The trigger fails only on A4, the last roll. ABORT undoes just the failing statement, so
    // anything already written for the other students disappears only if the whole run is rolled
    // back.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON ConvertedMarks WHEN OLD.AdmNo = 'A4' "
                  "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    convert("9-A");
    ASSERT_EQ(messages->messages().size(), 1u);
    const QStringList lines = messages->last().text.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Update Database : Convert Marks");
    EXPECT_TRUE(lines[1].startsWith("Error No: "));
    EXPECT_TRUE(lines[2].startsWith("Error Description: "));
    EXPECT_TRUE(lines[2].contains("the disk is full"));
    EXPECT_EQ(mainDb().scalar("SELECT FA1GTotal FROM OriginalMarks WHERE AdmNo='A1'").toDouble(), 0);
    EXPECT_EQ(mainDb().scalar("SELECT count(*) FROM Grades WHERE Result IS NOT NULL").toInt(), 0);
}

TEST_F(ConversionScreen, refusesAClassSectionTheTeacherMayNotWorkOn)
{
    loginClassTeacher("9-B");
    // 9-A has students and marks, so only the teacher's section can cause the refusal; the message
    // names that section, not the one requested.
    convert("9-A");
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().text, "9-B is not applicable to this module.");
    EXPECT_TRUE(mainDb().scalar("SELECT Result FROM Grades WHERE AdmNo='A1'").isNull());
}

} // namespace
