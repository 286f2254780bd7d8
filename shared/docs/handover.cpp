#include "docs/handover.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace docs {
namespace {

struct State {
    HandOver::ErrorReporter reporter;
    HandOver::Opener opener;
    QString folder;
    std::unique_ptr<QTemporaryDir> temp;
    HandOverRecorder* recorder = nullptr;
    int heldFolder = -1;   // the folder of this run, locked while the program runs
};

State& state() {
    static State s;
    return s;
}

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The start of every folder name of this program: "<program>-".
QString programPrefix() {
    QString app = HandOver::sanitisedName(QCoreApplication::applicationName());
    app.replace(u' ', u'_');
    return app;
}

// Opens a folder itself (never a link to one); -1 when it cannot.
int openFolder(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A running program holds a shared lock on its folder until it ends (the
// system lets go of it then, however the program ends), so an instance
// starting later can tell the folder is still in use.
void holdFolder(State& s, const QString& path) {
    if (s.heldFolder >= 0) ::close(s.heldFolder);
    s.heldFolder = openFolder(path);
    if (s.heldFolder >= 0) ::flock(s.heldFolder, LOCK_SH | LOCK_NB);
}

// The latest change to the folder or anything in it, links not followed.
qint64 lastChange(const QString& folder) {
    struct stat st {};
    qint64 latest = ::lstat(QFile::encodeName(folder).constData(), &st) == 0 ? qint64(st.st_mtime) : 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (::lstat(QFile::encodeName(it.next()).constData(), &st) == 0) latest = std::max(latest, qint64(st.st_mtime));
    }
    return latest;
}

// "<program>-" and the six letters and digits of a temporary name.
bool isFolderName(const QString& name, const QString& program) {
    if (name.size() != program.size() + 7 || !name.startsWith(program + u'-')) return false;
    for (qsizetype i = program.size() + 1; i < name.size(); ++i) {
        const QChar c = name[i];
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    }
    return true;
}

} // namespace

QString HandOver::sanitisedName(const QString& description) {
    QString name;
    name.reserve(description.size());
    bool blank = false;
    // By whole characters, so a letter written as a pair of UTF-16 units is
    // kept as one and anything else becomes one "_".
    for (qsizetype i = 0; i < description.size(); ++i) {
        char32_t ch = description[i].unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < description.size() && description[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(description[i].unicode(), description[i + 1].unicode());
            ++i;
        }
        if (QChar::isSpace(ch)) {
            blank = true;
            continue;
        }
        if (blank && !name.isEmpty()) name += u' ';
        blank = false;
        const bool keep = QChar::isLetterOrNumber(ch) || QChar::isMark(ch)
                          || (ch < 0x80 && QStringView(u"-_.,()[]&+#'").contains(QChar(ch)));
        if (keep) name += QStringView(QChar::fromUcs4(ch));
        else name += u'_';
    }
    // No hidden names, no names read as options, nothing a file system trims.
    while (!name.isEmpty() && (name.front() == u'.' || name.front() == u'-')) name.remove(0, 1);
    if (name.size() > 100) {
        // Cut at the last character boundary within 100 UTF-16 units: never
        // inside a pair of units, nor between a letter and its vowel sign.
        QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, name);
        boundaries.setPosition(101);
        name.truncate(boundaries.toPreviousBoundary());
    }
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' ')) name.chop(1);
    return name.isEmpty() ? QStringLiteral("Document") : name;
}

QString HandOver::folder() {
    State& s = state();
    if (!s.folder.isEmpty()) return s.folder;
    QString app = sanitisedName(QCoreApplication::applicationName());
    app.replace(u' ', u'_');
    auto temp = std::make_unique<QTemporaryDir>(QDir::tempPath() + u'/' + app + QStringLiteral("-XXXXXX"));
    if (!temp->isValid()) return {};
    temp->setAutoRemove(false);   // the user's documents stay open after the program ends
    QFile::setPermissions(temp->path(), kOwnerOnly);
    holdFolder(s, temp->path());
    s.folder = temp->path();
    s.temp = std::move(temp);
    return s.folder;
}

void HandOver::removeEarlierFolders(const QString& root, const QString& program) {
    const QString where = root.isEmpty() ? QDir::tempPath() : root;
    const QString prefix = program.isEmpty() ? programPrefix() : program;
    const qint64 dayAgo = QDateTime::currentSecsSinceEpoch() - 24 * 3600;
    const QStringList names = QDir(where).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!isFolderName(name, prefix)) continue;
        const QString path = where + u'/' + name;
        if (path == state().folder) continue;
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (lastChange(path) > dayAgo) continue;
        // Locked for the removal; a folder a running instance holds is kept.
        const int fd = openFolder(path);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) QDir(path).removeRecursively();
        ::close(fd);
    }
}

void HandOver::setFolder(const QString& folder) { state().folder = folder; }
void HandOver::setErrorReporter(ErrorReporter reporter) { state().reporter = std::move(reporter); }
void HandOver::setOpener(Opener opener) { state().opener = std::move(opener); }

HandOverResult HandOver::deliver(const QString& description, const QString& suffix, const Writer& write) {
    State& s = state();
    HandOverResult result;
    auto report = [&](const QString& message) {
        result.error = message;
        if (s.recorder) s.recorder->errors_ << message;
        if (s.reporter) s.reporter(message);
        return result;
    };

    const QString dir = folder();
    if (dir.isEmpty() || !QDir().mkpath(dir) || !QFile::setPermissions(dir, kOwnerOnly))
        return report(QStringLiteral("The folder for finished documents could not be created:\n%1").arg(dir));

    const QString base = sanitisedName(description);
    QString name, target, part;
    for (int n = 1; n <= 10000; ++n) {
        name = (n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n)) + u'.' + suffix;
        target = dir + u'/' + name;
        part = target + QStringLiteral(".part");
        if (!QFileInfo::exists(target) && !QFileInfo::exists(part)) break;
    }

    QString why;
    bool written = false;
    try {
        written = write && write(part, &why);
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
    }
    if (!written) {
        QFile::remove(part);
        return report(QStringLiteral("The file \"%1\" could not be written.\n%2").arg(name, why));
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return report(QStringLiteral("The file \"%1\" could not be written.").arg(name));
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    result.path = target;

    bool opened = false;
    if (s.recorder) {
        s.recorder->entries_.push_back({target, description});
        opened = s.recorder->openSucceeds_;
    } else if (s.opener) {
        opened = s.opener(target);
    } else {
        opened = QDesktopServices::openUrl(QUrl::fromLocalFile(target));
    }
    if (!opened)
        return report(QStringLiteral("The file \"%1\" was written but could not be opened.\nIt is in the folder %2")
                          .arg(name, QDir::toNativeSeparators(dir)));
    result.ok = true;
    return result;
}

HandOverRecorder::HandOverRecorder() : dir_(std::make_unique<QTemporaryDir>()) {
    State& s = state();
    previous_ = s.recorder;
    previousFolder_ = s.folder;
    s.folder = dir_->path();
    s.recorder = this;
}

// The recorders form a chain from the newest back; one that ends hands its
// place to the one before it, also when a newer one still lives.
HandOverRecorder::~HandOverRecorder() {
    State& s = state();
    if (s.recorder == this) {
        s.recorder = previous_;
        s.folder = previousFolder_;
        return;
    }
    for (HandOverRecorder* r = s.recorder; r; r = r->previous_) {
        if (r->previous_ == this) {
            r->previous_ = previous_;
            r->previousFolder_ = previousFolder_;
            return;
        }
    }
}

QString HandOverRecorder::folder() const { return dir_->path(); }

} // namespace docs
