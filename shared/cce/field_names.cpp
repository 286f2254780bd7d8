/*
 * Builds the column names of the settings and marks tables from small numbers and enum values.
 * Numbers pass through check before they enter a name, and texts are turned into an Exam or a slot
 * only by comparison with the codes generated here. The raw-marks and converted-marks functions
 * take the same exam and slot but can give different names, so the namespace must match the table
 * being read or written. Name lists used repeatedly are kept in function-local statics, built on
 * first use.
 */
#include "cce/field_names.h"

#include <stdexcept>

namespace cce {

namespace {

// Both bounds are allowed values. A slot of 8 checked against 1 to 7 throws "No such subject slot:
// 8".
void check(int value, int low, int high, const char* what)
{
    if (value < low || value > high)
        throw std::out_of_range(std::string("No such ") + what + ": " + std::to_string(value));
}

QString num(int v) { return QString::number(v); }

} // namespace

// ---- Exam codes and slots ---------------------------------------------------

QString examCode(Exam exam)
{
    switch (exam) {
    case Exam::FA1: return QStringLiteral("FA1");
    case Exam::FA2: return QStringLiteral("FA2");
    case Exam::FA3: return QStringLiteral("FA3");
    case Exam::FA4: return QStringLiteral("FA4");
    case Exam::SA1: return QStringLiteral("SA1");
    case Exam::SA2: return QStringLiteral("SA2");
    }
    // Reached only by a value cast from outside the enum, as each enumerator returns above.
    throw std::out_of_range("No such exam");
}

std::optional<Exam> examFromCode(const QString& code)
{
    // The match is exact, so "fa1" or "FA1 " finds nothing.
    for (Exam e : kExams)
        if (code == examCode(e)) return e;
    return std::nullopt;
}

// For callers that cannot go on without an exam: the empty result of examFromCode becomes an
// exception that quotes the text.
Exam requireExam(const QString& code)
{
    if (auto e = examFromCode(code)) return *e;
    throw std::invalid_argument("Not an exam code: " + code.toStdString());
}

bool isFormative(Exam exam) { return exam == Exam::FA1 || exam == Exam::FA2 || exam == Exam::FA3 || exam == Exam::FA4; }

// The numbering restarts for summative exams: FA1 and SA1 both give 1. The number identifies an
// exam only together with isFormative.
int examNumber(Exam exam)
{
    switch (exam) {
    case Exam::FA1: return 1;
    case Exam::FA2: return 2;
    case Exam::FA3: return 3;
    case Exam::FA4: return 4;
    case Exam::SA1: return 1;
    case Exam::SA2: return 2;
    }
    throw std::out_of_range("No such exam");
}

Exam formativeExam(int n)
{
    check(n, 1, kFormatives, "formative assessment");
    static const Exam fa[] = {Exam::FA1, Exam::FA2, Exam::FA3, Exam::FA4};
    return fa[n - 1];
}

Exam summativeExam(int n)
{
    check(n, 1, kSummatives, "summative assessment");
    return n == 1 ? Exam::SA1 : Exam::SA2;
}

QString slotCode(int k)
{
    check(k, 1, kSubjectSlots, "subject slot");
    return "Sub" + num(k);
}

std::optional<int> slotFromCode(const QString& code)
{
    // Comparing with generated codes instead of parsing digits rejects near misses such as "Sub07"
    // and "Sub8".
    for (int k = 1; k <= kSubjectSlots; ++k)
        if (code == slotCode(k)) return k;
    return std::nullopt;
}

int requireSlot(const QString& code)
{
    if (auto k = slotFromCode(code)) return *k;
    throw std::invalid_argument("Not a subject slot: " + code.toStdString());
}

// ---- ClassDetails -----------------------------------------------------------

namespace classdetails {

QString activityName(int n, int a)
{
    check(n, 1, kFormatives, "formative assessment");
    check(a, 1, kActivities, "activity");
    return "FA" + num(n) + "Col" + num(a) + "Name";
}

// The two numbers stand side by side: assessment 2, activity 3 gives "FA23MM", while
// formativeMax(2) gives "FA2MM". This stays unambiguous because both numbers are single digits.
QString activityMax(int n, int a)
{
    check(n, 1, kFormatives, "formative assessment");
    check(a, 1, kActivities, "activity");
    return "FA" + num(n) + num(a) + "MM";
}

QString formativeMax(int n)
{
    check(n, 1, kFormatives, "formative assessment");
    return "FA" + num(n) + "MM";
}

QString summativeMax(int n)
{
    check(n, 1, kSummatives, "summative assessment");
    return "SA" + num(n) + "MM";
}

// Gives the same names as formativeMax and summativeMax, for callers that hold an Exam instead of
// a number.
QString examMax(Exam exam) { return examCode(exam) + "MM"; }

QString subject(int k)
{
    check(k, 1, kSubjectSlots, "subject slot");
    return "Subject" + num(k);
}

QString miscSubjectName(int m)
{
    check(m, 1, kMiscSubjects, "miscellaneous subject");
    return "MiscSub" + num(m) + "Name";
}

const QStringList& settingsColumns()
{
    // Built once, so the returned reference stays valid for later callers. The parts add up to 20
    // + 20 + 4 + 2 + 7 + 1 + 3 + 3 = 60 columns.
    static const QStringList cols = [] {
        QStringList c;
        for (int n = 1; n <= kFormatives; ++n)
            for (int a = 1; a <= kActivities; ++a) c << activityName(n, a);
        for (int n = 1; n <= kFormatives; ++n)
            for (int a = 1; a <= kActivities; ++a) c << activityMax(n, a);
        for (int n = 1; n <= kFormatives; ++n) c << formativeMax(n);
        c << summativeMax(1) << summativeMax(2);
        for (int k = 1; k <= kSubjectSlots; ++k) c << subject(k);
        c << kTotalSubjects;
        for (int m = 1; m <= kMiscSubjects; ++m) c << miscSubjectName(m);
        c << kMiscSubNo << kMaxMarkCoScholastic << kMaxMarkMiscSubjects;
        return c;
    }();
    return cols;
}

// True for 20 activity, 7 subject and 3 miscellaneous names. Any other text gives false, even one
// that is no settings column, so false alone does not prove a numeric setting.
bool isNameSetting(const QString& column)
{
    static const QStringList names = [] {
        QStringList c;
        for (int n = 1; n <= kFormatives; ++n)
            for (int a = 1; a <= kActivities; ++a) c << activityName(n, a);
        for (int k = 1; k <= kSubjectSlots; ++k) c << subject(k);
        for (int m = 1; m <= kMiscSubjects; ++m) c << miscSubjectName(m);
        return c;
    }();
    return names.contains(column);
}

} // namespace classdetails

// ---- OriginalMarks ----------------------------------------------------------

namespace original {

QString activity(int n, int k, int a)
{
    check(n, 1, kFormatives, "formative assessment");
    check(k, 1, kSubjectSlots, "subject slot");
    check(a, 1, kActivities, "activity");
    return "FA" + num(n) + "Sub" + num(k) + "A" + num(a);
}

QString formativeTotal(int n, int k)
{
    check(n, 1, kFormatives, "formative assessment");
    check(k, 1, kSubjectSlots, "subject slot");
    return "FA" + num(n) + "Sub" + num(k) + "Total";
}

QString summative(int n, int k)
{
    check(n, 1, kSummatives, "summative assessment");
    check(k, 1, kSubjectSlots, "subject slot");
    return "SA" + num(n) + "Sub" + num(k);
}

// For slot 3, FA2 gives "FA2Sub3Total" and SA2 gives "SA2Sub3": only formative marks have
// activities below them and so a total.
QString examMark(Exam exam, int k)
{
    return isFormative(exam) ? formativeTotal(examNumber(exam), k) : summative(examNumber(exam), k);
}

QString examSum(Exam exam) { return examCode(exam) + "GTotal"; }

QString subjectTotal(int k)
{
    check(k, 1, kSubjectSlots, "subject slot");
    return "Sub" + num(k) + "GTotal";
}

} // namespace original

// ---- ConvertedMarks and Grades ----------------------------------------------

namespace converted {

namespace {

// Does not check k itself; column calls it with slots 1 to 7 only. The "Total" ending belongs to
// FA2 and FA4 but not to FA1 and FA3, so the names cannot come from one pattern.
QString buildColumn(Family family, int k)
{
    const QString s = num(k);
    switch (family) {
    case Family::FA1: return "FA1Sub" + s;
    case Family::FA2: return "FA2Sub" + s + "Total";
    case Family::SA1: return "SA1Sub" + s;
    case Family::FA3: return "FA3Sub" + s;
    case Family::FA4: return "FA4Sub" + s + "Total";
    case Family::SA2: return "SA2Sub" + s;
    case Family::Term1: return "Sub" + s + "Term1";
    case Family::Term2: return "Sub" + s + "Term2";
    case Family::FATotal: return "Sub" + s + "FATotal";
    case Family::SATotal: return "Sub" + s + "SATotal";
    case Family::Overall: return "Sub" + s + "Overall";
    }
    throw std::out_of_range("No such family");
}

} // namespace

QString column(Family family, int k)
{
    // Must come before the lookup, since k - 1 indexes the array directly.
    check(k, 1, kSubjectSlots, "subject slot");
    // Printouts ask for these names cell by cell; they are made once.
    static const auto names = [] {
        std::array<std::array<QString, kSubjectSlots>, kFamilies.size()> all;
        // The enum value is the row index, so kFamilies has to hold each Family once, with values
        // running from 0 without gaps. A family left out would have empty names or no row at all.
        for (Family f : kFamilies)
            for (int slot = 1; slot <= kSubjectSlots; ++slot) all[std::size_t(f)][slot - 1] = buildColumn(f, slot);
        return all;
    }();
    const auto f = std::size_t(family);
    // Stops a value cast from outside the enum before it reads past the table.
    if (f >= names.size()) throw std::out_of_range("No such family");
    return names[f][k - 1];
}

// Spelled out because the totals break the pattern: FATotal gives "FAGTotal" and SATotal
// "SAGTotal". For a single exam the name equals that of original::examSum, though it belongs to
// another table.
QString average(Family family)
{
    switch (family) {
    case Family::FA1: return QStringLiteral("FA1GTotal");
    case Family::FA2: return QStringLiteral("FA2GTotal");
    case Family::SA1: return QStringLiteral("SA1GTotal");
    case Family::FA3: return QStringLiteral("FA3GTotal");
    case Family::FA4: return QStringLiteral("FA4GTotal");
    case Family::SA2: return QStringLiteral("SA2GTotal");
    case Family::Term1: return QStringLiteral("Term1GTotal");
    case Family::Term2: return QStringLiteral("Term2GTotal");
    case Family::FATotal: return QStringLiteral("FAGTotal");
    case Family::SATotal: return QStringLiteral("SAGTotal");
    case Family::Overall: return QStringLiteral("OverallGTotal");
    }
    throw std::out_of_range("No such family");
}

Family familyOf(Exam exam)
{
    switch (exam) {
    case Exam::FA1: return Family::FA1;
    case Exam::FA2: return Family::FA2;
    case Exam::FA3: return Family::FA3;
    case Exam::FA4: return Family::FA4;
    case Exam::SA1: return Family::SA1;
    case Exam::SA2: return Family::SA2;
    }
    throw std::out_of_range("No such exam");
}

// For FA1 and slot 3 this is "FA1Sub3", whereas original::examMark gives "FA1Sub3Total". For FA2
// both give "FA2Sub3Total", so a mix-up of the two would not show on every exam.
QString examMark(Exam exam, int k) { return column(familyOf(exam), k); }

} // namespace converted

namespace grades {

namespace {
// The names of each subject slot, made once (printouts ask for them cell by cell).
struct SlotNames {
    QString overallUP, gradePoint, gradePointUP;
};
// Returns a reference into a static table, which stays valid after the call. Slot 3 holds
// "Sub3OverallUP", "Sub3GP" and "Sub3GPUP".
const SlotNames& slotNames(int k)
{
    check(k, 1, kSubjectSlots, "subject slot");
    static const auto names = [] {
        std::array<SlotNames, kSubjectSlots> all;
        for (int slot = 1; slot <= kSubjectSlots; ++slot) {
            SlotNames& n = all[std::size_t(slot - 1)];
            // Derived from the converted column name, so a change to that name carries over to
            // this one.
            n.overallUP = converted::column(Family::Overall, slot) + "UP";
            n.gradePoint = "Sub" + num(slot) + "GP";
            n.gradePointUP = n.gradePoint + "UP";
        }
        return all;
    }();
    return names[std::size_t(k - 1)];
}
} // namespace

QString overallUP(int k) { return slotNames(k).overallUP; }
QString gradePoint(int k) { return slotNames(k).gradePoint; }
QString gradePointUP(int k) { return slotNames(k).gradePointUP; }

} // namespace grades

} // namespace cce
