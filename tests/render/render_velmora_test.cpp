// Velmora's printouts rendered as the school's word processor lays them out
// (LibreOffice with Tahoma): the pre-primary final and Term-1 cards, the grade
// slip and the blank slip, on a class of three students of the longest names
// graded in every indicator.
#include "render_fixture.h"

#include "primary_cards/primary_card_screen.h"
#include "primary_entry/indicator_catalogue.h"
#include "screens.h"
#include "students/student_records.h"
#include "ui/widgets.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_shell/velmora_schema.h"
#include "velmora_support.h"

#include <QComboBox>

using namespace render_check;

namespace {

// Seeds three fully graded students straight into the database, then opens the card screen through
// the window's menu, so the test body only has to pick a class-section and print.
class RenderVelmora : public RenderTest<velmora_testing::VelmoraTest> {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be
        // tested again here before any seeding.
        if (IsSkipped() || HasFatalFailure()) return;
        fillSchool(mainDb());
        window = startVelmora();
        ASSERT_TRUE(window);
        const QStringList& codes = velmora::kShippedGradeCodes;
        for (int i = 1; i <= 3; ++i) {
            const QString adm = QStringLiteral("PP/2016/00%1").arg(i);
            students::addStudent(zw(), students::Program::PrePrimary, {kLongNames[i - 1], "UKG-A", adm, double(i)});
            // UPDATE changes existing rows only, so the student must have been added first; the
            // same holds for the assessment tables below.
            zw().exec("UPDATE StudentProfile SET Address = ?, MotherName = ?, FatherName = ? WHERE AdmNo = ?",
                      {kLongAddress, kLongParent, kLongParent, adm});
            for (int k = 1; k <= primary::kAssessments; ++k) {
                // Both lists grow in step because the placeholders are bound by position.
                QStringList sets;
                QVariantList values;
                int n = 0;
                for (const QString& c : primary::allIndicatorColumns()) {
                    sets << db::quoteIdent(c) + "=?";
                    // Steps through the codes column by column and wraps at the end; student 1 in
                    // assessment 1 starts at index 2 (0 + 1 + 1), student 2 at index 3, each
                    // modulo the number of codes.
                    values << codes.at((n++ + k + i) % codes.size());
                }
                if (primary::keepsRemarks(k)) {
                    sets << db::quoteIdent(primary::kGeneralRemarks) + "=?";
                    values << QStringLiteral("A sincere and cheerful learner who takes part in every activity of "
                                             "the class and helps friends.");
                }
                // Goes in last, to match the placeholder of the WHERE clause.
                values << adm;
                zw().exec("UPDATE " + primary::assessmentTable(k) + " SET " + sets.join(',') + " WHERE AdmNo=?",
                          values);
            }
        }
        window->show();
        window->menuAction("mnuprintreportcards")->trigger();
        // The cast gives null for a screen of another type, which the assertion below turns into a
        // failure.
        screen = qobject_cast<primary_cards::Form21*>(window->screens().find("Form21"));
        ASSERT_TRUE(screen);
    }
    std::unique_ptr<velmora::MDIMain> window;
    primary_cards::Form21* screen = nullptr;
};

} // namespace

TEST_F(RenderVelmora, cardsAndSlipsKeepTheirPages)
{
    // Must be the class-section SetUp gave the students.
    screen->Combo1->setEditText("UKG-A");
    screen->Command6->click();
    screen->Combo3->setCurrentIndex(0);
    screen->Combo4->setCurrentIndex(0);
    screen->Combo2->setCurrentIndex(5);   // SA-2
    // Every card and slip of a whole class, the last included, ends with a page break.
    addKind("velmora-final-card", 2, [&] { screen->Command15->click(); }, [&] { screen->Command17->click(); },
            Numbers::Whole, ClassEnd::EmptyPage);
    // The count is per student: three cards and the empty page make four pages for the class.
    addKind("velmora-term1-card", 1, [&] { screen->Command14->click(); }, [&] { screen->Command20->click(); },
            Numbers::Whole, ClassEnd::EmptyPage);
    addKind("velmora-grade-slip", 1, [&] { screen->Command4->click(); }, [&] { screen->Command1->click(); },
            Numbers::Whole, ClassEnd::EmptyPage);
    // Here the count is for the whole printout, not per student.
    addClassKind("velmora-blank-slip", 1, [&] { screen->Command18->click(); });
    renderAndCheck();
}
