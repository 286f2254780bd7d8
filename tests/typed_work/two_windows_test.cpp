// Two windows of one screen on one row, over every screen of the three
// programs that saves a row. Each window edits a field of its own and both are
// stored; every save works out the row's derived fields (a total, a count, a
// percent) again from the row as it then stands, so a derived field always
// equals its stored sources, whichever window stored them; the same field
// edited in both is refused once (the changed-row message) and stored by the
// next click; after each save the window shows the row as stored, what the
// other window stored included. The rows are fresh: their totals were never
// stored. The screens come from the programs' main windows, as their menus
// open them: a screen added later without a row here, or in the list of
// those that save no row, fails.
#include "gallery.h"
#include "main_program/screens.h"
#include "cce/grading.h"
#include "marks_entry/asl_marks.h"
#include "marks_entry/misc_marks.h"
#include "pre_primary/screens.h"
#include "senior_secondary/screens.h"
#include "senior_shell/senior_main_window.h"
#include "senior_students/attendance_rules.h"
#include "senior_support.h"
#include "shell/class_details.h"
#include "shell/logins.h"
#include "shell/passwords.h"
#include "shell/main_window.h"
#include "students/profile_rules.h"
#include "students/student_records.h"
#include "students/student_register.h"
#include "every_screen_rows.h"
#include "refused_commits.h"
#include "typed_input.h"
#include "ui/widgets.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <map>
#include <memory>

