#include "senior_students/senior_register.h"
#include "senior_students/senior_tables.h"
#include "senior_students/student_entry_screen.h"
#include "screens.h"
#include "senior_shell/senior_main_window.h"
#include "refused_commits.h"
#include "senior_support.h"
#include "ui/typed_work.h"

#include <QMdiSubWindow>
#include <functional>

#include <QSqlQuery>

using testing_support::SeniorTest;
using testing_support::setTextAsEdited;
using senior::frmStudentEntry;

namespace {

class StudentEntryTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        for (const char* n : {"Biology", "Chemistry", "English", "Maths", "Physics"}) addSubject(11, n, "No", {}, {});
    }
    void typeStudent(frmStudentEntry& s, const QString& adm, const QString& name, const QString& roll,
                     const QString& sixth = {})
    {
        setTextAsEdited(s.Text1, adm);
        setTextAsEdited(s.Text2, name);
        s.Combo1->setEditText("11-A");
        s.Combo2->setEditText("Science");
        setTextAsEdited(s.Text4, roll);
        const QStringList subjects{"English", "Physics", "Chemistry", "Maths", "Biology"};
        QComboBox* boxes[] = {s.Combo3, s.Combo4, s.Combo5, s.Combo6, s.Combo7};
        for (int i = 0; i < 5; ++i) boxes[i]->setEditText(subjects[i]);
        s.Combo8->setEditText(sixth);
    }
    // Each table's rows of the class as "AdmNo StudentName ClassNo RollNo ClassName Sub1..Sub6".
    QStringList rows(const QString& table, bool profile)
    {
        QStringList out;
        QSqlQuery q = kx().exec(QString("SELECT AdmNo, StudentName, ClassNo, RollNo, ClassName, %1 FROM %2 ORDER BY %3")
                                    .arg(profile ? "Subject1, Subject6" : "SubName_Sub1, SubName_Sub6", table,
                                         senior::kStudentOrder));
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < 7; ++i) r << q.value(i).toString();
            out << r.join(' ');
        }
        return out;
    }
    // The raw-marks and result rows stand on the student shown.
    void expectOnShownStudent(frmStudentEntry& s)
    {
        EXPECT_EQ(s.AdoOriginalMarks->text("AdmNo"), s.AdoStudentProfile->text("AdmNo"));
        EXPECT_EQ(s.AdoWeightageMarks->text("AdmNo"), s.AdoStudentProfile->text("AdmNo"));
    }
    void expectInStep(int level)
    {
        const QString c = QString::number(level);
        EXPECT_EQ(rows("StudentProfile" + c, true), rows("OriginalMarks" + c, false));
        EXPECT_EQ(rows("StudentProfile" + c, true), rows("WeightageMarks" + c, false));
    }
};

TEST_F(StudentEntryTest, EmptyRegisterThenAStudentAdded)
{
    frmStudentEntry s(11);
    EXPECT_EQ(s.windowTitle(), "Student Entry 11");
    EXPECT_EQ(s.Label16->text(), "0");
    EXPECT_FALSE(s.Text1->isEnabled());
    EXPECT_EQ(s.Combo3->count(), 5);
    EXPECT_EQ(s.Combo3->itemText(0), "Biology");
    s.Command7->click();   // Save on an empty register without Add
    EXPECT_EQ(messages->texts().size(), 7u);
    s.Command5->click();
    EXPECT_TRUE(s.Text1->isEnabled());
    messages->clear();
    s.Command7->click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Admission number cannot be empty.", "Please enter student name.",
                           "Please select class from the dropdown list.", "Please select stream from the dropdown list.",
                           "Please enter roll number of the student.",
                           "Please select minimum 5 subjects from the dropdown lists.",
                           "Error found. Student details was not saved."}));
    EXPECT_EQ(s.Text3->text(), "***");
    EXPECT_EQ(s.Combo8->currentText(), "***");
    EXPECT_EQ(count("StudentProfile11"), 0);

    typeStudent(s, " a1 ", "  ", "1O");   // "1O" is 10 mistyped: refused, not stored as 1
    messages->clear();
    s.Command7->click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Please enter roll number of the student.", "Error found. Student details was not saved."}));
    setTextAsEdited(s.Text4, "12");
    messages->clear();
    s.Command7->click();
    EXPECT_EQ(messages->texts(), QStringList{"Student details saved successfully."});
    EXPECT_EQ(rows("StudentProfile11", true), QStringList{" a1     11-A 12 *** English ***"});
    expectInStep(11);
    EXPECT_EQ(kx().scalar("SELECT TotalMainSubjects FROM StudentProfile11").toInt(), 5);
    EXPECT_EQ(s.Label16->text(), "1");
}

