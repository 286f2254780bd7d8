/*
 * Drives the Form13 screen for miscellaneous subject marks as a user would, then checks the boxes,
 * the messages shown, the database rows and the printed document. Each test logs in first, because
 * the user decides which sections may be opened, and then loads a section with Go. Marks typed
 * into the boxes reach the table through Save, through moving to another student, through a new Go
 * or through printing. The last test calls the rules for totals and maxima directly, without the
 * screen.
 */
#include "marks_entry_test_support.h"
#include "shell/vodeve_context.h"
#include "printout_test_support.h"

#include "marks_entry/misc_marks.h"
#include "marks_entry/misc_marks_screen.h"
#include "ui/navigator.h"

#include <QDir>
#include <QSqlQuery>

using marks::Form13;
using marks_testing::printedDocument;
using marks_testing::tableSnapshot;
using marks_testing::typeInto;

namespace {

// Prepares one section for every test and gives shortcuts to open the screen on it and to read or
// write marks behind the screen's back. The third subject slot is left without a name on purpose,
// as several tests check how an unused slot is shown, totalled and printed.
class MiscMarks : public marks_testing::MarksEntryTest {
protected:
    // 9-A: two subjects (Art, Music), terms out of 20, three students.
    void SetUp() override
    {
        MarksEntryTest::SetUp();
        setClass("9-A", {{"MiscSub1Name", "Art"}, {"MiscSub2Name", "Music"}, {"MaxMarkMiscSubjects", 20}});
        addStudent("Asha", "9-A", "A1", 1);
        addStudent("Bina", "9-A", "A2", 2);
        // Roll numbers 3 and 4 are left free, so the Find test can look for a number that no
        // student has.
        addStudent("Chitra", "9-A", "A5", 5);
    }
    // The caller must have logged in before this. The class is set as edited text, so a test can
    // also ask for a section with no students, such as 9-C. Command6 is the "Go" button, and the
    // caller owns the returned form.
    std::unique_ptr<Form13> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form13>(shell::vodeveContext());
        f->show();
        f->Combo1->setEditText(cls);
        f->Command6->click();
        return f;
    }
    // Writes straight to the table, past the checks of the screen, so it can store marks the
    // screen would refuse. The tests call it before opening the form, which then loads the values.
    // A column name cannot be a bound parameter, so it is quoted into the statement while the
    // values are bound.
    void setRow(const QString& admNo, const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE CoScholasticGrades SET " + db::quoteIdent(it.key()) + " = ? WHERE AdmNo = ?",
                          {it.value(), admNo});
    }
    // Reads the table and not the boxes, so it shows what has really been stored.
    QVariant storedMisc(const QString& admNo, const QString& column)
    {
        return mainDb().scalar("SELECT " + db::quoteIdent(column) + " FROM CoScholasticGrades WHERE AdmNo = ?",
                               {admNo});
    }
};

