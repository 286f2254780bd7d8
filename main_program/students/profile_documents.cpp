/*
 * Types student profiles into documents in three forms: one student, a whole class, or a register
 * with one table row per student. The first two share typeProfile(), so a change there shows in
 * both. Text goes in at the document's current position, which makes the order of the calls the
 * order on the page.
 */
#include "students/profile_documents.h"

#include "printing/blocks.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"

namespace students {

namespace {

const printing::HeaderStyle kHeader{.nameInCapitals = false};   // the name printed as stored

// Legal paper means landscape, for the wide register; any other paper value gives A4 portrait.
printing::PageSetUp profilePage(docs::Paper paper)
{
    printing::PageSetUp page = paper == docs::Paper::Legal ? printing::legalLandscape() : printing::a4Portrait();
    page.fontSize = 14;
    return page;
}

} // namespace

void typeProfile(docs::Document& doc, const printing::SchoolParticulars& school, const ProfileValues& s)
{
    printing::typeSchoolHeader(doc, school, kHeader);
    doc.type("STUDENT PROFILE\r");
    doc.enter();

    // Set after the title, which still uses the alignment left by the school header.
    doc.setAlignment(docs::Align::Left);
    printing::typeLabelValues(doc, {{"Name: ", s.StudentName}, {"    Class: ", s.ClassSec}, {"    Roll No: ", s.Roll}});
    doc.enter(2);

    // The personal details all go into the first, wider cell as separate paragraphs; the second
    // cell stays empty.
    docs::Table personal = doc.addTable(1, 2);
    personal.setColumnWidths({300, 100});
    doc.moveToCell(personal, 1, 1);
    doc.type("Gender: " + s.Sex + "\r");
    doc.type("Date of Birth: " + s.DOB + "\r");
    doc.type("Adm. No: " + s.AdmNo + "\r");
    doc.type("House: " + s.House + "\r");
    doc.type("Mother's Name: " + s.MotherName + "\r");
    doc.type("Father's Name: " + s.FatherName + "\r");
    doc.type("Mobile: " + s.Mobile + "\r");
    // The last line has no "\r", so the cell does not end with an empty paragraph.
    doc.type("Address: " + s.Address);
    // The position must leave the table first, otherwise the blank line and the grid below would
    // land inside the cell.
    doc.leaveTable(personal);
    doc.enter();

    printing::addLabelValueGrid(doc, {.rows = {{{"Height:", s.Height}, {"Weight:", s.Weight}},
                                               {{"Blood Group:", s.BloodGroup}, {"Dental Hygiene:", s.DentalHygiene}},
                                               {{"Vision Left:", s.VisionL}, {"Vision Right:", s.VisionR}}}});
}

// Two profiles share a page, so a class of three students needs two pages.
printing::WholeClassRun profilesRun(const QString& classSec)
{
    return {.page = profilePage(docs::Paper::A4), .perPage = 2, .breakAfterLast = true,
            .description = "Student Profiles " + classSec};
}

void typeProfileOfClass(docs::Document& doc, const printing::SchoolParticulars& school, const ProfileValues& s)
{
    typeProfile(doc, school, s);
    // The blank lines keep a profile apart from the next one on the same page.
    doc.enter(3);
}

docs::Document profileDocument(const printing::SchoolParticulars& school, const std::vector<ProfileValues>& students,
                               ProfileLayout layout)
{
    if (layout == ProfileLayout::Current) {
        docs::Document doc = printing::newDocument(profilePage(docs::Paper::A4));
        // Only the first student is printed here, whatever the length of the list. An empty list
        // gives a page without a profile.
        if (!students.empty()) typeProfile(doc, school, students.front());
        doc.enter();
        return doc;
    }
    // The callback gets indexes counted from 0. The class in the run's description is taken from
    // the first student, so the list should hold one class; with no students it stays empty.
    return printing::wholeClassDocument(
        int(students.size()),
        [&](docs::Document& doc, int i) { typeProfileOfClass(doc, school, students[std::size_t(i)]); },
        profilesRun(students.empty() ? QString() : students.front().ClassSec));
}

docs::Document profileRegister(const printing::SchoolParticulars& school, const std::vector<ProfileValues>& students)
{
    docs::Document doc = printing::newDocument(profilePage(docs::Paper::Legal));
    printing::typeSchoolHeader(doc, school, kHeader);
    doc.type("STUDENT PROFILE\r");
    doc.enter();
    // Bold is switched off so that, in the table, only the headings are asked to be bold.
    doc.setBold(false);

    // Headings, widths and the cells of each row run in parallel, nine of each, so a new column
    // needs a change in all three. leftColumns counts from 1: 2, 3 and 4 are the three name
    // columns.
    printing::GradeTable table{
        .headings = {"Roll", "Student Name", "Father's Name", "Mother's Name", "Gender", "Category", "Adm. No.",
                     "Birth Date", "Religion"},
        .widths = {50, 150, 150, 150, 60, 75, 80, 75, 75},
        .fit = docs::TableFit::Window,
        .centredOnPage = true,
        .leftColumns = {2, 3, 4},
        .headingsBold = true};
    // Without students the loop adds nothing, and the register consists of the headings and the
    // closing line.
    for (const ProfileValues& s : students)
        table.rows.push_back({s.Roll, s.StudentName, s.FatherName, s.MotherName, s.Sex, s.CasteCategory, s.AdmNo,
                              s.DOB, s.Religion});
    printing::addGradeTable(doc, table);
    doc.enter(2);
    doc.type("********** End of Table ***********");
    return doc;
}

} // namespace students
