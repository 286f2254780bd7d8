#pragma once
#include "db/database.h"
#include "shell/vodeve_context.h"
#include "installation_fixture.h"
#include "marks_entry/marks_entry_screen.h"
#include "marks_entry/marks_rules.h"
#include "students/student_records.h"

#include <QApplication>
#include <QComboBox>
#include <memory>

namespace marks_testing {

// The marks-entry screen over a test installation; students are added by the
// student records' own routine (a row with the identity in every table).
class MarksEntryTest : public testing_support::InstallationTest {
protected:
    void addStudent(const QString& name, const QString& cls, const QString& admNo, double roll)
    {
        students::addStudent(mainDb(), students::Program::Main, {name, cls, admNo, roll});
    }
    void addStudents(const QString& cls, int count, const QString& prefix)
    {
        for (int i = 1; i <= count; ++i)
            addStudent(QString("Student %1").arg(i), cls, prefix + QString::number(i), i);
    }

    // Changes columns of a class-section's settings row.
    void setClass(const QString& cls, const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE ClassDetails SET " + db::quoteIdent(it.key()) + " = ? WHERE ClassName = ?",
                          {it.value(), cls});
    }
    void setMark(const QString& admNo, const QString& column, const QVariant& value)
    {
        mainDb().exec("UPDATE OriginalMarks SET " + db::quoteIdent(column) + " = ? WHERE AdmNo = ?", {value, admNo});
    }
    QVariant stored(const QString& admNo, const QString& column)
    {
        return mainDb().scalar("SELECT " + db::quoteIdent(column) + " FROM OriginalMarks WHERE AdmNo = ?", {admNo});
    }

    std::unique_ptr<marks::Form10> openScreen()
    {
        auto f = std::make_unique<marks::Form10>(shell::vodeveContext());
        f->show();
        return f;
    }

    // Picks an entry of a list as the user does (the list's Click runs).
    static void pick(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Class (when the list is not locked), exam and subject, then "Go".
    static void load(marks::Form10& f, const QString& cls, const QString& exam, const QString& subject = {})
    {
        if (f.Combo1->currentText() != cls) pick(f.Combo1, cls);
        pick(f.Combo2, exam);
        if (!subject.isEmpty()) pick(f.Combo3, subject);
        f.go();
    }

    static QString cell(const marks::Form10& f, int row, const QString& field)
    {
        const int c = f.gridModel()->columnOf(field);
        if (c < 0) return "<no column>";
        return marks::cellText(f.gridModel()->data(f.gridModel()->index(row, c), Qt::DisplayRole));
    }
    // Commits a typed text into a cell, as the grid's editor does.
    static bool type(marks::Form10& f, int row, const QString& field, const QString& text)
    {
        const int c = f.gridModel()->columnOf(field);
        if (c < 0) return false;
        return f.gridModel()->setData(f.gridModel()->index(row, c), text, Qt::EditRole);
    }
    static QStringList captions(const marks::Form10& f)
    {
        QStringList out;
        for (int i = 0; i < f.gridModel()->columnCount(); ++i)
            out << f.gridModel()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
    static QList<bool> hidden(const marks::Form10& f)
    {
        QList<bool> out;
        for (int i = 0; i < f.gridModel()->columnCount(); ++i) out << f.DataGrid1->isColumnHidden(i);
        return out;
    }
    static QList<bool> buttons(const marks::Form10& f)   // Command3, Command2, Command1, Command5
    {
        return {f.Command3->isEnabled(), f.Command2->isEnabled(), f.Command1->isEnabled(), f.Command5->isEnabled()};
    }
};

} // namespace marks_testing