TEST_F(StudentEntryTest, RollOrderNavigationAndSearch)
{
    addStudent(11, "B7", "Bina", "11-B", 1);
    addStudent(11, "A9", "Anil", "11-A", 1);
    addStudent(11, "C1", "Chetan", "11-A", 10);
    addStudent(11, "D2", "Dev", "11-A", 2);
    frmStudentEntry s(11);
    EXPECT_EQ(s.Label16->text(), "4");
    QStringList seen{s.Text1->text()};
    for (int i = 0; i < 4; ++i) {
        s.Command3->click();
        seen << s.Text1->text();
        expectOnShownStudent(s);
    }
    EXPECT_EQ(seen, (QStringList{"A9", "B7", "D2", "C1", "C1"}));   // Next on the last stays
    s.Command1->click();
    s.Command2->click();
    EXPECT_EQ(s.Text1->text(), "A9");

    setTextAsEdited(s.Text6, "d2");
    s.Command8->click();
    EXPECT_EQ(s.Text2->text(), "Dev");
    setTextAsEdited(s.Text6, " C1");
    messages->clear();
    s.Command8->click();
    EXPECT_EQ(messages->texts(), QStringList{"No record found related to given admission number."});
    EXPECT_EQ(s.Text1->text(), "A9");
}

TEST_F(StudentEntryTest, EditsAreStoredByAdmissionNumberInAllThreeTables)
{
    addStudent(11, "A1", "Asha", "11-A", 1);
    addStudent(11, "B2", "Bala", "11-A", 2);
    frmStudentEntry s(11);
    s.Command3->click();
    setTextAsEdited(s.Text2, "Bala Devi");
    s.Combo8->setEditText("Physics");
    emit s.Combo8->editTextChanged("Physics");
    s.Command7->click();
    EXPECT_EQ(rows("StudentProfile11", true)[1], "B2 Bala Devi 11-A 2 *** English Physics");
    expectInStep(11);
    EXPECT_EQ(kx().scalar("SELECT TotalMainSubjects FROM StudentProfile11 WHERE AdmNo = 'B2'").toInt(), 6);

    // Another student's admission number: refused, nothing changes, typed values stay.
    setTextAsEdited(s.Text1, "a1");
    messages->clear();
    s.Command7->click();
    EXPECT_EQ(messages->texts(), QStringList{"The admission number entered already exist. Two students cannot have "
                                             "same admission number."});
    EXPECT_EQ(s.Text1->text(), "a1");
    EXPECT_EQ(admNos("OriginalMarks11"), (QStringList{"A1", "B2"}));
    expectInStep(11);
    // Leaving the row with the refused edit is refused too, and asks
    // whether to drop it: No keeps it.
    messages->clear();
    messages->answerNext(ui::Answer::No);
    s.Command1->click();
    EXPECT_EQ(messages->texts(), (QStringList{"The admission number entered already exist. Two students cannot have "
                                              "same admission number.",
                                              "Discard the changes and go on?"}));
    EXPECT_EQ(s.Text1->text(), "a1");
    setTextAsEdited(s.Text1, "B3");
    s.Command1->click();   // the edit passes the checks and is stored on the move
    EXPECT_EQ(s.Text1->text(), "A1");
    EXPECT_EQ(admNos("WeightageMarks11"), (QStringList{"A1", "B3"}));
    expectInStep(11);
}

