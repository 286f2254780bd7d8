/*
 * Reads the self-awareness texts of a class-section and types them as one block per student. The
 * reading is finished before the typing starts, so the typing works from plain entries and needs
 * no database. The run settings are kept apart from the block, and selfAwarenessDocument joins the
 * two.
 */
#include "coscholastic/self_awareness_printout.h"

#include "coscholastic/coscholastic_items.h"
#include "db/class_rows.h"
#include "printing/blocks.h"
#include "printing/school_header.h"
#include "ui/text.h"

namespace coscholastic {

std::vector<SelfAwarenessEntry> selfAwarenessEntries(db::Database& database, const QString& classSec)
{
    std::vector<SelfAwarenessEntry> out;
    // A column read in the loop below has to be named in this list too, so a new text needs a
    // change in both places and in SelfAwarenessEntry.
    const db::ClassRows rows = db::readClassRows(database, "CoScholasticGrades", classSec,
                                                 {"StudentName", "ClassSec", "Roll", "Goal", "Strength", "Interest",
                                                  "Responsibility"});
    for (const db::ClassRow& r : rows.rows) {
        SelfAwarenessEntry e;
        e.name = ui::displayText(r.value("StudentName"));
        e.classSec = ui::displayText(r.value("ClassSec"));
        e.roll = ui::displayText(r.value("Roll"));
        e.goal = ui::displayText(r.value("Goal"));
        e.strength = ui::displayText(r.value("Strength"));
        e.interest = ui::displayText(r.value("Interest"));
        e.responsibility = ui::displayText(r.value("Responsibility"));
        out.push_back(e);
    }
    return out;
}

void typeSelfAwareness(docs::Document& doc, const printing::SchoolParticulars& school, const SelfAwarenessEntry& s)
{
    printing::typeSchoolHeader(doc, school, {.nameInCapitals = false, .addressOnOneLine = true});
    doc.type("SELF AWARENESS\r\r");

    // Labels regular, values bold, on one centred line.
    printing::typeLabelValues(doc, {{"Name: ", s.name}, {"    Class: ", s.classSec}, {"    Roll No: ", s.roll}});
    doc.type("\r\r");

    doc.setAlignment(docs::Align::Left);
    docs::Table t = doc.addTable(4, 2, docs::TableFit::Window);
    t.setColumnWidths({180, 300}).setRowsCentered().setStyle(docs::TableStyle::Grid);
    const QString captions[] = {"Goal:", "Strength:", "Interest / Hobbies:", "Responsibility / Achievement:"};
    // Table rows and columns count from 1, the arrays from 0. Captions and texts are paired by
    // place alone: r = 2 puts "Interest / Hobbies:" and the interest text side by side in row 3,
    // so keep both arrays in the same order.
    for (int r = 0; r < 4; ++r) doc.typeInCell(t, r + 1, 1, captions[r]);
    const QString texts[] = {s.goal, s.strength, s.interest, s.responsibility};
    for (int r = 0; r < 4; ++r) doc.typeInCell(t, r + 1, 2, texts[r]);
    // Leaves the table before the empty lines are typed, so that they fall below it and part this
    // block from the next.
    doc.leaveTable(t);
    doc.enter(3);
}

printing::WholeClassRun selfAwarenessRun(const QString& classSec)
{
    // Three blocks to a page: 7 students take three pages, with 3, 3 and 1 blocks.
    return {.page = printing::a4Portrait(), .perPage = 3, .breakAfterLast = true,
            .description = "Self Awareness " + classSec};
}

docs::Document selfAwarenessDocument(const printing::SchoolParticulars& school,
                                     const std::vector<SelfAwarenessEntry>& students)
{
    // The class in the description comes from the first student, so the list is expected to hold a
    // single class-section. The empty case is tested first because front() must not be called on
    // an empty vector.
    return printing::wholeClassDocument(
        int(students.size()),
        [&](docs::Document& doc, int i) { typeSelfAwareness(doc, school, students[std::size_t(i)]); },
        selfAwarenessRun(students.empty() ? QString() : students.front().classSec));
}

} // namespace coscholastic