namespace {

enum class Program { Vodeve, Quellan, Velmora };

// A text typed into an input: a box, a list, or "<grid>/<column caption>"
// (the grid's first row).
struct Edit {
    QString input;
    QString text;
    QString again = {};   // another text for the same input (the same field edited in both windows)
    QString storedAs = {};   // what the field then holds, where not the text ("*": whatever it holds)
    // "?" for a text: another entry of the list (or a text the box does not show).
};

// A stored row: its values by column name.
using Row = QVariantMap;

// A derived field of the row the windows work on: what it is worked out
// from, and (where the test can tell) what it must then hold.
struct Derived {
    QString column;
    QStringList sources;
    std::function<QVariant(const Row&)> value = {};
};

// B stores `first`, then A, still showing the row as it was before, stores
// `second`, another source of a derived field B's save wrote: both are
// stored, the derived field worked out from both. `firstOn` names B's screen
// where it is another.
struct Clash {
    QString name;
    Edit first, second;
    QString firstOn = {};
    std::function<void(QWidget*)> firstReach = {};
};


struct ScreenRow {
    Program program;
    QString screen;                        // as the main window registers it
    std::function<void(QWidget*)> reach;   // brings a new window to the row
    // Two fields apart: B stores `b`, then A stores `a`, both stored; then B
    // stores `a.again` over A's: refused once, then stored.
    std::optional<std::pair<Edit, Edit>> apart;
    std::vector<Clash> clashes = {};
    std::vector<Derived> derived = {};
    // Columns a save may write besides the edited fields and their derived
    // fields: the same field in the student's rows of other tables.
    QStringList mirrored = {};
    // The click that stores: the Save button, unless given.
    std::function<void(QWidget*)> save = {};
    // What a user does before typing, where the screen's boxes are not open
    // for typing at all times.
    std::function<void(QWidget*)> beforeTyping = {};
};

void PrintTo(const ScreenRow& r, std::ostream* os) { *os << r.screen.toStdString(); }

std::string said(const ui::MessageRecorder& m) { return m.texts().join(" / ").toStdString(); }

bool isNumber(const QString& s, double& n)
{
    bool ok = false;
    n = s.trimmed().toDouble(&ok);
    return ok && !s.trimmed().isEmpty();
}

// Whether two values read alike: the same text, or the same number.
bool alike(const QVariant& a, const QVariant& b)
{
    const QString x = a.isNull() ? QString() : a.toString(), y = b.isNull() ? QString() : b.toString();
    if (x == y) return true;
    double m, n;
    return isNumber(x, m) && isNumber(y, n) && m == n;
}

double num(const Row& r, const QString& c) { return r.value(c).toString().trimmed().toDouble(); }

using typed_input::child;

using typed_input::columnOf;

// Types `text` into the input `name` of `screen` as a user does.
void typeIn(QWidget* screen, const QString& name, const QString& text)
{
    const int slash = name.indexOf('/');
    if (slash < 0) {
        QWidget* w = child<QWidget>(screen, name);
        auto* box = qobject_cast<QLineEdit*>(w);
        if (box && text.isEmpty()) {   // emptied as a user empties it
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (w) {
            typed_input::typeInto(w, text);
        }
        return;
    }
    auto* v = child<QAbstractItemView>(screen, name.left(slash));
    if (!v) return;
    v->setFocus();
    v->setCurrentIndex(v->model()->index(0, columnOf(v, name.mid(slash + 1))));
    typed_input::typeInto(v, text);
}

// What the input `name` shows (a grid's cell as drawn, its editor closed).
QString shownIn(QWidget* screen, const QString& name)
{
    const int slash = name.indexOf('/');
    if (slash < 0) {
        QWidget* w = child<QWidget>(screen, name);
        return w ? typed_input::shown(w) : QString();
    }
    auto* v = child<QAbstractItemView>(screen, name.left(slash));
    return v ? v->model()->index(0, columnOf(v, name.mid(slash + 1))).data().toString() : QString();
}

// The Save button of a screen: the one shown whose caption begins "Save".
void clickSave(QWidget* screen)
{
    for (QPushButton* b : screen->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().remove('&').startsWith("Save", Qt::CaseInsensitive)) {
            b->setFocus(Qt::MouseFocusReason);
            b->click();
            return;
        }
    ADD_FAILURE() << "no Save button on " << screen->objectName().toStdString();
}

// A grid stores its cell when Enter is pressed in the cell being typed in.
void enterInGrid(QWidget* screen)
{
    for (auto* grid : screen->findChildren<QAbstractItemView*>())
        for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible()) {
                QTest::keyClick(editor, Qt::Key_Return);
                return;
            }
    ADD_FAILURE() << "no cell being typed in on " << screen->objectName().toStdString();
}

// "Go" on the first class-section of `classSecs` a list of the screen offers.
std::function<void(QWidget*)> goOn(QStringList classSecs)
{
    return [classSecs](QWidget* w) { EXPECT_TRUE(gallery::goOnClassSection(w, classSecs)); };
}

// Lists chosen (list, entry) and buttons clicked, as a user loads a screen.
std::function<void(QWidget*)> choosing(QList<std::pair<QString, QString>> lists, QStringList buttons)
{
    return [lists, buttons](QWidget* w) {
        for (const auto& [list, entry] : lists) {
            auto* c = child<QComboBox>(w, list);
            if (!c) return;
            const int i = c->findText(entry);
            c->setCurrentIndex(i);
            c->setEditText(entry);
            emit c->activated(i);
        }
        for (const QString& b : buttons)
            if (auto* button = child<QPushButton>(w, b)) button->click();
    };
}

// The class teacher's password screen on 9-A, its old password confirmed.
void confirmOldPassword(QWidget* w)
{
    auto* f = static_cast<shell::Form6*>(w);
    f->Combo1->setEditText("9-A");
    f->Text1->setText("abc");
    f->Command1->click();
}

// A sum of columns, each empty one counting 0.
std::function<QVariant(const Row&)> sum(QStringList columns)
{
    return [columns](const Row& r) {
        double s = 0;
        for (const QString& c : columns) s += num(r, c);
        return QVariant(s);
    };
}
// How many of the columns name something.
std::function<QVariant(const Row&)> countNamed(QStringList columns)
{
    return [columns](const Row& r) {
        int n = 0;
        for (const QString& c : columns) {
            const QString name = r.value(c).toString().trimmed();
            n += !name.isEmpty() && name != "***" && name != "--";
        }
        return QVariant(n);
    };
}

// ---- The screens --------------------------------------------------------------

// A grading screen of the primary classes on Pia (3-A): two of its grades.
ScreenRow grading(const QString& form)
{
    return {Program::Vodeve, form, goOn({"3-A"}), std::pair{Edit{"Combo1(1)", "?", "?"}, Edit{"Combo1(2)", "?"}}};
}

std::vector<ScreenRow> vodeveRows()
{
    std::vector<ScreenRow> rows;
    // Class details of 9-A: the four formative totals, the count of subjects
    // and of misc subjects.
    {
        ScreenRow r{Program::Vodeve, "Form62", goOn({"9-A"}),
                    std::pair{Edit{"Text15", "85", "86"}, Edit{"Text16", "90"}}};
        for (int n = 1; n <= 4; ++n) {
            QStringList maxima;
            for (int a = 1; a <= 5; ++a) maxima << QString("FA%1%2MM").arg(n).arg(a);
            r.derived.push_back({QString("FA%1MM").arg(n), maxima, sum(maxima)});
        }
        QStringList subjects, misc;
        for (int k = 1; k <= 7; ++k) subjects << QString("Subject%1").arg(k);
        for (int m = 1; m <= 3; ++m) misc << QString("MiscSub%1Name").arg(m);
        r.derived.push_back({"TotalSubjects", subjects, countNamed(subjects)});
        r.derived.push_back({"MiscSubNo", misc, countNamed(misc)});
        // The first two activities' maxima of each formative assessment.
        const std::pair<const char*, const char*> activities[] = {
            {"Text28", "Text27"}, {"Text2", "Text3"}, {"Text34", "Text33"}, {"Text9", "Text10"}};
        for (int n = 0; n < 4; ++n)
            r.clashes.push_back({QString("the FA-%1 total").arg(n + 1), {activities[n].first, "7"},
                                 {activities[n].second, "6"}});
        r.clashes.push_back({"the count of subjects", {"Text17", "English Lit"}, {"Text22", "Computer"}});
        r.clashes.push_back({"the count of misc subjects", {"Text38", "Dance"}, {"Text40", ""}});
        rows.push_back(r);
    }
    // The class teacher's password, while the class details screen stores
    // the teacher's name: the password is stored, the name kept.
    rows.push_back({Program::Vodeve,
                    "Form6",
                    confirmOldPassword,
                    {},
                    {{"the teacher's name stored by Class Details",
                      {"Text8", "Mr Sen"},
                      {"Text3", "new", {}, "*"},
                      "Form62",
                      goOn({"9-A"})}}});
    rows.push_back({Program::Vodeve, "Form8", {}, std::pair{Edit{"Text1", "Vidya Mandir", "Vidya Niketan"},
                                                           Edit{"Text5", "Mrs Iyer"}}});
    // The profile of Nita: each term's meetings (the school's working days)
    // and percent go with its attendance.
    {
        ScreenRow r{Program::Vodeve, "Form4", goOn({"9-A"}),
                    std::pair{Edit{"Text22", "40", "41"}, Edit{"Text25", "45"}}};
        for (const QString t : {"1", "2"}) {
            const QString attended = "Term" + t + "TotalAttendance", meetings = "Term" + t + "TotalMeeting";
            r.derived.push_back({meetings, {attended}, [t](const Row&) { return QVariant(t == "1" ? 50 : 60); }});
            r.derived.push_back({"Term" + t + "Percent", {attended, meetings}, [attended, meetings](const Row& row) {
                                     return QVariant(students::attendancePercent(row.value(attended).toString(),
                                                                                 row.value(meetings).toString()));
                                 }});
        }
        rows.push_back(r);
    }
    // The marks grid of 9-A: an activity's total sums the activities.
    {
        ScreenRow r{Program::Vodeve, "Form10", goOn({"9-A"}), {}};
        QStringList activities;
        for (int a = 1; a <= 5; ++a) activities << QString("FA1Sub1A%1").arg(a);
        r.derived.push_back({"FA1Sub1Total", activities, sum(activities)});
        r.clashes.push_back({"the FA-1 total", {"DataGrid1/Project [10]", "6"}, {"DataGrid1/Written Test [10]", "7"}});
        r.save = enterInGrid;
        rows.push_back(r);
    }
    // Misc subjects of 9-A (Art, Music, Yoga): a total is the mean of its terms.
    {
        ScreenRow r{Program::Vodeve, "Form13", goOn({"9-A"}),
                    std::pair{Edit{"Text2", "40", "41"}, Edit{"Text8", "30"}}};
        for (int m = 1; m <= 3; ++m)
            r.derived.push_back({marks::misc::totalColumn(m),
                                 {marks::misc::termColumn(m, 1), marks::misc::termColumn(m, 2)},
                                 [m](const Row& row) {
                                     return QVariant(marks::misc::total(
                                         row.value(marks::misc::termColumn(m, 1)).toString(),
                                         row.value(marks::misc::termColumn(m, 2)).toString()));
                                 }});
        r.clashes.push_back({"the third subject's total", {"Text9", "20"}, {"Text8", "35"}});
        rows.push_back(r);
    }
    for (const char* form : {"Form14", "Form15", "Form16", "Form17", "Form18", "Form19"}) rows.push_back(grading(form));
    // ASL of Nita: the totals, and the best mark and grade of both.
    {
        ScreenRow r{Program::Vodeve, "Form22", goOn({"9-A"}), {}};
        const QStringList parts = {"SA1ASLSpeaking", "SA1ASLListening", "SA2ASLSpeaking", "SA2ASLListening"};
        // Class 9: a term's total is the mean of its two marks times 5.
        const auto aslTotal = [](const char* speaking, const char* listening) {
            return [=](const Row& row) {
                return QVariant(*marks::asl::total(9, num(row, speaking), num(row, listening)));
            };
        };
        const auto best = [](const Row& row) {
            return marks::asl::best(row.value("SA1ASLTotal").toString(), row.value("SA2ASLTotal").toString());
        };
        r.derived = {{"SA1ASLTotal", {"SA1ASLSpeaking", "SA1ASLListening"}, aslTotal("SA1ASLSpeaking", "SA1ASLListening")},
                     {"SA2ASLTotal", {"SA2ASLSpeaking", "SA2ASLListening"}, aslTotal("SA2ASLSpeaking", "SA2ASLListening")},
                     {"BestASLMark", parts + QStringList{"SA1ASLTotal", "SA2ASLTotal"},
                      [best](const Row& row) { return QVariant(best(row).mark); }},
                     {"BestASLGrade", parts + QStringList{"SA1ASLTotal", "SA2ASLTotal"},
                      [best](const Row& row) { return QVariant(best(row).grade); }}};
        r.clashes.push_back({"the best mark", {"Text5", "4"}, {"Text2", "3"}});
        rows.push_back(r);
    }
    // Co-scholastic marks of Esha (8-A): points and grades, and their total.
    {
        ScreenRow r{Program::Vodeve, "Form24", goOn({"8-A"}),
                    std::pair{Edit{"Text4(1)", "7", "8"}, Edit{"Combo2", "?"}}};
        // Points out of 5 over 8-A's maximum of 10; a class 8 total counts
        // the grade points of all twenty items.
        QStringList all;
        std::vector<std::pair<QString, QString>> items;
        for (const char* group : {"LS1", "LS2", "LS3", "LS4", "LS5", "LS6", "LS7", "LS8", "LS9", "LS10", "WE1", "VPA1",
                                  "AV1", "AV2", "AV3", "AV4", "CSA1", "CSA2", "HPE1", "HPE2"})
            items.emplace_back(QString(group) + "M1", QString(group) + "M2");
        const auto points = [](QString m1, QString m2) {
            return [=](const Row& row) { return cce::Get5(num(row, m1), num(row, m2), 10, {}); };
        };
        for (int i = 0; i < 20; ++i) {
            const auto& [m1, m2] = items[i];
            const QString item = m1.chopped(2);
            all << m1 << m2;
            r.derived.push_back({item + "P", {m1, m2}, [p = points(m1, m2)](const Row& row) { return QVariant(p(row)); }});
            r.derived.push_back(
                {item + "G", {m1, m2}, [p = points(m1, m2)](const Row& row) { return QVariant(cce::CoGrade(p(row))); }});
        }
        r.derived.push_back({"TotalCoScholasticPoints", all, [items, points](const Row& row) {
                                 int total = 0;
                                 for (const auto& [m1, m2] : items) total += cce::CoGradePoint(cce::CoGrade(points(m1, m2)(row)));
                                 return QVariant(total);
                             }});
        r.clashes.push_back({"the total of points", {"Text4(2)", "6"}, {"Text4(1)", "5"}});
        rows.push_back(r);
    }
    // The register's edit panel on the first student found: his name and
    // roll number in every table. A save closes the panel; Edit shows the
    // student as stored again.
    {
        ScreenRow r{Program::Vodeve, "Form12",
                    [](QWidget* w) {
                        auto* f = static_cast<students::Form12*>(w);
                        f->Command2->click();
                        f->Command13->click();
                    },
                    std::pair{Edit{"Text12", "Nita Rao", "Nita Devi"}, Edit{"Text8", "5"}}};
        r.save = [](QWidget* w) {
            auto* f = static_cast<students::Form12*>(w);
            f->Command14->click();
            f->Command13->click();
        };
        rows.push_back(r);
    }
    rows.push_back({Program::Vodeve, "Form36", goOn({"9-A"}), std::pair{Edit{"Text1(1)", "Kind", "Gentle"},
                                                                       Edit{"Text1(3)", "Music"}}});
    rows.push_back(
        {Program::Vodeve, "Form37", goOn({"8-A"}), std::pair{Edit{"Combo1(1)", "?", "?"}, Edit{"Combo1(2)", "?"}}});
    return rows;
}

std::vector<ScreenRow> quellanRows()
{
    std::vector<ScreenRow> rows;
    // The subject list: a subject's total maximum.
    {
        ScreenRow r{Program::Quellan, "frmSubjectSettings11", choosing({}, {"Command5"}),
                    std::pair{Edit{"Text2", "Life Science", "Bio Science"}, Edit{"Combo1", "?"}}};
        r.derived.push_back({"TotalMarks", {"TheoryMarks", "PracticalMarks"}, sum({"TheoryMarks", "PracticalMarks"})});
        // "Edit Subject" again once a save has closed the boxes.
        r.beforeTyping = [](QWidget* w) {
            if (auto* save = w->findChild<QPushButton*>("Command3"); save && !save->isEnabled())
                w->findChild<QPushButton*>("Command5")->click();
        };
        rows.push_back(r);
    }
    rows.push_back(
        {Program::Quellan, "frmOtherSettings11", {}, std::pair{Edit{"Text1", "90", "91"}, Edit{"Text3", "Chess"}}});
    {
        ScreenRow r{Program::Quellan, "frmMiscSubjectMarksEntry11",
                    choosing({{"Combo4", "11-A"}, {"Combo5", "Science"}}, {"Command3"}),
                    std::pair{Edit{"Text13", "41", "42"}, Edit{"Text19", "43"}}};
        for (int m = 1; m <= 3; ++m) {
            const QString t1 = QString("MiscSub%1T1").arg(m), t2 = QString("MiscSub%1T2").arg(m);
            r.derived.push_back({QString("MiscSub%1Total").arg(m), {t1, t2}, sum({t1, t2})});
        }
        const QStringList names = {"MiscSubName1", "MiscSubName2", "MiscSubName3"};
        r.derived.push_back({"TotalMiscSubjects", names, countNamed(names)});
        r.clashes.push_back({"the third subject's total", {"Text20", "20"}, {"Text19", "35"}});
        r.clashes.push_back({"the count of misc subjects", {"Combo2", "Music"}, {"Combo1", "Yoga"}});
        rows.push_back(r);
    }
    for (int classLevel : {11, 12}) {
        const QString c = QString::number(classLevel), classSec = c + "-A";
        const QString science = "Science";
        // Maximum marks of the first subject: every maximum goes into the
        // three sums, so two windows' maxima always meet.
        {
            ScreenRow r{Program::Quellan, "frmMoreSettings" + c, {}, {}};
            QStringList theory, practical, totals;
            for (const char* e : {"FA1", "FA2", "SA1", "FA3", "FA4", "SA2"}) {
                const QString th = QString(e) + "THMM", pr = QString(e) + "PRMM", tt = QString(e) + "TTMM";
                r.derived.push_back({tt, {th, pr}, sum({th, pr})});
                theory << th;
                practical << pr;
                totals << tt;
            }
            r.derived.push_back({"TheoryTotal", theory, sum(theory)});
            r.derived.push_back({"PracTotal", practical, sum(practical)});
            r.derived.push_back({"TotalTotal", totals, sum(totals)});
            r.clashes.push_back({"an assessment's total and the sums", {"Text8", "25"}, {"Text7", "65"}});
            rows.push_back(r);
        }
        // The first student: name and roll, and the sixth subject with the
        // count of main subjects; the same fields in the student's raw-marks
        // and result rows.
        {
            ScreenRow r{Program::Quellan,
                        "frmStudentEntry" + c,
                        {},
                        std::pair{Edit{"Text2", "Neha", "Nisha"}, Edit{"Text4", "7"}}};
            r.derived.push_back({"TotalMainSubjects", {"Subject6"}, [](const Row& row) {
                                     const QString sixth = row.value("Subject6").toString();
                                     return QVariant(sixth.isEmpty() || sixth == "***" ? 5 : 6);
                                 }});
            r.mirrored = {"SubName_Sub6"};
            rows.push_back(r);
        }
        rows.push_back({Program::Quellan, "frmStudentProfile" + c,
                        choosing({{"Combo1", classSec}, {"Combo2", science}}, {"Command3"}),
                        std::pair{Edit{"Text7", "Ruby", "Pearl"}, Edit{"Text12", "Mala"}}});
        {
            ScreenRow r{Program::Quellan, "frmAttendance" + c,
                        choosing({{"Combo1", classSec}, {"Combo2", science}}, {"Command3"}),
                        std::pair{Edit{"DataGrid1/T1 Meetings", "120", "121"}, Edit{"DataGrid1/T2 Meetings", "80"}}};
            for (const QString t : {"Term1", "Term2"})
                r.derived.push_back({t + "AttendancePercent", {t + "Meetings", t + "Attendance"}, [t](const Row& row) {
                                         return row.value(t + "Meetings").isNull()
                                                    ? row.value(t + "AttendancePercent")
                                                    : QVariant(senior::attendancePercent(num(row, t + "Attendance"),
                                                                                         num(row, t + "Meetings")));
                                     }});
            r.clashes.push_back(
                {"a term's percent", {"DataGrid1/T1 Attendance", "40"}, {"DataGrid1/T1 Meetings", "90"}});
            r.save = enterInGrid;
            rows.push_back(r);
        }
        // FA-1 marks: a subject's total is its theory and practical marks.
        {
            ScreenRow r{Program::Quellan, "frmOriginalMarksEntry" + c,
                        choosing({{"Combo1", classSec}, {"Combo3", science}, {"Combo2", "FA-1"}}, {"Command1"}),
                        std::pair{Edit{"Text7", "50", "51"}, Edit{"Text1", "40"}}};
            for (int s = 1; s <= 6; ++s) {
                const QString th = QString("FA1TH_Sub%1").arg(s), pr = QString("FA1PR_Sub%1").arg(s);
                r.derived.push_back({QString("FA1TT_Sub%1").arg(s), {th, pr}, sum({th, pr})});
            }
            r.clashes.push_back({"the total of a subject whose practical B stored", {"Text8", "20"}, {"Text7", "55"}});
            rows.push_back(r);
        }
    }
    return rows;
}

std::vector<ScreenRow> velmoraRows()
{
    return {{Program::Velmora, "Form1", {}, std::pair{Edit{"Text8", "Ruby", "Coral"}, Edit{"Text12", "110"}}}};
}

std::vector<ScreenRow> allRows()
{
    std::vector<ScreenRow> rows = vodeveRows();
    for (ScreenRow& r : quellanRows()) rows.push_back(r);
    for (ScreenRow& r : velmoraRows()) rows.push_back(r);
    return rows;
}

const std::vector<ScreenRow>& kRows()
{
    static const std::vector<ScreenRow> rows = allRows();
    return rows;
}

// The screens that save no row: logins, runs, printouts and viewers.
const QSet<QString> kNoRowSaved = {
    "Vodeve/Form1", "Vodeve/Form2", "Vodeve/Form3",   // logins, passwords
    "Vodeve/Form5", "Vodeve/Form9", "Vodeve/Form21", "Vodeve/Form23", "Vodeve/Form25", "Vodeve/Form41",
    "Vodeve/Form44",                                  // runs and printouts
    "Vodeve/Form38", "Vodeve/Form39", "Vodeve/Form40", // viewers
    "Quellan/frmReportcards11", "Quellan/frmReportCards12",   // result runs and cards
};

QString programName(Program p)
{
    switch (p) {
    case Program::Vodeve: return "Vodeve";
    case Program::Quellan: return "Quellan";
    case Program::Velmora: return "Velmora";
    }
    return {};
}

// ---- The fixture ----------------------------------------------------------------

class TwoWindows : public testing_support::SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        typed_input::addEveryScreenRows(mainDb(), shell::HashPassword("abc"));
        mainDb().exec("UPDATE SchoolInfo SET Term1TotalMeeting = 50, Term2TotalMeeting = 60");
        addMainSubjects();
        addStudents({"A2", "Z1"});
        kx().exec("UPDATE Settings11 SET MiscSubjectMaxMarks = 50, MiscSub1 = 'Yoga', MiscSub2 = 'Music', "
                  "MiscSub3 = 'Art'");
        // Asha takes Art (her count of misc subjects never stored), and both
        // students' first term has its meetings.
        kx().exec("UPDATE StudentProfile11 SET MiscSubName1 = 'Art', Term1Meetings = 100");
        kx().exec("UPDATE StudentProfile12 SET Term1Meetings = 100");
    }
    void TearDown() override
    {
        for (QPointer<QWidget>& w : opened)
            if (w) {
                messages->answerNext(ui::Answer::Yes);
                typed_input::closeWindow(w);
            }
        windows.clear();
        velmora::closeDatabase();
        SeniorTest::TearDown();
    }
    db::Database& database(Program p)
    {
        switch (p) {
        case Program::Vodeve: return mainDb();
        case Program::Quellan: return kx();
        case Program::Velmora: return velmora::database();
        }
        return mainDb();
    }
    // The screens of the program's main window `which` (0 or 1).
    ui::ScreenHost& host(Program p, int which)
    {
        auto& w = windows[{p, which}];
        if (!w) {
            switch (p) {
            case Program::Vodeve: {
                auto main = which == 0 ? openMainWindowAsAdmin() : std::make_unique<shell::MDIMain>();
                registerVodeveScreens(main->screens());
                w = std::move(main);
                break;
            }
            case Program::Quellan: w = std::make_unique<senior::MDIForm1>(registerQuellanScreens); break;
            case Program::Velmora:
                if (which == 0)
                    students::addStudent(velmora::database(), students::Program::PrePrimary,
                                         {"Ira", "LKG-A", "V1", 1.0});
                w = startVelmora();
                break;
            }
            w->show();
        }
        switch (p) {
        case Program::Vodeve: return static_cast<shell::MDIMain*>(w.get())->screens();
        case Program::Quellan: return static_cast<senior::MDIForm1*>(w.get())->screens();
        case Program::Velmora: return static_cast<velmora::MDIMain*>(w.get())->screens();
        }
        throw std::logic_error("no such program");
    }
    // A new window of the screen in main window `which`, brought to the row.
    QWidget* open(Program p, int which, const QString& screen, const std::function<void(QWidget*)>& reach)
    {
        QWidget* w = host(p, which).open(screen);
        EXPECT_NE(w, nullptr) << qPrintable(screen);
        if (!w) return nullptr;
        if (reach) reach(w);
        opened << w;
        messages->clear();
        return w;
    }
    void close(QWidget* w)
    {
        if (!w) return;
        messages->answerNext(ui::Answer::Yes);
        typed_input::closeWindow(w);
        messages->clearAnswers();
        messages->clear();
    }

    // Types `e` into the window and clicks its Save (or the row's store).
    // Returns what was typed ("?": another entry of the list, or a text the
    // box does not show).
    QString store(const ScreenRow& row, QWidget* w, const Edit& e, const QString& text)
    {
        messages->clear();
        if (row.beforeTyping) row.beforeTyping(w);
        QString typed = text;
        if (text == "?") {
            if (QWidget* input = child<QWidget>(w, e.input)) typed = typed_input::typeInto(input);
        } else {
            typeIn(w, e.input, text);
        }
        if (row.save)
            row.save(w);
        else
            clickSave(w);
        return typed;
    }
    int refusals() const
    {
        return int(messages->texts().filter("changed in another window").size());
    }
    void expectNoRefusalNorError(const std::string& when)
    {
        EXPECT_EQ(refusals(), 0) << when << ": " << said(*messages);
        EXPECT_TRUE(messages->texts().filter("Error").isEmpty()) << when << ": " << said(*messages);
    }

    // The cell a store wrote `text` to (table/rowid/column), from what it changed.
    static QString cellOf(const QStringList& changed, const QString& text)
    {
        if (text == "*") return changed.isEmpty() ? QString() : changed.front().section('=', 0, 0);
        for (const QString& c : changed)
            if (typed_input::holds({c}, text)) return c.section('=', 0, 0);
        return {};
    }
    // The stored row of a cell (table/rowid/column).
    Row storedRow(Program p, const QString& cell)
    {
        const QStringList part = cell.split('/');
        Row out;
        if (part.size() < 3) return out;
        QSqlQuery q = database(p).exec("SELECT * FROM " + db::quoteIdent(part[0]) + " WHERE rowid = ?",
                                       {part[1].toLongLong()});
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i) out.insert(q.record().fieldName(i), q.value(i));
        return out;
    }

    // Every derived field of the row holding `cell` that the test can work
    // out equals what its stored sources (and what the screen reads outside
    // the row) give: a save works every one of them out again.
    void expectDerivedInStep(const ScreenRow& row, const QString& cell, const std::string& when)
    {
        const Row now = storedRow(row.program, cell);
        for (const Derived& d : row.derived) {
            // A mirrored copy of the student's identity lies in a table of
            // its own, without the profile's derived fields.
            if (!d.value || !now.contains(d.column)) continue;
            EXPECT_TRUE(alike(now.value(d.column), d.value(now)))
                << when << ": " << d.column.toStdString() << " holds " << now.value(d.column).toString().toStdString()
                << ", its sources give " << d.value(now).toString().toStdString();
        }
    }
    // Only the edited fields, the derived fields and the edited fields'
    // copies in the student's other rows changed since `before`.
    void expectOnlyWritten(const ScreenRow& row, const typed_input::Snapshot& before, const QStringList& editedCells,
                           const std::string& when)
    {
        QSet<QString> allowed;
        for (const QString& cell : editedCells) allowed << cell.section('/', 2).toLower();
        for (const Derived& d : row.derived) allowed << d.column.toLower();
        for (const QString& m : row.mirrored) allowed << m.toLower();
        const QStringList changed = typed_input::changes(before, typed_input::snapshot(database(row.program)));
        for (const QString& c : changed)
            EXPECT_TRUE(allowed.contains(c.section('=', 0, 0).section('/', 2).toLower()))
                << when << ": " << c.toStdString() << " was written";
    }
    // The window shows the stored row in each input of `edits`.
    void expectShowsStored(const ScreenRow& row, QWidget* w, const QList<std::pair<Edit, QString>>& edits,
                           const std::string& when)
    {
        for (const auto& [e, cell] : edits) {
            if (cell.isEmpty() || e.storedAs == "*") continue;   // a password is never shown
            const QVariant stored = storedRow(row.program, cell).value(cell.section('/', 2));
            EXPECT_TRUE(alike(shownIn(w, e.input), stored))
                << when << ": " << e.input.toStdString() << " shows " << shownIn(w, e.input).toStdString()
                << ", stored " << stored.toString().toStdString();
        }
    }

    std::map<std::pair<Program, int>, std::unique_ptr<QWidget>> windows;
    QList<QPointer<QWidget>> opened;
};

