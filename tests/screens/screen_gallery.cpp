// Opens every screen registered with Vodeve's main window, one after the
// other, on the display it runs on, and saves a picture of the whole desktop
// for each: first as the screen opens, then, where it has a class-section list
// and a "Go" button, after "Go" on a class-section with a few students, whose
// raw marks differ from student to student, subject to subject and assessment
// to assessment (so a value shown in the wrong column shows), converted; the
// primary screens the same on a primary class-section with a different grade
// in every cell. The student register is also pictured with its find result
// and its edit panel.
//
//   screen_gallery <output folder> <prefix>
//
// Message boxes are not shown: their texts are printed, questions answered No.
#include "cce/field_names.h"
#include "conversion/conversion_run.h"
#include "gallery.h"
#include "install/installer.h"
#include "primary_entry/indicator_catalogue.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "students/student_records.h"
#include "students/student_register.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

using gallery::snap;
using gallery::wait;

namespace {

// Raw marks of every assessment for the students `admNos` of the gallery's
// class-section, within the installed maxima (two activities of 10 per
// formative assessment, 80 per summative one), each a different value.
void enterMarks(db::Database& database, const QStringList& admNos)
{
    using namespace cce;
    for (int i = 0; i < admNos.size(); ++i) {
        QStringList sets;
        QVariantList values;
        for (int k = 1; k <= kMainSubjects; ++k) {
            for (int n = 1; n <= kFormatives; ++n) {
                int total = 0;
                for (int a = 1; a <= 2; ++a) {
                    const int mark = 1 + (3 * i + 2 * n + k + 5 * a) % 10;
                    total += mark;
                    sets << original::activity(n, k, a) + "=?";
                    values << mark;
                }
                sets << original::formativeTotal(n, k) + "=?";
                values << total;
            }
            for (int n = 1; n <= kSummatives; ++n) {
                sets << original::summative(n, k) + "=?";
                values << 20 + (13 * i + 29 * n + 5 * k) % 60;
            }
        }
        values << admNos[i];
        database.exec("UPDATE OriginalMarks SET " + sets.join(',') + " WHERE AdmNo=?", values);
    }
    const conversion::Outcome done = conversion::convertClassSection(database, "9-A");
    if (done.kind != conversion::Outcome::Kind::Converted)
        std::printf("  conversion: %s\n", qPrintable(done.message));
}

// Grades of the primary students `admNos` in every assessment, a different
// grade from indicator to indicator, assessment to assessment and student to
// student, and the general remarks of both terms.
void enterGrades(db::Database& database, const QStringList& admNos)
{
    const QStringList codes = primary::mainGradeCodes();
    const QStringList columns = primary::allIndicatorColumns();
    for (int i = 0; i < admNos.size(); ++i) {
        for (int k = 1; k <= primary::kAssessments; ++k) {
            QStringList sets;
            QVariantList values;
            for (int c = 0; c < columns.size(); ++c) {
                sets << columns[c] + "=?";
                values << codes[(i + 2 * k + c) % codes.size()];
            }
            if (primary::keepsRemarks(k)) {
                sets << primary::kGeneralRemarks + "=?";
                values << QString("Term %1 remark for student %2").arg(k / 3).arg(i + 1);
            }
            values << admNos[i];
            database.exec("UPDATE " + primary::assessmentTable(k) + " SET " + sets.join(',') + " WHERE AdmNo=?",
                          values);
        }
    }
}

// The student register after "Find" on the class-section, then with its
// edit panel open on the first student found.
void registerStates(QWidget* w, const QString& classSec, const QString& base)
{
    auto* form = qobject_cast<students::Form12*>(w);
    if (!form) return;
    form->Combo2->setEditText(classSec);
    form->Command2->click();
    snap(base + "-find.png");
    form->Command13->click();
    snap(base + "-edit.png");
    form->Command19->click();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    const gallery::Start start(argc, argv, "Vodeve");
    if (!start.ok) return 2;
    const QString& out = start.out;
    const QString& prefix = start.prefix;
    shell::loadStartup();
    const QString classSec = "9-A";
    const QStringList names = {"Aarav Kumar Chaturvedi Venkataraman", "Bhavya Sharma", "Chitra Lakshmi Subramaniam"};
    QStringList admNos;
    for (int i = 0; i < names.size(); ++i) {
        admNos << QString("A%1").arg(101 + i);
        students::addStudent(shell::mainDb(), students::Program::Main, {names[i], classSec, admNos[i], double(i + 1)});
    }
    enterMarks(shell::mainDb(), admNos);
    // A primary class-section too, for the primary screens' "Go".
    const QString primaryClass = "3-A";
    const QStringList primaryNames = {"Diya Menon", "Eshan Gupta Raghunathan", "Farah Khan"};
    QStringList primaryAdmNos;
    for (int i = 0; i < primaryNames.size(); ++i) {
        primaryAdmNos << QString("P%1").arg(301 + i);
        students::addStudent(shell::mainDb(), students::Program::Main,
                             {primaryNames[i], primaryClass, primaryAdmNos[i], double(i + 1)});
    }
    enterGrades(shell::mainDb(), primaryAdmNos);

    shell::MDIMain main(registerVodeveScreens);
    main.setGeometry(QApplication::primaryScreen()->availableGeometry());
    main.showMaximized();
    wait(800);
    snap(out + "/" + prefix + "-00-main.png");

    auto* login = static_cast<shell::Form1*>(main.screens().open("Form1"));
    login->Text1->setText(install::kDemoAdminPassword);
    login->Command1->click();
    wait(200);

    gallery::pictureEveryScreen(main.screens(), out, prefix, {classSec, primaryClass},
                                [&](QWidget* w, const QString& base) { registerStates(w, classSec, base); });
    return 0;
}
