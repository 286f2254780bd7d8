#include "shell/settings_schema.h"

#include "shell/passwords.h"

namespace shell {

using db::integer;
using db::number;
using db::text;

QString shippedClassName(int classId)
{
    const int cls = (classId - 1) / 6 + 1;
    const char section = char('A' + (classId - 1) % 6);
    return QString("%1-%2").arg(cls).arg(QChar(section));
}

static std::vector<db::Column> classSettingsColumns()
{
    std::vector<db::Column> c;
    for (int n = 1; n <= 4; ++n)
        for (int a = 1; a <= 5; ++a) c.push_back(text(QString("FA%1Col%2Name").arg(n).arg(a)));
    for (int n = 1; n <= 4; ++n)
        for (int a = 1; a <= 5; ++a) c.push_back(number(QString("FA%1%2MM").arg(n).arg(a), 0));
    for (int n = 1; n <= 4; ++n) c.push_back(number(QString("FA%1MM").arg(n), 0));
    c.push_back(number("SA1MM", 0));
    c.push_back(number("SA2MM", 0));
    for (int k = 1; k <= 7; ++k) c.push_back(text(QString("Subject%1").arg(k), "--"));
    c.push_back(integer("TotalSubjects", 0));
    for (int m = 1; m <= 3; ++m) c.push_back(text(QString("MiscSub%1Name").arg(m), ""));
    c.push_back(integer("MiscSubNo", 0));
    c.push_back(number("MaxMarkCoScholastic", 0));
    c.push_back(number("MaxMarkMiscSubjects", 0));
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

    db::TableDef cls{"ClassDetails",
                     {integer("ClassID"), text("ClassName", ""), text("ClassTeacher", ""), text("Password")},
                     {"CREATE UNIQUE INDEX ClassDetailsID ON ClassDetails(ClassID)"}};
    for (auto& c : classSettingsColumns()) cls.columns.push_back(c);
    db::TableDef def{"DefaultClassDetails", classSettingsColumns(), {}};
    return {soft, school, cls, def};
}

// Sensible settings for a new class-section: four formative assessments of two
// activities, summative papers of 80, five subjects, co-scholastic terms of 10.
static QVariantMap defaultSettings()
{
    QVariantMap v;
    for (int n = 1; n <= 4; ++n) {
        v[QString("FA%1Col1Name").arg(n)] = "Written Test";
        v[QString("FA%1Col2Name").arg(n)] = "Project";
        for (int a = 3; a <= 5; ++a) v[QString("FA%1Col%2Name").arg(n).arg(a)] = "";
        v[QString("FA%11MM").arg(n)] = 10;
        v[QString("FA%12MM").arg(n)] = 10;
        for (int a = 3; a <= 5; ++a) v[QString("FA%1%2MM").arg(n).arg(a)] = 0;
        v[QString("FA%1MM").arg(n)] = 20;
    }
    v["SA1MM"] = 80;
    v["SA2MM"] = 80;
    const QStringList subjects = {"English", "Hindi", "Mathematics", "Science", "Social Science", "--", "--"};
    for (int k = 1; k <= 7; ++k) v[QString("Subject%1").arg(k)] = subjects[k - 1];
    v["TotalSubjects"] = 5;
    v["MiscSubNo"] = 0;
    v["MaxMarkCoScholastic"] = 10;
    v["MaxMarkMiscSubjects"] = 0;
    return v;
}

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

void seedSettings(db::Database& d, const QString& adminPassword, const QByteArray& vendorLogo)
{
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
        QVariantMap row = settings;
        row["ClassID"] = id;
        row["ClassName"] = shippedClassName(id);
        row["ClassTeacher"] = "";
        insertRow(d, "ClassDetails", row);   // no password: nobody logs in until one is set
    }
    insertRow(d, "DefaultClassDetails", settings);
}

} // namespace shell