class EveryScreen : public TwoWindows, public ::testing::WithParamInterface<ScreenRow> {};
class SharedDerivedFields : public TwoWindows, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(EveryScreen, EachWindowStoresItsOwnFieldAndTheSameFieldIsRefusedOnce)
{
    const ScreenRow& row = GetParam();
    const auto& [a, b] = *row.apart;
    QPointer<QWidget> wa = open(row.program, 0, row.screen, row.reach);
    QPointer<QWidget> wb = open(row.program, 1, row.screen, row.reach);
    ASSERT_TRUE(wa && wb);
    const typed_input::Snapshot start = typed_input::snapshot(database(row.program));

    // B stores its field.
    const QString tb = store(row, wb, b, b.text);
    expectNoRefusalNorError("B's save");
    const QStringList byB = typed_input::changes(start, typed_input::snapshot(database(row.program)));
    const QString cellB = cellOf(byB, tb);
    ASSERT_FALSE(cellB.isEmpty()) << "B's save stored no " << tb.toStdString() << ": " << byB.join(", ").toStdString()
                                  << " | " << said(*messages);
    expectDerivedInStep(row, cellB, "B's save");
    expectOnlyWritten(row, start, {cellB}, "B's save");
    expectShowsStored(row, wb, {{b, cellB}}, "B after its save");

