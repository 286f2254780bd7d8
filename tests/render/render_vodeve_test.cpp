// Every printout of the main program rendered as the school's word processor
// lays it out (LibreOffice with Tahoma): one student's document and the whole
// class-section's of each kind, made by the screens from class-sections that
// hold the longest content a school realistically stores. Each must take its
// designed number of pages (the whole class exactly that per student, and the
// empty page after its last break where it ends every item with one), and no
// number or grade code of a sheet or register may be split over two lines.
#include "render_fixture.h"

#include "analysis/result_analysis_screen.h"
#include "coscholastic/self_awareness_screen.h"
#include "marks_entry/asl_marks_screen.h"
#include "marks_entry/marks_entry_screen.h"
#include "marks_entry/misc_marks_screen.h"
#include "primary_cards/primary_card_screen.h"
#include "primary_entry/indicator_catalogue.h"
#include "students/student_profile.h"
#include "students/student_records.h"
#include "conversion/conversion_run.h"
#include "conversion_support.h"
#include "coscholastic/indicator_sentences.h"
#include "report_cards_support.h"
#include "secondary_cards/report_card_screen.h"
#include "shell/vodeve_context.h"
#include "tabulation/tabulation_screen.h"
#include "viewers/grid_viewer_screens.h"
#include "viewers/original_marks_screen.h"

#include <QComboBox>

using namespace render_check;

namespace {

const QStringList kOrdinaryNames{QStringLiteral("Ravi Kumar"), QStringLiteral("Anita Sharma"),
                                 QStringLiteral("Suresh Reddy")};

// The longest sentence any co-scholastic item offers a class group: written
// into every indicator, so each card row holds the most a school can store.
QString longestSentence(coscholastic::ClassGroup group)
{
    QString longest;
    for (const QString& item : coscholastic::itemsWithFixedLists(group))
        for (const QString& s : coscholastic::fixedSentences(group, item))
            if (s.size() > longest.size()) longest = s;
    for (int row = 1; row <= 2; ++row)
        for (const char* activity : {"Eco Club", "Quiz", "Literary Club", "Science Club"})
            for (const QString& s : coscholastic::activitySentences(QString::fromLatin1(activity), row))
                if (s.size() > longest.size()) longest = s;
    return longest;
}

class RenderVodeve : public RenderTest<testing_support::InstallationTest> {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fillSchool(mainDb());
        seedSecondary("9-A", coscholastic::ClassGroup::NineTen);
        seedSecondary("7-A", coscholastic::ClassGroup::UpTo8);
        seedSecondary("10-B", coscholastic::ClassGroup::NineTen, 2);   // two to a page: one full page
        seedPrimary("4-B");
        loginAdmin();
    }

    // Seven subjects of long names, three misc subjects, three students (or
    // fewer) of 40-character names (or of the names given), marks entered and
    // converted as the office does.
    void seedSecondary(const QString& cls, coscholastic::ClassGroup group, int students = 3,
                       const QStringList& names = kLongNames)
    {
        db::Database& d = mainDb();
        QVariantMap details{{"TotalSubjects", 7}, {"ClassTeacher", kLongTeacher}, {"MiscSubNo", 3},
                            {"MaxMarkMiscSubjects", 100}, {"MaxMarkCoScholastic", 5}};
        for (int k = 1; k <= 7; ++k) details[QStringLiteral("Subject%1").arg(k)] = kSubjects[k - 1];
        for (int m = 1; m <= 3; ++m) details[QStringLiteral("MiscSub%1Name").arg(m)] = kMiscSubjects[m - 1];
        conversion_testing::setClassDetails(d, cls, details);
        const QString sentence = longestSentence(group);
        for (int i = 1; i <= students; ++i) {
            const QString adm = cls.left(cls.indexOf('-')) + QStringLiteral("ADM/2016/00%1").arg(i);
            cards_testing::addCardStudent(d, cls, i, adm, names[i - 1], 7, i);
            conversion_testing::enterMarks(d, adm, i + 3, 7);
            QVariantMap profile{{"Address", kLongAddress}, {"MotherName", kLongParent}, {"FatherName", kLongParent}};
            conversion_testing::setColumns(d, "StudentProfile", adm, profile);
            QVariantMap co;
            for (int k = 1; k <= 10; ++k) co[QStringLiteral("LS%1DI").arg(k)] = sentence;
            for (const char* stem : {"WE1", "VPA1", "AV1", "AV2", "AV3", "AV4", "CSA1", "CSA2", "HPE1", "HPE2"})
                co[QString::fromLatin1(stem) + "DI"] = sentence;
            for (int m = 1; m <= 3; ++m) {
                co[QStringLiteral("MiscSub%1T1").arg(m)] = 99.5 - m;
                co[QStringLiteral("MiscSub%1T2").arg(m)] = 100 - m;
                co[QStringLiteral("MiscSub%1Total").arg(m)] = 99.8 - m;
            }
            conversion_testing::setColumns(d, "CoScholasticGrades", adm, co);
        }
        const auto outcome = conversion::convertClassSection(d, cls);
        (void)outcome;
    }

