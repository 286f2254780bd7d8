/*
 * Lays out the school copy of a report card on two pages and gathers the copies of several
 * students into one document. schoolCopyColumns names what has to be read beforehand,
 * PrintSchoolCopyCard types one student from those rows, and schoolCopiesDocument repeats it for
 * chosen students with the settings of schoolCopyRun. The tables are typed one after another into
 * the same document, so the order of the calls is the order on paper.
 */
#include "secondary_cards/school_copy_card.h"

#include "cce/field_names.h"
#include "printing/blocks.h"

namespace secondary_cards {

using namespace report_cards;

CardColumns schoolCopyColumns()
{
    // Starts from the student copy's columns and adds the original and converted marks of each
    // subject slot, counted from 1, for the two marks tables. A column the card comes to use must
    // be added here too.
    CardColumns c = studentCopyColumns();
    c.tables[Profile] << QStringLiteral("BestASLMark");
    for (int k = 1; k <= cce::kSubjectSlots; ++k) {
        for (cce::Exam e : cce::kExams) c.tables[Original] << cce::original::examMark(e, k);
        for (cce::Family f : cce::kFamilies) c.tables[Converted] << cce::converted::column(f, k);
    }
    return c;
}

void PrintMiscSubjectsTable(docs::Document& doc, const QVariantMap& details, const db::ClassRow& co)
{
    // Without a named subject the table is left out, but the spacer line below is still typed.
    const QList<int> named = miscSlotsInUse(details);
    if (!named.isEmpty()) {
        doc.setBold(false);
        doc.setAlignment(docs::Align::Center);
        const QVariant maximum = details.value(cce::classdetails::kMaxMarkMiscSubjects);
        printing::GradeTable t;
        t.headings = {QStringLiteral("Misc. Subjects"), QStringLiteral("Term-1"), QStringLiteral("Term-2"),
                      QStringLiteral("Overall")};
        for (int m : named) {
            // Slot 3, for example, reads MiscSub3T1, MiscSub3T2 and MiscSub3Total, all graded
            // against the same maximum.
            const QString stem = QStringLiteral("MiscSub%1").arg(m);
            t.rows.push_back({cardText(details.value(cce::classdetails::miscSubjectName(m))),
                              miscGrade(co.value(stem + "T1"), maximum), miscGrade(co.value(stem + "T2"), maximum),
                              miscGrade(co.value(stem + "Total"), maximum)});
        }
        t.widths = {90, 50, 50, 50};
        t.centredOnPage = true;
        t.leftColumns = {1};
        t.headingsBold = true;
        t.headingsShade = kSkyBlue;
        printing::addGradeTable(doc, t);
    }
    TypeSpacerLine(doc);
}

bool PrintSchoolCopyCard(docs::Document& doc, const ClassCards& cards, const db::StudentRows& student,
                         const ExamMaxima& maxima)
{
    const db::ClassRow& profile = student.rows[Profile];
    const db::ClassRow& co = student.rows[CoScholastic];
    const ClassGroup group = cards.group;

    // Page 1.
    SetUpCardDocument(doc, 9);
    // Kept until the end, so a missing picture does not stop the rest of the card from being
    // typed.
    const bool pictures =
        typeTitleBlock(doc, cards.school, {.nameSize = 12, .sizeAfterName = 9, .contactLines = false, .affiliation = false});
    doc.setBold(true);
    doc.setAlignment(docs::Align::Center);
    doc.type(QStringLiteral("PROGRESS REPORT [SCHOOL COPY]: ") + cards.school.SessionY + QStringLiteral("\r\r"));

    MakeSectionBar(doc, QStringLiteral("STUDENT PROFILE"), 0);
    TypeSpacerLine(doc);
    doc.setBold(false);
    doc.setAlignment(docs::Align::Left);
    PrintProfileTable(doc, profile, {90, 150, 90, 120});
    TypeSpacerLine(doc);

    PrintOriginalMarksTable(doc, group, cards.details, student.rows[Original], profile, maxima);
    PrintConvertedMarksTable(doc, cards.details, student.rows[Converted]);
    PrintAcadGradeTable(doc, group, cards.details, student.rows[Grades], profile, co);
    doc.setBold(false);
    doc.setAlignment(docs::Align::Left);
    typeAttendanceTable(doc, profile, {80, 115, 90, 90});
    TypeSpacerLine(doc, 2);
    doc.pageBreak();

    // Page 2.
    PrintNameLine(doc, profile, 9);
    PrintHealthStatusTable(doc, profile, {.withBar = group == ClassGroup::NineTen, .barSize = 0});
    TypeSpacerLine(doc);
    doc.setAlignment(docs::Align::Center);
    PrintMiscSubjectsTable(doc, cards.details, co);
    PrintCoScholasticAreas(doc, co, group, {.withBar = group == ClassGroup::NineTen});
    PrintSelfAwarenessTable(doc, co, group, 0);
    typeSignatures(doc, cardText(cards.details.value(cce::classdetails::kClassTeacher)), cards.school.ExamIncharge,
                   cards.school.Principal, 9, 3);
    return pictures;
}

printing::WholeClassRun schoolCopyRun(const QString& classSec)
{
    return {.page = cardPage(9), .perPage = 1, .breakAfterLast = true,
            .description = QStringLiteral("School Copies ") + classSec};
}

docs::Document schoolCopiesDocument(const ClassCards& cards, const std::vector<int>& which, const ExamMaxima& maxima,
                                    bool* picturesMissing)
{
    bool missing = false;
    // `which` holds positions in cards.students and sets the order: {4, 0} prints the fifth
    // student, then the first. A position out of range makes at() throw std::out_of_range.
    docs::Document doc = printing::wholeClassDocument(
        int(which.size()),
        [&](docs::Document& d, int i) {
            if (!PrintSchoolCopyCard(d, cards, cards.students.at(std::size_t(which[std::size_t(i)])), maxima))
                missing = true;
        },
        schoolCopyRun(cards.classSec));
    // The caller may pass null when it does not need to know about missing pictures.
    if (picturesMissing) *picturesMissing = missing;
    return doc;
}

} // namespace secondary_cards