    // A, which showed the row before B's save, stores another field: both stored.
    const typed_input::Snapshot afterB = typed_input::snapshot(database(row.program));
    const QString ta = store(row, wa, a, a.text);
    expectNoRefusalNorError("A's save");
    const QString cellA = cellOf(typed_input::changes(afterB, typed_input::snapshot(database(row.program))), ta);
    ASSERT_FALSE(cellA.isEmpty()) << "A's save stored no " << ta.toStdString() << ": " << said(*messages);
    EXPECT_TRUE(alike(storedRow(row.program, cellB).value(cellB.section('/', 2)), tb)) << "B's field was lost";
    expectDerivedInStep(row, cellA, "A's save");
    expectOnlyWritten(row, start, {cellA, cellB}, "both saves");
    expectShowsStored(row, wa, {{a, cellA}, {b, cellB}}, "A after its save");

    // B, still showing A's field as it was, stores it: refused once, the row
    // shown as stored; the next save stores it.
    if (a.again.isEmpty()) return;
    const typed_input::Snapshot afterA = typed_input::snapshot(database(row.program));
    store(row, wb, a, a.again);
    EXPECT_EQ(refusals(), 1) << said(*messages);
    EXPECT_EQ(typed_input::changes(afterA, typed_input::snapshot(database(row.program))).join(", ").toStdString(), "");
    expectShowsStored(row, wb, {{a, cellA}, {b, cellB}}, "B after the refusal");
    const QString again = store(row, wb, a, a.again);
    expectNoRefusalNorError("B's second save");
    EXPECT_TRUE(alike(storedRow(row.program, cellA).value(cellA.section('/', 2)), again));
    expectDerivedInStep(row, cellA, "B's second save");
    expectShowsStored(row, wb, {{a, cellA}, {b, cellB}}, "B after its second save");
}

