/*
 * Declares the four settings tables and fills them for a new installation. One column list serves
 * both ClassDetails and DefaultClassDetails, and one set of default values fills both, so the
 * class rows and the template row start out equal. The tables must have been created from
 * settingsTables() before seedSettings() inserts into them.
 */
#include "shell/settings_schema.h"

#include "cce/field_names.h"
#include "shell/passwords.h"

namespace shell {

using db::integer;
using db::number;
using db::text;

// IDs start at 1 and each class has six sections, A to F. ID 8 gives 7 / 6 + 1 = 2 and 7 % 6 = 1,
// so "2-B"; ID 60 gives "10-F". IDs below 1 or above 60 are outside the scheme.
QString shippedClassName(int classId)
{
    const int cls = (classId - 1) / 6 + 1;
    const char section = char('A' + (classId - 1) % 6);
    return QString("%1-%2").arg(cls).arg(QChar(section));
}

// The 60 settings columns, shared by ClassDetails and DefaultClassDetails
// under the same names: names are text (an unused subject slot holds "--"),
// the two counts whole numbers, every maximum a number.
static std::vector<db::Column> classSettingsColumns()
{
    namespace cd = cce::classdetails;
    std::vector<db::Column> c;
    for (const QString& name : cd::settingsColumns()) {
        // The two counts are picked out by name first; what is left is either a name setting or a
        // maximum.
        if (name == cd::kTotalSubjects || name == cd::kMiscSubNo)
            c.push_back(integer(name, 0));
        else if (cd::isNameSetting(name))
            c.push_back(text(name, name.startsWith("Subject") ? "--" : ""));
        else
            c.push_back(number(name, 0));
    }
    return c;
}

std::vector<db::TableDef> settingsTables()
{
    db::TableDef soft{"SoftInfo",
                      {text("AdminPassword"), text("CCEType"), text("SoftwareName"), text("SoftwareVersion"),
                       db::blob("VendorLogo")},
                      {}};
    db::TableDef school{"SchoolInfo", {}, {}};
    for (const char* n : {"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3", "Principal",
                          "ExamIncharge", "Email", "Website", "Phone", "AffiliationNo", "SessionY", "House1",
                          "House2", "House3", "House4", "House5", "House6"})
        school.columns.push_back(text(n, ""));
    school.columns.push_back(integer("Term1TotalMeeting", 0));
    school.columns.push_back(integer("Term2TotalMeeting", 0));

    // Password is declared without the empty default of its neighbours. The unique index makes the
    // database reject a second row with the same ClassID.
    db::TableDef cls{"ClassDetails",
                     {integer("ClassID"), text("ClassName", ""), text("ClassTeacher", ""), text("Password")},
                     {"CREATE UNIQUE INDEX ClassDetailsID ON ClassDetails(ClassID)"}};
    // The shared settings follow the four columns that identify the class and its login, which
    // DefaultClassDetails does not have.
    for (auto& c : classSettingsColumns()) cls.columns.push_back(c);
    db::TableDef def{"DefaultClassDetails", classSettingsColumns(), {}};
    return {soft, school, cls, def};
}

// Sensible settings for a new class-section: four formative assessments of two
// activities, summative papers of 80, five subjects, co-scholastic terms of 10.
static QVariantMap defaultSettings()
{
    namespace cd = cce::classdetails;
    QVariantMap v;
    // Only the first two activities of each assessment get a name and a maximum of 10; further
    // ones get an empty name and 0. The two tens add up to the formative maximum of 20.
    for (int n = 1; n <= cce::kFormatives; ++n) {
        for (int a = 1; a <= cce::kActivities; ++a) {
            v[cd::activityName(n, a)] = a == 1 ? "Written Test" : a == 2 ? "Project" : "";
            v[cd::activityMax(n, a)] = a <= 2 ? 10 : 0;
        }
        v[cd::formativeMax(n)] = 20;
    }
    v[cd::summativeMax(1)] = 80;
    v[cd::summativeMax(2)] = 80;
    const QStringList subjects = {"English", "Hindi", "Mathematics", "Science", "Social Science", "--", "--"};
    // The list needs an entry for each subject slot, since it is indexed by slot number minus one.
    // The five real names agree with the subject count set below, and "--" marks the unused slots.
    for (int k = 1; k <= cce::kSubjectSlots; ++k) v[cd::subject(k)] = subjects[k - 1];
    v[cd::kTotalSubjects] = 5;
    for (int m = 1; m <= cce::kMiscSubjects; ++m) v[cd::miscSubjectName(m)] = "";
    v[cd::kMiscSubNo] = 0;
    v[cd::kMaxMarkCoScholastic] = 10;
    v[cd::kMaxMarkMiscSubjects] = 0;
    return v;
}

// Column names, placeholders and values are collected in one pass over the map, so their positions
// agree. Two keys give two quoted names and "?,?". The values travel as parameters and never
// become part of the SQL text.
static void insertRow(db::Database& d, const QString& table, const QVariantMap& values)
{
    QStringList cols, marks;
    QVariantList params;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        cols << db::quoteIdent(it.key());
        marks << "?";
        params << it.value();
    }
    d.exec(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(db::quoteIdent(table), cols.join(','), marks.join(',')),
           params);
}

// Meant for empty tables: the ClassDetails index refuses the same 60 IDs a second time.
void seedSettings(db::Database& d, const QString& adminPassword, const QByteArray& vendorLogo)
{
    // The administrator password is hashed before it reaches the database; HashPassword() throws
    // if that fails, and then no row has been inserted yet.
    insertRow(d, "SoftInfo",
              {{"AdminPassword", HashPassword(adminPassword)},
               {"CCEType", "REGULAR"},
               {"SoftwareName", "Vodeve - CCE Results"},
               {"SoftwareVersion", "1.0"},
               {"VendorLogo", vendorLogo}});
    insertRow(d, "SchoolInfo",
              {{"SchoolName", "Demo Public School"},
               {"SchoolAddress1", "12 Station Road"},
               {"SchoolAddress2", "Civil Lines"},
               {"SchoolAddress3", "Demo City - 110001"},
               {"Principal", ""},
               {"ExamIncharge", ""},
               {"SessionY", "2016-17"},
               {"Term1TotalMeeting", 0},
               {"Term2TotalMeeting", 0}});
    const QVariantMap settings = defaultSettings();
    for (int id = 1; id <= 60; ++id) {
        // Each class works on its own copy. The ClassID, ClassName and ClassTeacher keys thus stay
        // out of settings, which is later inserted into DefaultClassDetails, a table without these
        // columns.
        QVariantMap row = settings;
        row["ClassID"] = id;
        row["ClassName"] = shippedClassName(id);
        row["ClassTeacher"] = "";
        insertRow(d, "ClassDetails", row);   // no password: nobody logs in until one is set
    }
    insertRow(d, "DefaultClassDetails", settings);
}

} // namespace shell
