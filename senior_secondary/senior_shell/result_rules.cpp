/*
 * Works out pass verdicts, maximum marks and the result line from the subject settings of class 11
 * or 12. The two verdict functions get their row through subjectRow(), which looks in a given
 * ClassSettings, then among the rows kept by a living OneSettingsReading, and otherwise queries
 * the database. GetMaxMarks() stays outside that path and queries on each call. The kept and given
 * pointers are per thread, so a OneSettingsReading serves only the thread that made it.
 */
#include "senior_shell/result_rules.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_schema.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace senior {

namespace {

// The readings kept while a OneSettingsReading lives, by class and name.
thread_local QHash<QString, std::optional<QSqlRecord>>* kept = nullptr;
// The reading of a whole class the outermost OneSettingsReading was given, if any.
thread_local const ClassSettings* given = nullptr;

// One reading of the subject's settings row: only the columns the verdicts
// look at.
std::optional<QSqlRecord> readSubjectRow(int classLevel, const QString& subName)
{
    // Put together once and reused. FA1, FA2 and SA1 are needed in every part for the term 1 sums;
    // of SA2 only the total is needed, for the 25% check of term 2.
    static const QString columns = [] {
        QStringList c{"PRPassNeeded", "TheoryTotal", "PracTotal", "TotalTotal", "SA2TTMM"};
        for (const char* e : {"FA1", "FA2", "SA1"})
            for (const QString& p : kParts) c << e + p + "MM";
        return c.join(", ");
    }();
    // If two rows carry the same subject name, the one with the lowest rowid counts.
    // ClassSettings::row() keeps the same rule, so both ways of reading agree.
    QSqlQuery q = database().exec(QString("SELECT %1 FROM %2 WHERE SubjectName = ? ORDER BY rowid LIMIT 1")
                                      .arg(columns, subjectTable(classLevel)),
                                  {subName});
    if (!q.next()) return std::nullopt;
    return q.record();
}

// The subject's settings row as read now, or none when the class has no
// subject of that name (compared as the database compares text, ignoring case).
std::optional<QSqlRecord> subjectRow(int classLevel, const QString& subName)
{
    if (classLevel != 11 && classLevel != 12)
        throw db::Error(-1, QString("There is no class %1 in this program.").arg(classLevel));
    // A given reading of this class has the last word: a subject it lacks is reported as none
    // without asking the database. A reading of the other class is passed over.
    if (given && given->classLevel() == classLevel) {
        const QSqlRecord* row = given->row(subName);
        return row ? std::optional<QSqlRecord>(*row) : std::nullopt;
    }
    if (!kept) return readSubjectRow(classLevel, subName);
    const QString key = QString::number(classLevel) + QLatin1Char('|') + subName;
    auto it = kept->constFind(key);
    // A subject that was not found is kept too, as an empty entry, so asking for it again costs no
    // second query.
    if (it == kept->constEnd()) it = kept->insert(key, readSubjectRow(classLevel, subName));
    return *it;
}

// A maximum as stored; an empty one counts as 0. A text that is no number
// ("ten") gives no value, and a verdict that needs it is no verdict.
std::optional<double> num(const QSqlRecord& r, const QString& column)
{
    // A column that the record does not have gives an invalid value, which counts as null and so
    // as 0.
    const QVariant v = r.value(column);
    if (v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::QString) {
        if (v.toString().trimmed().isEmpty()) return 0.0;
        return cce::strictNumber(v.toString());
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// One unreadable part leaves the whole sum without a value. Leaving it out instead would lower the
// maximum and raise the percentage.
std::optional<double> sum(std::initializer_list<std::optional<double>> parts)
{
    double out = 0;
    for (const auto& p : parts) {
        if (!p) return std::nullopt;
        out += *p;
    }
    return out;
}

std::optional<double> termOne(const QSqlRecord& r, const QString& part)
{
    return sum({num(r, "FA1" + part + "MM"), num(r, "FA2" + part + "MM"), num(r, "SA1" + part + "MM")});
}

// A maximum to divide by: a number above 0.
bool usable(const std::optional<double>& maximum) { return maximum && *maximum > 0; }

// Theory and practical are judged apart only for "yes" in any case; an empty field means one
// verdict on the total.
bool separatePass(const QSqlRecord& r) { return r.value("PRPassNeeded").toString().toUpper() == "YES"; }

// Marks as a percentage of a maximum, on the 15-digit form a teacher would
// work out: 26.4 of 80 is 33, never 32.99999999999999.
double percent(double marks, double maximum) { return cce::fifteenDigits(marks / maximum * 100.0); }

bool noMarks(const QString& subName, double tt) { return subName == "***" || tt <= 0; }

} // namespace

// Only the outermost object on a thread creates the store and later deletes it; nested ones find
// kept set and share it.
OneSettingsReading::OneSettingsReading() : outer_(kept == nullptr)
{
    if (outer_) kept = new QHash<QString, std::optional<QSqlRecord>>();
}

// The delegated constructor runs first and sets outer_. Settings handed to a nested object are
// ignored, as are settings not yet read. Only the address is kept, so the settings must outlive
// this object.
OneSettingsReading::OneSettingsReading(const ClassSettings& settings) : OneSettingsReading()
{
    if (outer_ && settings.isRead()) given = &settings;
}

OneSettingsReading::~OneSettingsReading()
{
    if (!outer_) return;
    delete kept;
    kept = nullptr;
    given = nullptr;
}

// The marks are measured against FA1 + FA2 + SA1. With theory maxima of 10, 10 and 30 the limit is
// 33% of 50: 16.5 passes and 16 does not. Where practical is judged apart, both parts must reach
// 33%.
QString Term1SubjectResult(int ClassLevel, const QString& SubName, double TH, double PR, double TT)
{
    if (noMarks(SubName, TT)) return "--";
    const auto row = subjectRow(ClassLevel, SubName);
    if (!row) return "--";
    bool passed;
    if (separatePass(*row)) {
        const auto th = termOne(*row, "TH"), pr = termOne(*row, "PR");
        if (!usable(th) || !usable(pr)) return "--";
        passed = percent(TH, *th) >= 33 && percent(PR, *pr) >= 33;
    } else {
        const auto tt = termOne(*row, "TT");
        if (!usable(tt)) return "--";
        passed = percent(TT, *tt) >= 33;
    }
    return passed ? "Passed" : "Not Passed";
}

QString Term2SubjectResult(int ClassLevel, const QString& SubName, double TH, double PR, double TT, double SA1TT,
                           double SA2TT)
{
    if (noMarks(SubName, TT)) return "--";
    const auto row = subjectRow(ClassLevel, SubName);
    if (!row) return "--";
    const auto theory = num(*row, "TheoryTotal"), practical = num(*row, "PracTotal"),
               total = num(*row, "TotalTotal"), sas = sum({num(*row, "SA1TTMM"), num(*row, "SA2TTMM")});
    const bool separate = separatePass(*row);
    // Every maximum that is divided by below is checked first, so percent() gets no zero; a
    // verdict that lacks one is "--".
    if (separate && (!usable(theory) || !usable(practical))) return "--";
    if (!separate && !usable(total)) return "--";
    if (!usable(sas)) return "--";
    // Failures add up in one text: theory 30 of 100 together with SA totals of 30 out of 150 (20%)
    // gives "[F-TH][SAs<25%]".
    QString codes;
    if (separate) {
        if (percent(TH, *theory) < 33) codes += "[F-TH]";
        if (percent(PR, *practical) < 33) codes += "[F-PR]";
    } else if (percent(TT, *total) < 33) {
        codes += "[F]";
    }
    if (percent(SA1TT + SA2TT, *sas) < 25) codes += "[SAs<25%]";
    return codes.isEmpty() ? "Passed" : codes;
}

double GetMaxMarks(int ClassLevel, const QString& Exam, const QString& SubName, const QString& Part)
{
    return SubjectMaxima::read(ClassLevel, SubName).max(Exam, Part);
}

const QStringList& SubjectMaxima::columns()
{
    // max() finds its values by this order: the parts of each exam side by side, then the three
    // yearly totals. Changing it here means changing the index there.
    static const QStringList c = [] {
        QStringList c;
        for (const QString& e : kExams)
            for (const QString& p : kParts) c << e + p + "MM";
        return c << "TheoryTotal" << "PracTotal" << "TotalTotal";
    }();
    return c;
}

SubjectMaxima SubjectMaxima::of(const QSqlRecord& row)
{
    SubjectMaxima out;
    out.found_ = true;
    // The maxima stand side by side in the row, in the order of columns();
    // a row of other columns is searched by name.
    const QStringList& names = columns();
    const int first = row.indexOf(names.first());
    for (int i = 0; i < names.size(); ++i) {
        // The neighbouring position is tried first and its name checked, which spares a search per
        // column. A column found nowhere gives index -1, whose value reads as 0.
        const int at = first >= 0 && row.fieldName(first + i) == names[i] ? first + i : row.indexOf(names[i]);
        out.values_[std::size_t(i)] = row.value(at).toDouble();
    }
    return out;
}

SubjectMaxima SubjectMaxima::read(int ClassLevel, const QString& SubName)
{
    if (ClassLevel != 11 && ClassLevel != 12)
        throw db::Error(-1, QString("There is no class %1 in this program.").arg(ClassLevel));
    // Only the maxima: the lookup of one subject.
    QSqlQuery q = database().exec(QString("SELECT %1 FROM %2 WHERE SubjectName = ? ORDER BY rowid LIMIT 1")
                                      .arg(columns().join(", "), subjectTable(ClassLevel)),
                                  {SubName});
    // The empty result has found_ unset, so max() answers 0 for an unknown subject.
    if (!q.next()) return {};
    return of(q.record());
}

namespace {
// Names as the database compares them (TEXT COLLATE NOCASE): equal when
// equal after folding the letters A-Z, and only those, to lower case.
bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'A' && x <= u'Z') x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z') y += u'a' - u'A';
        if (x != y) return false;
    }
    return true;
}
} // namespace

