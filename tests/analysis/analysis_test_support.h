#pragma once
#include "analysis/result_analysis_screen.h"
#include "shell/vodeve_context.h"
#include "db/database.h"
#include "docs/handover.h"
#include "installation_fixture.h"
#include "../marks_entry/printout_test_support.h"
#include "shell/vodeve_context.h"
#include "students/student_records.h"

#include <memory>

namespace analysis_testing {

// The result-analysis screen over a test installation; students are added by
// the student records' own routine (a row with the identity in every table).
class AnalysisTest : public testing_support::InstallationTest {
protected:
    void addStudents(const QString& cls, int count, const QString& prefix)
    {
        for (int i = 1; i <= count; ++i)
            students::addStudent(mainDb(), students::Program::Main,
                                 {QString("Student %1").arg(i), cls, prefix + QString::number(i), double(i)});
    }
    // A grade of one student, or (admNo empty) of every student of `cls`.
    void setGrade(const QString& cls, const QString& admNo, const QString& column, const QVariant& value)
    {
        if (admNo.isEmpty())
            mainDb().exec("UPDATE Grades SET " + db::quoteIdent(column) + " = ? WHERE ClassSec = ?", {value, cls});
        else
            mainDb().exec("UPDATE Grades SET " + db::quoteIdent(column) + " = ? WHERE AdmNo = ?", {value, admNo});
    }
    void setClass(const QString& cls, const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE ClassDetails SET " + db::quoteIdent(it.key()) + " = ? WHERE ClassName = ?",
                          {it.value(), cls});
    }
    void setSchool(const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE SchoolInfo SET " + db::quoteIdent(it.key()) + " = ?", {it.value()});
    }

    static std::unique_ptr<analysis::Form44> openScreen()
    {
        auto f = std::make_unique<analysis::Form44>(shell::vodeveContext());
        f->show();
        return f;
    }
    static void go(analysis::Form44& f, const QString& cls)
    {
        f.Combo1->setEditText(cls);
        f.Command10->click();
    }
    static void press(analysis::Form44& f, const QString& control) { f.analysisButton(control)->click(); }
    static QString cell(const analysis::Form44& f, int index) { return f.Text1.at(index)->text(); }
    static QString caption(const analysis::Form44& f, int index) { return f.Label1.at(index)->text(); }
    // The nine counts of subject row s (1..7).
    static QStringList row(const analysis::Form44& f, int s)
    {
        QStringList out;
        for (int g = 1; g <= 9; ++g) out << cell(f, 9 * (s - 1) + g);
        return out;
    }
    // Every text and tooltip of the grid, for comparing two analyses.
    static QStringList everything(const analysis::Form44& f)
    {
        QStringList out;
        for (int i = 75; i <= 94; ++i) out << caption(f, i);
        for (int i = 1; i <= 70; ++i) out << cell(f, i) << f.Text1.at(i)->toolTip();
        return out;
    }
};

using marks_testing::printedDocument;
using marks_testing::tableSnapshot;

} // namespace analysis_testing
