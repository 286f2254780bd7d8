// A database file changed under a running program (another program dropped
// a column an open screen reads): every screen of the three programs, open
// and loaded, then its column gone from the real file. Its "Go", a key typed
// into its first input, each of its print buttons, a repaint and a close each
// show at most one box, in plain words; every window can still be closed,
// and nothing is stored. The screens come from the programs' main windows,
// so a screen added later without a row here fails.
#include "cce/field_names.h"
#include "docs/handover.h"
#include "gallery.h"
#include "main_program/screens.h"
#include "pre_primary/screens.h"
#include "screen_fixture.h"
#include "senior_secondary/screens.h"
#include "senior_shell/senior_main_window.h"
#include "senior_support.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "students/student_records.h"
#include "every_screen_rows.h"
#include "typed_input.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

namespace {

enum class Program { Vodeve, Quellan, Velmora };

const char* nameOf(Program p)
{
    switch (p) {
    case Program::Vodeve: return "Vodeve";
    case Program::Quellan: return "Quellan";
    case Program::Velmora: return "Velmora";
    }
    return "";
}

// A screen, how it is loaded, and the column dropped under it.
struct Row {
    Program program;
    QString name;              // as the main window registers it
    QStringList classSecs{};   // "Go" on the first of them its list holds; none: nothing to load
    QString table{}, column{}; // dropped from the file
    std::function<void(QWidget*)> reach{};   // more than "Go" to load it
    // The input the key is typed into: the first that is no list when empty;
    // "-" for none (every input there stores more than what was typed, see
    // the other row of the screen).
    QString input{};
    std::function<void(QWidget*)> afterGo{};   // what is chosen once loaded
    // Whether one of the actions reads the column, so that its failure is
    // told; not where only a run or another screen reads it.
    bool tells = true;
};

void PrintTo(const Row& r, std::ostream* os) { *os << nameOf(r.program) << " " << r.name.toStdString(); }

// The class teacher's password screen on 9-A, its old password confirmed.
void confirmOldPassword(QWidget* w)
{
    auto* f = static_cast<shell::Form6*>(w);
    f->Combo1->setEditText("9-A");
    f->Text1->setText("abc");
    f->Command1->click();
}

// The lists "Go" filled (an examination, a student) on their first entry.
void firstEntries(QWidget* w)
{
    for (QComboBox* c : w->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled() && c->count() > 0 && c->currentText().isEmpty()) {
            c->setCurrentIndex(0);
            emit c->activated(0);
        }
}

std::vector<Row> allRows()
{
    std::vector<Row> rows = {
        {Program::Vodeve, "Form4", {"9-A"}, "StudentProfile", "House", {}, "Combo3"},
        {Program::Vodeve, "Form6", {}, "ClassDetails", "ClassTeacher", confirmOldPassword},
        {Program::Vodeve, "Form8", {}, "SchoolInfo", "Principal", {}, "Text5"},
        {Program::Vodeve, "Form9", {"9-A"}, "ConvertedMarks", "FA1Sub1", {}, {}, {}, false},
        {Program::Vodeve, "Form10", {"9-A"}, "OriginalMarks", "FA1Sub1A1"},
        {Program::Vodeve, "Form12", {}, "StudentProfile", "House", {}, {}, {}, false},
        {Program::Vodeve, "Form13", {"9-A"}, "CoScholasticGrades", "MiscSub1T1"},
        {Program::Vodeve, "Form14", {"3-A"}, "PrimaryEva1", "EngRSFluency", {}, "Combo1(2)"},
        {Program::Vodeve, "Form21", {"3-A"}, "PrimaryEva1", "EngRSFluency", {}, {}, firstEntries},
        {Program::Vodeve, "Form22", {"9-A"}, "StudentProfile", "SA1ASLSpeaking"},
        {Program::Vodeve, "Form23", {}, "StudentProfile", "House", {}, {}, {}, false},
        {Program::Vodeve, "Form24", {"8-A"}, "CoScholasticGrades", "LS1M1"},
        {Program::Vodeve, "Form25", {"9-A"}, "Grades", "FA1Sub1"},
        {Program::Vodeve, "Form36", {"9-A"}, "CoScholasticGrades", "LS1DI", {}, {}, {}, false},
        {Program::Vodeve, "Form37", {"8-A"}, "CoScholasticGrades", "LS1M1", {}, {}, {}, false},
        {Program::Vodeve, "Form38", {"9-A"}, "OriginalMarks", "FA1Sub1A1", {}, {}, {}, false},
        {Program::Vodeve, "Form39", {"9-A"}, "ConvertedMarks", "FA1Sub1"},
        {Program::Vodeve, "Form40", {"9-A"}, "Grades", "FA1Sub1"},
        {Program::Vodeve, "Form41", {"9-A"}, "Grades", "FA1Sub1"},
        {Program::Vodeve, "Form44", {"9-A"}, "Grades", "FA1Sub1", {}, {}, {}, false},
        {Program::Vodeve, "Form62", {"9-A"}, "ClassDetails", "FA11MM", {}, {}, {}, false},
        // Its own Save's checks read the boxes, not the row.
        {Program::Quellan, "frmSubjectSettings11", {}, "SubjectSettings11", "TheoryMarks", {}, {}, {}, false},
        {Program::Quellan, "frmOtherSettings11", {}, "Settings11", "MiscSub1", {}, "Text3"},
        {Program::Quellan, "frmMiscSubjectMarksEntry11", {"11-A"}, "Settings11", "MiscSub1", {}, "-"},
        {Program::Quellan, "frmMiscSubjectMarksEntry11", {"11-A"}, "StudentProfile11", "MiscSub1T1", {}, "Text13"},
        {Program::Velmora, "Form1", {}, "Settings", "Term1Meetings", {}, "Text12"},
        {Program::Velmora, "Form4", {"LKG-A"}, "StudentProfile", "House", {}, "Combo3"},
        {Program::Velmora, "Form12", {}, "StudentProfile", "House", {}, {}, {}, false},
        {Program::Velmora, "Form14", {"LKG-A"}, "PrimaryEva1", "EngRSFluency", {}, "Combo1(2)"},
        {Program::Velmora, "Form21", {"LKG-A"}, "PrimaryEva1", "EngRSFluency", {}, {}, firstEntries},
    };
    // Each grading screen's area: a column of its own.
    for (auto [form, column] : {std::pair{"Form15", "HinRSFluency"}, {"Form16", "MathASConcept"},
                                {"Form17", "EVSSConcept"}, {"Form18", "CCAGEnthusiasm"},
                                {"Form19", "PSPSTNeatness"}}) {
        rows.push_back({Program::Vodeve, form, {"3-A"}, "PrimaryEva1", column});
        rows.push_back({Program::Velmora, form, {"LKG-A"}, "PrimaryEva1", column});
    }
    for (int c : {11, 12}) {
        const QString n = QString::number(c), cls = n + "-A";
        rows.push_back({Program::Quellan, "frmMoreSettings" + n, {}, "SubjectSettings" + n, "FA1THMM"});
        rows.push_back({Program::Quellan, "frmStudentEntry" + n, {}, "StudentProfile" + n, "RollNo", {}, "Text4"});
        rows.push_back({Program::Quellan, "frmStudentProfile" + n, {cls}, "StudentProfile" + n, "House"});
        rows.push_back({Program::Quellan, "frmAttendance" + n, {cls}, "StudentProfile" + n, "Term1Meetings"});
        rows.push_back({Program::Quellan, "frmOriginalMarksEntry" + n, {cls}, "OriginalMarks" + n, "FA1TH_Sub1"});
        rows.push_back(
            {Program::Quellan, c == 11 ? "frmReportcards11" : "frmReportCards12", {cls}, "WeightageMarks" + n, "Term1THSub1"});
    }
    return rows;
}

// Screens left out, and why: they hold no rows of their own a column could be
// dropped under while they are open.
const std::map<Program, QStringList> kLeftOut = {
    {Program::Vodeve,
     {"Form1", "Form2", "Form3",   // logins and the password change: a click reads the passwords once
      "Form5"}},                    // the conversion: it runs as it opens and closes
};

std::string said(const ui::MessageRecorder& m) { return m.texts().join(" / ").toStdString(); }

// Whether a message is the question about typed work (a close or a
// move with work left), which follows a box, not a box of its own.
bool isQuestion(const ui::Message& m) { return m.buttons == ui::Buttons::YesNo; }

class ChangedFile : public testing_support::SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        // Vodeve's students and class details, as its typed-work tests set them.
        typed_input::addEveryScreenRows(mainDb());
        // Quellan's, as its typed-work tests set them.
        addMainSubjects();
        addStudents({"A2", "Z1"});
        kx().exec("UPDATE Settings11 SET MiscSubjectMaxMarks = 50, MiscSub1 = 'Yoga', MiscSub2 = 'Music', "
                  "MiscSub3 = 'Art'");
    }
    void TearDown() override
    {
        windows.clear();
        velmora::closeDatabase();
        SeniorTest::TearDown();
    }
    db::Database& database(Program p)
    {
        switch (p) {
        case Program::Vodeve: return mainDb();
        case Program::Quellan: return kx();
        case Program::Velmora: break;
        }
        return velmora::database();
    }
    QWidget* window(Program p)
    {
        if (!windows.count(p)) {
            if (p == Program::Vodeve) {
                auto main = openMainWindowAsAdmin();
                registerVodeveScreens(main->screens());
                windows[p] = std::move(main);
            } else if (p == Program::Quellan) {
                windows[p] = std::make_unique<senior::MDIForm1>(registerQuellanScreens);
            } else {
                students::addStudent(velmora::database(), students::Program::PrePrimary, {"Ira", "LKG-A", "V1", 1.0});
                windows[p] = startVelmora();
            }
            windows[p]->resize(1500, 950);
            windows[p]->show();
            QApplication::setActiveWindow(windows[p].get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(windows[p].get()));
        }
        return windows[p].get();
    }
    ui::ScreenHost& host(Program p)
    {
        QWidget* w = window(p);
        if (p == Program::Vodeve) return static_cast<shell::MDIMain*>(w)->screens();
        if (p == Program::Quellan) return static_cast<senior::MDIForm1*>(w)->screens();
        return static_cast<velmora::MDIMain*>(w)->screens();
    }
    std::map<Program, std::unique_ptr<QWidget>> windows;
};

