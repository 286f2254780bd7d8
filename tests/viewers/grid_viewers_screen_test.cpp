// The converted-marks and grades viewers over stored rows: "Go", the grid,
// Find, the sheets read from the stored row and the registers.
#include "viewer_test_support.h"

#include "screens.h"
#include "shell/main_window.h"
#include "ui/navigator.h"
#include "ui/widgets.h"
#include "viewers/grid_viewer_screens.h"
#include "viewers/viewer_registers.h"

using namespace viewers_testing;
using viewers::Form39;
using viewers::Form40;
using viewers::GridViewer;

namespace {

// Drives the converted-marks and grades viewers through their buttons and checks labels, boxes,
// printed sheets and exported registers against one known set of stored values. The fixture fills
// the ConvertedMarks and Grades rows of admission number A1, then logs in as administrator, and
// the tests open their viewers on that data. Box numbers follow 8 * column + row, with columns
// counted from 0 and row 8 holding the totals, so Text1(81) is the first subject's overall value
// and Text1(88) the overall total.
class GridViewers : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        setFiveSubjects("9-A");
        // Roll 2 goes in before roll 1, so a viewer that kept insertion order would open on Meera
        // instead of Kiran.
        addStudent("9-A", 2, "A2", "Meera");
        addStudent("9-A", 1, "A1", "Kiran");
        // Five overall marks 100, 100, 81, 81, 81: average 88.6 ("A2"), CGPA 9.4 ("A1").
        const double overall[] = {100, 100, 81, 81, 81};
        QVariantMap marks, grades;
        for (int k = 1; k <= 5; ++k) {
            marks[QString("Sub%1Overall").arg(k)] = overall[k - 1];
            marks[QString("FA1Sub%1").arg(k)] = 72.5;
            grades[QString("Sub%1Overall").arg(k)] = overall[k - 1] > 90 ? "A1" : "A2";
            grades[QString("FA1Sub%1").arg(k)] = "B1";
        }
        marks["FA1Sub2"] = "--";
        // A field with no value, unlike the "--" text above: the sheet leaves its cell empty (row
        // 2, column 3) and the register gives 0 in E4.
        marks["FA2Sub1Total"] = QVariant();
        marks["OverallGTotal"] = 88.6;
        marks["Overall"] = 88.6;
        // The two overall fields hold different grades, so reading Overall in place of
        // OverallGTotal would show A2 where the tests expect A1.
        grades["OverallGTotal"] = "A1";
        grades["Overall"] = "A2";
        setRow("ConvertedMarks", "A1", marks);
        setRow("Grades", "A1", grades);
        loginAdmin();
    }
};

} // namespace

TEST_F(GridViewers, GoShowsTheFirstStudentInTheGridOfBothScreens)
{
    auto marks = openOn<Form39>("9-A");
    auto grades = openOn<Form40>("9-A");
    EXPECT_EQ(marks->windowTitle(), "View Converted Marks");
    EXPECT_EQ(grades->windowTitle(), "View Converted Grades");
    EXPECT_EQ(grades->Label1.at(0)->text(), "View Converted Grades");
    EXPECT_EQ(marks->Label1.at(13)->text(), "FA 1 [100]");
    EXPECT_EQ(grades->Label1.at(25)->text(), "Over All");
    EXPECT_EQ(marks->Label1.at(20)->text(), "Total [Avg]:");
    EXPECT_EQ(grades->Label1.at(20)->text(), "Total:");
    // Both screens share these labels, so one loop over the common base checks them; captions and
    // values that differ are checked separately.
    for (GridViewer* f : {static_cast<GridViewer*>(marks.get()), static_cast<GridViewer*>(grades.get())}) {
        EXPECT_EQ(f->Label1.at(12)->text(), "Kiran");
        EXPECT_EQ(f->Label1.at(27)->text(), "A1");
        EXPECT_EQ(f->Label1.at(29)->text(), "9-A");
        // Only five subjects are set, so the sixth caption keeps its "--".
        EXPECT_EQ(f->Label1.at(6)->text(), "--");
        EXPECT_TRUE(f->Command6->isVisible());
        EXPECT_TRUE(f->Text1.at(81)->isReadOnly());
    }
    EXPECT_EQ(marks->Text1.at(1)->text(), "72.5");
    EXPECT_EQ(marks->Text1.at(2)->text(), "--");
    EXPECT_EQ(marks->Text1.at(81)->text(), "100");
    EXPECT_EQ(marks->Text1.at(88)->text(), "88.6");
    EXPECT_EQ(grades->Text1.at(1)->text(), "B1");
    EXPECT_EQ(grades->Text1.at(88)->text(), "A1");
    // Box 27 is 8 * 3 + 3, the first-term value of the third subject. Both hints give the same
    // weights: 10, 10 and 30 doubled are 20, 20 and 60.
    EXPECT_EQ(marks->Text1.at(27)->toolTip(), "(10% of FA1, 10% of FA2 and 30% of SA1) X 2");
    EXPECT_EQ(grades->Text1.at(27)->toolTip(), "Sum of 20% of FA1, 20% of FA2 and 60% of SA1 to make it 100%.");
    EXPECT_EQ(grades->Text1.at(1)->x(), marks->Text1.at(1)->x() + 8);
}

