#include "students/profile_documents.h"

namespace students {

namespace {

void header(docs::Document& doc, const SchoolHeader& school)
{
    doc.setBold(true);
    doc.setFontSize(14);
    doc.setAlignment(docs::Align::Center);
    // Printed as stored: the profiles do not turn the name into capitals.
    doc.type(school.SchoolName + "\r");
    doc.setFontSize(12);
    doc.type(school.SchoolAddress1 + "\r");
    doc.type(school.SchoolAddress2 + "\r");
    doc.type(school.SchoolAddress3 + "\r");
    doc.enter();
}

void profileBlock(docs::Document& doc, const SchoolHeader& school, const ProfileValues& s)
{
    header(doc, school);
    doc.type("STUDENT PROFILE\r");
    doc.enter();

    doc.setAlignment(docs::Align::Left);
    const std::pair<QString, QString> nameLine[] = {
        {"Name: ", s.StudentName}, {"    Class: ", s.ClassSec}, {"    Roll No: ", s.Roll}};
    for (const auto& [label, value] : nameLine) {
        doc.setBold(false);
        doc.type(label);
        doc.setBold(true);
        doc.type(value);
    }
    doc.setBold(false);
    doc.enter(2);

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
    doc.type("Address: " + s.Address);
    doc.leaveTable(personal);
    doc.enter();

    docs::Table health = doc.addTable(3, 4);
    doc.typeInCell(health, 1, 1, "Height:");
    doc.typeInCell(health, 2, 1, "Blood Group:");
    doc.typeInCell(health, 3, 1, "Vision Left:");
    doc.typeInCell(health, 1, 3, "Weight:");
    doc.typeInCell(health, 2, 3, "Dental Hygiene:");
    doc.typeInCell(health, 3, 3, "Vision Right:");
    doc.typeInCell(health, 1, 2, s.Height);
    doc.typeInCell(health, 2, 2, s.BloodGroup);
    doc.typeInCell(health, 3, 2, s.VisionL);
    doc.typeInCell(health, 1, 4, s.Weight);
    doc.typeInCell(health, 2, 4, s.DentalHygiene);
    doc.typeInCell(health, 3, 4, s.VisionR);
    doc.leaveTable(health);
}

void pageSetUp(docs::Document& doc, docs::Paper paper)
{
    doc.setPaper(paper);
    doc.setMargins(50);
    doc.setFontName("Tahoma");
    doc.setFontSize(14);
}

} // namespace

docs::Document profileDocument(const SchoolHeader& school, const std::vector<ProfileValues>& students,
                               ProfileLayout layout)
{
    docs::Document doc;
    pageSetUp(doc, docs::Paper::A4);
    if (layout == ProfileLayout::Current) {
        if (!students.empty()) profileBlock(doc, school, students.front());
        doc.enter();
        return doc;
    }
    int onPage = 0;
    for (const ProfileValues& s : students) {
        ++onPage;
        profileBlock(doc, school, s);
        doc.enter(3);
        if (onPage == 2) {
            doc.pageBreak();
            onPage = 0;
        }
    }
    return doc;
}

docs::Document profileRegister(const SchoolHeader& school, const std::vector<ProfileValues>& students)
{
    docs::Document doc;
    pageSetUp(doc, docs::Paper::Legal);
    doc.setOrientation(docs::Orientation::Landscape);
    header(doc, school);
    doc.type("STUDENT PROFILE\r");
    doc.enter();
    doc.setBold(false);

    const int n = int(students.size());
    docs::Table t = doc.addTable(n + 1, 9, docs::TableFit::Window);
    t.setColumnWidths({50, 150, 150, 150, 60, 75, 80, 75, 75});
    t.setStyle(docs::TableStyle::Grid);
    t.setRowsCentered();
    for (int column : {2, 3, 4}) t.column(column).setAlignment(docs::Align::Left);
    t.row(1).setBold(true);
    const QString headings[] = {"Roll",   "Student Name", "Father's Name", "Mother's Name", "Gender",
                                "Category", "Adm. No.",   "Birth Date",    "Religion"};
    for (int c = 0; c < 9; ++c) doc.typeInCell(t, 1, c + 1, headings[c]);
    for (int i = 0; i < n; ++i) {
        const ProfileValues& s = students[size_t(i)];
        const QString values[] = {s.Roll, s.StudentName, s.FatherName,    s.MotherName, s.Sex,
                                  s.CasteCategory, s.AdmNo, s.DOB, s.Religion};
        for (int c = 0; c < 9; ++c)
            if (!values[c].isEmpty()) doc.typeInCell(t, i + 2, c + 1, values[c]);
    }
    doc.leaveTable(t);
    doc.enter(2);
    doc.type("********** End of Table ***********");
    return doc;
}

} // namespace students
