// A save the file does not take, on the screens whose refusal has a sentence
// of its own: the student entry ("Some unexpected error found.") and the
// marks entry ("Error found. Marks entered cannot be saved."). The box keeps
// that sentence and tells after it, in plain words, the file and why: its
// disk is full, it is read-only for this account, or another program holds
// it. Nothing is stored.
#include "file_troubles.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_students/student_entry_screen.h"
#include "senior_support.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>
#include <optional>

using testing_support::go;
using testing_support::SeniorTest;
using testing_support::setTextAsEdited;

namespace {

enum class Trouble { FullDisk, ReadOnlyFile, InUse };

struct TroubleCase {
    Trouble trouble;
    const char* name;
    QString cause;   // "%1": the file's path
};

const TroubleCase kTroubles[] = {
    {Trouble::FullDisk, "full disk",
     "The disk that holds the database file \"%1\" is full, so nothing was stored. Make room on the disk, then try "
     "again."},
    {Trouble::ReadOnlyFile, "read-only file",
     "The database file \"%1\" can be read but not changed by this user account, so nothing was stored. Ask whoever "
     "looks after this computer to let this account change the file and the folder it is in."},
    {Trouble::InUse, "file in use by another program",
     "The database file \"%1\" is in use by another program, so nothing was stored. Try again when the other program "
     "has finished."},
};

// A screen, what is typed into it before its Save is clicked, and the stored
// value that typing would change.
struct SavingScreen {
    const char* name;
    QString sentence;
    std::function<std::unique_ptr<QWidget>()> openAndType;
    QString table, column;
};

class SaveFailures : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        addMainSubjects();
        addStudents({"A2"});
    }
    QVariant storedValue(const SavingScreen& s) { return stored(s.table, "A2", s.column); }
};

TEST_F(SaveFailures, TheScreensOwnSentenceIsFollowedByTheFileAndTheCause)
{
    const SavingScreen screens[] = {
        {"student entry", "Some unexpected error found.",
         [] {
             auto s = std::make_unique<senior::frmStudentEntry>(11);
             setTextAsEdited(s->Text2, "Asha Rao");
             return s;
         },
         "StudentProfile11", "StudentName"},
        {"marks entry", "Error found. Marks entered cannot be saved.",
         [] {
             auto s = std::make_unique<senior::frmOriginalMarksEntry>(11);
             go(*s, "11-A", "", "FA-1");
             setTextAsEdited(s->markBoxes[0], "40");
             return s;
         },
         "OriginalMarks11", "FA1TH_Sub1"},
    };
    const QString path = senior::DbPath();
    for (const SavingScreen& screen : screens)
        for (const TroubleCase& t : kTroubles) {
            SCOPED_TRACE(std::string(screen.name) + ", " + t.name);
            const QVariant before = storedValue(screen);
            // The program's connection is opened afresh by the screen, on the
            // disk or with the file's permissions of the case.
            senior::closeDatabase();
            std::optional<testing_support::FullDisk> disk;
            std::optional<testing_support::FilePermissionsHold> permissions;
            const QFile::Permissions writable = QFile::permissions(path);
            if (t.trouble == Trouble::FullDisk) {
                disk.emplace();
                ASSERT_TRUE(disk->active());
            } else if (t.trouble == Trouble::ReadOnlyFile) {
                ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
                permissions.emplace();
            }
            std::unique_ptr<QWidget> w = screen.openAndType();
            std::unique_ptr<db::Database> other;
            if (t.trouble == Trouble::FullDisk) {
                disk->setFull(true);
            } else if (t.trouble == Trouble::InUse) {
                kx().exec("PRAGMA busy_timeout=50");
                other = std::make_unique<db::Database>(path);
                other->exec("BEGIN IMMEDIATE");
            }
            messages->clear();
            QPushButton* save = w->findChild<QPushButton*>(screen.name == std::string("student entry") ? "Command7"
                                                                                                        : "Command2");
            ASSERT_NE(save, nullptr);
            save->click();
            EXPECT_EQ(messages->texts(), QStringList{screen.sentence + "\n" +
                                                     t.cause.arg(QDir::toNativeSeparators(path))});
            if (disk) {
                EXPECT_GT(disk->refused(), 0);
            }

            other.reset();
            if (disk) disk->setFull(false);
            w.reset();
            senior::closeDatabase();
            disk.reset();
            permissions.reset();
            QFile::setPermissions(path, writable);
            EXPECT_EQ(storedValue(screen), before);
        }
}

} // namespace
