/*
 * Checks how attendance is worked out, typed and stored for classes 11 and 12. The first test
 * calls the rules directly: rounding, the default for meetings and the refusals. The others drive
 * the real screen over a database prepared by the fixture: choose a class or stream, click Go,
 * write into a cell of the grid's model, then read the student's row back with SQL. Rows are
 * addressed by position in the current list, so the same row number means another student once a
 * filter is set. Messages are captured by the fixture and must be cleared between steps that
 * compare them.
 */
#include "senior_students/attendance_rules.h"
#include "senior_students/attendance_screen.h"
#include "senior_support.h"
#include "refused_commits.h"

#include <QDir>
#include <optional>

using testing_support::SeniorTest;
using senior::frmAttendance;

namespace {

TEST(AttendanceRulesTest, PercentAndEdits)
{
    // Ties go to the even digit: 1 of 16 is 6.25 and becomes 6.2, while 3 of 16 is 18.75 and
    // becomes 18.8. Ordinary rounding up would give 6.3 here.
    EXPECT_EQ(senior::attendancePercent(1, 16), 6.2);
    EXPECT_EQ(senior::attendancePercent(3, 16), 18.8);
    EXPECT_EQ(senior::attendancePercent(2, 3), 66.7);
    EXPECT_EQ(senior::attendancePercent(0, 100), 0);

    // The first two values are what the row holds before the edit, then come the typed text and
    // the default for meetings. The last three are the row expected afterwards and stay empty for
    // a refused edit, where they are not compared.
    struct Case {
        QVariant meetings, attended;
        const char *typed, *def;
        bool accepted;
        QVariant nowMeetings, nowAttended, nowPercent;
    } cases[] = {
        {{}, {}, "80", "100", true, 100.0, 80.0, 80.0},         // meetings take the default
        {0, {}, "80", "", false, {}, {}, {}},                   // no default: refused
        {100, 50, "120", "90", false, {}, {}, {}},              // above the meetings
        {100, 50, "100", "90", true, 100, 100.0, 100.0},
        {100, 50, "", "90", true, 100, {}, 0.0},                // emptied: no attendance, 0 %
        {100, 50, "0", "90", true, 100, 0.0, 0.0},              // 0 attended: 0 %
        {100, 50, "8O", "90", false, {}, {}, {}},               // 80 mistyped: refused
    };
    for (const Case& c : cases) {
        // The row starts with a percent of 12.5, which fits none of the cases, so a percent left
        // as it was would fail the comparison below.
        const senior::AttendanceEdit e = senior::editAttended({c.meetings, c.attended, 12.5}, c.typed, c.def);
        EXPECT_EQ(e.accepted, c.accepted) << c.typed;
        if (!c.accepted) continue;
        // Meetings are compared as numbers because a case may hold 100 as an integer or as a
        // double. Attendance is compared as a variant, which keeps an emptied cell apart from a
        // typed 0.
        EXPECT_EQ(e.now.meetings.toDouble(), c.nowMeetings.toDouble()) << c.typed;
        EXPECT_EQ(e.now.attended, c.nowAttended) << c.typed;
        EXPECT_EQ(e.now.percent, c.nowPercent) << c.typed;
    }
    // Meetings: below the stored attendance refused, else the percent follows.
    EXPECT_FALSE(senior::editMeetings({100, 80, 80}, "79").accepted);
    // 80 attended of 160 meetings is 50 %; the attendance itself is not touched.
    EXPECT_EQ(senior::editMeetings({100, 80, 80}, "160").now.percent, 50.0);
    EXPECT_EQ(senior::editMeetings({100, 80, 80}, "9O").message, "Only numeric entry is accepted.");
}

class AttendanceScreenTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        // Four different defaults, so a screen that reads the wrong column shows a wrong number.
        // Class 11 takes the first two (16 and 100), class 12 the last two (90 and 120).
        kx().exec("UPDATE Settings11 SET TotalMeetings_T1 = 16, TotalMeetings_T2 = 100, TotalMeetingsuptoSA1 = 90, "
                  "TotalMeetingsuptoPB1 = 120");
        addStudent(11, "A1", "Asha", "11-A", 1, "Science");
        // Bala alone starts with second-term figures, 70 of 100, for the edits of meetings and for
        // the check that clearing spares students not listed.
        addStudent(11, "B1", "Bala", "11-B", 1, "Commerce",
                   {{"Term2Meetings", 100}, {"Term2Attendance", 70}, {"Term2AttendancePercent", 70}});
        addStudent(11, "C2", "Chetan", "11-A", 2, "Science");
        addStudent(12, "Z1", "Zoya", "12-A", 1);
    }
    bool type(frmAttendance& s, int row, int column, const QString& text)
    {
        // Goes through the model's edit role, as the grid's own editor does, so checking and
        // storing both run. False means the edit was refused or could not be stored.
        return s.model()->setData(s.model()->index(row, column), text, Qt::EditRole);
    }
    QVariant stored(const char* adm, const char* column, int level = 11)
    {
        // Table and column names are put into the text since they cannot be bound; the admission
        // number is bound.
        return kx().scalar(QString("SELECT %1 FROM StudentProfile%2 WHERE AdmNo = ?").arg(column).arg(level), {adm});
    }
};