TEST_F(StudentEntryTest, DeletingOneOrAll)
{
    for (int i = 1; i <= 3; ++i) addStudent(11, QString("A%1").arg(i), QString("S%1").arg(i), "11-A", i);
    frmStudentEntry s(11);
    s.Command3->click();
    messages->answerNext(ui::Answer::No);
    s.Command6->click();
    EXPECT_EQ(count("OriginalMarks11"), 3);
    messages->clear();
    s.Command6->click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Delete current record. Are you sure....?", "Current record deleted successfully."}));
    EXPECT_EQ(s.Text1->text(), "A3");
    expectOnShownStudent(s);
    EXPECT_EQ(admNos("StudentProfile11"), (QStringList{"A1", "A3"}));
    expectInStep(11);
    EXPECT_EQ(s.Label16->text(), "2");

    messages->clear();
    s.Command9->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Delete all records from Class 11. Are you sure....?",
                                              "All records from Class 11 deleted successfully."}));
    for (const char* t : {"StudentProfile11", "OriginalMarks11", "WeightageMarks11"}) EXPECT_EQ(count(t), 0);
    EXPECT_EQ(s.Label16->text(), "0");
    EXPECT_FALSE(s.Text1->isEnabled());
}

// Deleting the last student in roll order shows no student: the three data
// controls stand after their last rows. Previous and First then show the new
// last and first students; Next and Last do nothing until one of them has run.
// Deleting the only student leaves the register empty.
TEST_F(StudentEntryTest, DeletingTheLastStudentShowsNoStudent)
{
    for (int c : {11, 12}) {
        SCOPED_TRACE(c);
        const QString cls = QString::number(c);
        for (int i = 1; i <= 3; ++i) addStudent(c, QString("A%1").arg(i), QString("S%1").arg(i), cls + "-A", i);
        frmStudentEntry s(c);
        auto noStudentShown = [&] {
            for (const db::DataControl* d : {s.AdoStudentProfile, s.AdoOriginalMarks, s.AdoWeightageMarks})
                EXPECT_TRUE(d->eof() && (d->isEmpty() || !d->bof())) << d->objectName().toStdString();
            EXPECT_EQ(s.Text1->text() + s.Text2->text() + s.Text4->text(), "");
        };
        s.Command4->click();   // Last: A3
        ASSERT_EQ(s.Text1->text(), "A3");
        messages->clear();
        s.Command6->click();
        EXPECT_EQ(messages->texts(),
                  (QStringList{"Delete current record. Are you sure....?", "Current record deleted successfully."}));
        EXPECT_EQ(admNos("StudentProfile" + cls), (QStringList{"A1", "A2"}));
        expectInStep(c);
        noStudentShown();
        EXPECT_EQ(s.Label16->text(), "2");
        EXPECT_TRUE(s.Text1->isEnabled());   // the register still holds students
        for (QPushButton* b : {s.Command3, s.Command4, s.Command3}) {
            b->click();   // Next, Last: nothing
            noStudentShown();
        }
        s.Command2->click();   // Previous: the new last
        EXPECT_EQ(s.Text1->text(), "A2");
        expectOnShownStudent(s);

        s.Command6->click();   // the last again
        noStudentShown();
        s.Command1->click();   // First
        EXPECT_EQ(s.Text1->text(), "A1");
        expectOnShownStudent(s);

        messages->clear();
        s.Command6->click();   // the only one
        EXPECT_EQ(messages->texts(),
                  (QStringList{"Delete current record. Are you sure....?", "Current record deleted successfully."}));
        for (const char* t : {"StudentProfile", "OriginalMarks", "WeightageMarks"}) EXPECT_EQ(count(t + cls), 0);
        noStudentShown();
        EXPECT_EQ(s.Label16->text(), "0");
        EXPECT_FALSE(s.Text1->isEnabled());
    }
}

