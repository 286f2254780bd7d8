// Quellan's gallery: every screen of its main window as it opens and after
// "Go" on a class-section with a few students (see gallery.h).
//
//   quellan_gallery <output folder> <prefix>
#include "gallery.h"
#include "screens.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_main_window.h"
#include "senior_students/senior_register.h"
#include "senior_students/senior_tables.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

namespace {

// Students of class 11-A and 12-A, each with a row in the class's three tables.
void addStudents(db::Database& database)
{
    // Six slots to a student; the last holds "***", the mark of a student without a sixth subject.
    const QStringList subjects{"English", "Physics", "Chemistry", "Mathematics", "Biology", "***"};
    const struct {
        int classLevel;
        const char *admNo, *name, *classNo;
    } students[] = {{11, "K101", "Aarav Kumar Chaturvedi Venkataraman", "11-A"},
                    {11, "K102", "Bhavya Sharma", "11-A"},
                    {12, "T201", "Chitra Lakshmi Subramaniam", "12-A"},
                    {12, "T202", "Dev Anand", "12-A"}};
    db::Transaction t(database);
    // The roll number runs on across both classes, so the two students of 12-A get 3 and 4, not 1
    // and 2.
    double roll = 0;
    for (const auto& s : students) {
        const senior::SeniorStudent student{s.admNo, s.name, s.classNo, "Science", s.classNo, ++roll, subjects};
        const QVariantMap profile = senior::profileColumns(student);
        QStringList columns, marks;
        QVariantList values;
        // Names, placeholders and values are gathered in one pass over the map, so the n-th "?"
        // stands for the n-th column. Filling them apart could shift values into wrong columns.
        for (auto it = profile.begin(); it != profile.end(); ++it) {
            columns << db::quoteIdent(it.key());
            marks << "?";
            values << it.value();
        }
        // The class level picks the table. Identifiers cannot be bound as parameters, so they are
        // quoted into the text while the values are bound.
        database.exec("INSERT INTO " + db::quoteIdent(senior::studentTables(s.classLevel).profile) + " (" +
                          columns.join(',') + ") VALUES (" + marks.join(',') + ")",
                      values);
        senior::writeMarksAndResults(database, s.classLevel, {}, student);
    }
    t.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    const gallery::Start start(argc, argv, "Quellan");
    if (!start.ok) return 2;
    const QString& out = start.out;
    const QString& prefix = start.prefix;
    // The students are stored before the main window exists, so every screen pictured below opens
    // on a filled database.
    addStudents(senior::database());

    senior::MDIForm1 main(registerQuellanScreens);
    main.setGeometry(QApplication::primaryScreen()->availableGeometry());
    main.showMaximized();
    gallery::wait(800);
    gallery::snap(out + "/" + prefix + "-00-main.png");
    // The class-section goes into the file prefix too; otherwise the second round would write over
    // the pictures of the first.
    for (const QString classSec : {"11-A", "12-A"})
        gallery::pictureEveryScreen(main.screens(), out, prefix + "-" + classSec, {classSec});
    return 0;
}
