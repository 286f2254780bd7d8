// The profile printouts, read back from the .docx files they make.
#include "office_reader/office_reader.h"
#include "students/profile_documents.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace students;

namespace {

// Builds profile printouts in memory, saves them as .docx files in a temporary folder and reads
// them back, so the expectations judge what a file holds and not the builder's own state. The
// fixture supplies the school and numbered students; the tests pass them to profileDocument or
// profileRegister, send the result through roundTrip and compare outline, runs, tables and page
// breaks. Because a student's name, roll and admission number come from one integer, a value found
// in the file shows whose profile it belongs to.
class ProfileDocuments : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Address parts 1 and 3 are set and nothing between them, which goes with the empty line the
    // outlines expect between the street and the city.
    printing::SchoolParticulars school = [] {
        printing::SchoolParticulars s;
        s.SchoolName = "Demo public School";
        s.SchoolAddress1 = "12 Station Road";
        s.SchoolAddress3 = "Demo City";
        return s;
    }();

    // The counter is raised before use, giving p1.docx, p2.docx and so on, so a test that loops
    // does not write over its earlier files. A failed save is reported with EXPECT and the read
    // still follows: ASSERT cannot be used in a function that returns a value.
    office::Document roundTrip(const docs::Document& doc)
    {
        const QString path = dir.filePath(QString("p%1.docx").arg(++count_));
        QString error;
        EXPECT_TRUE(doc.save(path, &error)) << error.toStdString();
        return office::Document::read(path);
    }
    // Name, roll and admission number vary with n; the rest is the same for all students. Sex,
    // category and the other fixed values are repeated as literals in the expectations, so a
    // change here must be made there too. The line break in the address is deliberate: it shows
    // that a value of several lines survives the file.
    static ProfileValues student(int n)
    {
        ProfileValues v;
        v.StudentName = QString("Student %1").arg(n);
        v.ClassSec = "9-A";
        v.Roll = QString::number(n);
        v.AdmNo = QString("A%1").arg(n);
        v.Sex = "Female";
        v.DOB = "05-06-2010";
        v.House = "Tulip";
        v.MotherName = "Sita";
        v.FatherName = "Ram";
        v.Mobile = "98765";
        v.Address = "House 4\nCivil Lines";
        v.Height = "140";
        v.Weight = "35";
        v.BloodGroup = "B+";
        v.VisionL = "6/6";
        v.VisionR = "6/9";
        v.DentalHygiene = "Good";
        v.CasteCategory = "Gen";
        v.Religion = "Hindu";
        return v;
    }
    // Numbers start at 1, so index i holds "Student i+1"; zero gives an empty list.
    static std::vector<ProfileValues> students(int n)
    {
        std::vector<ProfileValues> out;
        for (int i = 1; i <= n; ++i) out.push_back(student(i));
        return out;
    }

private:
    int count_ = 0;
};

// The paragraphs around tables, one line each, as the reader outlines them.
QStringList profileOutline(const QString& name, const QString& roll)
{
    // The class is fixed to match student(). Entries 0, 5 and 7 are the school name, the title and
    // the name line, the same positions the tests use as paragraph indexes. The empty lines after
    // the health table are left to the caller, because they differ with the layout and the place
    // on the page.
    return {"Demo public School", "12 Station Road", "", "Demo City", "", "STUDENT PROFILE", "",
            "Name: " + name + "    Class: 9-A    Roll No: " + roll, "", "[table 1x2]", "", "[table 3x4]"};
}

