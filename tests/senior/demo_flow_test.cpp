/*
 * Walks one set of data through the main window's menus, each screen building on what the one
 * before stored. Subjects come first, since maxima and students refer to them; class 12 then takes
 * over the subjects and later the students of class 11. The profile export is read back from the
 * workbook it writes, and attendance is typed last. The order of the steps matters, and the
 * windows stay open throughout.
 */
#include "docs/handover.h"
#include "office_reader/office_reader.h"
#include "screens.h"
#include "senior_shell/max_marks_screen.h"
#include "senior_shell/senior_main_window.h"
#include "senior_shell/subject_settings_screen.h"
#include "senior_students/attendance_screen.h"
#include "senior_students/profile_screen.h"
#include "senior_students/student_entry_screen.h"
#include "senior_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using testing_support::SeniorTest;
using testing_support::setTextAsEdited;

namespace {

class QuellanDemoTest : public SeniorTest {
protected:
    template <class T> T* open(senior::MDIForm1& w, const char* item)
    {
        // The action opens its screen as the active subwindow. The cast gives null when another
        // kind of screen is in front, so a wrong menu item shows as a null pointer.
        w.menuAction(item)->trigger();
        return qobject_cast<T*>(w.mdiArea()->activeSubWindow()->widget());
    }
};

// The whole road through the menus: six subjects, their maxima, class 12
// synced; students of 11-A and 11-B reach 12-A and 12-B; profiles exported;
// attendance typed.
TEST_F(QuellanDemoTest, SubjectsStudentsProfilesAttendance)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    auto* subjects = open<senior::frmSubjectSettings11>(w, "mnusubjectnameentry11");
    ASSERT_NE(subjects, nullptr);
    const QStringList names{"Biology", "Chemistry", "English", "Maths", "Physics", "Physical Education"};
    for (int i = 0; i < names.size(); ++i) {
        subjects->Command1->click();
        // Pads the code to three digits: 001 to 006.
        subjects->Text1->setText(QString("%1").arg(i + 1, 3, 10, QChar('0')));
        subjects->Text2->setText(names[i]);
        // English and Maths (2 and 3) are all theory, 100 + 0; the others split 70 + 30. Every
        // subject totals 100.
        subjects->Text3->setText(i == 2 || i == 3 ? "100" : "70");
        subjects->Text4->setText(i == 2 || i == 3 ? "0" : "30");
        subjects->Combo1->setEditText("Yes");
        subjects->Command3->click();
    }
    EXPECT_EQ(count("SubjectSettings11"), 6);

    auto* maxima = open<senior::frmMoreSettings>(w, "mnumaxmarksandweightage11");
    for (int s = 0; s < 6; ++s) {
        for (int e = 0; e < 6; ++e) {
            // Exams 2 and 5 carry 60 + 20 = 80 marks, the other four 10 + 0. That makes 4 x 10 + 2
            // x 80 = 200, the total looked for below.
            setTextAsEdited(maxima->theory[e], e == 2 || e == 5 ? "60" : "10");
            setTextAsEdited(maxima->practical[e], e == 2 || e == 5 ? "20" : "0");
        }
        // Each subject is stored before moving on to the next record.
        maxima->Command1->click();
        maxima->navigator->MoveNext->click();
    }
    EXPECT_EQ(kx().scalar("SELECT count(*) FROM SubjectSettings11 WHERE TotalTotal = 200").toInt(), 6);
    auto* twelve = open<senior::frmMoreSettings>(w, "mnumaxmarkssettings12");
    twelve->Command3->click();
    EXPECT_EQ(count("SubjectSettings12"), 6);

    auto* entry = open<senior::frmStudentEntry>(w, "mnustudententry11");
    const struct {
        const char *adm, *name, *cls;
        int roll;
    } students[] = {{"1001", "Asha", "11-A", 1}, {"1002", "Bala", "11-A", 2}, {"1003", "Chetan", "11-B", 1}};
    for (const auto& s : students) {
        entry->Command5->click();
        entry->Text1->setText(s.adm);
        entry->Text2->setText(s.name);
        entry->Combo1->setEditText(s.cls);
        entry->Combo2->setEditText("Science");
        entry->Text4->setText(QString::number(s.roll));
        QComboBox* boxes[] = {entry->Combo3, entry->Combo4, entry->Combo5, entry->Combo6, entry->Combo7};
        // The five boxes take the first five names; Physical Education is chosen for nobody.
        for (int i = 0; i < 5; ++i) boxes[i]->setEditText(names[i]);
        entry->Command7->click();
    }
    EXPECT_EQ(entry->Label16->text(), "3");

    auto* entry12 = open<senior::frmStudentEntry>(w, "mnustudententry12");
    // Step-1 has to come before Step-2; together they carry the three students from class 11 into
    // class 12.
    entry12->Command9->click();    // Step-1
    entry12->Command10->click();   // Step-2
    EXPECT_EQ(entry12->Label16->text(), "3");
    // Ordered by roll number, then admission number: 1001 (roll 1), 1003 (roll 1), 1002 (roll 2),
    // hence 12-B in the middle.
    EXPECT_EQ(kx().scalar("SELECT group_concat(ClassNo, ',') FROM (SELECT ClassNo FROM StudentProfile12 ORDER BY "
                          "RollNo, AdmNo)")
                  .toString(),
              "12-A,12-B,12-A");

    // Must exist before the export is clicked, to record the path of the file handed over.
    docs::HandOverRecorder handOvers;
    auto* profile = open<senior::frmStudentProfile>(w, "mnustudentprofile12");
    profile->Command3->click();
    profile->Command2->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    const office::Sheet sheet = office::Sheet::read(handOvers.last().path);
    // Bala, the one student with roll number 2, comes last; the row after is empty.
    EXPECT_EQ(sheet.cell(6, 3)->text, "Bala");
    EXPECT_EQ(sheet.cell(7, 1), nullptr);

    // Changed before the screen opens: 72 attended of a default of 80 meetings gives the 90 %
    // expected below.
    kx().exec("UPDATE Settings11 SET TotalMeetingsuptoSA1 = 80");
    auto* attendance = open<senior::frmAttendance>(w, "mnuattendance12");
    attendance->Command3->click();
    EXPECT_TRUE(attendance->model()->setData(attendance->model()->index(0, 5), "72", Qt::EditRole));
    EXPECT_EQ(kx().scalar("SELECT Term1AttendancePercent FROM StudentProfile12 WHERE AdmNo = '1001'").toDouble(), 90);
    // Seven menu items were opened. The class 11 and class 12 forms of one screen type count as
    // separate windows.
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 7);
}

} // namespace
