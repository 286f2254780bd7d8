/*
 * Reads the stored rows of a class-section once and types a two-page card for each chosen student
 * from them. studentCopyColumns() names the columns, readClassCards() gathers settings, school
 * particulars and student rows into a ClassCards, and the typing functions then work from that
 * without touching the database. The find functions give indices into cards.students, which
 * finalCardsDocument() takes as its `which` list and hands one by one to typeFinalCard(). The
 * StudentTable values index the table names, the column lists and a student's rows alike, so all
 * three must keep one order.
 */
#include "report_cards/final_card.h"

#include "cce/field_names.h"
#include "printing/page_setup.h"

namespace report_cards {

const QStringList& studentTableNames()
{
    // Must stay in the order of the StudentTable enum: readClassCards() joins name t to column
    // list t by position alone, so a swap would ask one table for another's columns.
    static const QStringList names = {"StudentProfile", "OriginalMarks", "ConvertedMarks", "Grades",
                                      "CoScholasticGrades"};
    return names;
}

CardColumns studentCopyColumns()
{
    CardColumns c;
    c.tables[Profile] = {"StudentName",  "ClassSec",      "AdmNo",
                         "Roll",         "Sex",           "House",
                         "DOB",          "Address",       "MotherName",
                         "FatherName",   "Height",        "Weight",
                         "VisionL",      "VisionR",       "BloodGroup",
                         "DentalHygiene", "Term1TotalAttendance", "Term2TotalAttendance",
                         "Term1TotalMeeting", "Term2TotalMeeting", "Term1Percent",
                         "Term2Percent", "BestASLGrade"};
    // OriginalMarks and ConvertedMarks are read for the identity check only.
    QStringList& g = c.tables[Grades];
    // Asks for every subject slot, not just those the class uses, because the column list is made
    // before the settings row with TotalSubjects is read.
    for (int k = 1; k <= cce::kSubjectSlots; ++k) {
        for (cce::Family f : cce::kFamilies) g << cce::converted::column(f, k);
        g << cce::grades::gradePoint(k) << cce::grades::overallUP(k) << cce::grades::gradePointUP(k);
    }
    using namespace cce::grades;
    g << kCGPA << kCGPAUP << kOverallGTotal << kOverallGTotalUP << kResult << kResultUP << kEIOPSubUP;
    QStringList& co = c.tables[CoScholastic];
    for (int i = 0; i < coscholastic::kItemCount; ++i)
        co << coscholastic::indicatorColumn(i) << coscholastic::gradeColumn(i);
    co << coscholastic::kCSA1Name << coscholastic::kCSA2Name << coscholastic::kHPE1Name << coscholastic::kHPE2Name
       << coscholastic::kTotalCoScholasticPoints << coscholastic::kGoal << coscholastic::kStrength
       << coscholastic::kInterest << coscholastic::kResponsibility << "Upscale" << "UpSub1Name" << "UpSub2Name";
    // For m = 1 this adds MiscSub1T1, MiscSub1T2 and MiscSub1Total. They belong to the
    // co-scholastic table, so typeMiscGrades() is given that row and not the Grades row.
    for (int m = 1; m <= cce::kMiscSubjects; ++m)
        co << QStringLiteral("MiscSub%1T1").arg(m) << QStringLiteral("MiscSub%1T2").arg(m)
           << QStringLiteral("MiscSub%1Total").arg(m);
    return c;
}

ClassCards readClassCards(db::Database& database, const QString& classSec, const CardColumns& columns)
{
    ClassCards cards;
    cards.classSec = classSec;
    cards.group = classGroupOfClass(classSec);
    const db::ClassDetailsRow details = db::readClassDetails(database, classSec);
    if (!details.found)
        throw CardRefused(QStringLiteral("No class details found for the Class : ") + classSec,
                          QStringLiteral("Information"));
    cards.details = details.values;
    // Tests whether there is a count, not whether it is above zero, so a class-section with 0
    // subjects passes. Refusing here, before any student is read, keeps a class with an unusable
    // count from being printed with its subjects left out.
    if (!totalSubjects(cards.details))
        throw CardRefused(QStringLiteral("The number of subjects of the Class : ") + classSec +
                              QStringLiteral(" is not a whole number from 0 to 7. Please correct the class details."),
                          QStringLiteral("Attention"));
    printing::ParticularsRead how = printing::mainProgramRead();
    how.nulls = printing::NullRule::Empty;   // a particular without a value prints as nothing
    cards.school = printing::readSchoolParticulars(database, how);
    std::vector<db::TableRead> reads;
    // Entry t of `reads` becomes rows[t] of each student, which is what lets later code write
    // rows[Grades] or rows[Profile].
    for (int t = 0; t < 5; ++t) reads.push_back({studentTableNames()[t], columns.tables[t]});
    cards.students = db::readStudentRows(database, reads, classSec);
    return cards;
}

int findStudentByName(const ClassCards& cards, const QString& name)
{
    for (std::size_t i = 0; i < cards.students.size(); ++i) {
        const QVariant stored = cards.students[i].rows[Profile].value("StudentName");
        // The null test matters for an empty `name`: a null value turns into empty text and would
        // otherwise match it. When two students share a name the lower index wins, so the second
        // can be reached only by admission number.
        if (!stored.isNull() && stored.toString().compare(name, Qt::CaseInsensitive) == 0) return int(i);
    }
    return -1;
}

int findStudentByAdmNo(const ClassCards& cards, const QString& admNo)
{
    for (std::size_t i = 0; i < cards.students.size(); ++i)
        if (cards.students[i].rows[Profile].text("AdmNo").compare(admNo, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// Each block starts where the one before left the cursor, so the order of the calls is the layout
// of the card. The rows must have been read with at least the columns of studentCopyColumns().
bool typeFinalCard(docs::Document& doc, const ClassCards& cards, const db::StudentRows& student)
{
    const db::ClassRow& profile = student.rows[Profile];
    const db::ClassRow& grades = student.rows[Grades];
    const db::ClassRow& co = student.rows[CoScholastic];
    const ClassGroup group = cards.group;

    // Page 1.
    SetUpCardDocument(doc, 10);
    // Kept until the end instead of returning early: a missing logo is reported, but the rest of
    // the card is still typed.
    const bool pictures = typeTitleBlock(doc, cards.school);
    typeProgressHeading(doc, cards.school.SessionY);

    MakeSectionBar(doc, QStringLiteral("STUDENT PROFILE"), 10);
    TypeSpacerLine(doc);
    // Formatting stays with the document until changed, so weight and alignment are set again here
    // for the profile table.
    doc.setBold(false);
    doc.setAlignment(docs::Align::Left);
    PrintProfileTable(doc, profile);
    TypeSpacerLine(doc);

    PrintHealthStatusTable(doc, profile);
    TypeSpacerLine(doc, 2);

    typeAttendanceTable(doc, profile);
    TypeSpacerLine(doc, 2);

    PrintAcadGradeTable(doc, group, cards.details, grades, profile, co);
    typeMiscGrades(doc, cards.details, co, 10);
    TypeSpacerLine(doc);
    typeGradeLegends(doc, 9);
    doc.pageBreak();

    // Page 2.
    PrintNameLine(doc, profile, 9);
    PrintCoScholasticAreas(doc, co, group, {.withBar = true, .barSize = 9});

    PrintSelfAwarenessTable(doc, co, group, 9);
    typeSignatures(doc, cardText(cards.details.value(cce::classdetails::kClassTeacher)), cards.school.ExamIncharge,
                   cards.school.Principal, 9);
    return pictures;
}

printing::WholeClassRun finalCardRun(const QString& classSec)
{
    // The run counts cards, not sheets: a card holds a page break of its own and is still one
    // unit. The break after the last card is asked for as well.
    return {.page = cardPage(10), .perPage = 1, .breakAfterLast = true,
            .description = QStringLiteral("Final Report Cards ") + classSec};
}

// `i` is a position in `which`, and which[i] the student: {4, 0} types student 4 first, then
// student 0. A -1 from a failed find becomes a huge unsigned index, for which at() throws
// std::out_of_range. `missing` is only ever set to true, so one card without a logo marks the
// whole run, and an empty `which` leaves it false.
docs::Document finalCardsDocument(const ClassCards& cards, const std::vector<int>& which, bool* picturesMissing)
{
    bool missing = false;
    docs::Document doc = printing::wholeClassDocument(
        int(which.size()),
        [&](docs::Document& d, int i) {
            if (!typeFinalCard(d, cards, cards.students.at(std::size_t(which[std::size_t(i)])))) missing = true;
        },
        finalCardRun(cards.classSec));
    if (picturesMissing) *picturesMissing = missing;
    return doc;
}

QString missingLogoMessage()
{
    return QStringLiteral("A logo picture of the report card is missing from the Images folder; the cards are "
                          "printed without it.");
}

} // namespace report_cards