TEST_F(MiscMarks, OpensWithOnlyTheClassChoiceAndShowsTheSubjectsOfTheLoadedSection)
{
    loginAdmin();
    Form13 f(shell::vodeveContext());
    f.show();
    EXPECT_EQ(f.windowTitle(), "Assessment Grades [Misc Subjects]");
    EXPECT_EQ(f.Label1[9]->text(), "Assessment Marks [Misc. Subjects]");
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label1[9], f.Combo1, f.Command6, f.Shape2})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // Until a section is loaded there is no student to work on, so the mark boxes, Save, Print and
    // the record bar stay hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label7, f.Text2, f.Text1[74], f.Command3, f.Command4,
                                                      f.AdoCoScholasticGradesBar, f.Shape1, f.Shape3})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(f.Command5->isVisible());
    EXPECT_FALSE(f.Command7->isVisible());

    f.Combo1->setEditText("9-A");
    f.Command6->click();
    EXPECT_EQ(f.MiscMaxMark, 20);
    EXPECT_EQ(f.Label15->text(), "Enter Marks out of 20");
    EXPECT_EQ(f.Label10->text(), "Art");
    EXPECT_EQ(f.Label11->text(), "Music");
    EXPECT_EQ(f.Label12->text(), "");
    EXPECT_EQ(f.Text1[75]->text(), "Asha");
    EXPECT_EQ(f.Text1[0]->text(), "9-A");
    EXPECT_EQ(f.Text1[71]->text(), "A1");
    EXPECT_EQ(f.Text1[74]->text(), "1");
    // The third slot has no subject: its boxes go, its captions stay.
    EXPECT_TRUE(f.Text5->isVisible());
    EXPECT_FALSE(f.Text8->isVisible());
    EXPECT_FALSE(f.Text9->isVisible());
    EXPECT_TRUE(f.Label9->isVisible());
    EXPECT_EQ(f.Label9->text(), "Sub 3");
    EXPECT_TRUE(f.Label12->isVisible());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(MiscMarks, TheMaximumIsTheLoadedSectionsOwnRoundedHalvesToEven)
{
    loginAdmin();
    auto f = openOn("9-A");
    const std::pair<QVariant, int> cases[] = {{12.5, 12}, {13.5, 14}, {20, 20}};
    for (const auto& [stored, expected] : cases) {
        // The setting changes while the form stays open, so the next Go has to read it again
        // instead of keeping the earlier maximum.
        setClass("9-A", {{"MaxMarkMiscSubjects", stored}});
        f->Command6->click();
        EXPECT_EQ(f->MiscMaxMark, expected) << stored.toString().toStdString();
        EXPECT_EQ(f->Label15->text(), "Enter Marks out of " + QString::number(expected));
    }
    // A section whose setting is empty: the error box, and no maximum left
    // over from the section loaded before.
    setClass("9-B", {{"MaxMarkMiscSubjects", QVariant()}});
    // The section needs a student, or Go would stop earlier with the message that no student
    // record was found.
    addStudent("Dev", "9-B", "B1", 1);
    messages->clear();
    f->Combo1->setEditText("9-B");
    f->Command6->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts()[0],
              "Misc Subject Marks : Connect Database and Class\nError No: 94\nError Description: Invalid use of Null");
    EXPECT_EQ(f->MiscMaxMark, 0);
    EXPECT_EQ(f->Label15->text(), "Enter Marks out of 0");
}

TEST_F(MiscMarks, SaveStoresTheMarksAndEachSubjectsMeanRoundedToOneDecimal)
{
    loginAdmin();
    auto f = openOn("9-A");
    struct Case {
        const char *t1, *t2;
        double total;
    };
    // An empty term counts as 0 and the sum is still divided by two: 15 and nothing give 7.5. For
    // 14 and 16.5 the mean is 15.25, and the half goes to the even digit, giving 15.2.
    const Case cases[] = {{"15", "", 7.5}, {"17", "18", 17.5}, {"14", "16.5", 15.2}, {"", "", 0}};
    for (const Case& c : cases) {
        messages->clear();
        typeInto(f->Text2, c.t1);
        typeInto(f->Text3, c.t2);
        f->Command3->click();
        EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
        EXPECT_EQ(messages->last().title, "Record Saved");
        const QVariant total = storedMisc("A1", "MiscSub1Total");
        // A null also converts to 0, so without this check the last case would pass even if no
        // total had been stored.
        EXPECT_FALSE(total.isNull()) << c.t1 << " " << c.t2;
        EXPECT_DOUBLE_EQ(total.toDouble(), c.total) << c.t1 << " " << c.t2;
        EXPECT_EQ(storedMisc("A1", "MiscSub1T1").toString(), QString(c.t1));
    }
    // A slot nobody typed into gets its total too: 0.
    EXPECT_EQ(storedMisc("A1", "MiscSub3Total"), 0);
    EXPECT_EQ(f->Text1[75]->text(), "Asha") << "the same student stays shown";
}

TEST_F(MiscMarks, ATypedMarkAboveTheMaximumIsRefusedAndEmptied)
{
    loginAdmin();
    auto f = openOn("9-A");
    messages->clear();
    // A mark equal to the maximum is accepted; the refusal starts above it.
    typeInto(f->Text2, "20");
    EXPECT_TRUE(messages->texts().isEmpty());
    typeInto(f->Text3, "20.5");
    EXPECT_EQ(messages->texts(), QStringList{"Marks cannot be greater than 20."});
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_EQ(f->Text3->text(), "");
    // Letters never reach a mark box.
    messages->clear();
    typeInto(f->Text5, "a");
    EXPECT_EQ(messages->texts(), QStringList{"Only numeric entry is accepted."});
    EXPECT_EQ(f->Text5->text(), "");
    f->Command3->click();
    // The refused second mark is stored as null, not as 20.5 or 0. The total then counts it as 0:
    // (20 + 0) / 2 = 10.
    EXPECT_EQ(storedMisc("A1", "MiscSub1T1").toDouble(), 20);
    EXPECT_TRUE(storedMisc("A1", "MiscSub1T2").isNull());
    EXPECT_EQ(storedMisc("A1", "MiscSub1Total").toDouble(), 10);
}