// A Delete the file does not take (its commit refused, as a full disk or a
// file made read-only refuses one) deletes nothing, and the student shown
// stays shown: the same student with his boxes as before the click, and the
// same answer when the window is closed. Once the file takes commits again,
// Delete removes that student and no other.
TEST_F(StudentEntryTest, AFailedDeleteKeepsTheStudentShownAsHeWas)
{
    const struct {
        const char* what;
        QPushButton* frmStudentEntry::*move;
        QString shown;
        QString typedName;   // empty: nothing typed
        QStringList left;    // after the Delete that is taken
    } cases[] = {
        {"a student in the middle, nothing typed", &frmStudentEntry::Command3, "A2", {}, {"A1", "A3"}},
        {"the last student, his name typed", &frmStudentEntry::Command4, "A3", "Renamed", {"A1", "A2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* t : {"StudentProfile11", "OriginalMarks11", "WeightageMarks11"})
            kx().exec(QString("DELETE FROM %1").arg(t));
        for (int i = 1; i <= 3; ++i) addStudent(11, QString("A%1").arg(i), QString("S%1").arg(i), "11-A", i);
        frmStudentEntry s(11);
        (s.*c.move)->click();
        if (!c.typedName.isEmpty()) setTextAsEdited(s.Text2, c.typedName);
        const auto boxes = [&] {
            QStringList out;
            for (const QLineEdit* b : {s.Text1, s.Text2, s.Text3, s.Text4}) out << b->text();
            for (const QComboBox* b : {s.Combo1, s.Combo2, s.Combo3, s.Combo4, s.Combo5, s.Combo6, s.Combo7, s.Combo8})
                out << b->currentText();
            return out << s.Label16->text();
        };
        {
            testing_support::RefusedCommits refused(kx());
            ASSERT_TRUE(refused.active(1));
            // Closing as the window stands, answered No: whether it closes,
            // after what.
            const auto close = [&] {
                messages->clear();
                messages->answerNext(ui::Answer::No);
                const bool closes = ui::keepTypedWork(&s);
                messages->clearAnswers();   // a No not asked for
                return QString(closes ? "closes" : "stays") + ": " + messages->texts().join(" / ");
            };
            const auto closingBefore = close();
            const QStringList before = boxes();
            ASSERT_EQ(s.AdoStudentProfile->text("AdmNo"), c.shown);

            messages->clear();
            s.Command6->click();
            ASSERT_EQ(messages->texts().size(), 2) << messages->texts().join(" | ").toStdString();
            EXPECT_EQ(messages->texts()[0], "Delete current record. Are you sure....?");
            EXPECT_TRUE(messages->texts()[1].startsWith("Student Entry 11 : Delete\nError No: "));
            EXPECT_GT(refused.refused(), 0);
            for (const char* t : {"StudentProfile11", "OriginalMarks11", "WeightageMarks11"}) EXPECT_EQ(count(t), 3);
            EXPECT_EQ(s.AdoStudentProfile->text("AdmNo"), c.shown);
            expectOnShownStudent(s);
            EXPECT_EQ(boxes(), before);
            EXPECT_EQ(close(), closingBefore);
        }
        // Room made: the student shown is deleted, no other.
        messages->clear();
        s.Command6->click();
        EXPECT_EQ(messages->texts(),
                  (QStringList{"Delete current record. Are you sure....?", "Current record deleted successfully."}));
        EXPECT_EQ(admNos("StudentProfile11"), c.left);
        expectInStep(11);
    }
}

TEST_F(StudentEntryTest, StudentMissingFromATableIsNamedAtOpening)
{
    addStudent(11, "A1", "Asha", "11-A", 1);
    addStudent(11, "B2", "Bala", "11-A", 2);
    kx().exec("DELETE FROM WeightageMarks11 WHERE AdmNo = 'B2'");
    frmStudentEntry s(11);
    EXPECT_EQ(messages->texts(),
              QStringList{"The student Bala (B2) does not have a row in each of the three tables of class 11."});
    // Asha's rows are still written by her admission number alone.
    setTextAsEdited(s.Text2, "Asha K");
    s.Command7->click();
    EXPECT_EQ(kx().scalar("SELECT StudentName FROM WeightageMarks11 WHERE AdmNo = 'A1'").toString(), "Asha K");
}

class ImportTest : public StudentEntryTest {};

TEST_F(ImportTest, StepOneThenStepTwoCarriesClassElevenOver)
{
    addStudent(11, "A1", "Asha", "11-A", 2, "Science",
               {{"CBSERegNo", "R-1"}, {"Term1Meetings", 100}, {"Term1Attendance", 90}, {"MiscSubName1", "Yoga"},
                {"TotalMiscSubjects", 1}, {"DOB", "01/02/2008"}, {"MotherName", "Mala"}});
    addStudent(11, "C1", "Chetan", "11-C", 1, "Commerce");
    addStudent(12, "OLD", "Old", "12-A", 1);
    frmStudentEntry s(12);
    EXPECT_EQ(s.windowTitle(), "Student Entry Class 12");
    ASSERT_NE(s.Command10, nullptr);
    addStudent(11, "N1", "Nina", "11", 1);   // added after the screen opened: read at the click
    s.Command9->click();
    messages->clear();
    s.Command10->click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Import all student records from Class 11 to Class 12. Are you sure....?",
                           "Student records from class 11 imported to class 12 successfully."}));
    EXPECT_EQ(rows("StudentProfile12", true),
              (QStringList{"C1 Chetan 12-C 1 *** English ***", "N1 Nina 12 1 *** English ***",
                           "A1 Asha 12-A 2 *** English ***"}));
    expectInStep(12);
    QSqlQuery q = kx().exec("SELECT CBSERegNo, Term1Meetings, Term1Attendance, MiscSubName1, TotalMiscSubjects, DOB, "
                            "MotherName, TotalMainSubjects FROM StudentProfile12 WHERE AdmNo = 'A1'");
    ASSERT_TRUE(q.next());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(q.value(i).isNull()) << i;
    EXPECT_EQ(q.value(4).toInt(), 0);
    EXPECT_EQ(q.value(5).toString(), "01/02/2008");
    EXPECT_EQ(q.value(6).toString(), "Mala");
    EXPECT_EQ(q.value(7).toInt(), 5);
    EXPECT_EQ(count("StudentProfile11"), 3);
    EXPECT_EQ(s.Label16->text(), "3");
    EXPECT_TRUE(s.Text1->isEnabled());
}

