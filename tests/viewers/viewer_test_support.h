#pragma once
#include "db/database.h"
#include "installation_fixture.h"
#include "../marks_entry/printout_test_support.h"
#include "shell/vodeve_context.h"
#include "ui/widgets.h"

#include <QVariantMap>
#include <memory>

namespace viewers_testing {

// A test installation with helpers to add students and set their stored rows.
class ViewerTest : public testing_support::InstallationTest {
protected:
    // Adds students "Student i" with admission numbers prefix+i and roll i.
    void addStudents(const QString& cls, int count, const QString& prefix = "A")
    {
        for (int i = 1; i <= count; ++i) addStudent(cls, double(i), prefix + QString::number(i), QString("Student %1").arg(i));
    }
    // A student's identity row in the tables the viewers read (written
    // directly, so that two students may share a roll number).
    void addStudent(const QString& cls, double roll, const QString& admNo, const QString& name)
    {
        for (const char* table : {"OriginalMarks", "ConvertedMarks", "Grades"})
            mainDb().exec(QStringLiteral("INSERT INTO %1 (StudentName, ClassSec, AdmNo, Roll) VALUES (?, ?, ?, ?)")
                              .arg(table),
                          {name, cls, admNo, roll});
    }
    void setRow(const QString& table, const QString& admNo, const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE " + db::quoteIdent(table) + " SET " + db::quoteIdent(it.key()) + " = ? WHERE AdmNo = ?",
                          {it.value(), admNo});
    }
    void setClass(const QString& cls, const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE ClassDetails SET " + db::quoteIdent(it.key()) + " = ? WHERE ClassName = ?",
                          {it.value(), cls});
    }
    // A viewer opened and "Go" clicked on `cls`.
    template <class F>
    std::unique_ptr<F> openOn(const QString& cls)
    {
        auto f = std::make_unique<F>(shell::vodeveContext());
        f->show();
        f->Combo1->setEditText(cls);
        f->Command9->click();
        return f;
    }
    // Five subjects, "--" in slots 6 and 7, the maxima 20 and 80.
    void setFiveSubjects(const QString& cls)
    {
        setClass(cls, {{"Subject1", "English"}, {"Subject2", "Hindi"}, {"Subject3", "Maths"}, {"Subject4", "Science"},
                       {"Subject5", "Social Science"}, {"Subject6", "--"}, {"Subject7", "--"}, {"TotalSubjects", 5},
                       {"FA1MM", 20}, {"FA2MM", 20}, {"FA3MM", 20}, {"FA4MM", 20}, {"SA1MM", 80}, {"SA2MM", 80}});
    }
};

using marks_testing::exportedSheet;
using marks_testing::printedDocument;
using marks_testing::sheetText;
using marks_testing::tableSnapshot;
using marks_testing::typeInto;

} // namespace viewers_testing
