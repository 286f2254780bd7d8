// Typed work on every screen of Quellan and on Velmora's own screens: each
// input a screen's Save would store, typed and left unsaved, is stored when
// the window closes, or the screen asks before it is dropped. The screens
// come from the programs' main windows, as their menus open them, so a
// screen added later without a row here fails.
// Both programs name their screen list screens.h: each by its folder.
#include "pre_primary/screens.h"
#include "senior_secondary/screens.h"
#include "senior_shell/senior_main_window.h"
#include "senior_support.h"
#include "students/student_records.h"
#include "typed_input.h"
#include "refused_commits.h"
#include "ui/typed_work.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <map>
#include <memory>

// Texts in failure reports as they read.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os) { *os << "{\"" << l.join("\", \"").toStdString() << "\"}"; }

namespace {

enum class Program { Quellan, Velmora };

// A screen and how a user works on it.
struct ScreenRow {
    Program program;
    QString name;   // as the main window registers it
    // Lists that choose what the screen shows (class, stream, exam) and the
    // entry chosen; then the buttons clicked to load it ("Go", "Add").
    // Neither the lists nor the search boxes of `notTyped` are typed work.
    QList<std::pair<QString, QString>> choose{};
    QStringList click{};
    QStringList notTyped{};
    // Every input with typed work, and a text its Save accepts; a grid cell
    // is "<grid>/<column caption>" of the first row.
    QList<std::pair<QString, QString>> typed{};
    // One row of the stored values the inputs go to, in the order typed.
    QString stored{};
};

void PrintTo(const ScreenRow& r, std::ostream* os) { *os << r.name.toStdString(); }

// The rows of both classes' screens: 11-A and 12-A, Science, each with one
// student (Asha, A2, and Zoya, Z1) taking English, Physics, Chemistry, Maths
// and Biology.
std::vector<ScreenRow> classRows(int classLevel)
{
    const QString c = QString::number(classLevel), classSec = c + "-A";
    const QString admNo = classLevel == 11 ? "A2" : "Z1";
    const QString profile = "StudentProfile" + c;
    std::vector<ScreenRow> rows;

    // Maximum marks of the first subject (Biology): theory and practical of
    // the six assessments.
    {
        ScreenRow r{Program::Quellan, "frmMoreSettings" + c};
        QStringList columns;
        const char* const exams[] = {"FA1", "FA2", "SA1", "FA3", "FA4", "SA2"};
        for (int e = 0; e < 6; ++e) {
            r.typed << std::pair{QString("Text%1").arg(7 + 3 * e), QString::number(20 + e)}
                    << std::pair{QString("Text%1").arg(8 + 3 * e), QString::number(1 + e)};
            columns << QString(exams[e]) + "THMM" << QString(exams[e]) + "PRMM";
        }
        r.stored = "SELECT " + columns.join(", ") + " FROM SubjectSettings" + c + " WHERE SubjectName = 'Biology'";
        rows.push_back(r);
    }
    // A new student, Add pressed; the admission-number search box is no
    // typed work.
    rows.push_back({Program::Quellan,
                    "frmStudentEntry" + c,
                    {},
                    {"Command5"},
                    {"Text6"},
                    {{"Text1", "N7"},
                     {"Text2", "Neha"},
                     {"Combo1", classSec},
                     {"Combo2", "Science"},
                     {"Text3", "Sci-" + c},
                     {"Text4", "4"},
                     {"Combo3", "English"},
                     {"Combo4", "Physics"},
                     {"Combo5", "Chemistry"},
                     {"Combo6", "Maths"},
                     {"Combo7", "Biology"},
                     {"Combo8", "Economics"}},
                    "SELECT AdmNo, StudentName, ClassNo, ClassStream, ClassName, RollNo, Subject1, Subject2, Subject3, "
                    "Subject4, Subject5, Subject6 FROM " + profile + " WHERE AdmNo = 'N7'"});
    rows.push_back({Program::Quellan,
                    "frmStudentProfile" + c,
                    {{"Combo1", classSec}, {"Combo2", "Science"}},
                    {"Command3"},
                    {},
                    {{"Text11", "01-02-2008"},
                     {"Text7", "Ruby"},
                     {"Text12", "Mala"},
                     {"Text13", "Ravi"},
                     {"Text15", "9876543210"},
                     {"Text14", "2 Lake Road"},
                     {"Combo6", "General"},
                     {"Combo7", "Hindu"},
                     {"Combo4", "Female"},
                     {"Text4", "123412341234"},
                     {"Text3", "R-77"},
                     {"Text1", "a@b.in"}},
                    "SELECT DOB, House, MotherName, FatherName, Mobile, Address, Community, Religion, Gender, AADHAR, "
                    "CBSERegNo, Email FROM " + profile + " WHERE AdmNo = '" + admNo + "'"});
    // The attendance grid: the last cell is still being typed in when the
    // window closes.
    rows.push_back({Program::Quellan,
                    "frmAttendance" + c,
                    {{"Combo1", classSec}, {"Combo2", "Science"}},
                    {"Command3"},
                    {},
                    {{"DataGrid1/T1 Meetings", "100"},
                     {"DataGrid1/T1 Attendance", "90"},
                     {"DataGrid1/T2 Meetings", "80"},
                     {"DataGrid1/T2 Attendance", "70"}},
                    "SELECT Term1Meetings, Term1Attendance, Term2Meetings, Term2Attendance FROM " + profile +
                        " WHERE AdmNo = '" + admNo + "'"});
    // FA-1 marks of the five subjects (maxima 70 + 30, Maths 80 + 20) and
    // of the sixth slot, which has none (maximum 0).
    {
        ScreenRow r{Program::Quellan,
                    "frmOriginalMarksEntry" + c,
                    {{"Combo1", classSec}, {"Combo3", "Science"}, {"Combo2", "FA-1"}},
                    {"Command1"}};
        const int boxes[6][2] = {{7, 8}, {1, 2}, {4, 5}, {10, 11}, {13, 14}, {16, 17}};
        QStringList columns;
        for (int sub = 0; sub < 6; ++sub) {
            r.typed << std::pair{QString("Text%1").arg(boxes[sub][0]), QString::number(sub < 5 ? 60 + sub : 0)}
                    << std::pair{QString("Text%1").arg(boxes[sub][1]), QString::number(sub < 5 ? 10 + sub : 0)};
            columns << QString("FA1TH_Sub%1").arg(sub + 1) << QString("FA1PR_Sub%1").arg(sub + 1);
        }
        r.stored = "SELECT " + columns.join(", ") + " FROM OriginalMarks" + c + " WHERE AdmNo = '" + admNo + "'";
        rows.push_back(r);
    }
    rows.push_back({Program::Quellan, classLevel == 11 ? "frmReportcards11" : "frmReportCards12",
                    {{"Combo1", classSec}, {"Combo2", "Science"}}, {"Command3"}});
    return rows;
}

std::vector<ScreenRow> allRows()
{
    std::vector<ScreenRow> rows{
        // A new subject, "Add Subject" pressed.
        {Program::Quellan,
         "frmSubjectSettings11",
         {},
         {"Command1"},
         {},
         {{"Text1", "006"}, {"Text2", "Economics"}, {"Text3", "80"}, {"Text4", "20"}, {"Combo1", "Yes"}},
         "SELECT SubID, SubjectName, TheoryMarks, PracticalMarks, PRPassNeeded FROM SubjectSettings11 "
         "WHERE SubjectName = 'Economics'"},
        {Program::Quellan,
         "frmOtherSettings11",
         {},
         {},
         {},
         {{"Text1", "90"},
          {"Text2", "80"},
          {"Text11", "70"},
          {"Text5", "60"},
          {"Text3", "Yoga"},
          {"Text6", "Music"},
          {"Text7", "Art"},
          {"Text8", "Dance"},
          {"Text9", "Drama"},
          {"Text10", "Sport"},
          {"Text4", "40"}},
         "SELECT TotalMeetings_T1, TotalMeetings_T2, TotalMeetingsuptoSA1, TotalMeetingsuptoPB1, MiscSub1, MiscSub2, "
         "MiscSub3, MiscSub4, MiscSub5, MiscSub6, MiscSubjectMaxMarks FROM Settings11"},
        // Misc subjects of Asha (a term's maximum 50).
        {Program::Quellan,
         "frmMiscSubjectMarksEntry11",
         {{"Combo4", "11-A"}, {"Combo5", "Science"}},
         {"Command3"},
         {},
         {{"Combo1", "Yoga"},
          {"Text13", "41"},
          {"Text14", "42"},
          {"Combo2", "Music"},
          {"Text16", "43"},
          {"Text17", "44"},
          {"Combo3", "Art"},
          {"Text19", "45"},
          {"Text20", "46"}},
         "SELECT MiscSubName1, MiscSub1T1, MiscSub1T2, MiscSubName2, MiscSub2T1, MiscSub2T2, MiscSubName3, MiscSub3T1, "
         "MiscSub3T2 FROM StudentProfile11 WHERE AdmNo = 'A2'"},
        // Velmora's settings: the house names and the meetings of both terms.
        {Program::Velmora,
         "Form1",
         {},
         {},
         {},
         {{"Text8", "Ruby"},
          {"Text9", "Pearl"},
          {"Text10", "Jade"},
          {"Text11", "Coral"},
          {"Text16", "Amber"},
          {"Text17", "Onyx"},
          {"Text12", "110"},
          {"Text13", "95"}},
         "SELECT House1, House2, House3, House4, House5, House6, Term1Meetings, Term2Meetings FROM Settings"},
    };
    for (int classLevel : {11, 12})
        for (const ScreenRow& r : classRows(classLevel)) rows.push_back(r);
    return rows;
}

const std::vector<ScreenRow>& kRows()
{
    static const std::vector<ScreenRow> rows = allRows();
    return rows;
}

// Every input of `screen` a user can type into now but those named in
// `notTyped`, by name; a grid by its editable columns (of its first row).
QStringList editableInputs(QWidget* screen, const QStringList& notTyped)
{
    QStringList out;
    for (QWidget* w : typed_input::typable(screen, notTyped)) {
        auto* v = qobject_cast<QAbstractItemView*>(w);
        if (!v) {
            out << w->objectName();
            continue;
        }
        QAbstractItemModel* m = v->model();
        for (int col = 0; col < m->columnCount(); ++col)
            if (m->flags(m->index(0, col)) & Qt::ItemIsEditable)
                out << w->objectName() + "/" + m->headerData(col, Qt::Horizontal).toString();
    }
    out.sort();
    return out;
}

using typed_input::child;

using typed_input::columnOf;

// Types `text` into the input `name` of `screen` as a user does; returns
// what the input shows then.
QString typeIn(QWidget* screen, const QString& name, const QString& text)
{
    const int slash = name.indexOf('/');
    if (slash < 0) {
        QWidget* w = child<QWidget>(screen, name);
        return w ? typed_input::typeInto(w, text) : QString();
    }
    auto* v = child<QAbstractItemView>(screen, name.left(slash));
    if (!v) return {};
    v->setFocus();
    v->setCurrentIndex(v->model()->index(0, columnOf(v, name.mid(slash + 1))));   // leaves (and commits) a cell typed before
    return typed_input::typeInto(v, text);
}

// What the input `name` shows now: a grid cell, its editor while it is
// typed in.
QString shownIn(QWidget* screen, const QString& name)
{
    const int slash = name.indexOf('/');
    if (slash < 0) {
        QWidget* w = child<QWidget>(screen, name);
        return w ? typed_input::shown(w) : QString();
    }
    auto* v = child<QAbstractItemView>(screen, name.left(slash));
    const int col = columnOf(v, name.mid(slash + 1));
    if (v->currentIndex().column() == col) return typed_input::shown(v);
    return v->model()->index(0, col).data().toString();
}

// Loads the screen of `row` as a user does: its lists chosen, its buttons clicked.
void load(QWidget* w, const ScreenRow& row)
{
    for (const auto& [list, entry] : row.choose) {
        auto* c = child<QComboBox>(w, list);
        if (!c) return;
        const int i = c->findText(entry);
        c->setCurrentIndex(i);
        c->setEditText(entry);
        emit c->activated(i);
    }
    for (const QString& button : row.click)
        if (auto* b = child<QPushButton>(w, button)) b->click();
}

// The inputs of the screen of `row` that are no typed work: the lists that
// choose what it shows and its search boxes.
QStringList notTypedWork(const ScreenRow& row)
{
    QStringList out = row.notTyped;
    for (const auto& [list, entry] : row.choose) out << list;
    return out;
}

class ScreensFixture : public testing_support::SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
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
    db::Database& database(Program p) { return p == Program::Quellan ? kx() : velmora::database(); }
    ui::ScreenHost& host(Program p)
    {
        if (!windows.count(p)) {
            if (p == Program::Quellan) {
                windows[p] = std::make_unique<senior::MDIForm1>(registerQuellanScreens);
            } else {
                students::addStudent(velmora::database(), students::Program::PrePrimary, {"Ira", "LKG-A", "V1", 1.0});
                windows[p] = startVelmora();
            }
            windows[p]->show();
            // The program's window has the keyboard, as a user's does.
            QApplication::setActiveWindow(windows[p].get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(windows[p].get()));
        }
        if (p == Program::Quellan) return static_cast<senior::MDIForm1*>(windows[p].get())->screens();
        return static_cast<velmora::MDIMain*>(windows[p].get())->screens();
    }
    // Opens the screen of `row` and loads it as a user does.
    QWidget* open(const ScreenRow& row)
    {
        QWidget* w = host(row.program).open(row.name);
        EXPECT_NE(w, nullptr) << qPrintable(row.name);
        if (!w) return nullptr;
        load(w, row);
        messages->clear();
        return w;
    }
    // Closes the screen's window as its close button does.
    static bool close(QWidget* w) { return typed_input::closeWindow(w); }
    QStringList stored(const ScreenRow& row)
    {
        QSqlQuery q = database(row.program).exec(row.stored);
        QStringList out;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i) out << q.value(i).toString();
        return out;
    }
    std::map<Program, std::unique_ptr<QWidget>> windows;
};