TEST_F(ImportTest, RefusedOrEmptyImportsWriteNothing)
{
    frmStudentEntry s(12);
    messages->clear();
    s.Command10->click();
    EXPECT_EQ(messages->texts().last(), "There is no record in class 11 to import. Class 11 database is empty.");

    addStudent(11, "A1", "Asha", "11-A", 1);
    addStudent(11, "B2", "Bala", "11-B", 2);
    addStudent(11, "C3", "Chetan", "11-B", 3);
    kx().exec("UPDATE StudentProfile11 SET ClassNo = NULL WHERE AdmNo = 'C3'");
    addStudent(12, "a1", "Asha", "12-A", 1);   // imported before
    messages->answerNext(ui::Answer::No);
    s.Command10->click();
    EXPECT_EQ(count("StudentProfile12"), 1);
    messages->clear();
    s.Command10->click();
    ASSERT_EQ(messages->texts().size(), 2u);
    EXPECT_EQ(messages->texts()[1], "No student was imported. These students of class 11 are already in class 12 or "
                                    "have no class:\nAsha (A1)\nChetan (C3)");
    for (const char* t : {"StudentProfile12", "OriginalMarks12", "WeightageMarks12"}) EXPECT_EQ(count(t), 1) << t;
}


// Each move away from the student shown (a new one typed after Add, or a
// stored one edited) stores him through Save's checks; refused, Save's
// messages and one question, where No keeps what was typed and Yes drops it
// and moves on. A new student with nothing typed is left without a question.
struct LeaveMove {
    const char* name;
    int classLevel;
    std::function<void(frmStudentEntry&)> press;
    QStringList own;   // the move's own messages (Import's question, its outcome)
    // The admission number shown after the move: from the new student N7
    // stored, from a new student dropped, from S2 with its edit dropped.
    const char *fromStored, *fromDropped, *fromEdit;
};

void PrintTo(const LeaveMove& m, std::ostream* os) { *os << m.name << m.classLevel; }

std::vector<LeaveMove> leaveMoves()
{
    const QString importQuestion = "Import all student records from Class 11 to Class 12. Are you sure....?";
    const QString nothingToImport = "There is no record in class 11 to import. Class 11 database is empty.";
    std::vector<LeaveMove> out;
    for (int level : {11, 12}) {
        out.push_back({"Next", level, [](frmStudentEntry& s) { s.Command3->click(); }, {}, "N7", "S2", "S2"});
        out.push_back({"Previous", level, [](frmStudentEntry& s) { s.Command2->click(); }, {}, "S2", "S2", "S1"});
        out.push_back({"First", level, [](frmStudentEntry& s) { s.Command1->click(); }, {}, "S1", "S1", "S1"});
        out.push_back({"Last", level, [](frmStudentEntry& s) { s.Command4->click(); }, {}, "N7", "S2", "S2"});
        out.push_back({"Search", level,
                       [](frmStudentEntry& s) {
                           setTextAsEdited(s.Text6, "s1");
                           s.Command8->click();
                       },
                       {}, "S1", "S1", "S1"});
        out.push_back({"Add", level, [](frmStudentEntry& s) { s.Command5->click(); }, {}, "", "", ""});
    }
    out.push_back({"Import", 12, [](frmStudentEntry& s) { s.Command10->click(); }, {importQuestion, nothingToImport},
                   "N7", "S2", "S2"});
    return out;
}