TEST_P(SharedDerivedFields, AFieldDerivedFromWhatEachWindowStoredIsWorkedOutFromBoth)
{
    const ScreenRow& row = GetParam();
    for (const Clash& clash : row.clashes) {
        SCOPED_TRACE(clash.name.toStdString());
        const QString firstOn = clash.firstOn.isEmpty() ? row.screen : clash.firstOn;
        QPointer<QWidget> wa = open(row.program, 0, row.screen, row.reach);
        QPointer<QWidget> wb = open(row.program, 1, firstOn, clash.firstReach ? clash.firstReach : row.reach);
        ASSERT_TRUE(wa && wb);
        const typed_input::Snapshot start = typed_input::snapshot(database(row.program));
        ScreenRow bRow = row;
        if (!clash.firstOn.isEmpty()) bRow.save = {};
        store(bRow, wb, clash.first, clash.first.text);
        expectNoRefusalNorError("B's save");
        const QString cellB =
            cellOf(typed_input::changes(start, typed_input::snapshot(database(row.program))), clash.first.text);
        ASSERT_FALSE(cellB.isEmpty()) << said(*messages);

        const typed_input::Snapshot afterB = typed_input::snapshot(database(row.program));
        store(row, wa, clash.second, clash.second.text);
        expectNoRefusalNorError("A's save");
        const QString cellA = cellOf(typed_input::changes(afterB, typed_input::snapshot(database(row.program))),
                                     clash.second.storedAs.isEmpty() ? clash.second.text : clash.second.storedAs);
        ASSERT_FALSE(cellA.isEmpty()) << said(*messages);
        EXPECT_TRUE(alike(storedRow(row.program, cellB).value(cellB.section('/', 2)), clash.first.text))
            << "B's field was lost";
        expectDerivedInStep(row, cellA, "A's save");
        if (wa && !clash.firstOn.isEmpty()) {
            // The screens show different fields: A's own one as stored.
            expectShowsStored(row, wa, {{clash.second, cellA}}, "A after its save");
        } else if (wa) {
            expectShowsStored(row, wa, {{clash.first, cellB}, {clash.second, cellA}}, "A after its save");
        }
        close(wa);
        close(wb);
    }
}