TEST_F(MiscMarks, AStoredMarkAboveTheMaximumIsFlaggedNotEmptiedAndNotSavedAsItIs)
{
    // 25 is above the section's maximum of 20 and could not be typed on the screen, so it is put
    // directly into the table.
    setRow("A1", {{"MiscSub1T1", 25}});
    loginAdmin();
    // Taken before the form opens, so the comparison below covers loading as well as browsing.
    const QStringList before = tableSnapshot(mainDb(), "CoScholasticGrades");
    auto f = openOn("9-A");
    EXPECT_EQ(f->Text2->text(), "25");
    EXPECT_TRUE(Form13::isFlagged(f->Text2));
    EXPECT_TRUE(messages->texts().isEmpty());
    // The flag belongs to the mark shown, not to the box: Bina has no mark above the maximum, so
    // it must go out when she is shown.
    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_FALSE(Form13::isFlagged(f->Text2));
    f->AdoCoScholasticGradesBar->MoveFirst->click();
    EXPECT_EQ(tableSnapshot(mainDb(), "CoScholasticGrades"), before) << "browsing stores nothing";

    // Nothing was typed here, yet Save checks the loaded mark too and refuses the whole record
    // until the value fits.
    f->Command3->click();
    EXPECT_EQ(messages->texts(), QStringList{"Marks cannot be greater than 20."});
    EXPECT_EQ(tableSnapshot(mainDb(), "CoScholasticGrades"), before);
    typeInto(f->Text2, "18");
    f->Command3->click();
    EXPECT_EQ(storedMisc("A1", "MiscSub1T1").toDouble(), 18);
    EXPECT_FALSE(Form13::isFlagged(f->Text2));
}

TEST_F(MiscMarks, ClearEmptiesTheBoxesAndSaveStoresTheEmptiedMarks)
{
    setRow("A1", {{"MiscSub1T1", 12}, {"MiscSub2T2", 9}});
    loginAdmin();
    auto f = openOn("9-A");
    f->Command1->click();
    for (QLineEdit* b : {f->Text2, f->Text3, f->Text5, f->Text6, f->Text8, f->Text9}) EXPECT_EQ(b->text(), "");
    // Clear touches the boxes only, so the row keeps its mark until Save is pressed.
    EXPECT_EQ(storedMisc("A1", "MiscSub1T1").toDouble(), 12) << "nothing is stored until Save";
    f->Command3->click();
    // An emptied box is stored as null, which keeps "no mark" apart from a mark of 0. The total
    // has no such difference and becomes 0.
    EXPECT_TRUE(storedMisc("A1", "MiscSub1T1").isNull());
    EXPECT_TRUE(storedMisc("A1", "MiscSub2T2").isNull());
    EXPECT_EQ(storedMisc("A1", "MiscSub2Total").toDouble(), 0);
}

TEST_F(MiscMarks, LeavingAStudentWithTypedMarksStoresThemWithTheirTotals)
{
    loginAdmin();
    auto f = openOn("9-A");
    messages->clear();
    typeInto(f->Text5, "13");
    // Moving on saves the student being left before the next one is loaded, totals included: (13 +
    // 0) / 2 = 6.5 for the second subject.
    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(f->Text1[75]->text(), "Bina");
    EXPECT_EQ(storedMisc("A1", "MiscSub2T1").toDouble(), 13);
    EXPECT_EQ(storedMisc("A1", "MiscSub2Total").toDouble(), 6.5);
    EXPECT_TRUE(messages->texts().isEmpty()) << "a move announces nothing";
}

TEST_F(MiscMarks, FindGoesToARollNumberOrSaysItIsNotThere)
{
    loginAdmin();
    auto f = openOn("9-A");
    // The roll number is compared as a number, so 05 finds roll 5.
    typeInto(f->Text11, "05");
    f->Command2->click();
    EXPECT_EQ(f->Text1[75]->text(), "Chitra");
    messages->clear();
    typeInto(f->Text11, "4");
    f->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{"Record not found."});
    EXPECT_EQ(messages->last().title, "Information");
    // A failed search goes to the first student and does not stay on Chitra, who was shown before
    // it.
    EXPECT_EQ(f->Text1[75]->text(), "Asha");
}