// Lets what an action set going happen: the grids draw, and what they tell
// after drawing is told.
void settle()
{
    for (int i = 0; i < 3; ++i) QTest::qWait(1);
}

QAbstractButton* visibleButton(QWidget* w, const std::function<bool(const QString&)>& caption)
{
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && caption(b->text().remove('&').trimmed())) return b;
    return nullptr;
}

QList<QAbstractButton*> printButtons(QWidget* w)
{
    QList<QAbstractButton*> out;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        const QString t = b->text().remove('&');
        if (b->isVisible() && b->isEnabled() &&
            (t.contains("Print", Qt::CaseInsensitive) || t.contains("Exel", Qt::CaseInsensitive) ||
             t.contains("Excel", Qt::CaseInsensitive) || t.contains("Export", Qt::CaseInsensitive)))
            out << b;
    }
    return out;
}

class EveryScreen : public ChangedFile, public ::testing::WithParamInterface<Row> {};

TEST_P(EveryScreen, EachActionShowsOneBoxInPlainWordsAndTheWindowStillCloses)
{
    const Row& row = GetParam();
    ui::ScreenHost& screens = host(row.program);
    QPointer<QWidget> w = screens.open(row.name);
    ASSERT_TRUE(w) << row.name.toStdString();
    if (row.reach) row.reach(w);
    if (!row.classSecs.isEmpty()) {
        EXPECT_TRUE(gallery::goOnClassSection(w, row.classSecs));
    }
    settle();
    if (row.afterGo) row.afterGo(w);
    settle();
    messages->clear();

    db::Database& d = database(row.program);
    const QString& column = row.column;
    ASSERT_TRUE(d.columns(row.table).contains(column, Qt::CaseInsensitive)) << row.table.toStdString() << "."
                                                                           << column.toStdString();
    d.exec("ALTER TABLE " + db::quoteIdent(row.table) + " DROP COLUMN " + db::quoteIdent(column));
    const typed_input::Snapshot before = typed_input::snapshot(d);
    QString typed;
    int told = 0;   // boxes of every action

    // One action: at most one box, none in the engine's words.
    const auto action = [&](const QString& what, const std::function<void()>& act) {
        SCOPED_TRACE(what.toStdString());
        messages->clear();
        messages->clearAnswers();
        {
            docs::HandOverRecorder handed;
            act();
            settle();
        }
        int boxes = 0;
        for (const ui::Message& m : messages->messages()) {
            if (!isQuestion(m)) ++boxes;
            for (const char* engine : {"no such column", "Item cannot be found", "has no column named", "Error No: 3265"})
                EXPECT_FALSE(m.text.contains(engine, Qt::CaseInsensitive)) << m.text.toStdString();
        }
        EXPECT_LE(boxes, 1) << said(*messages);
        told += boxes;
    };

    if (QAbstractButton* go = visibleButton(w, [](const QString& t) { return t.compare("Go", Qt::CaseInsensitive) == 0; }))
        action("Go", [&] { QTest::mouseClick(go, Qt::LeftButton); });
    ASSERT_TRUE(w);
    QList<QWidget*> inputs = typed_input::typable(w, {});
    // A class list chooses what is shown: a box (or a grid) is typed into first.
    std::stable_partition(inputs.begin(), inputs.end(), [](QWidget* i) { return !qobject_cast<QComboBox*>(i); });
    if (!row.input.isEmpty()) {
        QWidget* named = row.input == "-" ? nullptr : w->findChild<QWidget*>(row.input);
        EXPECT_TRUE(row.input == "-" || inputs.contains(named)) << row.input.toStdString();
        inputs = named ? QList<QWidget*>{named} : QList<QWidget*>{};
    }
    if (!inputs.isEmpty())
        action("a key", [&] {
            auto* list = qobject_cast<QComboBox*>(inputs.front());
            if (list && !list->isEditable()) {
                // The next entry of a list, with the keyboard.
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Down);
                typed = list->currentText();
            } else if (list) {
                // One key: the first letter of another entry, over the whole text.
                QString entry = "7";
                for (int i = 0; i < list->count(); ++i)
                    if (!list->itemText(i).isEmpty() && list->itemText(i) != list->currentText()) {
                        entry = list->itemText(i);
                        break;
                    }
                list->lineEdit()->setFocus();
                list->lineEdit()->selectAll();
                QTest::keyClicks(list->lineEdit(), entry.left(1));
                typed = list->currentText();
            } else {
                typed = typed_input::typeInto(inputs.front());
            }
        });
    ASSERT_TRUE(w);
    for (QAbstractButton* print : printButtons(w)) {
        if (!w) break;
        action(print->text(), [&] { QTest::mouseClick(print, Qt::LeftButton); });
    }
    ASSERT_TRUE(w);
    action("a repaint", [&] {
        for (QWidget* part : w->findChildren<QWidget*>())
            if (part->isVisible()) part->update();
        w->repaint();
    });
    ASSERT_TRUE(w);
    action("a close", [&] { typed_input::closeWindow(w); });
    EXPECT_FALSE(w) << "the window stayed open: " << said(*messages);
    if (w) {
        // Asked again, Yes: it must go.
        messages->answerNext(ui::Answer::Yes);
        typed_input::closeWindow(w);
        ASSERT_FALSE(w);
    }

    // The column is read somewhere on the way, and that is told.
    if (row.tells) {
        EXPECT_GE(told, 1);
    }

    // Nothing stored (what was typed into a column still there may be).
    for (const QString& c : typed_input::changes(before, typed_input::snapshot(d)))
        EXPECT_TRUE(!typed.isEmpty() && typed_input::holds({c}, typed)) << c.toStdString();

    // The program's window closes too.
    messages->clear();
    EXPECT_TRUE(windows[row.program]->close()) << said(*messages);
    windows.erase(row.program);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, ::testing::ValuesIn(allRows()),
                         [](const ::testing::TestParamInfo<Row>& p) {
                             return std::string(nameOf(p.param.program)) + "_" + p.param.name.toStdString() + "_" +
                                    p.param.column.toStdString();
                         });

