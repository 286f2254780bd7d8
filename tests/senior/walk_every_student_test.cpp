// Where Quellan's screens stand after an export or list of every student of
// the loaded list: with the second of three students shown and a mark or
// particular typed for him, the typed value is stored as leaving him stores
// it, and the screen shows the first student afterwards.
#include "handover_capture.h"
#include "refused_commits.h"
#include "screen_fixture.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_marks/misc_marks_screen.h"
#include "senior_students/profile_screen.h"
#include "senior_support.h"

#include <functional>
#include <memory>

using namespace senior;
using testing_support::setTextAsEdited;

namespace {

struct ScreenCase {
    QString screen;
    // Opens the screen on the list of class-section 11-A (or 12-A), shows the
    // second student and types a value its checks accept; returns the box.
    std::function<QWidget*(QLineEdit*& typed)> open;
    const char* button;
    // The admission number the screen shows.
    std::function<QString(QWidget*)> shown;
    // Where the typed value is stored: table and column.
    const char *table, *column;
};

class WalkEveryStudent : public testing_support::SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        addMainSubjects();
        for (int c : {11, 12})
            for (int i = 1; i <= 3; ++i)
                addStudent(c, QString("S%1").arg(i), QString("Student %1").arg(i), QString("%1-A").arg(c), i);
    }
    template <class Screen>
    Screen* keep(Screen* s)
    {
        screens_.emplace_back(s);
        s->show();
        return s;
    }
    std::vector<ScreenCase> cases();
    std::vector<std::unique_ptr<QWidget>> screens_;
};

} // namespace

std::vector<ScreenCase> WalkEveryStudent::cases()
{
    std::vector<ScreenCase> cases;
    for (int c : {11, 12}) {
        const QString cls = QString("%1-A").arg(c);
        cases.push_back({QString("profile %1").arg(c),
                         [this, c, cls](QLineEdit*& typed) -> QWidget* {
                             auto* s = keep(new frmStudentProfile(c));
                             s->Combo1->setEditText(cls);
                             s->Command3->click();
                             s->navigator->MoveNext->click();
                             typed = s->Text7;   // the house
                             setTextAsEdited(typed, "Blue");
                             return s;
                         },
                         "Command2",
                         [](QWidget* w) { return static_cast<frmStudentProfile*>(w)->Text10->text(); },
                         c == 11 ? "StudentProfile11" : "StudentProfile12", "House"});
        cases.push_back({QString("marks %1").arg(c),
                         [this, c, cls](QLineEdit*& typed) -> QWidget* {
                             auto* s = keep(new frmOriginalMarksEntry(c));
                             testing_support::go(*s, cls, "", "FA-1");
                             s->Command3->click();
                             typed = s->markBoxes[0];   // theory of the first subject
                             setTextAsEdited(typed, "50");
                             return s;
                         },
                         "Command8",
                         [](QWidget* w) { return static_cast<frmOriginalMarksEntry*>(w)->Text23->text(); },
                         c == 11 ? "OriginalMarks11" : "OriginalMarks12", "FA1TH_Sub1"});
    }
    cases.push_back({"misc marks 11",
                     [this](QLineEdit*& typed) -> QWidget* {
                         kx().exec("UPDATE Settings11 SET MiscSub1 = 'Yoga', MiscSubjectMaxMarks = 50");
                         kx().exec("UPDATE StudentProfile11 SET MiscSubName1 = 'Yoga', TotalMiscSubjects = 1 "
                                   "WHERE AdmNo = 'S2'");
                         auto* s = keep(new frmMiscSubjectMarksEntry11);
                         s->Combo4->setEditText("11-A");
                         s->Combo5->setEditText("");
                         s->Command3->click();
                         s->navigator->MoveNext->click();
                         typed = s->markBoxes[0];   // Term-1 mark of the first misc subject
                         setTextAsEdited(typed, "7");
                         return s;
                     },
                     "Command2",
                     [](QWidget* w) { return static_cast<frmMiscSubjectMarksEntry11*>(w)->Text10->text(); },
                     "StudentProfile11", "MiscSub1T1"});
    return cases;
}

