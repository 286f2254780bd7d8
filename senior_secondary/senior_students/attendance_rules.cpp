/*
 * Turns one typed text into a term's complete new values, touching neither the screen nor the
 * database. Both edits read the text through readTyped, then either refuse with a message or
 * return meetings, attendance and percent together, so the caller can store the three as one set.
 */
#include "senior_students/attendance_rules.h"

#include "cce/numbers.h"
#include "cce/rounding.h"

namespace senior {

namespace {
const char* kOverMeetings = "Attendance cannot be more the total meetings.";
const char* kNotANumber = "Only numeric entry is accepted.";

// The number a typed cell holds: none for an empty text, nullopt-refusal for
// a text that is no number ("8O" is 80 mistyped, not 8).
bool readTyped(const QString& typed, QVariant& out)
{
    if (typed.trimmed().isEmpty()) {
        out = QVariant();
        return true;
    }
    const std::optional<double> n = cce::strictNumber(typed);
    if (!n || *n < 0) return false;
    out = *n;
    return true;
}

AttendanceEdit refused(const char* message) { return {false, message, {}}; }
} // namespace

double attendancePercent(double attended, double meetings)
{
    if (meetings <= 0 || attended <= 0) return 0;
    return cce::roundHalfEven(attended / meetings * 100.0, 1);
}

AttendanceEdit editAttended(const TermAttendance& stored, const QString& typed, const QString& defaultMeetings)
{
    QVariant attended;
    if (!readTyped(typed, attended)) return refused(kNotANumber);
    QVariant meetings = stored.meetings;
    // A null QVariant reads as 0, so none and 0 both take the default. With default "110", a typed
    // "99" gives 110, 99 and 90.0. A default that is no number leaves 0 meetings, and attendance
    // above 0 is then refused.
    if (meetings.toDouble() == 0) {
        const std::optional<double> d = cce::strictNumber(defaultMeetings);
        meetings = d ? QVariant(*d) : QVariant(0);
    }
    if (cce::fifteenDigits(meetings.toDouble()) < cce::fifteenDigits(attended.toDouble())) return refused(kOverMeetings);
    return {true, {}, {meetings, attended, attendancePercent(attended.toDouble(), meetings.toDouble())}};
}

AttendanceEdit editMeetings(const TermAttendance& stored, const QString& typed)
{
    QVariant meetings;
    if (!readTyped(typed, meetings)) return refused(kNotANumber);
    // Emptied meetings count as 0 here: they are refused over a stored attendance of 40, but pass
    // when the attendance is 0 or none.
    if (meetings.toDouble() < stored.attended.toDouble()) return refused(kOverMeetings);
    return {true, {}, {meetings, stored.attended, attendancePercent(stored.attended.toDouble(), meetings.toDouble())}};
}

} // namespace senior