class StudentEntryLeaving : public StudentEntryTest, public ::testing::WithParamInterface<LeaveMove> {};

TEST_P(StudentEntryLeaving, StoresThroughSavesChecksOrAsks)
{
    const LeaveMove& m = GetParam();
    const QString c = QString::number(m.classLevel);
    addStudent(m.classLevel, "S1", "Sita", c + "-A", 1);
    addStudent(m.classLevel, "S2", "Sonu", c + "-A", 2);
    frmStudentEntry s(m.classLevel);
    const QString duplicate = "The admission number entered already exist. Two students cannot have same admission "
                              "number.";
    const QStringList noName{"Please enter student name.", "Error found. Student details was not saved."};
    const QString goOn = "Discard the changes and go on?";
    // The move's own messages around what leaving the student shows: all of
    // them when it goes on, its question alone when it stops.
    auto expected = [&](const QStringList& leaving, bool goesOn) {
        if (m.own.isEmpty()) return leaving;
        return QStringList{m.own[0]} + leaving + (goesOn ? m.own.mid(1) : QStringList{});
    };
    auto pressAnswering = [&](ui::Answer goOnAnswer) {
        messages->clear();
        messages->clearAnswers();
        if (!m.own.isEmpty()) messages->answerNext(ui::Answer::Yes);   // Import's own question
        messages->answerNext(goOnAnswer);
        m.press(s);
    };

    // A stored student's edit refused: Save's message, then the question.
    s.Command4->click();
    ASSERT_EQ(s.Text1->text(), "S2");
    setTextAsEdited(s.Text1, "s1");
    pressAnswering(ui::Answer::No);
    ASSERT_EQ(messages->texts(), expected({duplicate, goOn}, false));
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(s.Text1->text(), "s1");
    pressAnswering(ui::Answer::Yes);
    EXPECT_EQ(messages->texts(), expected({duplicate, goOn}, true));
    EXPECT_EQ(s.Text1->text(), m.fromEdit);
    EXPECT_EQ(admNos("StudentProfile" + c), (QStringList{"S1", "S2"}));

    // Add with nothing typed: no question.
    s.Command5->click();
    messages->clear();
    m.press(s);
    EXPECT_EQ(messages->texts(), m.own);

    // A new student Save refuses: its messages, then the question.
    s.Command5->click();
    typeStudent(s, "N7", "", "4");
    pressAnswering(ui::Answer::No);
    EXPECT_EQ(messages->texts(), expected(noName + QStringList{goOn}, false));
    EXPECT_TRUE(s.isAdding());
    EXPECT_EQ(s.Text1->text(), "N7");
    EXPECT_EQ(s.Text4->text(), "4");
    pressAnswering(ui::Answer::Yes);
    EXPECT_EQ(messages->texts(), expected(noName + QStringList{goOn}, true));
    EXPECT_EQ(s.Text1->text(), m.fromDropped);
    EXPECT_EQ(count("StudentProfile" + c), 2);

    // A complete new student is stored as Save stores him, and the move goes on.
    s.Command5->click();
    typeStudent(s, "N7", "Neha", "4");
    messages->clear();
    m.press(s);
    EXPECT_EQ(messages->texts(), m.own);
    EXPECT_EQ(s.Text1->text(), m.fromStored);
    EXPECT_EQ(admNos("StudentProfile" + c), (QStringList{"S1", "S2", "N7"}));
    expectInStep(m.classLevel);
}

INSTANTIATE_TEST_SUITE_P(Moves, StudentEntryLeaving, ::testing::ValuesIn(leaveMoves()),
                         [](const ::testing::TestParamInfo<LeaveMove>& p) {
                             return std::string(p.param.name) + std::to_string(p.param.classLevel);
                         });