TEST_F(WalkEveryStudent, ScreensStoreWhatIsTypedAndShowTheFirstStudentAfterwards)
{
    for (const ScreenCase& c : cases()) {
        SCOPED_TRACE(c.screen.toStdString());
        QLineEdit* typed = nullptr;
        QWidget* s = c.open(typed);
        ASSERT_EQ(c.shown(s), "S2");
        const QString value = typed->text();
        messages->clear();
        docs::HandOverRecorder handed;
        s->findChild<QPushButton*>(c.button)->click();
        EXPECT_EQ(handed.entries().size(), 1u);
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        EXPECT_EQ(stored(c.table, "S2", c.column).toString(), value);
        EXPECT_EQ(c.shown(s), "S1");
    }
}

// The value typed is refused because another window stored the student's
// row meanwhile: the one message, then the walk stops there, with nothing
// asked or handed over and the student's row shown as stored; the next click
// walks.
TEST_F(WalkEveryStudent, AWalkRefusedBecauseAnotherWindowChangedTheRowStopsOnceAndAsksNothing)
{
    for (const ScreenCase& c : cases()) {
        SCOPED_TRACE(c.screen.toStdString());
        QLineEdit* typed = nullptr;
        QWidget* s = c.open(typed);
        ASSERT_EQ(c.shown(s), "S2");
        const QString other = "3";
        kx().exec(QString("UPDATE %1 SET %2 = ? WHERE AdmNo = 'S2'").arg(c.table, c.column), {other});
        messages->clear();
        messages->answerNext(ui::Answer::No);
        {
            docs::HandOverRecorder handed;
            s->findChild<QPushButton*>(c.button)->click();
            EXPECT_EQ(handed.entries().size(), 0u);
        }
        ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join('|').toStdString();
        EXPECT_TRUE(messages->last().text.contains("changed in another window"));
        EXPECT_FALSE(messages->last().text.contains("Error No"));
        EXPECT_EQ(c.shown(s), "S2");
        EXPECT_EQ(typed->text(), other);
        EXPECT_EQ(stored(c.table, "S2", c.column).toString(), other);

        messages->clear();
        {
            docs::HandOverRecorder handed;
            s->findChild<QPushButton*>(c.button)->click();
            EXPECT_EQ(handed.entries().size(), 1u);
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        EXPECT_EQ(c.shown(s), "S1");
        EXPECT_EQ(stored(c.table, "S2", c.column).toString(), other);
    }
}

// The value typed cannot be stored because the file refuses the commit (a
// full disk, a file made unchangeable): the failure, no success, then
// "Discard the changes and go on?"; No stops the walk with nothing handed
// over, the student shown with what was typed. Once the file takes commits
// again, the next click stores it and walks.
TEST_F(WalkEveryStudent, AWalkWhoseCommitIsRefusedAsksAndKeepsWhatWasTyped)
{
    for (const ScreenCase& c : cases()) {
        SCOPED_TRACE(c.screen.toStdString());
        QLineEdit* typed = nullptr;
        QWidget* s = c.open(typed);
        ASSERT_EQ(c.shown(s), "S2");
        const QString value = typed->text();
        const QVariant before = stored(c.table, "S2", c.column);
        messages->clear();
        messages->answerNext(ui::Answer::No);
        {
            testing_support::RefusedCommits refused(kx());
            docs::HandOverRecorder handed;
            s->findChild<QPushButton*>(c.button)->click();
            EXPECT_EQ(handed.entries().size(), 0u);
        }
        const std::vector<ui::Message>& told = messages->messages();
        ASSERT_GE(told.size(), 2u) << messages->texts().join('|').toStdString();
        EXPECT_EQ(told.back().text, "Discard the changes and go on?");
        for (size_t i = 0; i + 1 < told.size(); ++i) {
            EXPECT_EQ(told[i].buttons, ui::Buttons::Ok) << told[i].text.toStdString();
            EXPECT_FALSE(told[i].text.contains("success", Qt::CaseInsensitive)) << told[i].text.toStdString();
        }
        EXPECT_EQ(c.shown(s), "S2");
        EXPECT_EQ(typed->text(), value);
        EXPECT_EQ(stored(c.table, "S2", c.column), before);

        messages->clear();
        {
            docs::HandOverRecorder handed;
            s->findChild<QPushButton*>(c.button)->click();
            EXPECT_EQ(handed.entries().size(), 1u);
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        EXPECT_EQ(stored(c.table, "S2", c.column).toString(), value);
        EXPECT_EQ(c.shown(s), "S1");
    }
}