TEST_F(AttendanceScreenTest, GoListsAndTypedAttendanceIsStoredAtOnce)
{
    frmAttendance s(11);
    EXPECT_EQ(s.windowTitle(), "Attendance Class 11");
    EXPECT_FALSE(s.DataGrid1->isVisibleTo(&s));
    s.Command3->click();
    EXPECT_TRUE(s.DataGrid1->isVisibleTo(&s));
    EXPECT_EQ(s.Label2->text(), "16");
    EXPECT_EQ(s.Label4->text(), "100");
    EXPECT_EQ(s.model()->rowCount(), 3);
    EXPECT_EQ(s.model()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), "T1 Attendance");
    // The student's particulars and the two percents, which are derived from the other cells,
    // cannot be typed over.
    for (int c : {0, 1, 2, 3, 6, 9})
        EXPECT_FALSE(s.model()->flags(s.model()->index(0, c)) & Qt::ItemIsEditable) << c;

    EXPECT_TRUE(type(s, 0, 5, "1"));   // Asha: meetings take the default 16
    EXPECT_EQ(stored("A1", "Term1Meetings").toDouble(), 16);
    EXPECT_EQ(stored("A1", "Term1AttendancePercent").toDouble(), 6.2);
    EXPECT_TRUE(type(s, 0, 5, "3"));
    EXPECT_EQ(stored("A1", "Term1AttendancePercent").toDouble(), 18.8);
    // 17 is one more than the 16 meetings the row took from the default.
    EXPECT_FALSE(type(s, 0, 5, "17"));
    EXPECT_EQ(messages->texts(), QStringList{"Attendance cannot be more the total meetings."});
    EXPECT_EQ(stored("A1", "Term1Attendance").toDouble(), 3);   // the valid attendance stays
    EXPECT_TRUE(type(s, 0, 5, "0"));
    EXPECT_EQ(stored("A1", "Term1AttendancePercent").toDouble(), 0);

    // Bala: meetings below the stored attendance refused; above, the percent follows.
    messages->clear();
    // 60 meetings would fall below the 70 attended. The 140 typed next is accepted and brings the
    // percent to 70 / 140 = 50.
    EXPECT_FALSE(type(s, 1, 7, "60"));
    EXPECT_EQ(messages->texts(), QStringList{"Attendance cannot be more the total meetings."});
    EXPECT_TRUE(type(s, 1, 7, "140"));
    EXPECT_EQ(stored("B1", "Term2AttendancePercent").toDouble(), 50);
    EXPECT_FALSE(type(s, 1, 8, "7O"));
    EXPECT_EQ(stored("B1", "Term2Attendance").toDouble(), 70);

    // The one Commerce student is in 11-B, so this choice finds nobody and both the grid and the
    // clear button are hidden.
    s.Combo1->setEditText("11-A");
    s.Combo2->setEditText("Commerce");
    s.Command3->click();
    EXPECT_FALSE(s.DataGrid1->isVisibleTo(&s));
    EXPECT_FALSE(s.Command1->isVisibleTo(&s));
}