TEST_F(MiscMarks, GoWithoutStudentsOrForAnotherTeachersSectionLoadsNothing)
{
    loginAdmin();
    auto f = openOn("9-C");
    EXPECT_EQ(messages->texts(), QStringList{"No student record found for the Class : 9-C"});
    EXPECT_EQ(messages->last().title, "Information");
    EXPECT_FALSE(f->Text2->isVisible());
    EXPECT_FALSE(f->Command4->isVisible());
    // Go stays available, so another section can be tried at once.
    EXPECT_TRUE(f->Command6->isVisible());

    // The form is built after this login, because its class list is filled for the user who is
    // logged in.
    loginClassTeacher("3-A");   // the list shows "--" for a section the screen does not serve
    Form13 g(shell::vodeveContext());
    g.show();
    EXPECT_EQ(g.Combo1->currentText(), "--");
    messages->clear();
    g.Command6->click();
    // The message names the teacher's own section, not the "--" standing in the list.
    EXPECT_EQ(messages->texts(), QStringList{"3-A is not applicable to this module."});
    EXPECT_FALSE(g.Text2->isVisible());
}

// "9-a" finds the students of 9-A (names compare without case) but no
// settings row of exactly that name: no maximum to check marks against, so
// one error box and nothing opened, whatever was loaded before. A settings
// table that cannot be read is told once, in its own words.
TEST_F(MiscMarks, GoOnASectionWithoutItsOwnSettingsRowShowsOneErrorBoxAndLoadsNothing)
{
    loginAdmin();
    const QString noRow = "Misc Subject Marks : Connect Database and Class\nError No: 3021\nError Description: "
                          "Either BOF or EOF is True, or the current record has been deleted.";
    // Two starting points are compared: a form that has loaded nothing yet, and one that still
    // holds 9-A with an unsaved mark. Both must end in the same empty state.
    Form13 fresh(shell::vodeveContext());
    auto loaded = openOn("9-A");
    typeInto(loaded->Text2, "7");   // typed on the section shown before
    for (Form13* f : {&fresh, loaded.get()}) {
        messages->clear();
        f->show();
        f->Combo1->setEditText("9-a");
        f->Command6->click();
        EXPECT_EQ(messages->texts(), QStringList{noRow});
        EXPECT_TRUE(f->loadedClass().isEmpty());
        for (QWidget* w : std::initializer_list<QWidget*>{f->Label15, f->Text2, f->Text3, f->Text1[75], f->Command3,
                                                          f->Command4, f->AdoCoScholasticGradesBar})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(f->Command6->isVisible());
        messages->clear();
        // A hidden button still reacts to click() in Qt, so this reaches the handlers of Save and
        // Print. With no section loaded they must return without a message.
        f->Command3->click();
        f->Command4->click();
        EXPECT_TRUE(messages->texts().isEmpty());
    }
    // The mark typed on 9-A was stored before "Go" left it.
    EXPECT_EQ(storedMisc("A1", "MiscSub1T1").toDouble(), 7);

    // Kept for the end of the test, since the checks above need this table. 9-A has its own
    // settings row, so a failure can only come from the missing table.
    mainDb().exec("DROP TABLE ClassDetails");
    messages->clear();
    loaded->Combo1->setEditText("9-A");
    loaded->Command6->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].contains("lacks the table ClassDetails")) << messages->texts()[0].toStdString();
    EXPECT_TRUE(loaded->loadedClass().isEmpty());
    EXPECT_FALSE(loaded->Text2->isVisible());
}