// Velmora's settings opened after the column went: whatever it reads of the
// row raises, its close too. Its close button and the main window's still
// close it, after the failure and the question (No keeps it).
TEST_F(ChangedFile, VelmoraSettingsOpenedWithoutAColumnCanStillBeClosed)
{
    QWidget* main = window(Program::Velmora);
    velmora::database().exec("ALTER TABLE Settings DROP COLUMN Term1Meetings");
    const typed_input::Snapshot before = typed_input::snapshot(velmora::database());
    const QString question = "Settings: the changes were not saved. Close and discard them?";
    for (bool byMainWindow : {false, true}) {
        SCOPED_TRACE(byMainWindow ? "the main window's close" : "its own close");
        QPointer<QWidget> w = host(Program::Velmora).open("Form1");
        ASSERT_TRUE(w);
        messages->clear();
        messages->answerNext(ui::Answer::No);
        EXPECT_FALSE(typed_input::closeWindow(w)) << said(*messages);
        ASSERT_EQ(messages->texts().size(), 2) << said(*messages);
        EXPECT_TRUE(messages->texts()[0].contains("lacks the column Term1Meetings of the table Settings"));
        EXPECT_EQ(messages->texts()[1], question);
        ASSERT_TRUE(w);
        messages->clear();
        messages->answerNext(ui::Answer::Yes);
        if (byMainWindow) {
            EXPECT_TRUE(main->close()) << said(*messages);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            EXPECT_TRUE(typed_input::closeWindow(w)) << said(*messages);
        }
        EXPECT_FALSE(w);
        EXPECT_EQ(messages->texts().filter(question).size(), 1) << said(*messages);
    }
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(velmora::database())), QStringList());
}