    // Three students of 40-character names graded in every indicator of every
    // assessment, with a term remark of the length the grading screens take.
    void seedPrimary(const QString& cls)
    {
        db::Database& d = mainDb();
        conversion_testing::setClassDetails(d, cls, {{"ClassTeacher", kLongTeacher}});
        const QStringList codes = primary::mainGradeCodes();
        for (int i = 1; i <= 3; ++i) {
            const QString adm = QStringLiteral("P/2016/00%1").arg(i);
            students::addStudent(d, students::Program::Main, {kLongNames[i - 1], cls, adm, double(i)});
            conversion_testing::setColumns(d, "StudentProfile", adm,
                                           {{"Address", kLongAddress}, {"MotherName", kLongParent},
                                            {"FatherName", kLongParent}, {"DOB", "28-11-2009"}, {"Sex", "Female"},
                                            {"House", "Red"}, {"Term1TotalAttendance", 117},
                                            {"Term2TotalAttendance", 123}, {"Height", 132.5}, {"Weight", 31.5}});
            for (int k = 1; k <= primary::kAssessments; ++k) {
                QStringList sets;
                QVariantList values;
                int n = 0;
                for (const QString& c : primary::allIndicatorColumns()) {
                    sets << db::quoteIdent(c) + "=?";
                    values << codes.at((n++ + k + i) % codes.size());
                }
                if (primary::keepsRemarks(k)) {
                    sets << db::quoteIdent(primary::kGeneralRemarks) + "=?";
                    values << QStringLiteral("A sincere and cheerful learner who takes part in every activity of "
                                             "the class and helps friends.");
                }
                values << adm;
                d.exec("UPDATE " + primary::assessmentTable(k) + " SET " + sets.join(',') + " WHERE AdmNo=?",
                       values);
            }
        }
    }
};

template <class Screen> std::unique_ptr<Screen> openScreen()
{
    auto f = std::make_unique<Screen>(shell::vodeveContext());
    f->show();
    return f;
}

} // namespace