ClassSettings ClassSettings::read(int ClassLevel)
{
    if (ClassLevel != 11 && ClassLevel != 12)
        throw db::Error(-1, QString("There is no class %1 in this program.").arg(ClassLevel));
    static const QString columns = [] {
        QStringList c{"SubjectName", "PRPassNeeded"};
        return (c + SubjectMaxima::columns()).join(", ");
    }();
    // Rows are kept in rowid order because row() returns the first match.
    QSqlQuery q = database().exec(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, subjectTable(ClassLevel)));
    ClassSettings out;
    out.classLevel_ = ClassLevel;
    out.read_ = true;
    while (q.next())
        if (!q.isNull(0)) out.rows_.emplace_back(q.value(0).toString(), q.record());
    return out;
}

// The pointer leads into rows_, so it is good only as long as this object lives and keeps its
// rows.
const QSqlRecord* ClassSettings::row(const QString& SubName) const
{
    for (const auto& [name, row] : rows_)
        if (sameName(name, SubName)) return &row;
    return nullptr;
}

SubjectMaxima ClassSettings::maxima(const QString& SubName) const
{
    const QSqlRecord* r = row(SubName);
    return r ? SubjectMaxima::of(*r) : SubjectMaxima();
}

double SubjectMaxima::max(const QString& Exam, const QString& Part) const
{
    if (!found_) return 0;
    const qsizetype part = kParts.indexOf(Part);
    if (part < 0) return 0;
    // SA1 is exam 2 and PR is part 1, so with three parts per exam its maximum stands at 2 * 3 + 1
    // = 7.
    auto of = [&](qsizetype exam) { return values_[std::size_t(exam * kParts.size() + part)]; };
    if (const qsizetype exam = kExams.indexOf(Exam); exam >= 0) return of(exam);
    if (Exam == "Term1") return of(0) + of(1) + of(2);   // FA1 + FA2 + SA1
    // "Term2" means the yearly maxima, not FA3 + FA4 + SA2. One step past the last exam lands on
    // them, at positions 18 to 20.
    if (Exam == "Term2") return of(kExams.size());        // TheoryTotal, PracTotal, TotalTotal
    return 0;
}