// Quellan's attendance of 11-A (Asha), read again by "GO" after
// Term1Meetings went from the file: the grid cannot show that column.
class AttendanceWithoutAColumn : public ChangedFile {
protected:
    void SetUp() override
    {
        ChangedFile::SetUp();
        w = host(Program::Quellan).open("frmAttendance11");
        ASSERT_TRUE(w);
        ASSERT_TRUE(gallery::goOnClassSection(w, {"11-A"}));
        settle();
        kx().exec("UPDATE StudentProfile11 SET Term1Meetings = 100, Term1Attendance = 90 WHERE AdmNo = 'A2'");
        kx().exec("ALTER TABLE StudentProfile11 DROP COLUMN Term1Meetings");
        before = typed_input::snapshot(kx());
        messages->clear();
        QAbstractButton* go = visibleButton(w, [](const QString& t) { return t == "GO"; });
        ASSERT_NE(go, nullptr);
        QTest::mouseClick(go, Qt::LeftButton);
        settle();
        grid = typed_input::child<QAbstractItemView>(w, "DataGrid1");
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisible());
        ASSERT_EQ(grid->model()->rowCount(), 1);
    }
    void TearDown() override
    {
        if (w) {
            messages->clearAnswers();
            messages->answerNext(ui::Answer::Yes);
            typed_input::closeWindow(w);
        }
        ChangedFile::TearDown();
    }
    // Clicks the cell of the first row in the column captioned `caption`.
    void clickCell(const QString& caption)
    {
        const QModelIndex at = grid->model()->index(0, typed_input::columnOf(grid, caption));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
    }
    static bool namesTheColumn(const QString& text)
    {
        return text.contains("lacks the column Term1Meetings of the table StudentProfile11");
    }
    QPointer<QWidget> w;
    QAbstractItemView* grid = nullptr;
    typed_input::Snapshot before;
};