std::vector<ScreenRow> rowsWhere(const std::function<bool(const ScreenRow&)>& keep)
{
    std::vector<ScreenRow> out;
    for (const ScreenRow& r : kRows())
        if (keep(r)) out.push_back(r);
    return out;
}

std::string rowName(const ::testing::TestParamInfo<ScreenRow>& p)
{
    return (programName(p.param.program) + p.param.screen).toStdString();
}

// Screens where every two inputs share a derived field (an assessment's
// maxima all go into the three sums) have clashes only.
INSTANTIATE_TEST_SUITE_P(ThreePrograms, EveryScreen,
                         ::testing::ValuesIn(rowsWhere([](const ScreenRow& r) { return r.apart.has_value(); })),
                         rowName);
INSTANTIATE_TEST_SUITE_P(ThreePrograms, SharedDerivedFields,
                         ::testing::ValuesIn(rowsWhere([](const ScreenRow& r) { return !r.clashes.empty(); })),
                         rowName);

// A derived field stored out of step with its sources (written by another
// program, or by a version that worked it out otherwise) is put right by the
// next save of the row, whatever that save edits: each screen's derived
// fields, stored wrong, then a save of another field.
class DerivedFieldsOutOfStep : public TwoWindows, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(DerivedFieldsOutOfStep, TheNextSaveOfAnyFieldPutsThemRight)
{
    const ScreenRow& row = GetParam();
    const Edit first = row.apart ? row.apart->second : row.clashes.front().first;
    const Edit then = row.apart ? row.apart->first : row.clashes.front().second;
    QPointer<QWidget> w = open(row.program, 0, row.screen, row.reach);
    ASSERT_TRUE(w);
    // A first save tells which row the window works on.
    const typed_input::Snapshot start = typed_input::snapshot(database(row.program));
    const QString typed = store(row, w, first, first.text);
    expectNoRefusalNorError("the first save");
    // The row of the derived fields: of the cells the save wrote the typed
    // text to (the student's identity goes to his other rows too), the one
    // in a table that has them.
    QString cell;
    for (const QString& c : typed_input::changes(start, typed_input::snapshot(database(row.program)))) {
        if (!typed_input::holds({c}, typed)) continue;
        const Row r = storedRow(row.program, c.section('=', 0, 0));
        if (std::any_of(row.derived.begin(), row.derived.end(), [&](const Derived& d) { return r.contains(d.column); }))
            cell = c.section('=', 0, 0);
    }
    ASSERT_FALSE(cell.isEmpty()) << said(*messages);
    const QString table = cell.section('/', 0, 0), rowid = cell.section('/', 1, 1);
    QStringList wrong;
    for (const Derived& d : row.derived)
        if (d.value && storedRow(row.program, cell).contains(d.column)) wrong << db::quoteIdent(d.column) + " = 987";
    ASSERT_FALSE(wrong.isEmpty());
    database(row.program).exec("UPDATE " + db::quoteIdent(table) + " SET " + wrong.join(", ") + " WHERE rowid = ?",
                               {rowid.toLongLong()});
    store(row, w, then, then.again.isEmpty() ? then.text : then.again);
    expectNoRefusalNorError("the next save");
    expectDerivedInStep(row, cell, "the next save");
}

INSTANTIATE_TEST_SUITE_P(ThreePrograms, DerivedFieldsOutOfStep, ::testing::ValuesIn(rowsWhere([](const ScreenRow& r) {
                             return std::any_of(r.derived.begin(), r.derived.end(),
                                                [](const Derived& d) { return bool(d.value); });
                         })),
                         rowName);

// What a save works out from outside its row, read by the screen's "Go":
// the school's working days, a class-section's maximum. Changed since the
// last save, they reach the stored row at the next "Go" and save, whatever
// the save edits.
struct OutsideSource {
    Program program;
    QString screen;
    std::function<void(QWidget*)> reach;
    QStringList before;   // statements that store the student's row as an earlier save left it
    QString change;       // the statement that changes the outside source
    Edit edit;            // what the save edits
    QString table, row;   // the stored row
    QVariantMap after;    // what its derived fields then hold
    std::function<void(QWidget*)> save = {};
};

void PrintTo(const OutsideSource& o, std::ostream* os) { *os << o.screen.toStdString(); }

class OutsideSources : public TwoWindows, public ::testing::WithParamInterface<OutsideSource> {};

TEST_P(OutsideSources, ASaveAfterGoWorksTheDerivedFieldsOutFromThemAnew)
{
    const OutsideSource& o = GetParam();
    QPointer<QWidget> w = open(o.program, 0, o.screen, o.reach);
    ASSERT_TRUE(w);
    db::Database& d = database(o.program);
    for (const QString& sql : o.before) d.exec(sql);
    d.exec(o.change);
    o.reach(w);
    ScreenRow row{o.program, o.screen, o.reach, {}};
    row.save = o.save;
    store(row, w, o.edit, o.edit.text);
    expectNoRefusalNorError("the save");
    QSqlQuery q = d.exec("SELECT * FROM " + db::quoteIdent(o.table) + " WHERE " + o.row);
    ASSERT_TRUE(q.next());
    for (auto it = o.after.constBegin(); it != o.after.constEnd(); ++it)
        EXPECT_TRUE(alike(q.value(it.key()), it.value()))
            << it.key().toStdString() << " holds " << q.value(it.key()).toString().toStdString() << ", not "
            << it.value().toString().toStdString();
}

