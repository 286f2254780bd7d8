/*
 * Turns the typed texts of a class settings entry into a row that can be stored.
 * checkClassSettings comes first, because it corrects the entry in place and fills in the totals
 * that classSettingsRow then reads without working them out again. Numbers stay text in the entry
 * and pass through boxValue wherever they are compared, summed or stored. copiedSettings is a
 * separate path that takes its values from a field reader instead of an entry.
 */
#include "shell/class_settings_rules.h"

#include "cce/field_names.h"
#include "cce/rounding.h"
#include "shell/passwords.h"
#include "cce/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace shell {

namespace cd = cce::classdetails;

namespace {

// An empty box is stored as empty text, never as a missing value.
QString typed(const QString& text) { return text.isNull() ? QString("") : text; }

const QString kUnusedSubject = QStringLiteral("--");

// A number in plain decimal form, never with an exponent: the digits of its
// 15-significant-digit value with the decimal point put in place ("20",
// "12.5", "0.00003", "12000000000000000").
QString plainDecimal(double value)
{
    // Rounding first removes binary noise from a sum: 0.1 + 0.2 becomes 0.3, not
    // 0.30000000000000004.
    const double v = cce::fifteenDigits(value);
    if (!std::isfinite(v)) return cce::decimalText(v);
    if (v == 0) return QStringLiteral("0");
    char buf[64];
    // The absolute value keeps a minus sign out of the digits; the sign is put back on return.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);   // shortest digits: d.ddde±x
    const size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // 12.5 gives "1.25e+01", so digits is "125", before is 2 and the result is "12.5". 0.00003
    // gives "3e-05", so before is -4 and four zeros go between the point and the 3. 20 gives
    // "2e+01", and one zero is added after the 2.
    const int before = std::stoi(sci.substr(e + 1)) + 1;   // digits before the decimal point
    std::string out;
    if (before <= 0)
        out = "0." + std::string(size_t(-before), '0') + digits;
    else if (size_t(before) >= digits.size())
        out = digits + std::string(size_t(before) - digits.size(), '0');
    else
        out = digits.substr(0, size_t(before)) + "." + digits.substr(size_t(before));
    return QString::fromStdString((v < 0 ? "-" : "") + out);
}

} // namespace

double boxValue(const QString& text) { return cce::leadingNumber(text); }

QString formativeTotalText(const std::array<QString, 5>& maxima)
{
    double sum = 0;
    for (const QString& m : maxima) sum += boxValue(m);
    return plainDecimal(sum);
}