// The row of the screen `name` of `program`, if any.
const ScreenRow* rowOf(Program program, const QString& name)
{
    for (const ScreenRow& r : kRows())
        if (r.program == program && r.name == name) return &r;
    return nullptr;
}

QStringList typedNames(const ScreenRow& row)
{
    QStringList out;
    for (const auto& [name, text] : row.typed) out << name;
    return out;
}
QStringList typedTexts(const ScreenRow& row)
{
    QStringList out;
    for (const auto& [name, text] : row.typed) out << text;
    return out;
}

class EveryScreen : public ScreensFixture {};

// The questions about typed work name every screen by something the user
// can recognise: its caption, or its heading where the caption is a bare
// form name (Quellan's misc-subject marks screen is captioned "Form1").
TEST_F(EveryScreen, IsAskedAboutByItsCaptionOrHeadingNeverByAFormName)
{
    const QRegularExpression formName("^Form\\d*$");
    for (Program p : {Program::Quellan, Program::Velmora})
        for (const QString& name : host(p).names()) {
            QWidget* w = host(p).open(name);
            ASSERT_NE(w, nullptr) << qPrintable(name);
            EXPECT_FALSE(formName.match(ui::screenName(w)).hasMatch()) << qPrintable(name);
            if (name == "frmMiscSubjectMarksEntry11") {
                EXPECT_EQ(w->windowTitle(), "Form1");
                EXPECT_EQ(ui::screenName(w), "Misc Subject Marks Entry [Class 11]");
            }
            close(w);
        }
}