TEST_F(RenderVodeve, everyPrintoutKeepsItsPagesAndItsNumbersWhole)
{
    // Names as most students have them, for the sheets whose pages they decide.
    seedSecondary("8-C", coscholastic::ClassGroup::UpTo8, 3, kOrdinaryNames);
    seedSecondary("6-D", coscholastic::ClassGroup::UpTo8, 2, kOrdinaryNames);

    // The report-card screen: cards of one student and of all, every slip.
    auto cards = openScreen<secondary_cards::Form41>();
    cards->Combo3->setEditText("9-A");
    cards->Command13->click();
    cards->Combo1->setCurrentIndex(0);
    // Every card of a whole class, the last included, ends with a page break.
    addKind("final-card", 2, [&] { cards->Command1->click(); }, [&] { cards->Command2->click(); }, Numbers::Whole,
            ClassEnd::EmptyPage);
    addKind("school-copy", 2, [&] { cards->Command3->click(); }, [&] { cards->Command4->click(); }, Numbers::Whole,
            ClassEnd::EmptyPage);
    addKind("term1-card", 1, [&] { cards->Command14->click(); }, [&] { cards->Command15->click(); }, Numbers::Whole,
            ClassEnd::EmptyPage);
    cards->Option3->setChecked(true);
    addClassKind("slips-fa1-grades", 2, [&] { cards->Command7->click(); });
    addClassKind("slips-term1-grades", 2, [&] { cards->Command6->click(); });
    cards->Option4->setChecked(true);
    addClassKind("slips-fa1-marks", 2, [&] { cards->Command7->click(); });
    addClassKind("slips-sa2-marks", 2, [&] { cards->Command12->click(); });
    addClassKind("slips-term1-marks", 2, [&] { cards->Command6->click(); });
    addClassKind("blank-slip", 1, [&] { cards->Command5->click(); });
    // Slips go two to a legal page: three students take two pages, two take
    // one and the empty page after its break.
    cards->Combo3->setEditText("10-B");
    cards->Command13->click();
    cards->Option3->setChecked(true);
    addClassKind("slips-fa1-grades-of-2", 2, [&] { cards->Command7->click(); });
    cards->Option4->setChecked(true);
    addClassKind("slips-term1-marks-of-2", 2, [&] { cards->Command6->click(); });

    // The tabulation sheets of both class groups.
    auto tab = openScreen<tabulation::Form25>();
    tab->Combo3->setEditText("9-A");
    tab->Command13->click();
    tab->Combo1->setCurrentIndex(0);
    addKind("tabulation-9-10", 2, [&] { tab->Command14->click(); }, [&] { tab->Command15->click(); }, Numbers::Whole,
            ClassEnd::EmptyPage);
    // Its first page is full to the last line at Tahoma's taller lines: the
    // break before the second page's bar takes none of it.
    keepPagesWithTallLines("tabulation-9-10");
    tab->Combo3->setEditText("7-A");
    tab->Command13->click();
    tab->Combo1->setCurrentIndex(0);
    addKind("tabulation-6-8", 2, [&] { tab->Command1->click(); }, [&] { tab->Command2->click(); }, Numbers::Whole,
            ClassEnd::EmptyPage);

    // The three viewers' sheets and the two registers. Two sheets to a page:
    // three students take two pages, two take one and the empty page after
    // its break.
    auto original = openScreen<viewers::Form38>();
    original->Combo1->setEditText("9-A");
    original->Command9->click();
    addKind("original-marks-sheet", 1, [&] { original->Command4->click(); }, {}, Numbers::Whole);
    addClassKind("original-marks-sheets", 2, [&] { original->Command8->click(); }, Numbers::Whole);
    original->Combo1->setEditText("10-B");
    original->Command9->click();
    addClassKind("original-marks-sheets-of-2", 2, [&] { original->Command8->click(); }, Numbers::Whole);
    auto converted = openScreen<viewers::Form39>();
    converted->Combo1->setEditText("9-A");
    converted->Command9->click();
    addKind("converted-marks-sheet", 1, [&] { converted->Command4->click(); }, {}, Numbers::Whole);
    // The whole-class converted-marks sheets name no font, so they are laid
    // out in the word processor's default for a new document (a serif of
    // Times' widths), whose taller lines fill a page with two sheets of this
    // content down to the second signature row. The four empty lines after
    // it stand right before the page break and are left out (else they would
    // fill a page of their own): three students take two pages,
    // two students one and the empty page after its break.
    addClassKind("converted-marks-sheets", 2, [&] { converted->Command1->click(); }, Numbers::Whole);
    // The registers have no print set-up of their own: on paper they take
    // the pages their columns take, portrait.
    addClassKind("converted-marks-register", 8, [&] { converted->Command6->click(); }, Numbers::Whole);
    converted->Combo1->setEditText("10-B");
    converted->Command9->click();
    addClassKind("converted-marks-sheets-of-2", 2, [&] { converted->Command1->click(); }, Numbers::Whole);
    // With names as most students have them, two sheets and their empty
    // lines fill the first page to its last line, and the page break after
    // them takes none: two students end on the empty second page, and a
    // third student's sheet stands alone on the second page.
    converted->Combo1->setEditText("6-D");
    converted->Command9->click();
    addClassKind("converted-marks-sheets-of-2-ordinary-names", 2, [&] { converted->Command1->click(); },
                 Numbers::Whole);
    converted->Combo1->setEditText("8-C");
    converted->Command9->click();
    addClassKind("converted-marks-sheets-ordinary-names", 2, [&] { converted->Command1->click(); }, Numbers::Whole);
    auto grades = openScreen<viewers::Form40>();
    grades->Combo1->setEditText("9-A");
    grades->Command9->click();
    addKind("grades-sheet", 1, [&] { grades->Command4->click(); }, {}, Numbers::Whole);
    addClassKind("grades-sheets", 2, [&] { grades->Command1->click(); }, Numbers::Whole);
    addClassKind("grades-register", 7, [&] { grades->Command6->click(); }, Numbers::Whole);
    grades->Combo1->setEditText("10-B");
    grades->Command9->click();
    addClassKind("grades-sheets-of-2", 2, [&] { grades->Command1->click(); }, Numbers::Whole);

    // The result analysis of the year.
    auto analysis = openScreen<analysis::Form44>();
    analysis->Combo1->setEditText("9-A");
    analysis->Command10->click();
    analysis->Command15->click();
    addClassKind("result-analysis", 1, [&] { analysis->Command8->click(); }, Numbers::Whole);

    renderAndCheck();
}