TEST_F(GridViewers, FindAndTheClassWithoutSettings)
{
    auto f = openOn<Form40>("9-A");
    // Starting from the last student makes the return to Kiran after a failed search visible.
    f->navigator->MoveLast->click();
    // Too large for a double, so it can equal no roll number; it must end in the ordinary "not
    // found" message.
    typeInto(f->Text3, "9e999");
    f->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{"Record not found."});
    EXPECT_EQ(f->Label1.at(12)->text(), "Kiran");
    typeInto(f->Text3, "2");
    f->Command2->click();
    EXPECT_EQ(f->Label1.at(12)->text(), "Meera");

    messages->clear();
    // The class-section has a student but no settings row, so Go gets past the student lookup and
    // fails later, with one box, and hides the register button again.
    addStudent("9-Z", 1, "Z1", "Lost");
    f->Combo1->setEditText("9-Z");
    f->Command9->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith("View Scholastic Grades : Connecting database and textbox with fields..."));
    EXPECT_FALSE(f->Command6->isVisible());
}

TEST_F(GridViewers, SheetsPrintTheStoredRowAndTheWholeClassLeavesTheScreenOnTheFirstStudent)
{
    auto f = openOn<Form39>("9-A");
    const office::Document one = printedDocument([&] { f->Command4->click(); });
    const office::Table& t = one.tables.at(0);
    // Head row, five subjects and the total row. Subject k is in row k + 1 and grid column c,
    // counted from 0, in column c + 2, so the overall value is in column 12.
    EXPECT_EQ(t.rowCount(), 7);
    EXPECT_EQ(t.text(2, 1), "English");
    EXPECT_EQ(t.text(2, 2), "72.5");
    EXPECT_EQ(t.text(3, 2), "--");
    EXPECT_EQ(t.text(2, 12), "100");
    EXPECT_EQ(t.text(7, 12), "88.6");
    EXPECT_EQ(t.text(2, 3), "");   // a field without a value

    // The whole-class print must start from the first student even when the screen is on the last.
    f->navigator->MoveLast->click();
    const office::Document all = printedDocument([&] { f->Command1->click(); });
    QStringList names;
    for (const office::Paragraph& p : all.paragraphs)
        if (p.text().startsWith("Name: ")) names << p.runs.at(1).text;
    EXPECT_EQ(names, QStringList({"Kiran", "Meera"}));
    EXPECT_EQ(all.pageBreakCount(), 1);   // two to a page: the full page ends with its break
    EXPECT_EQ(f->Label1.at(12)->text(), "Kiran");

    auto g = openOn<Form40>("9-A");
    const office::Document grades = printedDocument([&] { g->Command4->click(); });
    EXPECT_EQ(grades.tables.at(0).text(7, 12), "A1");
    EXPECT_EQ(grades.tables.at(0).text(2, 2), "B1");
}