// The one box after "GO", naming the column; then clicks about the screen
// (the grid drawing its cells again) bring no box back.
TEST_F(AttendanceWithoutAColumn, AGridThatCannotBeReadSaysSoOnceAndNotAgainOnLaterClicks)
{
    ASSERT_EQ(messages->texts().size(), 1) << said(*messages);
    EXPECT_TRUE(namesTheColumn(messages->texts().front())) << said(*messages);
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"a cell of the column gone", [&] { clickCell("T1 Meetings"); }},
        {"another cell", [&] { clickCell("Adm No."); }},
        {"the heading", [&] { QTest::mouseClick(typed_input::child<QWidget>(w, "Label7"), Qt::LeftButton); }},
    };
    for (const auto& [where, click] : clicks) {
        SCOPED_TRACE(where);
        messages->clear();
        click();
        settle();
        EXPECT_EQ(said(*messages), "");
    }
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(kx())), QStringList());
}

// A cell of the first term typed and Enter: its store cannot read the term's
// meetings. One box naming the column, nothing stored, and the cell stays
// open as typed.
TEST_F(AttendanceWithoutAColumn, ACellTypedSaysOnceThatItsColumnIsGone)
{
    for (const char* caption : {"T1 Meetings", "T1 Attendance"}) {
        SCOPED_TRACE(caption);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, typed_input::columnOf(grid, caption)));
        EXPECT_EQ(typed_input::typeInto(grid, "80"), "80");
        messages->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        ASSERT_EQ(messages->texts().size(), 1) << said(*messages);
        EXPECT_TRUE(namesTheColumn(messages->texts().front())) << said(*messages);
        EXPECT_EQ(typed_input::shown(grid), "80");
        EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(kx())), QStringList());
        // Escape drops it.
        messages->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(said(*messages), "");
    }
}

// A new screen must be put in the table (or among those left out).
TEST_F(ChangedFile, EveryRegisteredScreenIsInTheTable)
{
    const std::vector<Row> rows = allRows();
    for (Program p : {Program::Vodeve, Program::Quellan, Program::Velmora})
        for (const QString& name : host(p).names()) {
            const bool tabled = std::any_of(rows.begin(), rows.end(),
                                            [&](const Row& r) { return r.program == p && r.name == name; });
            const bool leftOut = kLeftOut.count(p) && kLeftOut.at(p).contains(name);
            EXPECT_TRUE(tabled != leftOut) << nameOf(p) << " " << name.toStdString();
        }
}

} // namespace
