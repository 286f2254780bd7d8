#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace docs {

struct HandOverResult {
    bool ok = false;
    QString path;    // the file written (empty when nothing was written)
    QString error;   // the message the user was shown when !ok
    explicit operator bool() const { return ok; }
};

// Hands a finished document or workbook to the user: writes it into the
// program's private temporary folder (mode 0700) under a unique name made from
// a description, then opens it with the desktop's default application. A file
// is written under a temporary name first and renamed only when complete, so
// nothing half-written is ever opened. A failure is passed to the error
// reporter (the programs show it in a message box) and returned.
class HandOver {
public:
    // Writes the file at `path`; returns false with a reason in *error.
    using Writer = std::function<bool(const QString& path, QString* error)>;
    static HandOverResult deliver(const QString& description, const QString& suffix,
                                  const Writer& write);

    // Shows a failure to the user; installed once at start-up.
    using ErrorReporter = std::function<void(const QString& message)>;
    static void setErrorReporter(ErrorReporter reporter);

    // Opens a written file; the default asks the desktop (QDesktopServices).
    // Returns whether it could. Tests install a recorder instead.
    using Opener = std::function<bool(const QString& path)>;
    static void setOpener(Opener opener);   // an empty function restores the default

    // The private folder, created on first use; a test may point it elsewhere.
    static QString folder();
    static void setFolder(const QString& folder);

    // Removes the private folders earlier runs of `program` left in `root`
    // (by default the temporary folder and this program's name) once nothing
    // in them has changed for a day: only the current user's own folders of
    // that program, never one a running instance still holds.
    static void removeEarlierFolders(const QString& root = {}, const QString& program = {});

    // "Report Card: 9/A" -> "Report Card_ 9_A": a name safe on every file system.
    static QString sanitisedName(const QString& description);
};

// Records hand-overs instead of opening them, while it lives (tests). The
// files are still written, into a temporary folder of the recorder's own that
// goes with it, so a test can read them back. Recorders may nest: the newest
// records, and when it ends the one before it records again.
class HandOverRecorder {
public:
    struct Entry {
        QString path;
        QString description;
    };
    HandOverRecorder();
    ~HandOverRecorder();
    HandOverRecorder(const HandOverRecorder&) = delete;
    HandOverRecorder& operator=(const HandOverRecorder&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry& last() const { return entries_.back(); }
    const QStringList& errors() const { return errors_; }   // reported failures
    void setOpenSucceeds(bool succeeds) { openSucceeds_ = succeeds; }
    QString folder() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    HandOverRecorder* previous_ = nullptr;   // the recorder this one stands in for
    QString previousFolder_;
    std::vector<Entry> entries_;
    QStringList errors_;
    bool openSucceeds_ = true;
    friend class HandOver;
};

} // namespace docs