TEST_F(ProfileDocuments, OneProfileHasTheHeaderNameLineAndBothTables)
{
    const office::Document doc = roundTrip(profileDocument(school, {student(1)}, ProfileLayout::Current));
    // A4 is 210 mm wide, and 210 / 25.4 * 72 is about 595.3 points; the tolerance allows for
    // rounding to the units stored in the file.
    EXPECT_NEAR(doc.pageWidth, 595.3, 0.5);
    EXPECT_FALSE(doc.landscape);
    for (double m : {doc.marginTop, doc.marginBottom, doc.marginLeft, doc.marginRight}) EXPECT_DOUBLE_EQ(m, 50);
    QStringList expected = profileOutline("Student 1", "1");
    expected << "" << "";   // below the health table, one empty line
    EXPECT_EQ(doc.outline().join(QChar(47)), expected.join(QChar(47)));
    EXPECT_EQ(doc.pageBreakCount(), 0);

    // School name as stored, bold 14; the rest of the header bold 12, centred.
    const office::Paragraph& name = doc.paragraphs[0];
    EXPECT_EQ(name.align, "center");
    EXPECT_TRUE(name.runs[0].bold);
    EXPECT_DOUBLE_EQ(name.runs[0].size, 14);
    EXPECT_EQ(doc.paragraphs[1].runs[0].size, 12);
    EXPECT_EQ(doc.paragraphs[3].align, "center");
    const office::Paragraph& title = doc.paragraphs[5];
    EXPECT_TRUE(title.runs[0].bold);
    EXPECT_DOUBLE_EQ(title.runs[0].size, 12);

    // Name line: labels regular, values bold, left-aligned.
    const office::Paragraph& line = doc.paragraphs[7];
    EXPECT_EQ(line.align, "left");
    QStringList bold, regular;
    // The conditional yields one of the two lists itself, so the run's text goes into that list in
    // document order. Comparing the full lists also fixes where the runs are split: the spaces
    // before "Class:" belong to the regular label, not to the bold name.
    for (const office::Run& r : line.runs) (r.bold ? bold : regular) << r.text;
    EXPECT_EQ(bold, (QStringList{"Student 1", "9-A", "1"}));
    EXPECT_EQ(regular, (QStringList{"Name: ", "    Class: ", "    Roll No: "}));

    // Personal particulars: 300 + 100 points, no style, eight lines (the
    // address keeps its own line break), the second cell empty.
    const office::Table& personal = doc.tables[0];
    EXPECT_EQ(personal.columnWidths, (std::vector<double>{300, 100}));
    EXPECT_EQ(personal.style, "");
    EXPECT_FALSE(personal.borders);
    EXPECT_NE(personal.align, "center");
    EXPECT_EQ(personal.text(1, 1), "Gender: Female\nDate of Birth: 05-06-2010\nAdm. No: A1\nHouse: Tulip\n"
                                   "Mother's Name: Sita\nFather's Name: Ram\nMobile: 98765\nAddress: House 4\n"
                                   "Civil Lines");
    EXPECT_EQ(personal.text(1, 2), "");
    for (const office::Paragraph& p : personal.cell(1, 1).paragraphs)
        for (const office::Run& r : p.runs) {
            EXPECT_FALSE(r.bold);
            EXPECT_DOUBLE_EQ(r.size, 12);
        }

    // Health particulars.
    const office::Table& health = doc.tables[1];
    EXPECT_EQ(health.style, "");
    const QString cells[3][4] = {{"Height:", "140", "Weight:", "35"},
                                 {"Blood Group:", "B+", "Dental Hygiene:", "Good"},
                                 {"Vision Left:", "6/6", "Vision Right:", "6/9"}};
    // The reader counts rows and columns from 1, the array from 0, hence the + 1.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(health.text(r + 1, c + 1), cells[r][c]) << r << "," << c;
}

TEST_F(ProfileDocuments, EmptyValuesKeepTheirLabelsAndCells)
{
    // One value is emptied in each table. A personal label keeps its colon and space with nothing
    // behind it, and the health cell stays in place, so the labels and values after it do not
    // shift.
    ProfileValues v = student(1);
    v.Mobile.clear();
    v.BloodGroup.clear();
    const office::Document doc = roundTrip(profileDocument(school, {v}, ProfileLayout::Current));
    EXPECT_TRUE(doc.tables[0].text(1, 1).contains("\nMobile: \nAddress: "));
    EXPECT_EQ(doc.tables[1].text(2, 1), "Blood Group:");
    EXPECT_EQ(doc.tables[1].text(2, 2), "");
}