// "1105" becomes "1205"; a number of any other length becomes plain "12".
QString NextClassNo(const QString& ClassNo) { return ClassNo.size() == 4 ? "12" + ClassNo.right(2) : "12"; }

QString shortNumber(double value)
{
    QString s = cce::decimalText(value);
    if (value > 0 && value < 1 && s.startsWith("0.")) s.remove(0, 1);
    return value < 0 ? s : ' ' + s;
}

QString ResultLine(const QString& Remarks, double MaxTotal, double Obtained)
{
    // Other remarks come back unchanged, and so does a zero maximum, which could not be divided
    // by.
    if ((Remarks != "Qualified and Promoted" && Remarks != "Qualified") || MaxTotal == 0) return Remarks;
    // The division is chosen from the rounded percentage: 59.996 becomes 60 and counts as "1st".
    // Below 33 the division stays empty.
    const double pct = cce::roundHalfEven(Obtained / MaxTotal * 100.0, 2);
    const QString division = pct >= 60 ? "1st" : pct >= 40 ? "2nd" : pct >= 33 ? "3rd" : "";
    QString obtained = shortNumber(Obtained);
    if (obtained.startsWith(' ')) obtained.remove(0, 1);
    // Only the obtained marks lose their leading space, so 412.5 of 500 reads "[412.5 /  500 =
    // 82.5%", with two spaces before 500 and 82.5.
    return Remarks + " [" + obtained + " / " + shortNumber(MaxTotal) + " = " + shortNumber(pct) + "%" +
           "      Division: " + division + "    Rank:       ]";
}

} // namespace senior
