// Handing finished documents and workbooks to the user.
#include "docs/document.h"
#include "docs/handover.h"
#include "office_reader/office_reader.h"
#include "sheets/workbook.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using docs::HandOver;
using docs::HandOverRecorder;

namespace {

// Each test gets a new fixture object and so an empty directory of its own. The directory outlives
// the locals of the test body, so a recorder made there ends before the directory is deleted.
class HandOverTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_F(HandOverTest, RecorderRecordsTheWrittenFileInsteadOfOpeningIt) {
    HandOverRecorder recorder;
    // The recorder switches the hand-over folder to one of its own when it is made, so this call
    // has to come after it. Made the other way round, the document would land in the recorder's
    // folder and the listing of "private" below would not find it.
    HandOver::setFolder(dir.filePath("private"));
    docs::Document doc;
    doc.type("Consolidated marks");
    const auto result = doc.handOver("Consolidated Marks 9-A");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // A fatal check, because the lines below read the last entry and would have nothing to read if
    // the list were empty.
    ASSERT_EQ(recorder.entries().size(), 1u);
    EXPECT_EQ(recorder.last().description, "Consolidated Marks 9-A");
    EXPECT_EQ(recorder.last().path, result.path);
    EXPECT_EQ(QFileInfo(result.path).fileName(), "Consolidated Marks 9-A.docx");
    EXPECT_EQ(office::Document::read(result.path).paragraphs[0].text(), "Consolidated marks");
    EXPECT_TRUE(recorder.errors().isEmpty());
    // Only the finished file is left in the folder.
    EXPECT_EQ(QDir(dir.filePath("private")).entryList(QDir::Files), QStringList({"Consolidated Marks 9-A.docx"}));

