// Quellan's printouts rendered as the school's word processor lays them out
// (LibreOffice with Tahoma): the single-assessment card, the Term-1 and
// Term-2 cards of a student whose every mark was typed through the marks
// screen and whose result was prepared, the marks workbook, the misc-subject
// list and the profile workbook, on a class of three students of the longest
// names.
#include "render_fixture.h"

#include "screens.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_marks/marks_tables.h"
#include "senior_marks/misc_marks_screen.h"
#include "senior_results/results_screen.h"
#include "senior_shell/senior_schema.h"
#include "senior_shell/senior_main_window.h"
#include "senior_students/profile_screen.h"
#include "senior_students/senior_tables.h"
#include "senior_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace render_check;
using testing_support::typeInto;

namespace {

class RenderQuellan : public RenderTest<testing_support::SeniorTest> {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fillSchool(mainDb());
        addMainSubjects();
        for (int i = 1; i <= 3; ++i)
            addStudent(11, QStringLiteral("11/2016/00%1").arg(i), kLongNames[i - 1], "11-A", i, "Science",
                       {{"Address", kLongAddress}, {"MotherName", kLongParent}, {"FatherName", kLongParent}});
        kx().exec("UPDATE Settings11 SET MiscSub1 = ?, MiscSub2 = ?, MiscSub3 = ?, MiscSubjectMaxMarks = 100",
                  {kMiscSubjects[0], kMiscSubjects[1], kMiscSubjects[2]});
        window = std::make_unique<senior::MDIForm1>(registerQuellanScreens);
        window->show();
    }
    template <class T> T* open(const char* item)
    {
        window->menuAction(item)->trigger();
        QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
        return sub ? qobject_cast<T*>(sub->widget()) : nullptr;
    }
    // The longest marks a paper gives, within the maxima of every subject
    // (70 + 30, Maths 80 + 20): theory with a half, practical two digits.
    static double theoryMark(int exam, int slot, int student) { return 58.5 + slot + exam - student; }
    static double practicalMark(int slot, int student) { return 16 + slot - student; }
    // The marks typed for the first student in an assessment (0 to 5), the
    // student the single cards are printed for.
    static QStringList firstStudentsMarks(int exam)
    {
        QStringList out;
        for (int slot = 1; slot <= 5; ++slot)
            out << QString::number(theoryMark(exam, slot, 0)) << QString::number(practicalMark(slot, 0));
        return out;
    }
    std::unique_ptr<senior::MDIForm1> window;
};

} // namespace