std::vector<SaveRefusal> checkClassSettings(ClassSettingsEntry& e)
{
    // Refusals are collected rather than ending the check at the first one, and the corrections
    // stay in the entry even when it is refused.
    std::vector<SaveRefusal> refused;

    if (e.className.isEmpty()) refused.push_back({"Class Name cannot be empty. Enter Class Name.", "Class Name : Error"});

    // An activity without a name has no maximum; a name of blanks is a name.
    for (int n = 0; n < cce::kFormatives; ++n)
        for (int a = 0; a < cce::kActivities; ++a)
            if (e.activityName[n][a].isEmpty()) e.activityMax[n][a] = "0";

    // This must follow the zeroing above, or the maximum of an unnamed activity would count: 10,
    // 10 and 5 with names and 20 without total "25".
    for (int n = 0; n < cce::kFormatives; ++n) e.formativeTotal[n] = formativeTotalText(e.activityMax[n]);

    // A formative whose five activities are all unnamed totals 0 and is refused here.
    for (int n = 0; n < cce::kFormatives; ++n)
        if (boxValue(e.formativeTotal[n]) == 0) {
            const QString fa = QString("FA-%1").arg(n + 1);
            refused.push_back({"Error found in the Maximum Marks Entry for " + fa, fa + " : Error"});
        }
    for (int n = 0; n < cce::kSummatives; ++n)
        if (boxValue(e.summativeMax[n]) == 0) {
            const QString sa = QString("SA-%1").arg(n + 1);
            refused.push_back({"Error found in the Maximum Marks Entry for " + sa, sa + " : Error"});
        }

    int count = cce::kSubjectSlots;
    for (QString& s : e.subject)
        if (s.isEmpty() || s == kUnusedSubject) {
            // Empty slots become "--" here so that the order check below can compare with that one
            // mark.
            s = kUnusedSubject;
            --count;
        }
    e.totalSubjects = QString::number(count);
    if (count < 5) refused.push_back({"Total subjects cannot be less than five.", "Subject Number : Error"});
    // Every reader takes slots 1 to TotalSubjects as the subjects in use, so a
    // subject may not stand after an unused slot.
    for (int k = 1; k < cce::kSubjectSlots; ++k)
        if (e.subject[k - 1] == kUnusedSubject && e.subject[k] != kUnusedSubject) {
            refused.push_back({"Subjects cannot follow an empty subject slot. Fill the subject slots from Subject 1 "
                               "onwards.",
                               "Subject Order : Error"});
            break;
        }

    if (e.coScholasticMax.isEmpty() || boxValue(e.coScholasticMax) == 0)
        refused.push_back({"Max Marks for Co-Scholastic Areas cannot be zero or empty.", "Max Marks : Error"});

    if (e.miscName[0].isEmpty())
        e.miscMax = "0";
    else if (e.miscMax.isEmpty() || boxValue(e.miscMax) == 0)
        refused.push_back({"Max Marks for Misc. Subjects cannot be zero or empty.", "Max Marks : Error"});

    return refused;
}

QVariantMap classSettingsRow(const ClassSettingsEntry& e)
{
    QVariantMap row;
    for (int n = 1; n <= cce::kFormatives; ++n) {
        for (int a = 1; a <= cce::kActivities; ++a) {
            // Column names count from 1 and the arrays from 0: activity 3 of FA-2 is read from
            // [1][2].
            row[cd::activityName(n, a)] = typed(e.activityName[n - 1][a - 1]);
            row[cd::activityMax(n, a)] = boxValue(e.activityMax[n - 1][a - 1]);
        }
        row[cd::formativeMax(n)] = boxValue(e.formativeTotal[n - 1]);
    }
    for (int n = 1; n <= cce::kSummatives; ++n) row[cd::summativeMax(n)] = boxValue(e.summativeMax[n - 1]);
    for (int k = 1; k <= cce::kSubjectSlots; ++k) row[cd::subject(k)] = typed(e.subject[k - 1]);
    row[cd::kTotalSubjects] = int(boxValue(e.totalSubjects));
    int misc = 0;
    for (int m = 1; m <= cce::kMiscSubjects; ++m) {
        row[cd::miscSubjectName(m)] = typed(e.miscName[m - 1]);
        if (!e.miscName[m - 1].isEmpty()) ++misc;
    }
    row[cd::kMiscSubNo] = misc;
    row[cd::kMaxMarkCoScholastic] = boxValue(e.coScholasticMax);
    row[cd::kMaxMarkMiscSubjects] = boxValue(e.miscMax);
    row[cd::kClassTeacher] = typed(e.classTeacher);
    // With no new password the key is left out of the row altogether, so no empty value is passed
    // on for that column.
    if (!e.newPassword.isEmpty()) row[cd::kPassword] = HashPassword(e.newPassword);
    return row;
}

QVariantMap copiedSettings(const std::function<QVariant(const QString&)>& field)
{
    QVariantMap values;
    for (const QString& column : cd::settingsColumns()) {
        QVariant v = field(column);
        // Only text in a number column is converted, so "12 marks" becomes 12; a value of another
        // type, a missing one included, passes through as it is.
        if (!cd::isNameSetting(column) && v.typeId() == QMetaType::QString) v = boxValue(v.toString());
        values[column] = v;
    }
    return values;
}

} // namespace shell
