// Which stored field each column of the three viewers shows, on every
// surface: the screen's boxes, the one-student and whole-class sheets and the
// registers. Every stored field of the student holds its own value, so a
// column showing a neighbour's field is told apart from the right one.
#include "viewer_test_support.h"

#include "viewers/grid_viewer_screens.h"
#include "viewers/original_marks_screen.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace viewers_testing;

namespace {

// A column as the Parts name it: the head's key, the field of slot k ("%1")
// and the field of the total row.
struct Column {
    const char* head;
    const char* slotField;
    const char* totalField;
};

const std::vector<Column> kOriginalColumns = {
    {"fa1", "FA1Sub%1Total", "FA1GTotal"}, {"fa2", "FA2Sub%1Total", "FA2GTotal"}, {"sa1", "SA1Sub%1", "SA1GTotal"},
    {"fa3", "FA3Sub%1Total", "FA3GTotal"}, {"fa4", "FA4Sub%1Total", "FA4GTotal"}, {"sa2", "SA2Sub%1", "SA2GTotal"},
};

const std::vector<Column> kGridColumns = {
    {"fa1", "FA1Sub%1", "FA1GTotal"},         {"fa2", "FA2Sub%1Total", "FA2GTotal"},
    {"sa1", "SA1Sub%1", "SA1GTotal"},         {"term1", "Sub%1Term1", "Term1GTotal"},
    {"fa3", "FA3Sub%1", "FA3GTotal"},         {"fa4", "FA4Sub%1Total", "FA4GTotal"},
    {"sa2", "SA2Sub%1", "SA2GTotal"},         {"term2", "Sub%1Term2", "Term2GTotal"},
    {"allfa", "Sub%1FATotal", "FAGTotal"},    {"allsa", "Sub%1SATotal", "SAGTotal"},
    {"overall", "Sub%1Overall", "OverallGTotal"},
};

constexpr int kSubjects = 7;

// A head as the surfaces spell it ("FA 1 [100]", "FA - 1\n[20]", "Term-1",
// "All FAs", "Over All", the registers' "Total") reduced to one key.
QString headKey(QString head)
{
    head = head.left(head.indexOf('[')).toLower().remove(QRegularExpression("[^a-z0-9]"));
    if (head.startsWith("all") && head.endsWith('s')) head.chop(1);
    if (head == "total") head = "overall";
    return head;
}

// The expected table: one line per column and row, "key k: field", rows 1..7
// and the total row 8.
QStringList expectedTable(const std::vector<Column>& columns, bool withTotals = true)
{
    QStringList out;
    for (const Column& c : columns) {
        for (int k = 1; k <= kSubjects; ++k) out << QString("%1 %2: %3").arg(c.head).arg(k).arg(QString(c.slotField).arg(k));
        if (withTotals) out << QString("%1 8: %2").arg(c.head, c.totalField);
    }
    return out;
}

class ViewerColumns : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        setClass("9-A", {{"TotalSubjects", kSubjects}, {"FA1MM", 20}, {"FA2MM", 21}, {"FA3MM", 22}, {"FA4MM", 23},
                         {"SA1MM", 80}, {"SA2MM", 81}});
        for (int k = 1; k <= kSubjects; ++k) setClass("9-A", {{QString("Subject%1").arg(k), QString("Subject %1").arg(k)}});
        addStudent("9-A", 1, "A1", "Kiran");
        // Marks: every column its own number (a half, so that a whole-number
        // reading shows too); grades: every column its own name.
        double next = 1.5;
        for (const char* table : {"OriginalMarks", "ConvertedMarks"}) {
            QVariantMap values;
            for (const QString& c : columnsOf(table)) {
                fieldOfMark_[table][next] = c;
                values[c] = next++;
            }
            setRow(table, "A1", values);
        }
        QVariantMap grades;
        for (const QString& c : columnsOf("Grades")) grades[c] = c;
        setRow("Grades", "A1", grades);
        loginAdmin();
    }

    QStringList columnsOf(const QString& table)
    {
        static const QStringList kIdentity{"StudentName", "ClassSec", "AdmNo", "Roll"};
        QStringList out;
        const QSqlRecord r = mainDb().exec("SELECT * FROM " + db::quoteIdent(table) + " LIMIT 0").record();
        for (int i = 0; i < r.count(); ++i)
            if (!kIdentity.contains(r.fieldName(i))) out << r.fieldName(i);
        return out;
    }

    // The field whose stored value a surface shows: the mark's own field, a
    // grade as its field's name, "?" for a value no field holds.
    QString fieldOf(const QString& table, const QString& shown)
    {
        if (table == "Grades") return shown;
        bool ok = false;
        const double v = shown.toDouble(&ok);
        const auto& fields = fieldOfMark_[table];
        const auto it = fields.find(v);
        return ok && it != fields.end() ? it->second : "?[" + shown + "]";
    }
    QString fieldOf(const QString& table, double shown) { return fieldOf(table, QString::number(shown)); }


    // Screen: the box of column c and row r is Text1(8c + r); the head is
    // the label above the column.
    QStringList screenTable(const viewers::ViewerBase& f, const QString& table, const QList<int>& headLabels)
    {
        QStringList out;
        for (int c = 0; c < headLabels.size(); ++c)
            for (int r = 1; r <= 8; ++r)
                out << QString("%1 %2: %3")
                           .arg(headKey(f.Label1.at(headLabels[c])->text()))
                           .arg(r)
                           .arg(fieldOf(table, f.Text1.at(8 * c + r)->text()));
        return out;
    }

    // Sheet: the marks table (the first table of the document), its head row
    // and subject rows 2..8 and the total row 9.
    QStringList sheetTable(const office::Table& t, const QString& table, int columns)
    {
        QStringList out;
        for (int c = 2; c <= columns + 1; ++c)
            for (int r = 2; r <= kSubjects + 2; ++r)
                out << QString("%1 %2: %3").arg(headKey(t.text(1, c))).arg(r - 1).arg(fieldOf(table, t.text(r, c)));
        return out;
    }

    // Register: row 3 holds the heads of each band, row 4 the student.
    QStringList registerTable(const office::Sheet& s, const QString& table, int bandWidth)
    {
        QStringList out;
        for (int p = 0; p < 11; ++p)
            for (int k = 1; k <= kSubjects; ++k) {
                const int column = 4 + bandWidth * (k - 1) + p;
                const office::SheetCell* cell = s.cell(4, column);
                const QString shown = !cell ? "(empty)" : table == "Grades" ? cell->text : QString::number(cell->number);
                out << QString("%1 %2: %3").arg(headKey(s.cell(3, column)->text)).arg(k).arg(fieldOf(table, shown));
            }
        return out;
    }

    std::map<QString, std::map<double, QString>> fieldOfMark_;
};

} // namespace

