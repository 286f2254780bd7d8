/*
 * Fills a test database with students whose rows hold fixed, recognisable values, and turns the
 * documents printed from them back into something a test can query. setSubjects stores the
 * subjects of a class-section and addCardStudent the rows of one student, so a test calls both
 * before it reads the class. readBack saves a document and parses the saved file, so the checks
 * see what was written and not the model in memory. The table and paragraph lookups then work on
 * that parsed body.
 */
#include "report_cards_support.h"

#include "cce/field_names.h"
#include "conversion_support.h"

#include <QTemporaryDir>
#include <stdexcept>

using conversion_testing::setColumns;

namespace cards_testing {

void setSubjects(db::Database& d, const QString& classSec, int subjects)
{
    QVariantMap v;
    // All kSubjectSlots slots are written, so a call with a smaller count also clears names left
    // by an earlier call: with 5, slot 6 becomes "--".
    for (int k = 1; k <= cce::kSubjectSlots; ++k)
        v[cce::classdetails::subject(k)] = k <= subjects ? QStringLiteral("Sub%1").arg(k) : QStringLiteral("--");
    v[cce::classdetails::kTotalSubjects] = subjects;
    conversion_testing::setClassDetails(d, classSec, v);
}

void addCardStudent(db::Database& d, const QString& classSec, int roll, const QString& admNo, const QString& name,
                    int subjects, int seed)
{
    conversion_testing::addStudent(d, classSec, roll, admNo, name);
    // Of these values only the weight depends on the seed: a seed of 3 gives 43.
    setColumns(d, "StudentProfile", admNo,
               {{"Sex", "Female"}, {"House", "Red"}, {"DOB", "01-02-2005"}, {"Address", "12 Main Road"},
                {"MotherName", "Rani"}, {"FatherName", "Ravi"}, {"Height", 4.5}, {"Weight", 40 + seed},
                {"VisionL", "6/6"}, {"VisionR", "6/9"}, {"BloodGroup", "B+"}, {"DentalHygiene", "Good"},
                {"Term1TotalAttendance", 100}, {"Term1TotalMeeting", 110}, {"Term1Percent", "90.9%"},
                {"Term2TotalAttendance", 95}, {"Term2TotalMeeting", 100}, {"Term2Percent", "95.0%"},
                {"BestASLGrade", "A2"}});
    QVariantMap g;
    for (int k = 1; k <= subjects; ++k) {
        for (cce::Family f : cce::kFamilies) g[cce::converted::column(f, k)] = "B1";
        g[cce::grades::gradePoint(k)] = 8;
        g[cce::grades::overallUP(k)] = "A2";
        g[cce::grades::gradePointUP(k)] = 9;
    }
    g["CGPA"] = 7.2;
    g["OverallGTotal"] = "B2";
    g["Result"] = "Qualified and Promoted";
    g["CGPAUP"] = 7.4;
    g["OverallGTotalUP"] = "B2";
    g["ResultUP"] = "Qualified";
    g["EIOPSubUP"] = "--";
    setColumns(d, "Grades", admNo, g);
    QVariantMap co;
    for (int k = 1; k <= 10; ++k) {
        co[QStringLiteral("LS%1DI").arg(k)] = QStringLiteral("Life skill %1 of %2").arg(k).arg(name);
        co[QStringLiteral("LS%1G").arg(k)] = "A";
    }
    for (const char* stem : {"WE1", "VPA1", "AV1", "AV2", "AV3", "AV4", "CSA1", "CSA2", "HPE1", "HPE2"}) {
        co[QString(stem) + "DI"] = QStringLiteral("Indicator %1").arg(stem);
        co[QString(stem) + "G"] = "B";
    }
    co["CSA1Name"] = "Eco Club";
    co["CSA2Name"] = "Quiz";
    co["HPE1Name"] = "Sports";
    co["HPE2Name"] = "Yoga";
    co["TotalCoScholasticPoints"] = 65;
    co["Goal"] = "Doctor";
    co["Strength"] = "Patience";
    co["Interest"] = "Music";
    co["Responsibility"] = "Monitor";
    co["Upscale"] = "1";
    co["UpSub1Name"] = "Sub2";
    setColumns(d, "CoScholasticGrades", admNo, co);
}

office::Document readFile(const QString& path) { return office::Document::read(path); }

office::Document readBack(const docs::Document& doc)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("card.docx");
    QString error;
    if (!doc.save(path, &error)) throw std::runtime_error(error.toStdString());
    // The file is parsed before the temporary directory goes out of scope and is deleted with it.
    return office::Document::read(path);
}

int tableIndex(const office::Content& body, const QString& firstCell, int from)
{
    // The index returned counts from 0, while text(1, 1) counts rows and cells from 1. A table
    // without rows is skipped before its cell is asked for.
    for (int i = from; i < int(body.tables.size()); ++i)
        if (!body.tables[i].rows.empty() && body.tables[i].text(1, 1) == firstCell) return i;
    throw std::runtime_error("no table starting " + firstCell.toStdString());
}

// The reference points into `body`, so the document must outlive it.
const office::Table& tableStarting(const office::Content& body, const QString& firstCell, int from)
{
    return body.tables[std::size_t(tableIndex(body, firstCell, from))];
}

QStringList paragraphTexts(const office::Content& body)
{
    QStringList out;
    for (const office::Paragraph& p : body.paragraphs) {
        QString line;
        for (const office::Run& r : p.runs) {
            // The break is handled before the run's own text, so the runs "a", break, "b" give "a"
            // and "b", and a paragraph holding just a break gives two empty texts.
            if (r.pageBreak) {
                out << line;
                line.clear();
            }
            line += r.text;
        }
        out << line;
    }
    return out;
}

} // namespace cards_testing