TEST_F(GridViewers, RegistersNameTheLoadedClassAndLeaveTheScreenOnTheFirstStudent)
{
    auto f = openOn<Form39>("9-A");
    f->navigator->MoveLast->click();
    // The register must take its class from what Go loaded, not from the text now in the box.
    f->Combo1->setEditText("9-B");   // changed without "Go"
    const QStringList before = tableSnapshot(mainDb(), "ConvertedMarks");
    const office::Sheet marks = exportedSheet([&] { f->Command6->click(); });
    // Each subject takes 12 columns from D on: 11 values, then a grade. Subject 1 therefore ends
    // in O, and seven bands fill columns 4 to 87, which puts the closing sum, average and grade in
    // CJ, CK and CL.
    EXPECT_EQ(sheetText(marks, "A1"), "Class: 9-A");
    EXPECT_EQ(sheetText(marks, "D2"), "Subject-1: English");
    EXPECT_EQ(sheetText(marks, "C4"), "Kiran");
    EXPECT_EQ(sheetText(marks, "O4"), "A1");
    // 100 + 100 + 81 + 81 + 81 = 443; divided by 5 that is 88.6, shown as 89 in the next column.
    EXPECT_DOUBLE_EQ(marks.cell("CJ4")->number, 443);
    EXPECT_EQ(marks.cell("CK4")->number, 89);
    EXPECT_EQ(sheetText(marks, "CL4"), "A2");
    EXPECT_EQ(marks.cell("E4")->number, 0);   // "--" reads as no number
    EXPECT_EQ(sheetText(marks, "C5"), "Meera");
    EXPECT_EQ(f->Label1.at(12)->text(), "Kiran");
    EXPECT_EQ(tableSnapshot(mainDb(), "ConvertedMarks"), before);

    auto g = openOn<Form40>("9-A");
    const office::Sheet grades = exportedSheet([&] { g->Command6->click(); });
    // Grades bands have no extra grade column: 7 * 11 columns from D end at 80, so the closing
    // grade is column 81, CC.
    EXPECT_EQ(sheetText(grades, "CC4"), "A1");   // OverallGTotal, not Overall
    EXPECT_EQ(sheetText(grades, "N4"), "A1");
    EXPECT_EQ(sheetText(grades, "A9"), viewers::kGradesNote);   // two students: rows 4 and 5
}

TEST_F(GridViewers, PrintsAndRegistersRefuseABadSubjectCount)
{
    // The count is cleared before the viewer opens, because the prints use the settings read by
    // Go.
    setClass("9-A", {{"TotalSubjects", QVariant()}});
    auto f = openOn<Form39>("9-A");
    messages->clear();
    docs::HandOverRecorder handed;
    // Each button must refuse with one message of its own and hand nothing over.
    for (QPushButton* b : {f->Command4, f->Command1, f->Command6}) b->click();
    EXPECT_TRUE(handed.entries().empty());
    EXPECT_EQ(messages->messages().size(), 3u);
}

TEST_F(GridViewers, TheViewPrintMenuOpensTheThreeViewersForTheClassTeacher)
{
    shell::MDIMain main(registerVodeveScreens);
    main.show();
    // Replaces the administrator's login from SetUp; the class box of each viewer then starts on
    // the teacher's own class-section.
    loginClassTeacher("9-A");
    for (const auto& [item, form] : {std::pair{"mnuvieworiginalmarks", "Form38"}, {"mnuconvertedmarks", "Form39"},
                                     {"mnuscholasticgrades", "Form40"}}) {
        SCOPED_TRACE(form);
        main.menuAction(item)->trigger();
        auto* f = qobject_cast<viewers::ViewerBase*>(main.screens().find(form));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Combo1->currentText(), "9-A");
        // The filled-in class is only a proposal; the student appears after Go.
        f->Command9->click();
        EXPECT_EQ(f->loadedClass(), "9-A");
        EXPECT_EQ(f->Label1.at(12)->text(), "Kiran");
    }
}
