// Where a screen stands after a print (or register) of every student of its
// class-section: with the second of three students shown, the screens that
// show one student at a time show the first student afterwards, whichever
// they showed before; the profiles printed one to a block leave the screen on
// the student it showed; the report-card and tabulation screens keep the
// student chosen in their lists. Each button is pressed on its own.
#include "coscholastic/self_awareness_screen.h"
#include "docs/handover.h"
#include "marks_entry/asl_marks_screen.h"
#include "marks_entry/misc_marks_screen.h"
#include "primary_cards/primary_card_screen.h"
#include "report_cards_support.h"
#include "screens.h"
#include "secondary_cards/report_card_screen.h"
#include "shell/vodeve_context.h"
#include "students/student_profile.h"
#include "students_support.h"
#include "tabulation/tabulation_screen.h"
#include "ui/navigator.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_support.h"
#include "viewers/grid_viewer_screens.h"
#include "viewers/original_marks_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// A screen with prints of every student, and how a teacher reaches the
// second of three students on it.
struct ScreenCase {
    QString screen;
    // Opens the screen and loads the class-section.
    std::function<QWidget*()> open;
    std::function<void(QWidget*)> showSecond;
    // The buttons that walk every student (by object name), each pressed on
    // the screen opened afresh.
    QStringList buttons;
    // What the screen shows of its student.
    std::function<QString(QWidget*)> shown;
    QString before;      // after showSecond
    QString afterwards;  // after the print
};

class WholeClassScreens : public velmora_testing::VelmoraTest {
protected:
    void SetUp() override
    {
        VelmoraTest::SetUp();
        cards_testing::setSubjects(mainDb(), "9-A", 5);
        cards_testing::addCardStudent(mainDb(), "9-A", 3, "A3", "Chitra", 5, 3);
        cards_testing::addCardStudent(mainDb(), "9-A", 1, "A1", "Asha", 5, 1);
        cards_testing::addCardStudent(mainDb(), "9-A", 2, "A2", "Bela", 5, 2);
        const std::tuple<int, const char*, const char*> students[] = {{3, "P3", "Chitra"}, {1, "P1", "Asha"},
                                                                       {2, "P2", "Bela"}};
        for (const auto& [roll, adm, name] : students) {
            students_testing::add(mainDb(), "4-B", roll, adm, name);
            students_testing::add(zw(), "LKG-A", roll, adm, name, students::Program::PrePrimary);
        }
        loginAdmin();
    }
    // A Vodeve screen, kept until the test ends, loaded by `go`.
    template <class Screen>
    std::function<QWidget*()> vodeve(std::function<void(Screen*)> go)
    {
        return [this, go] {
            auto* s = new Screen(shell::vodeveContext());
            screens_.emplace_back(s);
            s->show();
            go(s);
            return s;
        };
    }
    // A Velmora screen opened from its menu (once), loaded by `go`.
    template <class Screen>
    std::function<QWidget*()> velmora(const char* menuItem, const char* name, std::function<void(Screen*)> go)
    {
        return [this, menuItem, name, go] {
            if (!velmora_) {
                velmora_ = startVelmora();
                velmora_->show();
            }
            velmora_->menuAction(menuItem)->trigger();
            auto* s = qobject_cast<Screen*>(velmora_->screens().find(name));
            if (s) go(s);
            return s;
        };
    }
    void check(const ScreenCase& c)
    {
        for (const QString& button : c.buttons) {
            SCOPED_TRACE((c.screen + " " + button).toStdString());
            QWidget* s = c.open();
            ASSERT_TRUE(s);
            c.showSecond(s);
            ASSERT_EQ(c.shown(s), c.before);
            auto* press = s->findChild<QPushButton*>(button);
            ASSERT_TRUE(press);
            docs::HandOverRecorder handed;
            press->click();
            EXPECT_EQ(handed.entries().size(), 1u);
            EXPECT_EQ(c.shown(s), c.afterwards);
        }
    }
    std::vector<std::unique_ptr<QWidget>> screens_;
    std::unique_ptr<velmora::MDIMain> velmora_;
};

template <class Screen>
Screen* as(QWidget* w)
{
    return static_cast<Screen*>(w);
}

// The name box and navigator of a record-by-record screen.
template <class Screen>
ScreenCase recordScreen(const QString& name, std::function<QWidget*()> open, const QStringList& buttons,
                        QString (*shown)(Screen*), ui::RecordNavigator* (*navigator)(Screen*),
                        const QString& afterwards = "Asha")
{
    return {name,
            std::move(open),
            [navigator](QWidget* w) { navigator(as<Screen>(w))->MoveNext->click(); },
            buttons,
            [shown](QWidget* w) { return shown(as<Screen>(w)); },
            "Bela",
            afterwards};
}

// The primary report-card screen: the student lists of the cards and of the
// slips, and the exam of the slips.
ScreenCase primaryCards(const QString& name, std::function<QWidget*()> open)
{
    using primary_cards::Form21;
    return {name,
            std::move(open),
            [](QWidget* w) {
                as<Form21>(w)->Combo2->setCurrentIndex(1);
                as<Form21>(w)->Combo3->setCurrentIndex(1);
                as<Form21>(w)->Combo4->setCurrentIndex(1);
            },
            {"Command17", "Command20", "Command1", "Command18"},
            [](QWidget* w) { return as<Form21>(w)->Combo3->currentText() + "|" + as<Form21>(w)->Combo4->currentText(); },
            "Bela|Bela",
            "Bela|Bela"};
}

