#include "coscholastic/self_awareness_printout.h"

#include "coscholastic/coscholastic_items.h"
#include "ui/binder.h"

#include <QSqlQuery>

namespace coscholastic {

std::vector<SelfAwarenessEntry> selfAwarenessEntries(db::Database& database, const QString& classSec)
{
    std::vector<SelfAwarenessEntry> out;
    QSqlQuery q = database.exec(
        "SELECT StudentName, ClassSec, Roll, Goal, Strength, Interest, Responsibility FROM CoScholasticGrades "
        "WHERE ClassSec = ? ORDER BY Roll, AdmNo, rowid",
        {classSec});
    while (q.next()) {
        SelfAwarenessEntry e;
        e.name = ui::displayText(q.value(0));
        e.classSec = ui::displayText(q.value(1));
        e.roll = ui::displayText(q.value(2));
        e.goal = ui::displayText(q.value(3));
        e.strength = ui::displayText(q.value(4));
        e.interest = ui::displayText(q.value(5));
        e.responsibility = ui::displayText(q.value(6));
        out.push_back(e);
    }
    return out;
}

namespace {

void writeBlock(docs::Document& doc, const shell::SchoolDetailsT& school, const SelfAwarenessEntry& s)
{
    doc.setFontName("Tahoma");
    doc.setFontSize(14);
    doc.setBold(true);
    doc.setAlignment(docs::Align::Center);
    doc.type(school.SchoolName + "\r");
    doc.setFontSize(12);
    doc.type(school.SchoolAddress1 + ", " + school.SchoolAddress2 + ", " + school.SchoolAddress3 + "\r\r");
    doc.type("SELF AWARENESS\r\r");

    // Labels regular, values bold, on one centred line.
    const std::pair<QString, QString> parts[] = {
        {"Name: ", s.name}, {"    Class: ", s.classSec}, {"    Roll No: ", s.roll}};
    for (const auto& [caption, value] : parts) {
        doc.setBold(false);
        doc.type(caption);
        doc.setBold(true);
        doc.type(value);
    }
    doc.setBold(false);
    doc.type("\r\r");

    doc.setAlignment(docs::Align::Left);
    docs::Table t = doc.addTable(4, 2, docs::TableFit::Window);
    t.setColumnWidths({180, 300}).setRowsCentered().setStyle(docs::TableStyle::Grid);
    const QString captions[] = {"Goal:", "Strength:", "Interest / Hobbies:", "Responsibility / Achievement:"};
    for (int r = 0; r < 4; ++r) doc.typeInCell(t, r + 1, 1, captions[r]);
    const QString texts[] = {s.goal, s.strength, s.interest, s.responsibility};
    for (int r = 0; r < 4; ++r) doc.typeInCell(t, r + 1, 2, texts[r]);
    doc.leaveTable(t);
    doc.enter(3);
}

} // namespace

docs::Document selfAwarenessDocument(const shell::SchoolDetailsT& school,
                                     const std::vector<SelfAwarenessEntry>& students)
{
    docs::Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setMargins(docs::Margins{50, 50, 50, 50});
    int onPage = 0;
    for (const SelfAwarenessEntry& s : students) {
        // Three blocks fill a page; the next block starts a new one (no empty
        // page after the last block).
        if (onPage == 3) {
            doc.pageBreak();
            onPage = 0;
        }
        writeBlock(doc, school, s);
        ++onPage;
    }
    return doc;
}

} // namespace coscholastic