const OutsideSource kOutsideSources[] = {
    // 31 of 50 working days were 62%; the school corrects them to 62.
    {Program::Vodeve, "Form4", goOn({"9-A"}),
     {"UPDATE StudentProfile SET Term1TotalAttendance = 31, Term1TotalMeeting = 50, Term1Percent = '62%' "
      "WHERE AdmNo = 'N1'"},
     "UPDATE SchoolInfo SET Term1TotalMeeting = 62", Edit{"Text12", "Gita"}, "StudentProfile", "AdmNo = 'N1'",
     {{"Term1TotalMeeting", 62}, {"Term1Percent", "50%"}, {"Term2TotalMeeting", 60}}},
    {Program::Velmora, "Form4", goOn({"LKG-A"}),
     {"UPDATE StudentProfile SET Term1TotalAttendance = 31, Term1TotalMeeting = 50, Term1Percent = '62%' "
      "WHERE AdmNo = 'V1'",
      "UPDATE Settings SET Term1Meetings = 50, Term2Meetings = 60"},
     "UPDATE Settings SET Term1Meetings = 62", Edit{"Text12", "Gita"}, "StudentProfile", "AdmNo = 'V1'",
     {{"Term1TotalMeeting", 62}, {"Term1Percent", "50%"}}},
    // 8 and 6 of 10 were 3.5 points, "B"; of a maximum of 20 they are 1.8, "D".
    {Program::Vodeve, "Form24", goOn({"8-A"}),
     {"UPDATE CoScholasticGrades SET LS1M1 = 8, LS1M2 = 6, LS1P = 3.5, LS1G = 'B' WHERE AdmNo = 'E1'"},
     "UPDATE ClassDetails SET MaxMarkCoScholastic = 20 WHERE ClassName = '8-A'", Edit{"Text4(2)", "10"},
     "CoScholasticGrades", "AdmNo = 'E1'", {{"LS1P", 1.8}, {"LS1G", "D"}, {"LS2P", 2.5}, {"LS2G", "C"}}},
    // An activity whose maximum became 0 no longer counts in the total.
    {Program::Vodeve, "Form10", goOn({"9-A"}),
     {"UPDATE OriginalMarks SET FA1Sub1A1 = 5, FA1Sub1A2 = 6, FA1Sub1Total = 11 WHERE AdmNo = 'N1'"},
     "UPDATE ClassDetails SET FA12MM = 0, FA1MM = 40 WHERE ClassName = '9-A'", Edit{"DataGrid1/Written Test [10]", "4"},
     "OriginalMarks", "AdmNo = 'N1'", {{"FA1Sub1Total", 4}}, enterInGrid},
};

INSTANTIATE_TEST_SUITE_P(ThreePrograms, OutsideSources, ::testing::ValuesIn(kOutsideSources),
                         [](const ::testing::TestParamInfo<OutsideSource>& p) {
                             return (programName(p.param.program) + p.param.screen).toStdString();
                         });

// A new screen must be put in the table, or among those that save no row.
TEST_F(TwoWindows, EveryRegisteredScreenIsInTheTable)
{
    for (const ScreenRow& r : kRows()) EXPECT_TRUE(r.apart || !r.clashes.empty()) << r.screen.toStdString();
    QSet<QString> tabled = kNoRowSaved;
    for (const ScreenRow& r : kRows()) tabled << programName(r.program) + "/" + r.screen;
    for (Program p : {Program::Vodeve, Program::Quellan, Program::Velmora})
        for (const QString& name : host(p, 0).names()) {
            if (p == Program::Velmora) {
                // Velmora's student and grading screens are the main program's, tried there.
                QWidget* w = host(p, 0).open(name);
                ASSERT_NE(w, nullptr) << qPrintable(name);
                const bool own = QString(w->metaObject()->className()).startsWith("velmora::");
                close(w);
                if (!own) continue;
            }
            EXPECT_TRUE(tabled.contains(programName(p) + "/" + name)) << qPrintable(programName(p) + "/" + name);
        }
}

} // namespace

namespace {

// A number typed as its screen shows it, or written another way, is the
// number stored: nothing is written (so nothing is refused over it, and no
// total is worked out again). A different number is written.
struct TypedNumber {
    Program program;
    QString screen;
    std::function<void(QWidget*)> reach;
    QString table, row, column;   // the stored field: its table, the row's condition, its column
    QString stored;               // what the field holds first
    QString input;                // where it is typed
    std::function<void(QWidget*)> save = {};
};

void PrintTo(const TypedNumber& t, std::ostream* os) { *os << t.screen.toStdString(); }

const TypedNumber kTypedNumbers[] = {
    {Program::Vodeve, "Form62", goOn({"9-A"}), "ClassDetails", "ClassName = '9-A'", "SA1MM", "85.0", "Text15"},
    {Program::Vodeve, "Form13", goOn({"9-A"}), "CoScholasticGrades", "AdmNo = 'N1'", "MiscSub1T1", "34", "Text2"},
    {Program::Vodeve, "Form10", goOn({"9-A"}), "OriginalMarks", "AdmNo = 'N1'", "FA1Sub1A1", "7",
     "DataGrid1/Written Test [10]", enterInGrid},
    {Program::Quellan, "frmOriginalMarksEntry11",
     choosing({{"Combo1", "11-A"}, {"Combo3", "Science"}, {"Combo2", "FA-1"}}, {"Command1"}), "OriginalMarks11",
     "AdmNo = 'A2'", "FA1TH_Sub1", "34", "Text7"},
    // A mark with a fraction, typed back with a trailing zero.
    {Program::Vodeve, "Form13", goOn({"9-A"}), "CoScholasticGrades", "AdmNo = 'N1'", "MiscSub1T1", "33.5", "Text2"},
    {Program::Quellan, "frmOriginalMarksEntry11",
     choosing({{"Combo1", "11-A"}, {"Combo3", "Science"}, {"Combo2", "FA-1"}}, {"Command1"}), "OriginalMarks11",
     "AdmNo = 'A2'", "FA1TH_Sub1", "33.5", "Text7"},
};

class TypedNumbers : public TwoWindows, public ::testing::WithParamInterface<TypedNumber> {};

TEST_P(TypedNumbers, TheSameNumberTypedAnotherWayWritesNothingAnotherNumberIsWritten)
{
    const TypedNumber& t = GetParam();
    db::Database& d = database(t.program);
    d.exec(QString("UPDATE %1 SET %2 = %3 WHERE %4").arg(t.table, t.column, t.stored, t.row));
    d.exec("CREATE TABLE WritesSeen (Value)");
    d.exec(QString("CREATE TRIGGER SeeWrites AFTER UPDATE OF %1 ON %2 BEGIN INSERT INTO WritesSeen VALUES (NEW.%1); "
                   "END")
               .arg(t.column, t.table));
    const double number = t.stored.toDouble();
    const QString whole = QString::number(number);
    const bool fraction = whole.contains('.');
    ScreenRow row{t.program, t.screen, t.reach, {}};
    row.save = t.save;
    QWidget* w = open(t.program, 0, t.screen, t.reach);
    ASSERT_NE(w, nullptr);
    for (const QString& typed :
         fraction ? QStringList{whole + "0", "0" + whole, whole + "00"} : QStringList{whole + ".0", "0" + whole, whole + "."}) {
        SCOPED_TRACE(typed.toStdString());
        store(row, w, Edit{t.input, {}}, typed);
        EXPECT_TRUE(messages->texts().filter("Error").isEmpty()) << said(*messages);
        EXPECT_EQ(d.scalar("SELECT count(*) FROM WritesSeen").toInt(), 0);
    }
    const QString other = QString::number(number - 0.5);
    store(row, w, Edit{t.input, {}}, other);
    EXPECT_EQ(d.scalar("SELECT count(*) FROM WritesSeen").toInt(), 1) << said(*messages);
    EXPECT_EQ(d.scalar(QString("SELECT %1 FROM %2 WHERE %3").arg(t.column, t.table, t.row)).toDouble(), number - 0.5);
}

INSTANTIATE_TEST_SUITE_P(ThreePrograms, TypedNumbers, ::testing::ValuesIn(kTypedNumbers),
                         [](const ::testing::TestParamInfo<TypedNumber>& p) {
                             const bool fraction = QString::number(p.param.stored.toDouble()).contains('.');
                             return (p.param.screen + (fraction ? "_Fraction" : "")).toStdString();
                         });

// Class details saved in one window while another stored an activity's
// maximum: the window shows the slot as stored (the other maximum and its
// total), and "SET Dafault Values" then copies what is stored.
TEST_F(TwoWindows, ClassDetailsShowTheSlotAsStoredAfterASaveAndTheDefaultsCopyIt)
{
    const std::function<void(QWidget*)> reach = goOn({"9-A"});
    QWidget* a = open(Program::Vodeve, 0, "Form62", reach);
    QWidget* b = open(Program::Vodeve, 1, "Form62", reach);
    ASSERT_TRUE(a && b);
    typeIn(b, "Text28", "7");   // FA-1 activity 1: 10 + 10 becomes 7 + 10
    clickSave(b);
    typeIn(a, "Text15", "85");
    clickSave(a);
    EXPECT_EQ(refusals(), 0) << said(*messages);
    EXPECT_EQ(child<QLineEdit>(a, "Text28")->text(), "7");
    EXPECT_EQ(child<QLineEdit>(a, "Text23")->text(), "17");
    messages->answerNext(ui::Answer::Yes);
    child<QPushButton>(a, "Command7")->click();
    QSqlQuery q = mainDb().exec("SELECT FA11MM, FA1MM, SA1MM FROM DefaultClassDetails");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 7);
    EXPECT_EQ(q.value(1).toDouble(), 17);
    EXPECT_EQ(q.value(2).toDouble(), 85);
}