TEST_F(ViewerColumns, EveryColumnShowsTheFieldItsHeadNamesOnScreenSheetsAndRegisters)
{
    const QList<int> originalHeads{13, 14, 15, 16, 17, 18};
    const QList<int> gridHeads{13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25};
    const struct {
        const char* viewer;
        const char* table;
        const std::vector<Column>* columns;
        std::function<std::unique_ptr<viewers::ViewerBase>()> open;
        const char* printCurrent;
        const char* printAll;
    } viewers[] = {
        {"Form38", "OriginalMarks", &kOriginalColumns,
         [&] { return std::unique_ptr<viewers::ViewerBase>(openOn<viewers::Form38>("9-A")); }, "Command4", "Command8"},
        {"Form39", "ConvertedMarks", &kGridColumns,
         [&] { return std::unique_ptr<viewers::ViewerBase>(openOn<viewers::Form39>("9-A")); }, "Command4", "Command1"},
        {"Form40", "Grades", &kGridColumns,
         [&] { return std::unique_ptr<viewers::ViewerBase>(openOn<viewers::Form40>("9-A")); }, "Command4", "Command1"},
    };
    for (const auto& v : viewers) {
        SCOPED_TRACE(v.viewer);
        const QStringList expected = expectedTable(*v.columns);
        auto f = v.open();
        const QList<int>& heads = v.columns->size() == 6 ? originalHeads : gridHeads;
        EXPECT_EQ(screenTable(*f, v.table, heads), expected) << "screen";

        const auto button = [&](const char* name) { return f->findChild<QPushButton*>(name); };
        const office::Document one = printedDocument([&] { button(v.printCurrent)->click(); });
        EXPECT_EQ(sheetTable(one.tables.at(0), v.table, int(v.columns->size())), expected) << "one student's sheet";
        const office::Document all = printedDocument([&] { button(v.printAll)->click(); });
        EXPECT_EQ(sheetTable(all.tables.at(0), v.table, int(v.columns->size())), expected) << "whole-class sheets";

        if (v.columns->size() == 6) continue;   // the original-marks viewer has no register
        const office::Sheet reg = exportedSheet([&] { button("Command6")->click(); });
        const bool grades = QString(v.table) == "Grades";
        EXPECT_EQ(registerTable(reg, v.table, grades ? 11 : 12), expectedTable(*v.columns, false)) << "register";
        // Closing columns: the converted register sums the overall marks; the
        // grades register ends with the overall grade.
        if (grades) {
            EXPECT_EQ(reg.cell("CC4")->text, "OverallGTotal");
        } else {
            double sum = 0;
            for (int k = 1; k <= kSubjects; ++k)
                for (const auto& [value, field] : fieldOfMark_["ConvertedMarks"])
                    if (field == QString("Sub%1Overall").arg(k)) sum += value;
            EXPECT_DOUBLE_EQ(reg.cell("CJ4")->number, sum);
        }
    }
}

TEST_F(ViewerColumns, AClearedMarkPrintsAnEmptyCellOnTheOriginalMarksSheetsAsItsBoxShowsIt)
{
    // A grid cell cleared in marks entry is stored as no value.
    setRow("OriginalMarks", "A1", {{"FA4Sub3Total", QVariant()}, {"SA2GTotal", QVariant()}});
    auto f = openOn<viewers::Form38>("9-A");
    EXPECT_EQ(f->Text1.at(8 * 4 + 3)->text(), "");
    EXPECT_EQ(f->Text1.at(8 * 5 + 8)->text(), "");
    for (QPushButton* print : {f->Command4, f->Command8}) {
        SCOPED_TRACE(print->text().toStdString());
        const office::Document doc = printedDocument([&] { print->click(); });
        const office::Table& t = doc.tables.at(0);
        EXPECT_EQ(t.text(4, 6), "");   // Subject 3 under FA-4
        EXPECT_EQ(t.text(9, 7), "");   // the total row under SA-2
        EXPECT_EQ(fieldOf("OriginalMarks", t.text(4, 7)), "SA2Sub3");
    }
}