// A file whose table lacks a column the printout reads (damaged, or made by
// another version) is told in one sentence naming the column and its table,
// not in the engine's words, and nothing is printed: never the column's name
// in place of the marks.
TEST_F(MiscMarks, AFileWithoutAColumnThePrintReadsIsToldInOneSentence)
{
    loginAdmin();
    auto f = openOn("9-A");
    // Dropped after the section has loaded, so the failure appears in the print step. The column
    // belongs to the slot without a subject, which the printout reads all the same. SQLite can
    // take a double-quoted name that matches no column as plain text, which is how a column name
    // could end up among the marks.
    mainDb().exec("ALTER TABLE CoScholasticGrades DROP COLUMN MiscSub3T2");
    messages->clear();
    // Has to exist before the click, so that it would record a document handed over by it.
    docs::HandOverRecorder handed;
    f->Command4->click();
    EXPECT_TRUE(handed.entries().empty());
    ASSERT_EQ(messages->texts().size(), 1);
    const QString shown = messages->texts()[0];
    EXPECT_TRUE(shown.endsWith("Error Description: The database file \"" + QDir::toNativeSeparators(mainDb().path()) +
                               "\" lacks the column MiscSub3T2 of the table CoScholasticGrades that this program "
                               "needs: the file is damaged or comes from another version of the program, and nothing "
                               "was changed. Restore the file from a backup copy."))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains("no such column")) << shown.toStdString();
}

TEST_F(MiscMarks, PrintAllListsTheStoredMarksOfEveryStudentUnderTheSchoolHeader)
{
    // The stored total fits its marks, as (17.5 + 18) / 2 = 17.75 rounds to 17.8, but the printout
    // has no column for it.
    setRow("A1", {{"MiscSub1T1", 17.5}, {"MiscSub1T2", 18}, {"MiscSub2T1", 12}, {"MiscSub1Total", 17.8}});
    setRow("A5", {{"MiscSub3T1", 4}});
    loginAdmin();
    auto f = openOn("9-A");
    // Printing starts from the last student, which shows that the list covers the whole section
    // and not just the rows from the current one on.
    f->AdoCoScholasticGradesBar->MoveLast->click();
    typeInto(f->Text2, "3");   // unsaved typing: stored as leaving Chitra stores it, then printed
    const office::Document d = printedDocument([&] { f->Command4->click(); });

    EXPECT_NEAR(d.pageWidth, 595.3, 0.1);
    EXPECT_FALSE(d.landscape);
    EXPECT_EQ(d.marginLeft, 50);
    EXPECT_EQ(d.marginTop, 50);
    const QStringList top = {"Demo Public School", "12 Station Road", "Civil Lines", "Demo City - 110001", "",
                             "Marks for Misc. Subjects", "Class: 9-A  [2016-17]", "[Max. Marks : 20]", ""};
    ASSERT_GE(d.paragraphs.size(), size_t(top.size()));
    for (int i = 0; i < top.size(); ++i) {
        const office::Paragraph& p = d.paragraphs[i];
        EXPECT_EQ(p.text(), top[i]) << i;
        EXPECT_EQ(p.align, "center") << i;
        // A blank line may have no runs at all, so the font is checked only where there is text.
        if (!p.runs.empty()) {
            EXPECT_TRUE(p.runs[0].bold) << i;
            EXPECT_EQ(p.runs[0].size, i == 0 ? 14 : 10) << i;
        }
    }

    ASSERT_EQ(d.tables.size(), 2u);
    const office::Table& t = d.tables[0];
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_EQ(t.align, "center");
    // Roll and name come first, then two term columns for each of the three slots.
    EXPECT_EQ(t.columnWidths, (std::vector<double>{40, 130, 55, 55, 55, 55, 55, 55}));
    EXPECT_EQ(t.rowCount(), 4);
    // The unnamed third slot keeps its two columns, with an empty line where the subject would
    // stand. Chitra's stored 4 is therefore still printed, although the screen hides those boxes.
    const QStringList heads = {"Roll", "Student Name", "Art\n[Term-1]", "Art\n[Term-2]", "Music\n[Term-1]",
                               "Music\n[Term-2]", "\n[Term-1]", "\n[Term-2]"};
    const QStringList rows[] = {{"1", "Asha", "17.5", "18", "12", "", "", ""},
                                {"2", "Bina", "", "", "", "", "", ""},
                                {"5", "Chitra", "3", "", "", "", "4", ""}};
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(t.text(1, c), heads[c - 1]) << c;
        // Table cells count from 1 and row 1 holds the headings, so student r is found in row r +
        // 2.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(t.text(r + 2, c), rows[r][c - 1]) << r << "," << c;
        EXPECT_EQ(t.cell(2, c).paragraphs.at(0).align, c == 2 ? "left" : "center") << c;
        EXPECT_EQ(t.cell(1, c).paragraphs.at(0).align, c == 2 ? "left" : "center") << c;
    }
    EXPECT_FALSE(t.cell(1, 1).allBold());
    EXPECT_EQ(t.cell(2, 2).paragraphs.at(0).runs.at(0).size, 10);

    const office::Table& sig = d.tables[1];
    EXPECT_EQ(sig.columnWidths, (std::vector<double>{150, 100, 150}));
    EXPECT_EQ(sig.align, "center");
    EXPECT_FALSE(sig.borders);
    EXPECT_EQ(sig.text(1, 1), "[Class Teacher]");
    EXPECT_EQ(sig.text(1, 2), "");
    EXPECT_EQ(sig.text(1, 3), "[Principal]");
    const QStringList outline = d.outline();
    const int first = outline.indexOf("[table 4x8]");
    // The six empty entries are the blank paragraphs that leave room between the marks and the
    // signature line.
    EXPECT_EQ(outline.mid(first, 9),
              (QStringList{"[table 4x8]", "", "", "", "", "", "", "[table 1x3]", ""}))
        << outline.join(" | ").toStdString();

    EXPECT_EQ(mainDb().scalar("SELECT MiscSub1T1 FROM CoScholasticGrades WHERE AdmNo = 'A5'").toString(), "3");
    // The printout ends on the first student.
    EXPECT_EQ(f->Text1[75]->text(), "Asha");
    // Printing has already stored the typed mark, so no pending change may remain that a later
    // move would write again.
    EXPECT_FALSE(f->AdoCoScholasticGrades->isDirty());
}