// Delete on a new student stores nothing: it drops what was typed after
// Delete's own question (No keeps it), and a student with nothing typed
// without one.
TEST_F(StudentEntryTest, DeleteDropsANewStudentAfterItsQuestion)
{
    addStudent(11, "S1", "Sita", "11-A", 1);
    frmStudentEntry s(11);
    s.Command5->click();
    typeStudent(s, "N7", "Neha", "4");
    messages->answerNext(ui::Answer::No);
    s.Command6->click();
    EXPECT_EQ(messages->texts(), QStringList{"Delete current record. Are you sure....?"});
    EXPECT_EQ(s.Text1->text(), "N7");
    s.Command6->click();
    EXPECT_FALSE(s.isAdding());
    EXPECT_EQ(s.Text1->text(), "S1");
    s.Command5->click();
    messages->clear();
    s.Command6->click();
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(s.Text1->text(), "S1");
    EXPECT_EQ(admNos("StudentProfile11"), QStringList{"S1"});
}

// A new student typed and the window closed: stored as Save stores him; when
// Save refuses him, one question, and No keeps the window with what was typed.
TEST_F(StudentEntryTest, ClosingKeepsANewStudentTyped)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    auto close = [&](QWidget* screen) {
        const bool closed = qobject_cast<QMdiSubWindow*>(screen->parentWidget())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    };
    auto* s = qobject_cast<frmStudentEntry*>(w.screens().open("frmStudentEntry11"));
    ASSERT_NE(s, nullptr);
    s->Command5->click();   // Add
    typeStudent(*s, "N7", "", "4");   // no name: Save refuses
    messages->clear();
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(close(s));
    EXPECT_EQ(messages->texts(), (QStringList{"Please enter student name.", "Error found. Student details was not saved.",
                                              "Student Entry 11: the changes were not saved. Close and discard them?"}));
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(w.screens().find("frmStudentEntry11"), s);
    EXPECT_EQ(s->Text1->text(), "N7");
    EXPECT_EQ(count("StudentProfile11"), 0);

    setTextAsEdited(s->Text2, "Neha");
    messages->clear();
    EXPECT_TRUE(close(s));
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(w.screens().find("frmStudentEntry11"), nullptr);
    EXPECT_EQ(rows("StudentProfile11", true), QStringList{"N7 Neha 11-A 4 *** English ***"});
    expectInStep(11);

    // Add pressed, nothing typed: closing has nothing to keep.
    s = qobject_cast<frmStudentEntry*>(w.screens().open("frmStudentEntry11"));
    s->Command5->click();
    messages->clear();
    EXPECT_TRUE(close(s));
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(count("StudentProfile11"), 1);

    // A refused student discarded by Yes.
    s = qobject_cast<frmStudentEntry*>(w.screens().open("frmStudentEntry11"));
    s->Command5->click();
    typeStudent(*s, "N8", "Om", "");
    messages->clear();
    EXPECT_TRUE(close(s));
    EXPECT_EQ(messages->last().text, "Student Entry 11: the changes were not saved. Close and discard them?");
    EXPECT_EQ(count("StudentProfile11"), 1);
}

} // namespace

namespace {

// A new student whose Save was refused holds only what Save filled in for
// nothing typed ("***" in the class name and the sixth subject): Next drops
// him without a word and shows the last student; every browsing button and
// Add alike.
TEST_F(StudentEntryTest, ANewStudentWithOnlyWhatARefusedSaveFilledInIsDroppedByAMove)
{
    addStudent(11, "S1", "Sita", "11-A", 1);
    addStudent(11, "S2", "Sonu", "11-A", 2);
    const std::pair<const char*, const char*> moves[] = {
        {"Next", "S2"}, {"Previous", "S2"}, {"First", "S1"}, {"Last", "S2"}};
    for (const auto& [move, shown] : moves) {
        SCOPED_TRACE(move);
        frmStudentEntry s(11);
        s.Command5->click();
        s.Command7->click();   // Save with nothing typed: refused
        ASSERT_FALSE(messages->texts().isEmpty());
        EXPECT_EQ(s.Text3->text(), "***");
        EXPECT_EQ(s.Combo8->currentText(), "***");
        messages->clear();
        QPushButton* button = std::string(move) == "Next"       ? s.Command3
                              : std::string(move) == "Previous" ? s.Command2
                              : std::string(move) == "First"    ? s.Command1
                                                                : s.Command4;
        button->click();
        EXPECT_EQ(messages->texts(), QStringList());
        EXPECT_FALSE(s.isAdding());
        EXPECT_EQ(s.Text1->text(), shown);
        EXPECT_EQ(admNos("StudentProfile11"), (QStringList{"S1", "S2"}));
    }
}

} // namespace