// What the program set itself (a copy of the class details, a password's
// stored form) is no typed work: a copy or a password change whose commit
// the file refuses leaves the screen as before the click, nothing pending,
// nothing asked on closing, and nothing of it stored later.
TEST_F(TwoWindows, ACopyOrAPasswordChangeWhoseCommitIsRefusedLeavesNothingPending)
{
    const auto stored = [this](const QString& sql) { return mainDb().scalar(sql).toString(); };
    const QString shipped = stored("SELECT SA1MM FROM DefaultClassDetails");
    const QString adminHash = stored("SELECT AdminPassword FROM SoftInfo");
    auto* details = static_cast<shell::Form62*>(open(Program::Vodeve, 0, "Form62", goOn({"9-A"})));
    ASSERT_TRUE(details);
    typeIn(details, "Text15", "77");   // 9-A's SA-1 maximum, typed, not saved
    {
        testing_support::RefusedCommits refused(mainDb());
        messages->answerNext(ui::Answer::Yes);
        details->Command7->click();   // "SET Dafault Values"
    }
    EXPECT_EQ(messages->texts().filter("Congratulation").size(), 0) << said(*messages);
    EXPECT_EQ(messages->texts().filter("Error No").size(), 1) << said(*messages);
    EXPECT_FALSE(details->AdoDefaultClassDetails->isDirty());
    EXPECT_EQ(details->AdoDefaultClassDetails->text("SA1MM"), shipped);
    EXPECT_EQ(stored("SELECT SA1MM FROM DefaultClassDetails"), shipped);
    // The typed maximum is still typed; the defaults used on another
    // class-section are the stored ones.
    EXPECT_EQ(child<QLineEdit>(details, "Text15")->text(), "77");
    goOn({"9-B"})(details);
    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    details->Command1->click();   // "USE Dafault Values"
    EXPECT_EQ(stored("SELECT SA1MM FROM ClassDetails WHERE ClassName = '9-B'"), shipped) << said(*messages);
    messages->clear();
    EXPECT_TRUE(typed_input::closeWindow(details));
    EXPECT_EQ(messages->texts(), QStringList());

    auto* password = static_cast<shell::Form3*>(open(Program::Vodeve, 0, "Form3", {}));
    ASSERT_TRUE(password);
    password->Text1->setText(testing_support::InstallationTest::kAdminPassword);
    password->Text2->setText("newer");
    {
        testing_support::RefusedCommits refused(mainDb());
        password->Command1->click();
    }
    EXPECT_EQ(messages->texts().filter("changed successfully").size(), 0) << said(*messages);
    EXPECT_FALSE(password->Adodc1->isDirty());
    EXPECT_EQ(stored("SELECT AdminPassword FROM SoftInfo"), adminHash);
    messages->clear();
    EXPECT_TRUE(typed_input::closeWindow(password));
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(stored("SELECT AdminPassword FROM SoftInfo"), adminHash);
}

// A save shows the row as stored, what another window stored included: the
// class teacher's password screen refused over the name Class Details stored
// meanwhile shows that name; Quellan's profile saved with nothing typed shows
// what another window stored since "GO".
TEST_F(TwoWindows, ASaveShowsTheRowAsStoredEvenWhenRefusedOrWithNothingTyped)
{
    QWidget* six = open(Program::Vodeve, 0, "Form6", confirmOldPassword);
    ASSERT_TRUE(six);
    QWidget* details = open(Program::Vodeve, 1, "Form62", goOn({"9-A"}));
    ASSERT_TRUE(details);
    typeIn(details, "Text8", "Mrs Sharma");
    clickSave(details);
    messages->clear();
    typeIn(six, "Text2", "Mr Sen");
    typeIn(six, "Text3", "new");
    child<QPushButton>(six, "Command2")->click();
    EXPECT_EQ(refusals(), 1) << said(*messages);
    EXPECT_EQ(child<QLineEdit>(six, "Text2")->text(), "Mrs Sharma");
    EXPECT_EQ(mainDb().scalar("SELECT ClassTeacher FROM ClassDetails WHERE ClassName = '9-A'").toString(),
              "Mrs Sharma");
    messages->clear();
    EXPECT_TRUE(typed_input::closeWindow(six));
    EXPECT_EQ(messages->texts(), QStringList());

    for (const QString c : {"11", "12"}) {
        SCOPED_TRACE(c.toStdString());
        QWidget* profile = open(Program::Quellan, 0, "frmStudentProfile" + c,
                                choosing({{"Combo1", c + "-A"}, {"Combo2", "Science"}}, {"Command3"}));
        ASSERT_TRUE(profile);
        kx().exec("UPDATE StudentProfile" + c + " SET MotherName = 'Ruby'");
        messages->clear();
        clickSave(profile);
        EXPECT_EQ(messages->texts(), QStringList{"Student profile saved successfully."});
        EXPECT_EQ(child<QLineEdit>(profile, "Text12")->text(), "Ruby");
    }
}

} // namespace