TEST_F(RenderQuellan, cardsListsAndWorkbooksKeepTheirPages)
{
    // Every assessment's marks typed and saved for the three students.
    // Each within its maximum (Maths' practical takes 20 at most), each
    // save checked: a refused one would leave the cards without marks.
    auto* marks = open<senior::frmOriginalMarksEntry>("mnumarksentry11");
    ASSERT_NE(marks, nullptr);
    const QString marksTable = senior::studentTables(11).marks;
    for (int e = 0; e < 6; ++e) {
        testing_support::go(*marks, "11-A", "Science", senior::kExamTexts[e]);
        for (int student = 0; student < 3; ++student) {
            if (student > 0) marks->Command3->click();   // Next
            const QString admNo = QStringLiteral("11/2016/00%1").arg(student + 1);
            ASSERT_EQ(marks->Text23->text(), admNo);
            for (int slot = 1; slot <= 5; ++slot) {
                typeInto(marks->markBoxes[3 * (slot - 1)], QString::number(theoryMark(e, slot, student)));
                typeInto(marks->markBoxes[3 * (slot - 1) + 1], QString::number(practicalMark(slot, student)));
            }
            messages->clear();
            marks->Command2->click();   // Save Marks
            ASSERT_EQ(messages->texts().join(u'\n').toStdString(), "Marks entered saved successfully.")
                << senior::kExamTexts[e].toStdString() << ", " << admNo.toStdString();
            for (int slot = 1; slot <= 5; ++slot) {
                const QString exam = senior::kExams[e];
                EXPECT_EQ(stored(marksTable, admNo, senior::markColumn(exam, "TH", slot)).toDouble(),
                          theoryMark(e, slot, student))
                    << exam.toStdString() << ", " << admNo.toStdString() << ", slot " << slot;
                EXPECT_EQ(stored(marksTable, admNo, senior::markColumn(exam, "PR", slot)).toDouble(),
                          practicalMark(slot, student))
                    << exam.toStdString() << ", " << admNo.toStdString() << ", slot " << slot;
            }
        }
    }
    testing_support::go(*marks, "11-A", "Science", "SA-2");
    // The workbooks have no print set-up of their own: on paper they take
    // the pages their columns take, portrait.
    addClassKind("quellan-marks-workbook", 7, [&] { marks->Command8->click(); }, Numbers::Whole);
    addClassKind("quellan-exam-card", 1, [&] { marks->Command9->click(); }, Numbers::Whole);
    expectShown("quellan-exam-card", firstStudentsMarks(5));

    auto* misc = open<senior::frmMiscSubjectMarksEntry11>("mnumiscsubjectmarks11");
    ASSERT_NE(misc, nullptr);
    misc->Combo4->setEditText("11-A");
    misc->Combo5->setEditText("Science");
    misc->Command3->click();
    for (int student = 0; student < 3; ++student) {
        if (student > 0) misc->navigator->MoveNext->click();
        for (int m = 0; m < 3; ++m) {
            misc->subjects[std::size_t(m)]->setEditText(kMiscSubjects[m]);
            typeInto(misc->markBoxes[std::size_t(3 * m)], QString::number(97.5 - m));
            typeInto(misc->markBoxes[std::size_t(3 * m + 1)], QString::number(99 - m - student));
        }
        messages->clear();
        misc->Command1->click();   // Save
        const QString admNo = QStringLiteral("11/2016/00%1").arg(student + 1);
        ASSERT_EQ(messages->texts().join(u'\n').toStdString(), "Misc subject and marks saved successfully.")
            << admNo.toStdString();
        for (int m = 0; m < 3; ++m) {
            const QString column = QStringLiteral("MiscSub%1T").arg(m + 1);
            EXPECT_EQ(stored(senior::studentTables(11).profile, admNo, column + u'1').toDouble(), 97.5 - m);
            EXPECT_EQ(stored(senior::studentTables(11).profile, admNo, column + u'2').toDouble(), 99 - m - student);
        }
    }
    addClassKind("quellan-misc-list", 1, [&] { misc->Command2->click(); }, Numbers::Whole);

    auto* result = open<senior::frmReportCards>("mnuresultandreportcard11");
    ASSERT_NE(result, nullptr);
    testing_support::go(*result, "11-A", "Science");
    for (int student = 0; student < 3; ++student) {
        if (student > 0) result->Command5->click();   // Next
        messages->clear();
        result->Command8->click();   // Prepare Result
        ASSERT_EQ(messages->texts().join(u'\n').toStdString(), "Result prepared and saved successfully.") << student;
    }
    result->Command7->click();   // First
    addClassKind("quellan-term1-card", 1, [&] { result->Command2->click(); }, Numbers::Whole);
    addClassKind("quellan-term2-card", 2, [&] { result->Command9->click(); }, Numbers::Whole);
    expectShown("quellan-term1-card", firstStudentsMarks(0) + firstStudentsMarks(2));
    expectShown("quellan-term2-card", firstStudentsMarks(0) + firstStudentsMarks(5));

    auto* profile = open<senior::frmStudentProfile>("mnustudentprofile11");
    ASSERT_NE(profile, nullptr);
    profile->Combo1->setEditText("11-A");
    profile->Combo2->setEditText("Science");
    profile->Command3->click();
    addClassKind("quellan-profile-workbook", 5, [&] { profile->Command2->click(); });

    renderAndCheck();
}
