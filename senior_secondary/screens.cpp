#include "screens.h"

#include "schema/senior_database.h"
#include "senior_cards/report_cards.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_marks/misc_marks_screen.h"
#include "senior_results/results_screen.h"
#include "senior_shell/max_marks_screen.h"
#include "senior_shell/other_settings_screen.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/subject_settings_screen.h"
#include "senior_students/attendance_screen.h"
#include "senior_students/profile_screen.h"
#include "senior_students/student_entry_screen.h"
#include "ui/messages.h"

namespace {

// A result screen with its two report-card buttons: each prints the card of
// the student shown, from the rows the screen stands on.
senior::frmReportCards* resultScreen(int classLevel)
{
    auto* s = new senior::frmReportCards(classLevel);
    auto current = [s] {
        auto row = [](const db::DataControl* d) {
            return d->bof() || d->eof() ? std::nullopt : std::optional<qint64>(d->rowid());
        };
        const db::DataControl* marks = s->AdoOriginalMarks;
        return senior::CurrentRows{marks->bof() || marks->eof() ? QString() : marks->text("AdmNo"),
                                   row(s->AdoStudentProfile), row(marks), row(s->AdoWeightageMarks)};
    };
    s->Command2->setEnabled(true);
    s->Command9->setEnabled(true);
    QObject::connect(s->Command2, &QPushButton::clicked, s,
                     [s, current] { senior::printTerm1ReportCard(s->classLevel(), current()); });
    QObject::connect(s->Command9, &QPushButton::clicked, s,
                     [s, current] { senior::printTerm2ReportCard(s->classLevel(), current()); });
    return s;
}

} // namespace

// One line per screen.
void registerQuellanScreens(ui::ScreenHost& host)
{
    host.add("frmSubjectSettings11", [] { return new senior::frmSubjectSettings11; });
    host.add("frmMoreSettings11", [] { return new senior::frmMoreSettings(11); });
    host.add("frmMoreSettings12", [] { return new senior::frmMoreSettings(12); });
    host.add("frmOtherSettings11", [] { return new senior::frmOtherSettings11; });
    host.add("frmStudentEntry11", [] { return new senior::frmStudentEntry(11); });
    host.add("frmStudentEntry12", [] { return new senior::frmStudentEntry(12); });
    host.add("frmStudentProfile11", [] { return new senior::frmStudentProfile(11); });
    host.add("frmStudentProfile12", [] { return new senior::frmStudentProfile(12); });
    host.add("frmAttendance11", [] { return new senior::frmAttendance(11); });
    host.add("frmAttendance12", [] { return new senior::frmAttendance(12); });
    host.add("frmOriginalMarksEntry11", [] { return new senior::frmOriginalMarksEntry(11); });
    host.add("frmOriginalMarksEntry12", [] { return new senior::frmOriginalMarksEntry(12); });
    host.add("frmMiscSubjectMarksEntry11", [] { return new senior::frmMiscSubjectMarksEntry11; });
    host.add("frmReportcards11", [] { return resultScreen(11); });
    host.add("frmReportCards12", [] { return resultScreen(12); });
}

bool startQuellan()
{
    // Only the program's own file is checked. The main file serves the
    // school's particulars alone, read when a printout needs them: without
    // it, or from a file that cannot give them, they print empty.
    return ui::runStartUp("Quellan", [] { db::checkTables(senior::DbPath(), schema::seniorSecondaryDatabase()); });
}