// Every screen of Quellan, and every screen of Velmora's own (its student and
// grading screens are the main program's, whose tests cover them), has its
// row, and the row types into each input a user can type into once the
// screen is loaded, except the lists and search boxes that choose what it
// shows.
TEST_F(EveryScreen, HasARowThatTypesIntoEachInput)
{
    int screens = 0;
    for (Program p : {Program::Quellan, Program::Velmora})
        for (const QString& name : host(p).names()) {
            if (p == Program::Velmora) {
                QWidget* w = host(p).open(name);
                ASSERT_NE(w, nullptr) << qPrintable(name);
                const bool own = QString(w->metaObject()->className()).startsWith("velmora::");
                close(w);
                if (!own) continue;
            }
            ++screens;
            const ScreenRow* row = rowOf(p, name);
            if (!row) {
                ADD_FAILURE() << "no row for " << qPrintable(name);
                continue;
            }
            QWidget* w = open(*row);
            ASSERT_NE(w, nullptr);
            const QStringList inputs = editableInputs(w, notTypedWork(*row));
            QStringList typed = typedNames(*row);
            typed.sort();
            EXPECT_EQ(inputs, typed) << qPrintable(name);
            EXPECT_TRUE(close(w)) << qPrintable(name);
        }
    EXPECT_EQ(screens, int(kRows().size()));
}

class TypedWorkOfEveryScreen : public ScreensFixture, public ::testing::WithParamInterface<ScreenRow> {
protected:
    // Types every input of the row; returns what the inputs show.
    QStringList typeAll(QWidget* w)
    {
        QStringList shown;
        for (const auto& [name, text] : GetParam().typed) shown << typeIn(w, name, text);
        return shown;
    }
    QStringList shownAll(QWidget* w)
    {
        QStringList shown;
        for (const auto& [name, text] : GetParam().typed) shown << shownIn(w, name);
        return shown;
    }
    // Makes every write of the program's database fail, as a disk that
    // refuses it would.
    void refuseEveryWrite(Program p)
    {
        QStringList tables;
        QSqlQuery q = database(p).exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
        while (q.next()) tables << q.value(0).toString();
        for (const QString& t : tables)
            for (const char* op : {"INSERT", "UPDATE", "DELETE"})
                database(p).exec(QString("CREATE TRIGGER \"refuse %1 %2\" BEFORE %1 ON \"%2\" BEGIN "
                                         "SELECT RAISE(ABORT, 'the disk refused the write'); END")
                                     .arg(op, t));
    }
    static QString question(QWidget* w)
    {
        return ui::screenName(w) + ": the changes were not saved. Close and discard them?";
    }
};

TEST_P(TypedWorkOfEveryScreen, ClosingStoresWhatWasTyped)
{
    const ScreenRow& row = GetParam();
    QWidget* w = open(row);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(typeAll(w), typedTexts(row));
    EXPECT_NE(stored(row), typedTexts(row));   // typed, not all stored yet
    EXPECT_TRUE(close(w));
    EXPECT_EQ(host(row.program).find(row.name), nullptr);
    EXPECT_EQ(stored(row), typedTexts(row));
    EXPECT_EQ(messages->texts(), QStringList());   // stored without a word, as leaving the row stores
}