    sheets::Workbook book;
    // Rows and columns count from 1, so cell (1, 1) is the one read back as "A1" below.
    book.cell(1, 1).setValue("Roll");
    const auto sheet = book.handOver("Subject Register 9-A");
    ASSERT_TRUE(sheet.ok);
    EXPECT_TRUE(sheet.path.endsWith("Subject Register 9-A.xlsx"));
    EXPECT_EQ(office::Sheet::read(sheet.path).cell("A1")->text, "Roll");
    EXPECT_EQ(recorder.entries().size(), 2u);
}

TEST_F(HandOverTest, FolderIsPrivateAndNamesAreUnique) {
    HandOverRecorder recorder;
    HandOver::setFolder(dir.filePath("private"));
    docs::Document doc;
    // Nothing was typed into the document: an empty one is still written and handed over. The
    // first hand-over also creates the "private" folder whose permissions are checked below.
    const auto first = doc.handOver("Report Card");
    const auto second = doc.handOver("Report Card");
    const auto third = doc.handOver("Report Card");
    ASSERT_TRUE(first.ok && second.ok && third.ok);
    EXPECT_EQ(QFileInfo(first.path).fileName(), "Report Card.docx");
    // The number goes before the extension and starts at 2, as the file without a number counts as
    // the first.
    EXPECT_EQ(QFileInfo(second.path).fileName(), "Report Card (2).docx");
    EXPECT_EQ(QFileInfo(third.path).fileName(), "Report Card (3).docx");
    const auto perms = QFileInfo(dir.filePath("private")).permissions();
    EXPECT_EQ(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                       QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // The owner needs the execute bit as well, since without it a folder can be listed but the
    // files in it cannot be reached.
    EXPECT_TRUE(perms & QFile::ReadOwner && perms & QFile::WriteOwner && perms & QFile::ExeOwner);
}

TEST(HandOverFolder, RecorderKeepsTheFilesInAFolderOfItsOwn) {
    QTemporaryDir programs;
    // Set before the recorder is made, so that there is a chosen folder for it to put back when it
    // ends.
    HandOver::setFolder(programs.path());
    QString path;
    {
        HandOverRecorder recorder;
        EXPECT_EQ(HandOver::folder(), recorder.folder());
        path = docs::Document().handOver("Slip").path;
        EXPECT_TRUE(path.startsWith(recorder.folder() + u'/'));
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));   // gone with the recorder
    EXPECT_EQ(HandOver::folder(), programs.path());
    // The folder setting is shared by all tests in the process. An empty value returns to the
    // default, so that later tests do not point at the temporary directory deleted here.
    HandOver::setFolder({});
}

TEST(HandOverFolder, DefaultFolderIsCreatedForTheOwnerOnly) {
    // Asking for the folder is enough to create it; no document has to be handed over first.
    const QString folder = HandOver::folder();
    ASSERT_FALSE(folder.isEmpty());
    QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    const auto perms = info.permissions();
    EXPECT_EQ(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                       QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_TRUE(perms & QFile::ReadOwner && perms & QFile::WriteOwner && perms & QFile::ExeOwner);
    EXPECT_EQ(HandOver::folder(), folder);   // one folder for the program's run
    QDir(folder).removeRecursively();          // made again when next needed
}

namespace {

// Sets a file's or folder's modification time to `hours` hours ago.
void age(const QString& path, double hours) {
    // Fractions of an hour are allowed and cut to whole seconds: 30 hours become 108000 seconds
    // before now.
    const qint64 when = QDateTime::currentSecsSinceEpoch() - qint64(hours * 3600);
    // The first entry is the access time and the second the modification time; both get the same
    // value.
    struct timespec times[2] = {{time_t(when), 0}, {time_t(when), 0}};
    // The flag makes the call act on a link itself and not on its target. A fatal check returns
    // from this helper only, so the calling test carries on, already marked as failed.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0) << path.toStdString();
}

// A hand-over folder as a run of `program` leaves it: one document in it.
QString leftFolder(const QString& root, const QString& name, double hours, double documentHours = -1) {
    const QString folder = root + u'/' + name;
    QDir().mkpath(folder);
    QFile doc(folder + QStringLiteral("/Report Card.docx"));
    doc.open(QIODevice::WriteOnly);
    doc.write("PK");
    doc.close();
    age(doc.fileName(), documentHours < 0 ? hours : documentHours);
    // The folder is aged last, because creating the document in it sets its modification time to
    // now.
    age(folder, hours);
    return folder;
}

} // namespace

// At start-up a program clears away what its own earlier runs left in the
// temporary folder, a day after they were last used; nothing else.
TEST(HandOverFolder, StartUpRemovesOnlyThisProgramsOwnOldFolders) {
    QTemporaryDir root;
    const QString program = QStringLiteral("Vodeve");
    // At 30 hours this is past the one-day limit, while the 20 hours of `fresh` are still within
    // it.
    const QString old = leftFolder(root.path(), "Vodeve-a1B2c3", 30);
    const QString older = leftFolder(root.path(), "Vodeve-Zz9yY8", 24 * 40);
    const QString fresh = leftFolder(root.path(), "Vodeve-d4E5f6", 20);
    // The folder is 30 hours old but its document only 2, and the later of the two decides, so it
    // stays.
    const QString savedToday = leftFolder(root.path(), "Vodeve-m4N5o6", 30, 2);
    const QString otherProgram = leftFolder(root.path(), "Velmora-g7H8i9", 30);
    // The program name has to be followed directly by the dash; a longer name that merely begins
    // with it belongs to another program.
    const QString alikeName = leftFolder(root.path(), "VodeveX-j1K2l3", 30);
    // Five characters follow the dash here, against six in the folders that are removed.
    const QString notOurs = leftFolder(root.path(), "Vodeve-notes", 30);
    // The name and age fit, but this is a file and not a folder.
    QFile plain(root.path() + QStringLiteral("/Vodeve-q1W2e3"));
    plain.open(QIODevice::WriteOnly);
    plain.close();
    age(plain.fileName(), 30);
    QString otherUser;
    // Only root may give a folder to another user. In other runs `otherUser` stays empty and its
    // check at the end is skipped.
    if (::geteuid() == 0) {
        otherUser = leftFolder(root.path(), "Vodeve-u5S6e7", 30);
        ASSERT_EQ(::lchown(QFile::encodeName(otherUser).constData(), 65534, 65534), 0);
    }
    // A link named like a folder of ours is never followed.
    const QString target = leftFolder(root.path(), "target", 30);
    ASSERT_TRUE(QFile::link(target, root.path() + QStringLiteral("/Vodeve-l1N2k3")));

    // Root and program are both passed in, so the search stays inside the test's directory and
    // does not depend on the name of the test program.
    HandOver::removeEarlierFolders(root.path(), program);

    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_FALSE(QFileInfo::exists(older));
    // The existence check follows links, so the link is also accepted for being a link. Had it
    // been removed, both tests would be false.
    for (const QString& kept : {fresh, savedToday, otherProgram, alikeName, notOurs, plain.fileName(), target,
                                root.path() + QStringLiteral("/Vodeve-l1N2k3")})
        EXPECT_TRUE(QFileInfo::exists(kept) || QFileInfo(kept).isSymLink()) << kept.toStdString();
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/Report Card.docx")));
    if (!otherUser.isEmpty()) {
        EXPECT_TRUE(QFileInfo::exists(otherUser + QStringLiteral("/Report Card.docx")));
    }
}

// The folder of a program still running is in use, however long ago its last
// document was written: another instance starting does not take it away.
TEST(HandOverFolder, AFolderInUseIsKept) {
    QTemporaryDir root;
    const QByteArray tmp = qgetenv("TMPDIR");
    // The variable must be changed before the default folder is asked for, as it decides where
    // that folder is made.
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    HandOver::setFolder({});
    const QString running = HandOver::folder();
    qputenv("TMPDIR", tmp);
    ASSERT_TRUE(running.startsWith(root.path() + u'/')) << running.toStdString();
    QFile doc(running + QStringLiteral("/Report Card.docx"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    // Both are set to 50 hours, well past the one-day limit, so that being in use is the only
    // thing left to keep the folder.
    age(doc.fileName(), 50);
    age(running, 50);
    // Dropping the last six characters leaves this program's name and the dash. The new folder
    // thus differs from the running one only in its ending and in not being in use.
    const QString ended = leftFolder(root.path(), QFileInfo(running).fileName().chopped(6) + "k3J4h5", 50);

    // Without a program name the call uses the default, which has to match the one `folder()`
    // builds names from; the removal of `ended` shows that it does.
    HandOver::removeEarlierFolders(root.path());

    EXPECT_TRUE(QFileInfo::exists(doc.fileName()));
    EXPECT_FALSE(QFileInfo::exists(ended));
    HandOver::setFolder({});
}

TEST(HandOverNames, DescriptionsBecomeSafeFileNames) {
    // Characters unfit for a file name become one underscore each, runs of white space become one
    // blank, and dots or a dash at the start are dropped, as is a dot at the end. If nothing is
    // left the name is "Document". For the cuts, 99 units plus a two-unit letter make 101, so the
    // letter goes whole; 98 plus 2 make exactly 100, so it stays.
    const std::pair<QString, QString> cases[] = {
        {"Report Card: 9/A", "Report Card_ 9_A"},
        {"  many   blanks\tand\nlines ", "many blanks and lines"},
        {"..\\..\\etc/passwd", "_.._etc_passwd"},
        {"-rf *", "rf _"},
        {"Marks <FA1> \"Hindi\" | 10-B?", "Marks _FA1_ _Hindi_ _ 10-B_"},
        {"\u0935\u093f\u0926\u094d\u092f\u093e\u0932\u092f Report", "\u0935\u093f\u0926\u094d\u092f\u093e\u0932\u092f Report"},
        {"", "Document"},
        {"...", "Document"},
        {QString(150, u'x'), QString(100, u'x')},
        // Cut to at most 100 UTF-16 units, never inside a character: a letter
        // beyond the first 65536 takes two units, a vowel sign belongs to its
        // letter.
        {QString(99, u'x') + QStringLiteral("\U00020000yy"), QString(99, u'x')},
        {QString(98, u'x') + QStringLiteral("\U00020000yy"), QString(98, u'x') + QStringLiteral("\U00020000")},
        {QString(99, u'x') + QStringLiteral("\u0935\u093f"), QString(99, u'x')},
        {QStringLiteral("\U00020000 Report"), QStringLiteral("\U00020000 Report")},
        {QStringLiteral("Smile \U0001F600."), QStringLiteral("Smile _")},   // one mark per character
    };
    for (const auto& [description, name] : cases) EXPECT_EQ(HandOver::sanitisedName(description), name) << description.toStdString();
}

TEST_F(HandOverTest, FailureToOpenIsReportedAndTheFileKept) {
    HandOverRecorder recorder;
    recorder.setOpenSucceeds(false);
    QStringList shown;
    // The message reaches this reporter and the recorder's own list alike, which the last check
    // compares.
    HandOver::setErrorReporter([&](const QString& m) { shown << m; });
    docs::Document doc;
    const auto result = doc.handOver("Grade Slip");
    // The reporter refers to the local list `shown`, so it is taken out before the first fatal
    // check, which could leave the test early.
    HandOver::setErrorReporter({});
    EXPECT_FALSE(result.ok);
    // The path is filled in although `ok` is false, because writing succeeded; after a failed
    // write it is empty.
    EXPECT_TRUE(QFileInfo::exists(result.path));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("The file \"Grade Slip.docx\" was written but could not be opened."));
    EXPECT_EQ(recorder.errors(), shown);
}

TEST_F(HandOverTest, FailureToWriteIsReportedAndNothingIsOpened) {
    HandOverRecorder recorder;
    // A folder that cannot be made: its parent is a file.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HandOver::setFolder(dir.filePath("file/private"));
    docs::Document doc;
    auto result = doc.handOver("Profile");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.path.isEmpty());
    EXPECT_TRUE(recorder.entries().empty());
    ASSERT_EQ(recorder.errors().size(), 1);
    EXPECT_TRUE(recorder.errors()[0].startsWith("The folder for finished documents could not be created"));

    // A writer that fails half way: the part it wrote is removed, nothing opened.
    HandOver::setFolder(recorder.folder());
    // The writer gets the path to fill and a place for its error text, and returns false on
    // failure. The file object closes when the writer returns, before the half-written file is
    // removed.
    result = HandOver::deliver("Half", "docx", [](const QString& path, QString* error) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("half");
        *error = "disk full";
        return false;
    });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "The file \"Half.docx\" could not be written.\ndisk full");
    EXPECT_TRUE(recorder.entries().empty());
    EXPECT_TRUE(QDir(recorder.folder()).entryList(QDir::Files).isEmpty());