TEST_F(AttendanceScreenTest, ClearTermTouchesOnlyTheListedStudentsAndTerm)
{
    frmAttendance s(11);
    // With Science chosen the list is Asha and Chetan, so row 1 is now Chetan and Bala is left
    // out.
    s.Combo2->setEditText("Science");
    s.Command3->click();
    type(s, 1, 5, "10");
    type(s, 1, 8, "20");
    // The answer has to be queued before the click, because the question is asked and answered
    // within it. The second click queues none and goes through as agreed.
    messages->answerNext(ui::Answer::No);
    s.Command1->click();
    EXPECT_EQ(stored("C2", "Term1Attendance").toDouble(), 10);
    messages->clear();
    s.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Clear term-1 attendance details. Are you sure...?"});
    // A NULL also reads as 0 here, so this holds whether clearing empties the cells or writes
    // zeros.
    for (const char* c : {"Term1Meetings", "Term1Attendance", "Term1AttendancePercent"})
        EXPECT_EQ(stored("C2", c).toDouble(), 0) << c;
    EXPECT_EQ(stored("C2", "Term2Attendance").toDouble(), 20);
    EXPECT_EQ(stored("B1", "Term2Attendance").toDouble(), 70);   // not listed
    EXPECT_EQ(s.DataGrid1->currentIndex().row(), 0);
    // After the clearing, typed attendance takes the default again.
    EXPECT_TRUE(type(s, 1, 5, "8"));
    // The cleared meetings count as missing, so the default of 16 comes back with the first
    // attendance typed.
    EXPECT_EQ(stored("C2", "Term1Meetings").toDouble(), 16);
}

// A typed cell whose store fails, at the write or at the commit (a full disk,
// a file made unchangeable), is told in one box headed "<screen heading> :
// Save", in plain words naming the file; nothing is stored, and once the
// file takes the store again the cell typed again is stored.
TEST_F(AttendanceScreenTest, AFailedStoreIsHeadedByTheScreenAndItsSave)
{
    for (const bool atCommit : {false, true}) {
        SCOPED_TRACE(atCommit ? "the commit refused" : "the write refused");
        frmAttendance s(11);
        s.Combo2->setEditText("Science");
        s.Command3->click();
        messages->clear();
        {
            // Lives in the inner block so that commits are accepted again at its closing brace,
            // before the cell is typed a second time.
            std::optional<testing_support::RefusedCommits> refused;
            // Two points of failure: either the UPDATE runs and its commit is refused, or the
            // trigger aborts the UPDATE itself.
            if (atCommit) refused.emplace(kx());
            else
                kx().exec("CREATE TRIGGER refuse BEFORE UPDATE ON StudentProfile11 BEGIN "
                          "SELECT RAISE(ABORT, 'the disk refused the write'); END");
            EXPECT_FALSE(type(s, 0, 5, "12"));
            if (!atCommit) kx().exec("DROP TRIGGER refuse");
        }
        ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" / ").toStdString();
        const QStringList lines = messages->last().text.split('\n');
        ASSERT_EQ(lines.size(), 3) << messages->last().text.toStdString();
        EXPECT_EQ(lines[0], "Attendance Class 11 : Save");
        EXPECT_TRUE(lines[1].startsWith("Error No: ")) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].contains(QDir::toNativeSeparators(kx().path()))) << lines[2].toStdString();
        // Words of the database engine and its table names must not reach the user.
        for (const char* engine : {"constraint", "UPDATE", "StudentProfile11"})
            EXPECT_FALSE(lines[2].contains(engine)) << lines[2].toStdString();
        EXPECT_TRUE(stored("A1", "Term1Attendance").isNull() || stored("A1", "Term1Attendance").toDouble() == 0);

        messages->clear();
        EXPECT_TRUE(type(s, 0, 5, "12"));
        EXPECT_EQ(messages->texts(), QStringList());
        EXPECT_EQ(stored("A1", "Term1Attendance").toDouble(), 12);
        // Empties the row again, so the second round also starts from a student without attendance
        // and its check that nothing was stored means something.
        kx().exec("UPDATE StudentProfile11 SET Term1Meetings = NULL, Term1Attendance = NULL, "
                  "Term1AttendancePercent = NULL WHERE AdmNo = 'A1'");
    }
}

TEST_F(AttendanceScreenTest, ClassTwelveUsesItsOwnDefaults)
{
    frmAttendance s(12);
    EXPECT_EQ(s.windowTitle(), "Attendance Class 12");
    EXPECT_EQ(s.Label7->text(), "Attendance : Class 12");
    EXPECT_EQ(s.Combo1->itemText(0), "12");
    s.Command3->click();
    EXPECT_EQ(s.Label2->text(), "90");
    EXPECT_EQ(s.Label4->text(), "120");
    // The second-term default is 120, so 60 attended gives 50 %.
    EXPECT_TRUE(type(s, 0, 8, "60"));
    EXPECT_EQ(stored("Z1", "Term2AttendancePercent", 12).toDouble(), 50);
}

} // namespace