TEST_F(ProfileDocuments, TwoProfilesToAPageWithAPageBreakAfterEverySecond)
{
    // The expected breaks are the students divided by two, rounded down: 5 students give 2 breaks.
    struct Case {
        int students, breaks;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
    for (const Case& c : cases) {
        const office::Document doc = roundTrip(profileDocument(school, students(c.students), ProfileLayout::TwoToAPage));
        EXPECT_EQ(doc.pageBreakCount(), c.breaks) << c.students;
        EXPECT_EQ(doc.tables.size(), size_t(2 * c.students));
        // Each profile is followed by three empty lines and the next profile,
        // but every second one (the last included) by the page break alone:
        // the empty lines right before it are left out.
        QStringList expected;
        // For 3 students this gives 12 entries for each profile, three empty lines after the first
        // and the third, none after the second, and one closing line: 36 + 6 + 1 = 43 entries.
        for (int i = 1; i <= c.students; ++i) {
            expected << profileOutline(QString("Student %1").arg(i), QString::number(i));
            if (i % 2 == 1) expected << "" << "" << "";
        }
        expected << "";
        EXPECT_EQ(doc.outline().join('/'), expected.join('/')) << c.students;
        // After an even number that line is the empty page the last break opens.
        EXPECT_EQ(doc.paragraphs.back().pageBreakBefore, c.students % 2 == 0) << c.students;
        // Where the breaks stand: after every second profile.
        int seen = 0, profilesBefore = 0;
        for (const office::Paragraph& p : doc.paragraphs) {
            if (p.text() == "STUDENT PROFILE") ++profilesBefore;
            if (p.hasPageBreak()) {
                ++seen;
                EXPECT_EQ(profilesBefore, 2 * seen) << c.students;
            }
        }
        // An even number ends with the break and an empty page; after an odd
        // number the last profile ends with its three empty lines.
        EXPECT_EQ(doc.endsWithPageBreak(), c.students % 2 == 0) << c.students;
    }
}

TEST_F(ProfileDocuments, TheRegisterIsOneLegalLandscapeTableOfNineColumns)
{
    std::vector<ProfileValues> list = students(3);
    // Index 1 is Student 2, who lands in table row 3 below the headings; the emptied values belong
    // in columns 3 and 8.
    list[1].FatherName.clear();
    list[1].DOB.clear();
    const office::Document doc = roundTrip(profileRegister(school, list));
    EXPECT_TRUE(doc.landscape);
    // Legal paper on its side is 14 by 8.5 inches, which at 72 points to the inch is 1008 by 612.
    EXPECT_NEAR(doc.pageWidth, 1008, 0.5);
    EXPECT_NEAR(doc.pageHeight, 612, 0.5);
    EXPECT_DOUBLE_EQ(doc.marginLeft, 50);
    EXPECT_EQ(doc.outline(), (QStringList{"Demo public School", "12 Station Road", "", "Demo City", "",
                                          "STUDENT PROFILE", "", "[table 4x9]", "", "",
                                          "********** End of Table ***********"}));
    EXPECT_TRUE(doc.paragraphs[0].runs[0].bold);
    EXPECT_DOUBLE_EQ(doc.paragraphs[0].runs[0].size, 14);
    const office::Paragraph& end = doc.paragraphs.back();
    EXPECT_EQ(end.align, "center");
    EXPECT_FALSE(end.runs[0].bold);
    EXPECT_DOUBLE_EQ(end.runs[0].size, 12);

    const office::Table& t = doc.tables[0];
    // The nine widths add up to 865 points, which leaves room for 50-point margins on the
    // 1008-point page.
    EXPECT_EQ(t.columnWidths, (std::vector<double>{50, 150, 150, 150, 60, 75, 80, 75, 75}));
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_EQ(t.align, "center");
    const QStringList headings{"Roll",     "Student Name", "Father's Name", "Mother's Name", "Gender",
                               "Category", "Adm. No.",     "Birth Date",    "Religion"};
    for (int c = 1; c <= 9; ++c) {
        EXPECT_EQ(t.text(1, c), headings[c - 1]);
        EXPECT_TRUE(t.cell(1, c).allBold()) << c;
        // The three name columns are left-aligned and the others centred, for the heading row and
        // the first student's row alike.
        const QString align = (c >= 2 && c <= 4) ? "left" : "center";
        EXPECT_EQ(t.cell(1, c).paragraphs[0].align, align) << c;
        EXPECT_EQ(t.cell(2, c).paragraphs[0].align, align) << c;
    }
    EXPECT_EQ(t.cell(1, 1).fill, "");
    const QStringList row2{"1", "Student 1", "Ram", "Sita", "Female", "Gen", "A1", "05-06-2010", "Hindu"};
    for (int c = 1; c <= 9; ++c) {
        EXPECT_EQ(t.text(2, c), row2[c - 1]) << c;
        EXPECT_FALSE(t.cell(2, c).allBold()) << c;
    }
    EXPECT_EQ(t.text(3, 3), "");
    EXPECT_EQ(t.text(3, 8), "");
    EXPECT_EQ(t.text(3, 2), "Student 2");
}

TEST_F(ProfileDocuments, AnEmptyRegisterHasTheHeadingRowAlone)
{
    const office::Document doc = roundTrip(profileRegister(school, {}));
    // ASSERT ends the test here if there is no table, since the next line would index an empty
    // list.
    ASSERT_EQ(doc.tables.size(), 1u);
    EXPECT_EQ(doc.tables[0].rowCount(), 1);
    EXPECT_EQ(doc.paragraphs.back().text(), "********** End of Table ***********");
}

} // namespace