    // A writer that throws is a failure like any other.
    result = HandOver::deliver("Thrown", "xlsx", [](const QString&, QString*) -> bool {
        throw std::runtime_error("out of memory");
    });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "The file \"Thrown.xlsx\" could not be written.\nout of memory");
    // One message for the folder and one for each of the two writers.
    EXPECT_EQ(recorder.errors().size(), 3);
}

// A recorder made while another lives (a helper inside a test) hands the
// recording back when it ends: nothing is ever opened for real, in whatever
// order the recorders end.
TEST(HandOverRecorders, AnInnerRecorderHandsBackToTheOneBeforeIt) {
    QStringList opened;
    // Installed before any recorder, this stands in for really opening files: whatever slipped
    // past the recorders would end up in `opened`.
    HandOver::setOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    {
        HandOverRecorder outer;
        {
            HandOverRecorder inner;
            EXPECT_TRUE(docs::Document().handOver("Inner").ok);
            EXPECT_EQ(inner.entries().size(), 1u);
        }
        EXPECT_EQ(HandOver::folder(), outer.folder());
        const auto result = docs::Document().handOver("Outer");
        EXPECT_TRUE(result.ok);
        // One entry and not two: the document handed over under the inner recorder was not noted
        // here as well.
        ASSERT_EQ(outer.entries().size(), 1u);
        EXPECT_TRUE(result.path.startsWith(outer.folder() + u'/'));

        // Two more, the earlier of them ending first.
        auto first = std::make_unique<HandOverRecorder>();
        auto second = std::make_unique<HandOverRecorder>();
        // The earlier recorder ends while the later one is active, which must leave the later one
        // in charge.
        first.reset();
        EXPECT_EQ(HandOver::folder(), second->folder());
        docs::Document().handOver("Second");
        EXPECT_EQ(second->entries().size(), 1u);
        // The recorder before this one is already gone, so control has to pass over it to `outer`.
        second.reset();
        EXPECT_EQ(HandOver::folder(), outer.folder());
        docs::Document().handOver("Outer again");
        EXPECT_EQ(outer.entries().size(), 2u);
    }
    EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
    HandOver::setOpener({});
}
