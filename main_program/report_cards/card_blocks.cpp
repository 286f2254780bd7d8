/*
 * Writes the blocks of a secondary report card, and the blank mark slips, into a document at its
 * cursor. A caller sets up the page and font, then calls the blocks in the order they are to
 * appear. Blocks change the running size, weight and alignment and often leave them changed, so
 * one block's last settings are the next one's starting point. Stored values become text through
 * cardText and cardField, or numbers through cardNumber where something is calculated. The class
 * group selects the scholastic columns, the life skills and the spacing, while the co-scholastic
 * tables are driven by lists that pair a label with two column names.
 */
#include "report_cards/card_blocks.h"

#include "cce/field_names.h"
#include "cce/grading.h"
#include "cce/rounding.h"
#include "db/installation.h"
#include "printing/blocks.h"
#include "printing/school_header.h"
#include "shell/class_lists.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace report_cards {

ClassGroup classGroupOfClass(const QString& classSec)
{
    return coscholastic::classGroupOf(shell::classNumber(classSec));
}

QString classGroupText(ClassGroup group)
{
    switch (group) {
    case ClassGroup::UpTo8: return QStringLiteral("1-8");
    case ClassGroup::NineTen: return QStringLiteral("9-10");
    case ClassGroup::None: break;
    }
    // ClassGroup::None breaks out of the switch to here, so a class without a group gives an empty
    // string.
    return {};
}

QString cardText(const QVariant& value) { return printing::valueText(value); }