TEST_F(RenderVodeve, primaryStudentAndMarksPrintoutsKeepTheirPages)
{
    // The primary cards and grade slips.
    auto primary = openScreen<primary_cards::Form21>();
    primary->Combo1->setEditText("4-B");
    primary->Command6->click();
    primary->Combo3->setCurrentIndex(0);
    primary->Combo4->setCurrentIndex(0);
    primary->Combo2->setCurrentIndex(2);   // SA-1
    // Every card and slip of a whole class, the last included, ends with a page break.
    addKind("primary-final-card", 2, [&] { primary->Command15->click(); }, [&] { primary->Command17->click(); },
            Numbers::Whole, ClassEnd::EmptyPage);
    addKind("primary-term1-card", 1, [&] { primary->Command14->click(); }, [&] { primary->Command20->click(); },
            Numbers::Whole, ClassEnd::EmptyPage);
    addKind("primary-grade-slip", 1, [&] { primary->Command4->click(); }, [&] { primary->Command1->click(); },
            Numbers::Whole, ClassEnd::EmptyPage);
    addClassKind("primary-blank-slip", 1, [&] { primary->Command18->click(); });

    // The student profile, one student, all one by one and all in a table.
    auto profile = openScreen<students::Form4>();
    profile->Combo1->setEditText("9-A");
    profile->Command9->click();
    addClassKind("student-profile", 1, [&] { profile->Command3->click(); });
    addClassKind("student-profiles", 2, [&] { profile->Command6->click(); });   // two to a page
    profile->Combo1->setEditText("10-B");
    profile->Command9->click();
    addClassKind("student-profiles-of-2", 2, [&] { profile->Command6->click(); });   // one full page, then empty
    addClassKind("student-profile-register", 1, [&] { profile->Command7->click(); }, Numbers::Whole);

    // The self-awareness printout of the class-section.
    auto self = openScreen<coscholastic::Form36>();
    self->Combo1->setEditText("9-A");
    self->Command5->click();
    // Three to a page: three students fill the page, and its break leaves an empty one.
    addClassKind("self-awareness", 2, [&] { self->Command1->click(); });

    // The marks printouts: consolidated marks, the subject register, the misc
    // subjects and the English ASL marks.
    auto marksEntry = openScreen<marks::Form10>();
    auto pick = [](QComboBox* c, const QString& text) {
        const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    pick(marksEntry->Combo1, "9-A");
    pick(marksEntry->Combo2, "FA2");   // the register is that of a formative assessment
    pick(marksEntry->Combo3, "Sub1 : " + kSubjects[0]);
    marksEntry->go();
    addClassKind("subject-register", 1, [&] { marksEntry->Command5->click(); }, Numbers::Whole);
    pick(marksEntry->Combo2, "SA2");
    pick(marksEntry->Combo3, "Sub1 : " + kSubjects[0]);
    marksEntry->go();
    addClassKind("consolidated-marks", 1, [&] { marksEntry->Command1->click(); }, Numbers::Whole);
    auto misc = openScreen<marks::Form13>();
    misc->Combo1->setEditText("9-A");
    misc->Command6->click();
    addClassKind("misc-marks", 1, [&] { misc->Command4->click(); }, Numbers::Whole);
    auto asl = openScreen<marks::Form22>();
    asl->Combo1->setEditText("9-A");
    asl->Command6->click();
    addClassKind("asl-marks", 1, [&] { asl->Command5->click(); }, Numbers::Whole);

    renderAndCheck();
}