TEST_F(MiscMarks, ASaveThatFailsStoresNothingAndSaysSoInsteadOfSuccess)
{
    loginAdmin();
    auto f = openOn("9-A");
    // The trigger makes every update of the table fail, after the section has been loaded
    // normally.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON CoScholasticGrades BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QStringList before = tableSnapshot(mainDb(), "CoScholasticGrades");
    messages->clear();
    typeInto(f->Text2, "12");
    f->Command3->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("Misc Subject Marks : Save\nError No: "))
        << messages->texts()[0].toStdString();
    EXPECT_TRUE(messages->texts()[0].contains("disk full"));
    // Marks and totals must fail together; a row changed in part would differ from the snapshot.
    EXPECT_EQ(tableSnapshot(mainDb(), "CoScholasticGrades"), before);
    EXPECT_EQ(f->Text2->text(), "12") << "the typed mark stays for another try";
}

TEST_F(MiscMarks, SaveAndPrintRefuseASectionTheUserMayNoLongerWorkOn)
{
    loginAdmin();
    auto f = openOn("9-A");
    // The user changes while the form still shows 9-A. The right to the section therefore has to
    // be checked again at Save and at Print, not just when Go loads it.
    loginClassTeacher("9-B");
    const QStringList before = tableSnapshot(mainDb(), "CoScholasticGrades");
    docs::HandOverRecorder handed;
    messages->clear();
    typeInto(f->Text2, "12");
    f->Command3->click();
    f->Command4->click();
    // One message for each of the two clicks. The typed 12 must not be stored by Print either,
    // although printing normally saves it first.
    EXPECT_EQ(messages->texts(), (QStringList{"9-B is not applicable to this module.",
                                              "9-B is not applicable to this module."}));
    EXPECT_TRUE(handed.entries().empty());
    EXPECT_EQ(tableSnapshot(mainDb(), "CoScholasticGrades"), before);
}

TEST(MiscMarksRules, TotalsAndMaximum)
{
    EXPECT_EQ(marks::misc::total("15", ""), 7.5);
    EXPECT_EQ(marks::misc::total("14", "16.5"), 15.2);
    EXPECT_EQ(marks::misc::total("", ""), 0);
    EXPECT_EQ(marks::misc::maxMark(12.5), 12);
    EXPECT_EQ(marks::misc::maxMark(13.5), 14);
    // Unlike wholeMaximum, which turns a missing value into 0, this returns no value for null, for
    // text that is not a number and for 40000, so the caller can report it.
    EXPECT_FALSE(marks::misc::maxMark(QVariant()).has_value());
    EXPECT_FALSE(marks::misc::maxMark("abc").has_value());
    EXPECT_FALSE(marks::misc::maxMark(40000).has_value());
    // The comparison is strict: 20 out of 20 is allowed and 20.01 is not.
    EXPECT_FALSE(marks::misc::aboveMaximum("20", 20));
    EXPECT_TRUE(marks::misc::aboveMaximum("20.01", 20));
}

} // namespace