void goPrimary(primary_cards::Form21* f, const QString& cls)
{
    f->Combo1->setEditText(cls);
    f->Command6->click();
}

void goProfile(students::Form4* f, const QString& cls)
{
    f->Combo1->setEditText(cls);
    f->Command9->click();
}

QString profileName(students::Form4* f) { return f->Text9->text(); }
ui::RecordNavigator* profileNavigator(students::Form4* f) { return f->navigator; }

template <class Viewer>
ScreenCase viewerCase(const QString& name, std::function<QWidget*()> open, const QStringList& buttons)
{
    return recordScreen<Viewer>(
        name, std::move(open), buttons, [](Viewer* v) { return v->Label1.at(12)->text(); },
        [](Viewer* v) { return v->navigator; });
}

} // namespace

TEST_F(WholeClassScreens, VodeveScreensStandWhereAPrintOfEveryStudentLeavesThem)
{
    using coscholastic::Form36;
    using secondary_cards::Form41;
    using tabulation::Form25;
    const auto viewerGo = [](viewers::ViewerBase* v) {
        v->Combo1->setEditText("9-A");
        v->Command9->click();
    };
    const std::vector<ScreenCase> cases = {
        recordScreen<Form36>(
            "Form36",
            vodeve<Form36>([](Form36* f) {
                f->Combo1->setEditText("9-A");
                f->Command5->click();
            }),
            {"Command1"}, [](Form36* f) { return f->Text1[75]->text(); },
            [](Form36* f) { return f->AdoCoScholasticGradesBar; }),
        recordScreen<marks::Form13>(
            "Form13",
            vodeve<marks::Form13>([](marks::Form13* f) {
                f->Combo1->setEditText("9-A");
                f->Command6->click();
            }),
            {"Command4"}, [](marks::Form13* f) { return f->Text1[75]->text(); },
            [](marks::Form13* f) { return f->AdoCoScholasticGradesBar; }),
        recordScreen<marks::Form22>(
            "Form22",
            vodeve<marks::Form22>([](marks::Form22* f) {
                f->Combo1->setEditText("9-A");
                f->Command6->click();
            }),
            {"Command5"}, [](marks::Form22* f) { return f->Text1[75]->text(); },
            [](marks::Form22* f) { return f->AdoStudentProfileBar; }),
        viewerCase<viewers::Form38>("Form38", vodeve<viewers::Form38>(viewerGo), {"Command8"}),
        viewerCase<viewers::Form39>("Form39", vodeve<viewers::Form39>(viewerGo), {"Command1", "Command6"}),
        viewerCase<viewers::Form40>("Form40", vodeve<viewers::Form40>(viewerGo), {"Command1", "Command6"}),
        // The profiles one to a block leave the screen where it was; the
        // table of all students on the first student.
        recordScreen<students::Form4>("Form4", vodeve<students::Form4>([](students::Form4* f) { goProfile(f, "9-A"); }),
                                      {"Command6"}, profileName, profileNavigator, "Bela"),
        recordScreen<students::Form4>("Form4", vodeve<students::Form4>([](students::Form4* f) { goProfile(f, "9-A"); }),
                                      {"Command7"}, profileName, profileNavigator),
        // The tabulation screen: its rows stand on the first student, its
        // list keeps the student chosen.
        {"Form25",
         vodeve<Form25>([](Form25* f) {
             f->Combo3->setEditText("9-A");
             f->Command13->click();
         }),
         [](QWidget* w) {
             as<Form25>(w)->Combo1->setCurrentIndex(1);
             as<Form25>(w)->GoToStudent("Bela");
         },
         {"Command15"},
         [](QWidget* w) {
             return as<Form25>(w)->AdoStudentProfile->text("StudentName") + "|" + as<Form25>(w)->Combo1->currentText();
         },
         "Bela|Bela",
         "Asha|Bela"},
        // The report-card screens show no student: their lists keep the one
        // chosen.
        {"Form41",
         vodeve<Form41>([](Form41* f) {
             f->Combo3->setEditText("9-A");
             f->Command13->click();
         }),
         [](QWidget* w) { as<Form41>(w)->Combo1->setCurrentIndex(1); },
         {"Command2", "Command4", "Command15", "Command7", "Command8", "Command11", "Command9", "Command10",
          "Command12", "Command6", "Command5"},
         [](QWidget* w) { return as<Form41>(w)->Combo1->currentText(); },
         "Bela",
         "Bela"},
        primaryCards("Form21", vodeve<primary_cards::Form21>([](primary_cards::Form21* f) { goPrimary(f, "4-B"); })),
    };
    for (const ScreenCase& c : cases) check(c);
}

TEST_F(WholeClassScreens, VelmoraScreensStandWhereAPrintOfEveryStudentLeavesThem)
{
    const std::vector<ScreenCase> cases = {
        recordScreen<students::Form4>(
            "Velmora Form4",
            velmora<students::Form4>("mnustudentprofile", "Form4", [](students::Form4* f) { goProfile(f, "LKG-A"); }),
            {"Command6"}, profileName, profileNavigator, "Bela"),
        recordScreen<students::Form4>(
            "Velmora Form4",
            velmora<students::Form4>("mnustudentprofile", "Form4", [](students::Form4* f) { goProfile(f, "LKG-A"); }),
            {"Command7"}, profileName, profileNavigator),
        primaryCards("Velmora Form21", velmora<primary_cards::Form21>("mnuprintreportcards", "Form21",
                                                                      [](primary_cards::Form21* f) {
                                                                          goPrimary(f, "LKG-A");
                                                                      })),
    };
    for (const ScreenCase& c : cases) check(c);
}
