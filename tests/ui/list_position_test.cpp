// List boxes bound to a field: the list position follows the value shown, so
// that keyboard choice starts from what the user sees.
#include "db/data_control.h"
#include "db/schema.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList kGrades = {"A", "B", "C", "D", "A*"};

class ListPosition : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = std::make_unique<db::Database>(dir.filePath("t.db"), true);
        db::createTable(*database, {"Grades", {db::text("AdmNo"), db::text("Grade")}, {}});
        box = ui::comboBox(&form, "Combo1", kGrades, 0, 0, 1200, 315);
        box->setEditable(GetParam());
        form.show();
    }
    void open(const QVariantList& grades)
    {
        int n = 0;
        for (const QVariant& g : grades)
            database->exec("INSERT INTO Grades (AdmNo, Grade) VALUES (?, ?)", {QString("S%1").arg(++n), g});
        control.setDatabase(database.get());
        control.setTable("Grades", {}, {}, "rowid");
        control.refresh();
        binder = std::make_unique<ui::Binder>(&control);
        binder->bind(box, "Grade");
    }
    QStringList stored()
    {
        QStringList out;
        QSqlQuery q = database->exec("SELECT Grade FROM Grades ORDER BY rowid");
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
    db::DataControl control;
    std::unique_ptr<ui::Binder> binder;
    QWidget form;
    QComboBox* box = nullptr;
    ui::MessageRecorder messages;
};

TEST_P(ListPosition, TheListPositionIsTheEntryShownOrNoneWhenEmpty)
{
    // Each row's stored grade, the position the list takes and the text shown
    // (an editable box shows a value no entry reads; a plain list cannot).
    const struct {
        QVariant grade;
        int position;
        const char* editableText;
    } rows[] = {{"D", 3, "D"}, {"", -1, ""}, {"B", 1, "B"}, {QVariant(), -1, ""}, {"A*", 4, "A*"}, {"Z", -1, "Z"},
                {"A", 0, "A"}};
    QVariantList grades;
    for (const auto& r : rows) grades << r.grade;
    open(grades);
    // Forwards, then backwards: the position never carries over from the row before.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < int(std::size(rows)); ++k) {
            const int i = pass == 0 ? k : int(std::size(rows)) - 1 - k;
            control.moveTo(i);
            SCOPED_TRACE(i);
            EXPECT_EQ(box->currentIndex(), rows[i].position);
            EXPECT_EQ(box->currentText().toStdString(),
                      GetParam() ? rows[i].editableText : (rows[i].position < 0 ? "" : rows[i].editableText));
        }
    EXPECT_FALSE(control.isDirty());   // showing writes nothing
}

// A teacher walks the students pressing Down once for the first, twice for
// the second and so on: each gets the grade that many entries down the list,
// whatever the student before had.
TEST_P(ListPosition, KeyboardChoiceStartsFromTheGradeShown)
{
    open({QVariant(), "", QVariant(), "D", QVariant()});
    for (int i = 0; i < kGrades.size(); ++i) {
        control.moveTo(i);
        if (i == 3) {   // a student with a grade: Up starts from it
            QTest::keyClick(box, Qt::Key_Up);
            EXPECT_EQ(box->currentText(), "C");
            continue;
        }
        box->setFocus();
        for (int k = 0; k <= i; ++k) QTest::keyClick(box, Qt::Key_Down);
    }
    control.moveFirst();   // leaving the last row stores its choice
    EXPECT_EQ(stored(), (QStringList{"A", "B", "C", "C", "A*"}));
}

INSTANTIATE_TEST_SUITE_P(EditableOrNot, ListPosition, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Editable" : "Plain"; });

} // namespace