TEST_P(TypedWorkOfEveryScreen, AFailedStoreAsksOnceAndNoKeepsTheWindowWithWhatWasTyped)
{
    const ScreenRow& row = GetParam();
    QWidget* w = open(row);
    ASSERT_NE(w, nullptr);
    typeAll(w);
    const QStringList before = stored(row);
    refuseEveryWrite(row.program);
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(close(w));
    // The screen's own report first, then the one question, No by default.
    ASSERT_GE(messages->messages().size(), 2u) << messages->texts().join(" / ").toStdString();
    EXPECT_EQ(messages->texts().filter("Close and discard them?"), QStringList{question(w)});
    EXPECT_EQ(messages->last().text, question(w));
    EXPECT_EQ(messages->last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(host(row.program).find(row.name), w);
    EXPECT_EQ(shownAll(w), typedTexts(row));
    EXPECT_EQ(stored(row), before);

    // Yes closes it and drops what was typed.
    const QString asked = question(w);
    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    EXPECT_TRUE(close(w));
    EXPECT_EQ(messages->texts().filter(asked).size(), 1) << messages->texts().join(" / ").toStdString();
    EXPECT_EQ(host(row.program).find(row.name), nullptr);
    EXPECT_EQ(stored(row), before);
}

// A store whose commit the file refuses (a full disk, a file made
// unchangeable while the program runs) loses nothing: Save shows its failure
// alone, no success, and keeps what was typed; closing shows the failure,
// then the one question, and No keeps the window with what was typed and
// nothing stored. Once the file takes commits again, Save (or, without one,
// closing) stores it, and the window closes without a word.
TEST_P(TypedWorkOfEveryScreen, ACommitRefusedKeepsWhatWasTypedUntilItIsStored)
{
    const ScreenRow& row = GetParam();
    QPointer<QWidget> w = open(row);
    ASSERT_NE(w, nullptr);
    typeAll(w);
    const QStringList typed = shownAll(w);
    const QStringList before = stored(row);
    const auto told = [&] { return messages->texts().join(" / ").toStdString(); };
    QPointer<QAbstractButton> save = typed_input::saveButton(w);
    {
        testing_support::RefusedCommits refused(database(row.program));
        ASSERT_TRUE(refused.active(1));
        if (save) {
            messages->clear();
            save->click();
            int boxes = 0;
            for (const ui::Message& m : messages->messages()) {
                boxes += m.buttons == ui::Buttons::Ok;
                EXPECT_FALSE(typed_input::tellsSuccess(m)) << told();
            }
            EXPECT_EQ(boxes, 1) << "Save: not its failure alone: " << told();
            EXPECT_EQ(shownAll(w), typed);
            EXPECT_EQ(stored(row), before);
        }
        messages->clear();
        messages->answerNext(ui::Answer::No);
        ASSERT_FALSE(close(w)) << "closed, what was typed lost: " << told();
        EXPECT_GT(refused.refused(), 0);
    }
    ASSERT_GE(messages->messages().size(), 2u) << told();
    EXPECT_EQ(messages->last().text, question(w));
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    for (size_t i = 0; i + 1 < messages->messages().size(); ++i) {
        EXPECT_EQ(messages->messages()[i].buttons, ui::Buttons::Ok) << told();
        EXPECT_FALSE(typed_input::tellsSuccess(messages->messages()[i])) << told();
    }
    EXPECT_EQ(host(row.program).find(row.name), w.data());
    EXPECT_EQ(shownAll(w), typed);
    EXPECT_EQ(stored(row), before);

    // The file takes commits again.
    messages->clear();
    if (save) {
        save->click();
        for (const ui::Message& m : messages->messages()) EXPECT_EQ(m.buttons, ui::Buttons::Ok) << told();
        EXPECT_EQ(stored(row), typedTexts(row));
        messages->clear();
    }
    EXPECT_TRUE(close(w)) << told();
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(host(row.program).find(row.name), nullptr);
    EXPECT_EQ(stored(row), typedTexts(row));
}

// Closing a program closes each of its screens as their close buttons do:
// Velmora's settings with "Ruby" typed as House 1 store it; a subject of
// Quellan refused by Save's checks asks, and No keeps the program open with
// what was typed.
TEST_F(EveryScreen, ClosingTheProgramStoresOrAsksForEachScreen)
{
    QWidget* settings = open(*rowOf(Program::Velmora, "Form1"));
    ASSERT_NE(settings, nullptr);
    typeIn(settings, "Text8", "Ruby");
    EXPECT_TRUE(windows[Program::Velmora]->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(velmora::database().scalar("SELECT House1 FROM Settings").toString(), "Ruby");
    EXPECT_EQ(messages->texts(), QStringList());

    QWidget* subjects = open(*rowOf(Program::Quellan, "frmSubjectSettings11"));
    ASSERT_NE(subjects, nullptr);
    for (const auto& [box, text] :
         {std::pair{"Text1", "006"}, {"Text2", "Economics"}, {"Text3", "70"}, {"Text4", "20"}, {"Combo1", "No"}})
        typeIn(subjects, box, text);
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(windows[Program::Quellan]->close());
    EXPECT_EQ(messages->texts(),
              (QStringList{"Total of Theory and Practical or Project must be 100 marks.",
                           "Error in subject entry. Subject details could not be saved.",
                           "Subject Settings: the changes were not saved. Close and discard them?"}));
    EXPECT_TRUE(windows[Program::Quellan]->isVisible());
    EXPECT_EQ(host(Program::Quellan).find("frmSubjectSettings11"), subjects);
    EXPECT_EQ(shownIn(subjects, "Text2"), "Economics");
    EXPECT_EQ(count("SubjectSettings11"), 5);
}

// Velmora's settings: each of the eight boxes typed alone (the meetings of
// one term only, say) is typed work that closing stores without a word.
TEST_F(EveryScreen, VelmoraSettingsStoreAnyOneBoxTypedAloneOnClosing)
{
    const ScreenRow& row = *rowOf(Program::Velmora, "Form1");
    for (int i = 0; i < row.typed.size(); ++i) {
        const auto& [box, text] = row.typed[i];
        SCOPED_TRACE(box.toStdString());
        QWidget* w = open(row);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(typeIn(w, box, text), text);
        ASSERT_TRUE(close(w));
        EXPECT_EQ(stored(row).value(i), text);
        EXPECT_EQ(messages->texts(), QStringList());
    }
}

// Quellan's new subject with only its practical marks typed: closing runs
// Save's checks, which refuse a subject without its ID, name and theory
// marks; the one question follows, and No keeps the window with what was
// typed.
TEST_F(EveryScreen, ANewSubjectWithOnlyItsPracticalMarksTypedAsksOnClosing)
{
    QWidget* w = open(*rowOf(Program::Quellan, "frmSubjectSettings11"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(typeIn(w, "Text4", "30"), "30");
    messages->answerNext(ui::Answer::No);
    ASSERT_FALSE(close(w)) << "closed without a question, the typed marks lost";
    EXPECT_EQ(messages->texts(),
              (QStringList{"Length of Subject ID should be of 3 numerical digits.", "Please enter subject name.",
                           "Please enter marks for THEORY part of the subject.",
                           "Total of Theory and Practical or Project must be 100 marks.",
                           "Is it necessary to pass in Practical or Project seperately. Select Yes or No.",
                           "Error in subject entry. Subject details could not be saved.",
                           "Subject Settings: the changes were not saved. Close and discard them?"}));
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(host(Program::Quellan).find("frmSubjectSettings11"), w);
    EXPECT_EQ(shownIn(w, "Text4"), "30");
    EXPECT_EQ(count("SubjectSettings11"), 5);
}

std::vector<ScreenRow> rowsWithTypedWork()
{
    std::vector<ScreenRow> out;
    for (const ScreenRow& r : kRows())
        if (!r.typed.isEmpty()) out.push_back(r);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, TypedWorkOfEveryScreen, ::testing::ValuesIn(rowsWithTypedWork()),
                         [](const ::testing::TestParamInfo<ScreenRow>& p) {
                             return (p.param.program == Program::Quellan ? "Quellan_" : "Velmora_") +
                                    p.param.name.toStdString();
                         });

// A screen whose closing stores an edit of a stored row, in the state that
// edits one, and the input typed into where the first one would not do (a
// value there that Save refuses, or the admission number a write is matched by).
struct ChangedRowCase {
    ScreenRow row;
    QString input;
};

void PrintTo(const ChangedRowCase& c, std::ostream* os) { *os << c.row.name.toStdString(); }

std::vector<ChangedRowCase> changedRowCases()
{
    std::vector<ChangedRowCase> out;
    for (ScreenRow r : rowsWithTypedWork()) {
        QString input;
        if (r.name == "frmSubjectSettings11") {
            r.click = {"Command5"};   // Edit, on the first subject
            input = "Text2";
        } else if (r.name.startsWith("frmStudentEntry")) {
            r.click = {};   // the first student, not a new one
            input = "Text4";
        } else if (r.name.startsWith("frmStudentProfile")) {
            input = "Text7";
        }
        out.push_back({r, input});
    }
    return out;
}

class ChangedRowOnEveryScreen : public ScreensFixture, public ::testing::WithParamInterface<ChangedRowCase> {};

// A store on closing refused because another window changed the row says so
// in plain words and asks nothing: the row shows what is stored.
TEST_P(ChangedRowOnEveryScreen, ClosingOnARowChangedInAnotherWindowSaysSoAndAsksNothing)
{
    const ScreenRow& row = GetParam().row;
    const typed_input::Screen screen{row.name, "", [row](QWidget* w) { load(w, row); }, notTypedWork(row)};
    typed_input::checkChangedRowOnClose(host(row.program), screen, database(row.program), *messages,
                                        GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(Screens, ChangedRowOnEveryScreen, ::testing::ValuesIn(changedRowCases()),
                         [](const ::testing::TestParamInfo<ChangedRowCase>& p) {
                             return (p.param.row.program == Program::Quellan ? "Quellan_" : "Velmora_") +
                                    p.param.row.name.toStdString();
                         });

// ---- Moves ---------------------------------------------------------------

using typed_input::Move;
using typed_input::Moves;
using typed_input::Moving;
using typed_input::pressing;

// The screens a move leaves typed work on. Quellan: 11-A and 12-A, Science,
// with three students each (rolls 1 to 3), and 11-B and 12-B to "GO" to.
// Velmora: LKG-A with three students, LKG-B with one.

// Chooses the entries of lists (name, entry) and clicks `button`, as
// choosing a class-section and "GO" do.
std::function<void(QWidget*)> choosing(QList<std::pair<QString, QString>> lists, QString button)
{
    return [lists, button](QWidget* w) {
        for (const auto& [list, entry] : lists) {
            auto* c = child<QComboBox>(w, list);
            if (!c) return;
            c->setFocus(Qt::MouseFocusReason);
            const int i = c->findText(entry);
            c->setCurrentIndex(i);
            if (c->isEditable()) c->setEditText(entry);
            emit c->activated(i);
        }
        typed_input::press(w, button);
    };
}

Move goingTo(QList<std::pair<QString, QString>> lists, QString button)
{
    return {"Go", choosing(std::move(lists), std::move(button))};
}

// Then `next` clicked: the second of the three.
std::function<void(QWidget*)> thenSecond(std::function<void(QWidget*)> load, QString next)
{
    return [load, next](QWidget* w) {
        if (load) load(w);
        typed_input::press(w, next);
    };
}

std::vector<Move> arrows(const QString& first, const QString& previous, const QString& next, const QString& last)
{
    return {pressing("First", first), pressing("Previous", previous), pressing("Next", next), pressing("Last", last)};
}
std::vector<Move> navigator() { return arrows("MoveFirst", "MovePrevious", "MoveNext", "MoveLast"); }
std::vector<Move> operator+(std::vector<Move> a, const std::vector<Move>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A click on row `row` of the grid DataGrid1, in the current cell's column.
Move clickingRow(int row)
{
    return {QString("Row%1").arg(row + 1), [row](QWidget* w) {
                auto* grid = child<QAbstractItemView>(w, "DataGrid1");
                if (!grid) return;
                const QModelIndex at = grid->model()->index(row, std::max(0, grid->currentIndex().column()));
                grid->scrollTo(at);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
            }};
}

// A key pressed in the cell being typed in.
Move keying(const QString& name, Qt::Key key)
{
    return {name, [key](QWidget* w) {
                QWidget* at = QApplication::focusWidget();
                ASSERT_TRUE(at && w->isAncestorOf(at));
                QTest::keyClick(at, key);
            }};
}

struct ProgramMoves {
    Program program;
    Moves moves;
};
void PrintTo(const ProgramMoves& m, std::ostream* os) { *os << typed_input::rowName(m.moves); }

typed_input::Screen screen(const QString& name, const QString& state, std::function<void(QWidget*)> reach,
                           QStringList notTyped = {})
{
    return {name, state, std::move(reach), std::move(notTyped)};
}

std::vector<ProgramMoves> quellanMoves(int classLevel)
{
    const QString c = QString::number(classLevel), a = c + "-A", b = c + "-B";
    // The first student of the list (rolls first, then admission numbers).
    const QString first = classLevel == 11 ? "B1" : "W1";
    std::vector<ProgramMoves> out;
    // The second subject's maxima.
    {
        Moves m{screen("frmMoreSettings" + c, "", [](QWidget* w) { typed_input::press(w, "MoveNext"); }),
                navigator(),
                Moving::Stores,
                {{"Text7", "5%1"}},
                {{"Text7", "7O"}}};
        out.push_back({Program::Quellan, m});
    }
    // A student of the list, and a new one after Add.
    const QString profile = classLevel == 11 ? "Asha" : "Yash";
    const std::vector<Move> studentMoves =
        arrows("Command1", "Command2", "Command3", "Command4") +
        std::vector<Move>{pressing("Add", "Command5"), typed_input::searching("Search", "Text6", first, "Command8")};
    out.push_back({Program::Quellan,
                   {screen("frmStudentEntry" + c, "", [](QWidget* w) { typed_input::press(w, "Command3"); }, {"Text6"}),
                    studentMoves,
                    Moving::Stores,
                    {{"Text2", "Neha%1"}},
                    {{"Text1", first}}}});   // another student's admission number
    {
        std::vector<Move> fromNew = studentMoves;
        fromNew.erase(fromNew.begin() + 2);   // Next: a new student stands after the last
        out.push_back({Program::Quellan,
                       {screen("frmStudentEntry" + c, "new",
                               [](QWidget* w) {
                                   typed_input::press(w, "Command3");
                                   typed_input::press(w, "Command5");
                               },
                               {"Text6"}),
                        fromNew,
                        Moving::Stores,
                        {{"Text1", "N%1"},
                         {"Text2", "Neha%1"},
                         {"Combo1", a},
                         {"Combo2", "Science"},
                         {"Text3", "Sci-" + c},
                         {"Text4", "4%1"},
                         {"Combo3", "English"},
                         {"Combo4", "Physics"},
                         {"Combo5", "Chemistry"},
                         {"Combo6", "Maths"},
                         {"Combo7", "Biology"}},
                        {{"Text2", "Neha%1"}}}});   // no admission number
    }
    const auto classAndStream = [](const QString& cls) {
        return QList<std::pair<QString, QString>>{{"Combo1", cls}, {"Combo2", "Science"}};
    };
    out.push_back({Program::Quellan,
                   {screen("frmStudentProfile" + c, "", thenSecond(choosing(classAndStream(a), "Command3"), "MoveNext"),
                           {"Combo1", "Combo2"}),
                    navigator() + std::vector<Move>{goingTo(classAndStream(b), "Command3")},
                    Moving::Stores,
                    {{"Text7", "Ruby%1"}}}});
    out.push_back({Program::Quellan,
                   {screen("frmAttendance" + c, "",
                           [choose = choosing(classAndStream(a), "Command3")](QWidget* w) {
                               choose(w);
                               auto* grid = child<QAbstractItemView>(w, "DataGrid1");
                               grid->setCurrentIndex(grid->model()->index(1, 0));
                           },
                           {"Combo1", "Combo2"}),
                    {clickingRow(0), clickingRow(2), keying("Down", Qt::Key_Down), keying("Tab", Qt::Key_Tab),
                     goingTo(classAndStream(b), "Command3")},
                    Moving::Stores,
                    {{"DataGrid1/T1 Meetings", "%1"}},
                    {{"DataGrid1/T1 Meetings", "x"}}}});
    // Every button of the attendance screen with a cell of the second term
    // being typed: each stores the cell first, or asks. "Clear Term-2",
    // which clears that term, is tried with a cell of the first term typed.
    const auto clearing = [](int term) {
        return QStringList{QString("Clear term-%1 attendance details. Are you sure...?").arg(term)};
    };
    for (const char* cell : {"DataGrid1/T2 Meetings", "DataGrid1/T1 Meetings"}) {
        const bool second = QString(cell).contains("T2");
        Moves m{screen("frmAttendance" + c, second ? "buttons" : "Clear Term-2",
                       [choose = choosing(classAndStream(a), "Command3")](QWidget* w) {
                           choose(w);
                           auto* grid = child<QAbstractItemView>(w, "DataGrid1");
                           grid->setCurrentIndex(grid->model()->index(1, 0));
                       },
                       {"Combo1", "Combo2"}),
                {},
                Moving::Stores,
                {{cell, "%1"}},
                {{cell, "x"}}};
        if (second) {
            m.everyButton = true;
            m.buttonsElsewhere = {"Command2"};
            m.buttonSays = {{"Command1", clearing(1)}};
        } else {
            m.moves = {typed_input::clicking("Command2", clearing(2))};
        }
        out.push_back({Program::Quellan, m});
    }
    const auto marksList = [](const QString& cls) {
        return QList<std::pair<QString, QString>>{{"Combo1", cls}, {"Combo3", "Science"}, {"Combo2", "FA-1"}};
    };
    out.push_back({Program::Quellan,
                   {screen("frmOriginalMarksEntry" + c, "",
                           thenSecond(choosing(marksList(a), "Command1"), "Command3"), {"Combo1", "Combo2", "Combo3"}),
                    arrows("Command6", "Command5", "Command3", "Command4") +
                        std::vector<Move>{goingTo(marksList(b), "Command1")},
                    Moving::Stores,
                    {{"Text7", "%1"}},
                    {{"Text7", "99"}}}});   // above the maximum 70
    if (classLevel == 11) {
        out.push_back({Program::Quellan,
                       {screen("frmSubjectSettings11", "Edit",
                               [](QWidget* w) {
                                   typed_input::press(w, "MoveNext");
                                   typed_input::press(w, "Command5");
                               }),
                        navigator() + std::vector<Move>{clickingRow(0)},
                        Moving::Stores,
                        {{"Text2", "Botany%1"}},
                        {{"Text3", "75"}}}});   // theory and practical then sum to 105
        out.push_back({Program::Quellan,
                       {screen("frmSubjectSettings11", "Add", [](QWidget* w) { typed_input::press(w, "Command1"); }),
                        {pressing("First", "MoveFirst"), pressing("Previous", "MovePrevious"),
                         pressing("Last", "MoveLast"), clickingRow(0)},
                        Moving::Stores,
                        {{"Text1", "1%2"},   // three digits whatever the try
                         {"Text2", "Economics%1"},
                         {"Text3", "80"},
                         {"Text4", "20"},
                         {"Combo1", "Yes"}},
                        {{"Text4", "30"}}}});   // only the practical marks
        const QList<std::pair<QString, QString>> misc{{"Combo4", "11-A"}, {"Combo5", "Science"}};
        out.push_back({Program::Quellan,
                       {screen("frmMiscSubjectMarksEntry11", "", thenSecond(choosing(misc, "Command3"), "MoveNext"),
                               {"Combo4", "Combo5"}),
                        navigator() +
                            std::vector<Move>{goingTo({{"Combo4", "11-B"}, {"Combo5", "Science"}}, "Command3")},
                        Moving::Stores,
                        {{"Text13", "%1"}},
                        {{"Text13", "60"}}}});   // above the term's maximum 50
    }
    return out;
}

// Velmora's student profile and grading screens, the main program's, in
// Velmora's context; its register's add panel.
std::vector<ProgramMoves> velmoraMoves()
{
    std::vector<ProgramMoves> out;
    const auto classList = [](const QString& list, const QString& cls) {
        return QList<std::pair<QString, QString>>{{list, cls}};
    };
    out.push_back({Program::Velmora,
                   {screen("Form4", "", thenSecond(choosing(classList("Combo1", "LKG-A"), "Command9"), "MoveNext"),
                           {"Combo1", "Text1"}),
                    navigator() + std::vector<Move>{typed_input::searching("Find", "Text1", "1", "Command1"),
                                                    goingTo(classList("Combo1", "LKG-B"), "Command9")}}});
    for (const char* form : {"Form14", "Form15", "Form16", "Form17", "Form18", "Form19"})
        out.push_back({Program::Velmora,
                       {screen(form, "", thenSecond(choosing(classList("Combo1(0)", "LKG-A"), "Command1"), "Command4"),
                               {"Combo1(0)", "Text4"}),
                        arrows("Command2", "Command3", "Command4", "Command5") +
                            std::vector<Move>{typed_input::searching("Find", "Text4", "1", "Command6"),
                                              goingTo(classList("Combo1(0)", "LKG-B"), "Command1")}}});
    out.push_back({Program::Velmora,
                   {screen("Form12", "Add panel",
                           [](QWidget* w) {
                               typed_input::press(w, "Command2");
                               typed_input::press(w, "Command10");
                               typed_input::press(w, "Command1");
                           },
                           {"Text6", "Combo2", "Text5", "Text4"}),
                    arrows("Command8", "Command9", "Command10", "Command11") +
                        std::vector<Move>{pressing("Find", "Command2")},
                    Moving::Keeps}});
    return out;
}

std::vector<ProgramMoves> operator+(std::vector<ProgramMoves> a, const std::vector<ProgramMoves>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<ProgramMoves> allMoves()
{
    return quellanMoves(11) + quellanMoves(12) + velmoraMoves();
}

// Screens without moves: a single row of settings, or no typed work.
const QStringList kQuellanNoMoves = {"frmOtherSettings11", "frmReportcards11", "frmReportCards12"};
const QStringList kVelmoraNoMoves = {"Form1", "Form21"};

class MovesOfEveryScreen : public ScreensFixture, public ::testing::WithParamInterface<ProgramMoves> {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        addStudents({"B1"});
        addStudent(11, "S1", "Sara", "11-A", 1);
        addStudent(11, "S3", "Sona", "11-A", 3);
        addStudent(12, "Y2", "Yash", "12-A", 2);
        addStudent(12, "Y3", "Yuvi", "12-A", 3);
        addStudent(12, "W1", "Wani", "12-B", 1);
        for (auto [name, cls, adm, roll] : {std::tuple{"Ila", "LKG-A", "V2", 2.0},
                                            std::tuple{"Isha", "LKG-A", "V3", 3.0},
                                            std::tuple{"Jai", "LKG-B", "V4", 1.0}})
            students::addStudent(velmora::database(), students::Program::PrePrimary, {name, cls, adm, roll});
    }
};

TEST_P(MovesOfEveryScreen, EachMoveStoresWhatWasTypedOrAsksOnce)
{
    const ProgramMoves& m = GetParam();
    typed_input::checkEveryMove(host(m.program), m.moves, {&database(m.program)}, *messages);
}

INSTANTIATE_TEST_SUITE_P(Screens, MovesOfEveryScreen, ::testing::ValuesIn(allMoves()),
                         [](const ::testing::TestParamInfo<ProgramMoves>& p) {
                             return (p.param.program == Program::Quellan ? "Quellan_" : "Velmora_") +
                                    typed_input::rowName(p.param.moves);
                         });

// A new screen must be put in the moves table (or among those without moves):
// every screen of Quellan, and every screen of Velmora's main window.
TEST_F(EveryScreen, EveryRegisteredScreenIsInTheMovesTable)
{
    const std::vector<ProgramMoves> moves = allMoves();
    for (Program p : {Program::Quellan, Program::Velmora})
        for (const QString& name : host(p).names()) {
            const bool tabled = std::any_of(moves.begin(), moves.end(), [&](const ProgramMoves& m) {
                return m.program == p && m.moves.screen.name == name;
            });
            EXPECT_TRUE(tabled || (p == Program::Quellan ? kQuellanNoMoves : kVelmoraNoMoves).contains(name))
                << qPrintable(name);
        }
}

// A screen showing a grid to type into has every button of it clicked with
// a cell being typed (a new grid screen, or a new button, is not forgotten).
class MovesTable : public MovesOfEveryScreen {};
TEST_F(MovesTable, EveryScreenWithAGridHasEveryButtonInTheTable)
{
    std::vector<Moves> rows;
    for (const ProgramMoves& m : allMoves()) rows.push_back(m.moves);
    for (const ProgramMoves& m : allMoves())
        EXPECT_EQ(typed_input::gridWithoutItsButtons(host(m.program), m.moves, rows, *messages).toStdString(), "");
}

// Class 12's maximum marks: "Sync with Class 11" replaces every subject
// with class 11's. A maximum typed and not yet stored is not dropped without
// a question when the copy fails: it is still shown, or was stored, or the
// user was asked "Discard the changes and go on?".
TEST_F(EveryScreen, SyncWithClassElevenThatCopiesNothingKeepsWhatWasTypedUnlessAsked)
{
    QWidget* w = host(Program::Quellan).open("frmMoreSettings12");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(typeIn(w, "Text7", "55"), "55");
    kx().exec("CREATE TRIGGER \"copy refused\" BEFORE DELETE ON SubjectSettings12 BEGIN "
              "SELECT RAISE(ABORT, 'the disk refused the write'); END");
    typed_input::press(w, "Command3");
    const bool asked = messages->texts().contains("Discard the changes and go on?");
    const bool stored = kx().scalar("SELECT COUNT(*) FROM SubjectSettings12 WHERE FA1THMM = 55").toInt() > 0;
    EXPECT_TRUE(asked || stored || shownIn(w, "Text7") == "55")
        << "the typed maximum went without a word: " << messages->texts().join(" / ").toStdString();
    kx().exec("DROP TRIGGER \"copy refused\"");
    messages->answerNext(ui::Answer::Yes);
    close(w);
}

// Opening a menu of the main window is no leaving of an attendance cell
// being typed in: once the menu is closed with Escape (and the keyboard given
// back from the menu bar with a second Escape), nothing is stored or said,
// and the cell is still open with what was typed and has the keyboard.
TEST_F(EveryScreen, OpeningAMenuNeitherStoresNorClosesAnAttendanceCellBeingTyped)
{
    QWidget* w = open(*rowOf(Program::Quellan, "frmAttendance11"));
    ASSERT_NE(w, nullptr);
    const QString stored = "SELECT Term2Meetings FROM StudentProfile11 WHERE AdmNo = 'A2'";
    const QVariant before = kx().scalar(stored);
    EXPECT_EQ(typeIn(w, "DataGrid1/T2 Meetings", "50"), "50");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(child<QAbstractItemView>(w, "DataGrid1")->isAncestorOf(editor));
    auto* main = static_cast<senior::MDIForm1*>(windows[Program::Quellan].get());
    QMenuBar* bar = main->menuBar();
    QAction* menu = nullptr;
    for (QAction* a : bar->actions())
        if (a->text().remove('&') == "Class 11") menu = a;
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(kx().scalar(stored).toString(), before.toString());
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "50");
    EXPECT_TRUE(editor->hasFocus());
    // The keyboard still types into the cell; closing stores it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(editor->text(), "501");
    EXPECT_TRUE(close(w));
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(kx().scalar(stored).toString(), "501");
}

// Enter in an attendance cell stores it and stays there: a value the cell
// refuses keeps the cell open with what was typed, after the one message.
TEST_F(EveryScreen, EnterOnARefusedAttendanceCellKeepsWhatWasTyped)
{
    QWidget* w = open(*rowOf(Program::Quellan, "frmAttendance11"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(typeIn(w, "DataGrid1/T1 Meetings", "x"), "x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{"Only numeric entry is accepted."});
    EXPECT_EQ(shownIn(w, "DataGrid1/T1 Meetings"), "x");
    // Typed again in the cell still open, it is stored.
    messages->clear();
    EXPECT_EQ(typed_input::typeInto(QApplication::focusWidget(), "120"), "120");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(kx().scalar("SELECT Term1Meetings FROM StudentProfile11 WHERE AdmNo = 'A2'").toString(), "120");
    EXPECT_TRUE(close(w));
}

// A button of the attendance screen pressed while a cell is being typed, with
// the mouse or reached with the keyboard and pressed with Space: the cell is
// stored first and the button acts; a value the cell refuses gets its
// message and the question, No keeps the cell open as typed and the button
// does nothing, Yes drops it and the button acts. Space does exactly what
// the click does.
TEST_F(EveryScreen, SpaceOnAButtonStoresOrAsksAboutTheAttendanceCellBeingTypedAsAClickDoes)
{
    const QString meetings = "SELECT CAST(Term1Meetings AS INTEGER) || '/' || CAST(Term2Meetings AS INTEGER) "
                             "FROM StudentProfile11 WHERE AdmNo = 'A2'";
    const QString clearing = "Clear term-1 attendance details. Are you sure...?";
    const QString numeric = "Only numeric entry is accepted.";
    const QString goOn = "Discard the changes and go on?";
    struct Case {
        const char* typed;         // into Term 2's meetings (stored 90; Term 1's 100)
        ui::Answer discard;        // to the question, where the cell is refused
        QStringList said;
        QString stored;            // Term 1's and Term 2's meetings afterwards
        QString open;              // what the cell still being typed shows, "" when it closed
    };
    const Case cases[] = {
        {"50", ui::Answer::No, {clearing}, "0/50", ""},
        {"x", ui::Answer::No, {numeric, goOn}, "100/90", "x"},
        {"x", ui::Answer::Yes, {numeric, goOn, clearing}, "0/90", ""},
    };
    for (const bool space : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(space ? "Space" : "a click") + " after " + c.typed + ", " +
                         (c.discard == ui::Answer::Yes ? "Yes" : "No"));
            kx().exec("UPDATE StudentProfile11 SET Term1Meetings = 100, Term2Meetings = 90 WHERE AdmNo = 'A2'");
            QWidget* w = open(*rowOf(Program::Quellan, "frmAttendance11"));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(typeIn(w, "DataGrid1/T2 Meetings", c.typed), c.typed);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            auto* button = child<QPushButton>(w, "Command1");
            ASSERT_NE(button, nullptr);
            ASSERT_EQ(button->text(), "Clear Term-1");
            messages->clear();
            if (QString(c.typed) == "x") messages->answerNext(c.discard);
            messages->answerNext(ui::Answer::Yes);   // to "Clear term-1 ..."
            if (space) {
                // Reached with the keyboard: the cell stays open as typed
                // while the button has the keyboard, and a key that does not
                // press the button leaves it so.
                button->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(button->hasFocus());
                QTest::keyClick(button, Qt::Key_A);
                EXPECT_TRUE(editor->isVisible());
                EXPECT_EQ(editor->text(), c.typed);
                EXPECT_EQ(messages->texts(), QStringList());
                EXPECT_EQ(kx().scalar(meetings).toString(), "100/90");
                QTest::keyClick(button, Qt::Key_Space);
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            EXPECT_EQ(messages->texts(), c.said);
            EXPECT_EQ(kx().scalar(meetings).toString(), c.stored);
            QLineEdit* still = nullptr;
            for (QLineEdit* e : child<QAbstractItemView>(w, "DataGrid1")->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) still = e;
            EXPECT_EQ(still ? still->text() : QString(), c.open);
            messages->clearAnswers();
            messages->answerNext(ui::Answer::Yes);
            EXPECT_TRUE(close(w));
            messages->clearAnswers();
            messages->clear();
        }
}

} // namespace
