#pragma once
#include <QString>
#include <QVariant>

// The attendance of one term of a student: meetings held, meetings attended
// and the percent, kept in step whenever one of the two is edited.
namespace senior {

// The attendance as a percent of the meetings, one decimal, a half to the
// even digit (1 of 16 gives 6.2, 3 of 16 gives 18.8); 0 without meetings or
// attendance.
double attendancePercent(double attended, double meetings);

struct TermAttendance {
    QVariant meetings, attended, percent;   // as stored (a number, or none)
};

// The outcome of an edit: the term's new values, or a refusal with its message.
struct AttendanceEdit {
    bool accepted = false;
    QString message;
    TermAttendance now;
};

// The attendance typed for a term: meetings of 0 (or none) take the term's
// default first; attendance above the meetings is refused. An empty text
// means no attendance (percent 0); a text that is no number is refused.
AttendanceEdit editAttended(const TermAttendance& stored, const QString& typed, const QString& defaultMeetings);
// The meetings typed for a term: below the attendance already stored they
// are refused; otherwise the percent follows the new meetings.
AttendanceEdit editMeetings(const TermAttendance& stored, const QString& typed);

} // namespace senior