std::optional<double> cardNumber(const QVariant& v)
{
    // Null is ruled out before the conversion, so that a typed null from the database cannot come
    // through as 0.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text is converted too: "45.5" gives 45.5, while "AB" or an empty text fails. The finite test
    // is needed because Qt also parses "nan" and "inf" as doubles, and those would spoil later
    // arithmetic and comparisons.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

QString cardField(const db::ClassRow& row, const QString& column) { return cardText(row.at(column)); }

void setWidths(const docs::Table& t, const QList<double>& widths)
{
    // The list counts from 0 and the table from 1, so widths[0] sets column 1. With three widths
    // on a four-column table the fourth keeps the width it had.
    for (int c = 0; c < widths.size() && c < t.columnCount(); ++c) t.setColumnWidth(c + 1, widths[c]);
}

// ---- Document idioms ---------------------------------------------------------------

printing::PageSetUp cardPage(double fontSize)
{
    printing::PageSetUp p = printing::a4Portrait();
    p.margins = docs::Margins{50, 30, 50, 50};
    p.fontSize = fontSize;
    return p;
}

void SetUpCardDocument(docs::Document& doc, double fontSize)
{
    doc.setFontName(QStringLiteral("Tahoma"));
    doc.setFontSize(fontSize);
    doc.setBold(false);
    doc.setAlignment(docs::Align::Center);
}

void MakeSectionBar(docs::Document& doc, const QString& title, double fontSize, double width)
{
    printing::addTitleBar(doc, {.text = title, .shade = kSkyBlue, .fontSize = fontSize, .bold = true, .width = width});
}

void TypeSpacerLine(docs::Document& doc, int lines) { doc.enter(lines); }

void TypeThinSpacer(docs::Document& doc, ClassGroup group)
{
    if (group == ClassGroup::UpTo8) {
        // The size afterwards is a fixed 9, not the size that was running before, so a caller
        // using another size must set it again. The other branch, which also serves a class
        // without a group, leaves the size alone.
        doc.setFontSize(3);
        doc.enter();
        doc.setFontSize(9);
    } else {
        doc.enter();
    }
}

// ---- Page 1 ---------------------------------------------------------------------------

bool typeTitleBlock(docs::Document& doc, const printing::SchoolParticulars& school, const TitleBlockStyle& style)
{
    docs::Table t = doc.addTable(1, 3);
    t.setColumnWidths({100, 300, 100});
    if (style.rowsCentred) t.setRowsCentered();
    // Collects the outcome of both logos. `&=` evaluates its right side even when the value is
    // already false, so a missing first logo does not stop the second from being tried.
    bool pictures = true;
    doc.moveToCell(t, 1, 1);
    pictures &= doc.insertPicture(db::Installation::imagePath(QStringLiteral("School Logo.jpg")));

    doc.moveToCell(t, 1, 2);
    doc.setBold(true);
    doc.setFontSize(style.nameSize);
    doc.type(school.SchoolName.toUpper() + '\r');
    // This size stays in force for the address, the contact lines and the title, and for whatever
    // is typed after the table.
    doc.setFontSize(style.sizeAfterName);
    if (style.blankAfterName) doc.type(QStringLiteral("\r"));
    // Bold is still on from the school's name, so it only has to be switched off here. The title
    // switches it on again for itself.
    if (!style.addressBold) doc.setBold(false);
    doc.type(school.SchoolAddress1 + '\r');
    doc.type(school.SchoolAddress2 + '\r');
    // The brackets are needed because `?:` binds more loosely than `+`. Without them the closing
    // paragraph mark would belong to one branch only, and the line would not end when the
    // affiliation is left out.
    doc.type(school.SchoolAddress3 +
             (style.affiliation ? QStringLiteral(",  Affiliation No: ") + school.AffiliationNo : QString()) + '\r');
    if (style.contactLines) {
        doc.type(QStringLiteral("Email: ") + school.Email + '\r');
        doc.type(QStringLiteral("Website: ") + school.Website + '\r');
    }
    if (!style.title.isEmpty()) {
        doc.type(QStringLiteral("\r"));
        doc.setBold(true);
        doc.type(style.title);
    }

    if (style.schemeLogo) {
        // Typing a blank puts the cursor in the third cell, which is where the picture is then
        // inserted.
        doc.typeInCell(t, 1, 3, QStringLiteral(" "));
        pictures &= doc.insertPicture(db::Installation::imagePath(QStringLiteral("CCE Logo.jpg")));
    }
    // The table has to be left before the spacer, or the empty line would be added inside the last
    // cell.
    doc.leaveTable(t);
    if (style.spacerAfter) TypeSpacerLine(doc);
    return pictures;
}

void typeProgressHeading(docs::Document& doc, const QString& session)
{
    doc.setBold(true);
    doc.type(QStringLiteral("PROGRESS REPORT : ") + session + QStringLiteral("\r\r"));
}

void PrintProfileTable(docs::Document& doc, const db::ClassRow& profile, const QList<double>& widths)
{
    docs::Table t = doc.addTable(5, 4);
    setWidths(t, widths);
    doc.typeInCell(t, 1, 1, QStringLiteral("Student Name:"));
    doc.moveToCell(t, 1, 2);
    // The name is typed by hand instead of through typeInCell, so that bold can be switched on
    // once the cursor is already in its cell.
    doc.setBold(true);
    doc.type(cardField(profile, u"StudentName"_s).toUpper());
    doc.typeInCell(t, 2, 1, QStringLiteral("Class & Section:"));
    doc.typeInCell(t, 2, 2, cardField(profile, u"ClassSec"_s));
    doc.typeInCell(t, 3, 1, QStringLiteral("Admission No:"));
    doc.typeInCell(t, 3, 2, cardField(profile, u"AdmNo"_s));
    doc.typeInCell(t, 4, 1, QStringLiteral("Mother's Name:"));
    // The "Mrs. " here and the "Mr. " below are fixed text, so they are printed even when the
    // parent's name is empty.
    doc.typeInCell(t, 4, 2, QStringLiteral("Mrs. ") + cardField(profile, u"MotherName"_s));
    doc.typeInCell(t, 5, 1, QStringLiteral("Father's Name:"));
    doc.typeInCell(t, 5, 2, QStringLiteral("Mr. ") + cardField(profile, u"FatherName"_s));
    doc.typeInCell(t, 1, 3, QStringLiteral("Roll No:"));
    doc.typeInCell(t, 1, 4, cardField(profile, u"Roll"_s));
    doc.typeInCell(t, 2, 3, QStringLiteral("Gender:"));
    doc.typeInCell(t, 2, 4, cardField(profile, u"Sex"_s));
    doc.typeInCell(t, 3, 3, QStringLiteral("House:"));
    doc.typeInCell(t, 3, 4, cardField(profile, u"House"_s));
    doc.typeInCell(t, 4, 3, QStringLiteral("Date of Birth:"));
    doc.typeInCell(t, 4, 4, cardField(profile, u"DOB"_s));
    doc.typeInCell(t, 5, 3, QStringLiteral("Address:"));
    doc.typeInCell(t, 5, 4, cardField(profile, u"Address"_s));
    doc.leaveTable(t);
}

void PrintHealthStatusTable(docs::Document& doc, const db::ClassRow& profile, const HealthBlockStyle& style)
{
    if (style.withBar) {
        MakeSectionBar(doc, QStringLiteral("HEALTH STATUS"), style.barSize);
        TypeSpacerLine(doc);
    }
    doc.setBold(false);
    doc.setAlignment(docs::Align::Left);
    docs::Table t = doc.addTable(2, 6);
    setWidths(t, style.widths);
    if (style.rowsCentred) t.setRowsCentered();
    // Labels and values alternate along each row, and the position in the array is the position in
    // the table less one: cells[1][3], the blood group, goes to row 2, column 4. A new entry must
    // keep the pairs together.
    const QString cells[2][6] = {
        {u"Height [ft]:"_s, cardField(profile, u"Height"_s), u"Vision L:"_s, cardField(profile, u"VisionL"_s), u"Vision R:"_s,
         cardField(profile, u"VisionR"_s)},
        {u"Weight [kg]:"_s, cardField(profile, u"Weight"_s), u"Blood Group:"_s, cardField(profile, u"BloodGroup"_s), u"Dental Hygiene:"_s,
         cardField(profile, u"DentalHygiene"_s)}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) doc.typeInCell(t, r + 1, c + 1, cells[r][c]);
    doc.leaveTable(t);
}

void typeAttendanceTable(docs::Document& doc, const db::ClassRow& profile, const QList<double>& widths)
{
    doc.setBold(false);
    doc.setAlignment(docs::Align::Center);
    docs::Table t = doc.addTable(3, 4);
    setWidths(t, widths);
    t.setStyle(docs::TableStyle::Grid).setRowsCentered();
    // Attendance, meetings and percentage are printed as stored. The percentage is not worked out
    // here from the other two, so it is only as current as the profile row.
    const QString cells[3][4] = {
        {u"Attendance"_s, u"Total Attendance"_s, u"Total Meetings"_s, u"Percent"_s},
        {u"Term-1"_s, cardField(profile, u"Term1TotalAttendance"_s), cardField(profile, u"Term1TotalMeeting"_s),
         cardField(profile, u"Term1Percent"_s)},
        {u"Term-2"_s, cardField(profile, u"Term2TotalAttendance"_s), cardField(profile, u"Term2TotalMeeting"_s),
         cardField(profile, u"Term2Percent"_s)}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) doc.typeInCell(t, r + 1, c + 1, cells[r][c]);
    t.row(1).shade(kSkyBlue).setBold(true);
    doc.leaveTable(t);
}

QString miscGrade(const QVariant& mark, const QVariant& maximum)
{
    const std::optional<double> m = cardNumber(mark);
    const std::optional<double> max = cardNumber(maximum);
    // The first two tests ask whether a number is present, not whether it is zero, so a mark of 0
    // is still graded. A maximum of 0 is turned away to avoid the division.
    if (!m || !max || *max == 0) return {};
    // Rounding comes before grading, so the grade follows the rounded percentage: a mark of 29 out
    // of 32 is 90.625, which is graded as 90.6.
    return cce::gradeOf(cce::roundHalfEven(*m / *max * 100, 1));
}

QList<int> miscSlotsInUse(const QVariantMap& details)
{
    // Holds slot numbers, not a count. With slots 1 and 3 named and slot 2 empty the result is {1,
    // 3}, and a caller must use these numbers to reach the matching mark columns.
    QList<int> inUse;
    for (int m = 1; m <= cce::kMiscSubjects; ++m) {
        const QVariant name = details.value(cce::classdetails::miscSubjectName(m));
        if (name.isValid() && !name.isNull() && !name.toString().isEmpty()) inUse << m;
    }
    return inUse;
}

void typeMiscGrades(docs::Document& doc, const QVariantMap& details, const db::ClassRow& co, double fontSize,
                    const QList<double>& widths)
{
    const QList<int> inUse = miscSlotsInUse(details);
    // Leaves before the bar is typed, so a class-section without such subjects gets no heading
    // over an empty table, and the document's format stays untouched.
    if (inUse.isEmpty()) return;
    MakeSectionBar(doc, QStringLiteral("MISC. SUBJECTS GRADES"), fontSize);
    TypeSpacerLine(doc);
    doc.setBold(false);
    doc.setAlignment(docs::Align::Center);
    docs::Table t = doc.addTable(int(inUse.size()) + 1, 4);
    t.setStyle(docs::TableStyle::Grid);
    setWidths(t, widths);
    t.setRowsCentered();
    static const QStringList headings = {"Subjects", "Term-1", "Term-2", "Overall"};
    for (int c = 0; c < 4; ++c) doc.typeInCell(t, 1, c + 1, headings[c]);
    // Comes after the running alignment was set to centred, and moves only the subject names to
    // the left.
    t.column(1).setAlignment(docs::Align::Left);
    t.row(1).setBold(true);
    // One maximum is read for the whole class-section and serves the two term marks and the total
    // of every slot in use.
    const QVariant maximum = details.value(cce::classdetails::kMaxMarkMiscSubjects);
    int r = 1;
    // `r` is the table row and `m` the slot, and the two drift apart when a slot is skipped. For
    // slots {1, 3}, slot 3 is written to row 3 after slot 1 in row 2; were slot 1 unused as well,
    // slot 3 would go to row 2 and still read MiscSub3T1.
    for (int m : inUse) {
        ++r;
        const QString stem = QStringLiteral("MiscSub%1").arg(m);
        doc.typeInCell(t, r, 1, cardText(details.value(cce::classdetails::miscSubjectName(m))));
        doc.typeInCell(t, r, 2, miscGrade(co.value(stem + "T1"), maximum));
        doc.typeInCell(t, r, 3, miscGrade(co.value(stem + "T2"), maximum));
        doc.typeInCell(t, r, 4, miscGrade(co.value(stem + "Total"), maximum));
    }
    doc.leaveTable(t);
}

void typeGradeLegends(docs::Document& doc, double sizeAfter)
{
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(7);
    doc.type(QStringLiteral("9 Point Grade Range: 91-100 = A1, 81-90 = A2, 71-80 = B1, 61-70 = B2, 51-60 = C1, "
                            "41-50 = C2, 33-40 = D, 20-32 = E1, 00-20 = E2\r"));
    // This legend has no closing paragraph mark, so the cursor stays at the end of its line. A
    // caller that wants a new line below must add one.
    doc.type(QStringLiteral("5 Point Grade Range: 4.1 - 5.0 = A, 3.1 - 4.0 = B, 2.1 - 3.0 = C, 1.1 - 2.0 = D, "
                            "0 - 1.0 = E   [Minimum Qualifying Grade: D]"));
    doc.setFontSize(sizeAfter);
}

void PrintNameLine(docs::Document& doc, const db::ClassRow& profile, double fontSize)
{
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(fontSize);
    doc.setBold(true);
    doc.type(QStringLiteral("Student Name: ") + cardField(profile, u"StudentName"_s) +
             QStringLiteral("         Class & Section: ") + cardField(profile, u"ClassSec"_s) +
             QStringLiteral("         Roll: ") + cardField(profile, u"Roll"_s) + QStringLiteral("\r\r"));
    // Switched off only after the empty line has been typed, so the next block starts in regular
    // weight.
    doc.setBold(false);
}

// ---- PART-1 ---------------------------------------------------------------------------

std::optional<int> totalSubjects(const QVariantMap& details)
{
    const QVariant v = details.value(cce::classdetails::kTotalSubjects);
    const std::optional<double> n = cardNumber(v);
    // A total of "6" or 6.0 gives 6, while 6.5, -1 or 8 gives nothing. Zero is accepted. The range
    // is checked before the cast, so the conversion to int cannot overflow, and subject numbers up
    // to the result stay within the stored slots.
    if (!n || *n != std::floor(*n) || *n < 0 || *n > cce::kSubjectSlots) return std::nullopt;
    return int(*n);
}

void PrintAcadGradeTable(docs::Document& doc, ClassGroup group, const QVariantMap& details,
                         const db::ClassRow& grades, const db::ClassRow& profile, const db::ClassRow& co)
{
    if (group == ClassGroup::None) return;
    const bool upscaled = group == ClassGroup::NineTen;
    // An unusable total counts as 0, which leaves a table of the header row alone, with the
    // summary lines still typed below it.
    const int subjects = totalSubjects(details).value_or(0);

    printing::addTitleBar(doc, {.text = QStringLiteral("PART - 1 : ACADEMIC PERFORMANCE - SCHOLASTIC AREAS"),
                                .shade = kSkyBlue,
                                .fontSize = 0,
                                .bold = true,
                                .width = 350});
    TypeSpacerLine(doc);

    docs::Table t = doc.addTable(subjects + 1, 13);
    t.setRowsCentered().setStyle(docs::TableStyle::Grid).setColumnWidth(1, 75);
    t.row(1).setHeight(27).setTextUpward().setBold(true);
    t.all().setAlignment(docs::Align::Center);
    // Must follow the alignment of the whole table on the line before, which would otherwise
    // centre the subject names again.
    t.column(1).setAlignment(docs::Align::Left);
    t.row(1).setVerticalCenter();
    for (int c = 2; c <= 11; ++c) t.setColumnWidth(c, 32);
    // The widths add up to 75 + 10 x 32 + 42 + 32 = 469 points. An A4 page is about 595 points
    // wide, so side margins of 50 leave about 495, and a wider column here has roughly 26 points
    // to spare.
    t.setColumnWidth(12, 42).setColumnWidth(13, 32);

    static const QStringList headings = {"Subject", "FA-1",   "FA-2",    "SA-1",    "Term-1",  "FA-3", "FA-4",
                                  "SA-2",    "Term-2", "All FAs", "All SAs", "Overall", "G. P."};
    for (int c = 0; c < 13; ++c) doc.typeInCell(t, 1, c + 1, headings[c]);
    using cce::Family;
    // The order has to match headings 2 to 11: families[c] is printed in column c + 2, below
    // headings[c + 1]. For example, families[3], Term1, goes to column 5 under "Term-1". Changing
    // one list without the other would put grades under the wrong heading.
    const Family families[] = {Family::FA1, Family::FA2, Family::SA1, Family::Term1, Family::FA3,
                               Family::FA4, Family::SA2, Family::Term2, Family::FATotal, Family::SATotal};
    for (int k = 1; k <= subjects; ++k) {
        doc.typeInCell(t, k + 1, 1, cardText(details.value(cce::classdetails::subject(k))));
        // These ten columns are read the same way for both groups. Upscaling changes only the last
        // two columns, the overall grade and the grade point.
        for (int c = 0; c < 10; ++c) doc.typeInCell(t, k + 1, c + 2, cardField(grades, cce::converted::column(families[c], k)));
        doc.typeInCell(t, k + 1, 12,
                       cardField(grades, upscaled ? cce::grades::overallUP(k) : cce::converted::column(Family::Overall, k)));
        doc.typeInCell(t, k + 1, 13, cardField(grades, upscaled ? cce::grades::gradePointUP(k) : cce::grades::gradePoint(k)));
    }
    doc.leaveTable(t);
    TypeSpacerLine(doc);

    doc.setAlignment(docs::Align::Left);
    using namespace cce::grades;
    const QString five = QStringLiteral("     ");
    // Both branches print the same three labels, from the plain columns here and from the upscaled
    // ones below. They end differently: this one closes the paragraph and adds an empty line at
    // once, while the other ends in blanks so that more text can follow the result on its line.
    if (!upscaled) {
        printing::typeLabelValues(doc, {{u"CGPA : "_s, cardField(grades, kCGPA) + five},
                                        {u"Overall Grade : "_s, cardField(grades, kOverallGTotal) + five},
                                        {u"Result : "_s, cardField(grades, kResult) + QStringLiteral("\r\r")}});
    } else {
        printing::typeLabelValues(doc, {{u"CGPA : "_s, cardField(grades, kCGPAUP) + five},
                                        {u"Overall Grade : "_s, cardField(grades, kOverallGTotalUP) + five},
                                        {u"Result : "_s, cardField(grades, kResultUP) + QStringLiteral("    ")}});
        const QString eiop = cardField(grades, kEIOPSubUP);
        // "--" stands for nothing to show. Any other text is put in brackets behind the result,
        // and that includes an empty one.
        if (eiop != QStringLiteral("--")) doc.type(QStringLiteral("[") + eiop + QStringLiteral("]"));
        // Closes the result line whether or not the brackets were typed.
        doc.type(QStringLiteral("\r\r"));
        // The speaking and listening grade comes from the profile row, but the upscaled subjects
        // below come from the co-scholastic row, so both must belong to the same student as the
        // grades.
        doc.type(QStringLiteral("Grade in Assessment of Speaking and Listening Skills in English (ASL): ") +
                 cardField(profile, u"BestASLGrade"_s) + '\r');
        doc.type(QStringLiteral("*Up Scaled in ") + cardField(co, u"Upscale"_s) + QStringLiteral(" Subject(s)   ") +
                 cardField(co, u"UpSub1Name"_s) + QStringLiteral("   ") + cardField(co, u"UpSub2Name"_s) + '\r');
        doc.type(QStringLiteral("E1@ or E2@ indicates that candidate obtained less than 25% marks in SA.\r\r"));
    }
    doc.setBold(false);
}

// ---- Co-scholastic areas ----------------------------------------------------------------

CoBlock lifeSkillsBlock(ClassGroup group)
{
    // Every card of a class-section prints the same labels and reads the
    // same columns: the blocks are made once.
    const auto make = [](const QStringList& labels) {
        // The column names follow from a label's position: the third label reads LS3DI and LS3G.
        // Reordering the labels, or inserting one in the middle, would therefore print a student's
        // grades against the wrong skill.
        CoBlock b{QStringLiteral("2A) LIFE SKILLS"), {}};
        for (int k = 1; k <= labels.size(); ++k)
            b.items.push_back({labels.at(k - 1), QStringLiteral("LS%1DI").arg(k), QStringLiteral("LS%1G").arg(k)});
        return b;
    };
    static const CoBlock upTo8 = make({"1) Self Awareness:", "2) Problem Solving:", "3) Decision Making:",
                                       "4) Critical Thinking:", "5) Creative Thinking:",
                                       "6) Interpersonal Relationship:", "7) Effective Communication:",
                                       "8) Empathy:", "9) Managing Emotions:", "10) Dealing with Stress:"});
    static const CoBlock nineTen = make({"1) Thinking Skills:", "2) Social Skills:", "3) Emotional Skills:"});
    static const CoBlock none{QStringLiteral("2A) LIFE SKILLS"), {}};
    // The caller receives a copy, so changing it does not touch the shared lists. A class without
    // a group gets the title with no items.
    return group == ClassGroup::UpTo8 ? upTo8 : group == ClassGroup::NineTen ? nineTen : none;
}

std::vector<CoBlock> otherCoScholasticBlocks(const db::ClassRow& co)
{
    // Builds both column names from one stem: "AV2" gives AV2DI for the indicator and AV2G for the
    // grade.
    const auto item = [](const QString& label, const QString& stem) {
        return CoItem{label, stem + QStringLiteral("DI"), stem + QStringLiteral("G")};
    };
    // Made once and shared by all students, so nothing personal may be stored in it. The activity
    // items are left without a label here and get theirs in the copy below.
    static const std::vector<CoBlock> fixed = {
        {"2B) WORK EDUCATION", {item("Work Education:", "WE1")}},
        {"2C) VISUAL & PERFORMING ARTS", {item("Visual and Performing Arts:", "VPA1")}},
        {"2D) ATTITUDE AND VALUES",
         {item("1) Towards Teachers:", "AV1"), item("2) Towards Schoolmates:", "AV2"),
          item("3) Towards School Programs:", "AV3"), item("4) Towards Value Systems:", "AV4")}},
        {"3A) CO SCHOLASTIC ACTIVITIES", {item({}, "CSA1"), item({}, "CSA2")}},
        {"3B) HEALTH & PHY. EDUCATION", {item({}, "HPE1"), item({}, "HPE2")}},
    };
    // The activities' labels are the student's own.
    std::vector<CoBlock> blocks = fixed;
    // The indices 3 and 4 are positions in the list above, the 3A and 3B blocks. Inserting or
    // moving a block there means changing them here too, or the names would land on other items.
    // The number is typed even when the student has no activity name.
    blocks[3].items[0].label = "1) " + cardField(co, coscholastic::kCSA1Name);
    blocks[3].items[1].label = "2) " + cardField(co, coscholastic::kCSA2Name);
    blocks[4].items[0].label = "1) " + cardField(co, coscholastic::kHPE1Name);
    blocks[4].items[1].label = "2) " + cardField(co, coscholastic::kHPE2Name);
    return blocks;
}

docs::Table MakeTitleTable(docs::Document& doc, const QString& title, int rows)
{
    printing::addTitleBar(doc, {.text = title,
                                .shade = kSkyBlue,
                                .fontSize = 0,
                                .bold = true,
                                .width = 170,
                                .style = docs::TableStyle::Grid,
                                .centredText = false});
    // A line at 3 points keeps the gap between bar and table small. The size is then set to 9 for
    // the table, whatever was running before.
    doc.setFontSize(3);
    doc.enter();
    doc.setFontSize(9);
    doc.setAlignment(docs::Align::Left);
    // `rows` leaves out the header, so a block of 4 items gets 5 rows. A negative count is treated
    // as 0, which still yields a table with its header.
    docs::Table t = doc.addTable(std::max(0, rows) + 1, 4, docs::TableFit::Contents);
    t.setStyle(docs::TableStyle::Grid).setColumnWidths({150, 300, 30, 30});
    static const QStringList headings = {"Co-Scholastic Areas", "Descriptive Indicators", "Grade", "GP"};
    for (int c = 0; c < 4; ++c) doc.typeInCell(t, 1, c + 1, headings[c]);
    t.row(1).setBold(true);
    t.column(3).setAlignment(docs::Align::Center);
    t.column(4).setAlignment(docs::Align::Center);
    // The table is returned without being left, so the caller must fill it and then call
    // leaveTable before typing anything below.
    return t;
}

void PrintCoScholasticRow(docs::Document& doc, const docs::Table& t, int r, const CoItem& item, const db::ClassRow& co)
{
    doc.typeInCell(t, r, 1, item.label);
    doc.typeInCell(t, r, 2, cardField(co, item.indicatorColumn));
    const QVariant& grade = co.at(item.gradeColumn);
    // The test is for null, not for empty text: a grade stored as an empty text still goes to
    // CoGradePoint and has its result printed. For a null grade both cells stay untouched.
    if (!grade.isNull()) {
        doc.typeInCell(t, r, 3, cardText(grade));
        doc.typeInCell(t, r, 4, QString::number(cce::CoGradePoint(cardText(grade))));
    }
}

void typeCoScholasticBlock(docs::Document& doc, const CoBlock& block, const db::ClassRow& co, ClassGroup group)
{
    const docs::Table t = MakeTitleTable(doc, block.title, int(block.items.size()));
    int r = 1;
    // `r` is raised before each use, so the first item goes to row 2, below the header.
    for (const CoItem& item : block.items) PrintCoScholasticRow(doc, t, ++r, item, co);
    doc.leaveTable(t);
    TypeThinSpacer(doc, group);
}

void typeCoScholasticBar(docs::Document& doc, double fontSize)
{
    MakeSectionBar(doc, QStringLiteral("PART - 2 & 3  :  CO - SCHOLASTIC AREAS"), fontSize, 200);
}

void typeCoScholasticTotal(docs::Document& doc, const db::ClassRow& co, ClassGroup group)
{
    // The total is read from the student's row and not added up from the points printed above, so
    // it must have been stored before the card is made.
    doc.type(QStringLiteral("Total Grade Points [Co-Scholastic]: ") + cardField(co, coscholastic::kTotalCoScholasticPoints) +
             '\r');
    TypeThinSpacer(doc, group);
}

void PrintCoScholasticAreas(docs::Document& doc, const db::ClassRow& co, ClassGroup group,
                            const CoScholasticAreasStyle& style)
{
    // Centring is for the bar, and the change to left below is for the tables, whose title bars
    // take the cursor's alignment.
    doc.setAlignment(docs::Align::Center);
    if (style.withBar) typeCoScholasticBar(doc, style.barSize);
    TypeThinSpacer(doc, group);
    doc.setAlignment(docs::Align::Left);
    const CoBlock lifeSkills = lifeSkillsBlock(group);
    // Without this test a class without a group would print the life skills title over a table
    // with only a header. The five other blocks are typed for any group.
    if (!lifeSkills.items.empty()) typeCoScholasticBlock(doc, lifeSkills, co, group);
    for (const CoBlock& block : otherCoScholasticBlocks(co)) typeCoScholasticBlock(doc, block, co, group);
    typeCoScholasticTotal(doc, co, group);
}

// ---- Self awareness and signatures ------------------------------------------------------

void PrintSelfAwarenessTable(docs::Document& doc, const db::ClassRow& co, ClassGroup group, double barSize)
{
    MakeSectionBar(doc, QStringLiteral("SELF AWARENESS"), barSize);
    TypeThinSpacer(doc, group);
    // Set before the table is added, so that the labels and the student's longer texts start at
    // the left. It also stays in force after the block.
    doc.setAlignment(docs::Align::Left);
    docs::Table t = doc.addTable(4, 2);
    t.setColumnWidths({135, 375}).setStyle(docs::TableStyle::Grid).setRowsCentered();
    const QString rows[4][2] = {{u"My Goals:"_s, cardField(co, coscholastic::kGoal)},
                                {u"Strength:"_s, cardField(co, coscholastic::kStrength)},
                                {u"Interest/Hobbies:"_s, cardField(co, coscholastic::kInterest)},
                                {u"Responsibility/Achievement:"_s, cardField(co, coscholastic::kResponsibility)}};
    for (int r = 0; r < 4; ++r) {
        doc.typeInCell(t, r + 1, 1, rows[r][0]);
        doc.typeInCell(t, r + 1, 2, rows[r][1]);
    }
    doc.leaveTable(t);
}

void typeSignatures(docs::Document& doc, const QString& classTeacher, const QString& examIncharge,
                    const QString& principal, double fontSize, int blankLines)
{
    TypeSpacerLine(doc, blankLines);
    // Puts the name in brackets on one line and the title on the next within a single cell. An
    // empty name still gives "[]", which keeps the titles of the three cells level.
    const auto cell = [](const QString& name, const char* title) {
        return QStringLiteral("[") + name + QStringLiteral("]\r") + QString::fromLatin1(title);
    };
    printing::addSignatureRow(doc, {.texts = {cell(classTeacher, "Class Teacher"), cell(examIncharge, "Exam In-Charge"),
                                              cell(principal, "Principal")},
                                    .widths = {160, 160, 160},
                                    .fontSize = fontSize});
    // The signature row may leave another alignment, so centring is set again before the last
    // empty line and holds for what follows.
    doc.setAlignment(docs::Align::Center);
    TypeSpacerLine(doc);
}

void typeNamedSignatures(docs::Document& doc, const QString& classTeacher, const QString& principal,
                         const QList<double>& widths)
{
    docs::Table t = doc.addTable(2, 3);
    setWidths(t, widths);
    t.setRowsCentered();
    t.all().setAlignment(docs::Align::Center);
    t.row(1).setBold(true);
    // Only columns 1 and 3 are filled. The middle column is the gap, so the second of the widths
    // sets how far apart the two signatures stand.
    doc.typeInCell(t, 1, 1, classTeacher);
    doc.typeInCell(t, 2, 1, QStringLiteral("[Class Teacher]"));
    doc.typeInCell(t, 1, 3, principal);
    doc.typeInCell(t, 2, 3, QStringLiteral("[Principal]"));
    doc.leaveTable(t);
}

QString blankSlipTeacherLine()
{
    // The parts come to 22 + 33 + 11 + 10 + 22 = 98 characters. The dots are the space to write
    // on, so changing a count changes the length of the line, which has to fit the slip's width at
    // the running size.
    return QStringLiteral("Name of Sub. Teacher: ") + QString(33, '.') + QString(11, ' ') + QStringLiteral("Signature:") +
           QString(22, '.');
}

void typeBlankSlip(docs::Document& doc, const printing::SchoolParticulars& school, const BlankSlipForm& form,
                   const std::vector<BlankSlipStudent>& students)
{
    // Sets font, size, alignment and weight itself, so a slip can be started without
    // SetUpCardDocument and does not depend on the format running before it.
    doc.setFontName(QStringLiteral("Tahoma"));
    doc.setFontSize(14);
    doc.setAlignment(docs::Align::Center);
    doc.setBold(true);
    doc.type(school.SchoolName + '\r');
    doc.setFontSize(12);
    doc.setBold(false);
    // All three address lines are typed even when one is empty, which then leaves an empty line.
    doc.type(school.SchoolAddress1 + '\r' + school.SchoolAddress2 + '\r' + school.SchoolAddress3 + '\r');
    if (form.blankAfterAddress) doc.enter();
    doc.type(form.line + QStringLiteral("\r\r"));

    const int n = int(students.size());
    // The number of widths decides the number of columns. It must be at least three, because the
    // name column is aligned and the roll, admission number and name are written below, and there
    // must not be more headings than widths.
    docs::Table t = doc.addTable(n + 1, int(form.widths.size()), docs::TableFit::Window);
    t.setStyle(docs::TableStyle::Grid).setRowsCentered();
    setWidths(t, form.widths);
    t.column(3).setAlignment(docs::Align::Left);
    for (int c = 0; c < form.headings.size(); ++c) doc.typeInCell(t, 1, c + 1, form.headings[c]);
    for (int k = 0; k < n; ++k) {
        const BlankSlipStudent& s = students[std::size_t(k)];
        const QString cells[3] = {s.roll, s.admNo, s.name};
        // Student k is written to row k + 2, since rows count from 1 and the first is the header.
        // Columns from the fourth on are not touched, which leaves them free for handwriting.
        for (int c = 0; c < 3; ++c)
            if (!cells[c].isEmpty()) doc.typeInCell(t, k + 2, c + 1, cells[c]);
    }
    doc.leaveTable(t);
    // Typed after the table was left, so the empty lines and the teacher line stand below it,
    // still centred and at 12 points.
    doc.enter(3);
    doc.type(blankSlipTeacherLine());
}

} // namespace report_cards
