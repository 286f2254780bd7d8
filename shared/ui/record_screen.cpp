#include "ui/record_screen.h"

#include "cce/numbers.h"
#include "db/class_rows.h"
#include "ui/binder.h"
#include "ui/messages.h"
#include "ui/navigator.h"
#include "ui/typed_work.h"

#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVariantMap>

namespace ui {

namespace {

class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
};

} // namespace

void openClassRows(db::DataControl& control, db::Database& database, const QString& table, const QString& classSec)
{
    control.setDatabase(&database);
    control.setTable(table, QStringLiteral("ClassSec = ?"), {classSec}, db::rollOrder());
    control.refresh();
}

bool loadClassRows(db::DataControl& control, db::Database& database, const QString& table, const QString& classSec,
                   const QString& heading)
{
    const bool loaded = guarded(heading, [&] { openClassRows(control, database, table, classSec); });
    return loaded && !control.isEmpty();
}

void writeRow(db::DataControl& control, const std::function<void()>& write)
{
    if (control.bof() || control.eof())
        throw db::Error(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    try {
        db::Transaction t(*control.database());
        // The row as stored now, with what this window typed on it: the
        // computation below works from the row as it will stand.
        control.rebase();
        if (write) {
            const db::DataControl::Computing computing(control);
            write();
        }
        control.update();
        t.commit();
    } catch (...) {
        // Nothing was stored: what the computation set goes, what was typed
        // stays.
        control.dropComputed();
        throw;
    }
    // The screen shows the row as it is stored now. The write is stored: a
    // failure to read it back leaves the row as update() read back its own
    // fields.
    try {
        control.reloadCurrent();
    } catch (const db::Error&) {
    }
}

bool storeRow(db::DataControl& control, const QString& heading, const std::function<void()>& write)
{
    try {
        return guarded(heading, [&] { writeRow(control, write); });
    } catch (const SaveRefused&) {
        return false;
    }
}

bool sameAsHeld(const QVariant& held, const QVariant& edit) { return db::sameValue(held, edit); }

void dropUnchangedEdits(db::DataControl& control)
{
    if (!control.isDirty() || control.bof() || control.eof()) return;
    QVariantMap edits;
    for (const QString& name : control.dirtyFields()) edits.insert(name, control.field(name));
    // Back to the values held, then again only the edits that show otherwise.
    control.cancelUpdate();
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it)
        if (!sameAsHeld(control.field(it.key()), it.value())) control.setField(it.key(), it.value());
}

bool storeOrDiscard(db::DataControl& rows, const std::function<bool()>& store)
{
    return storeOrDiscardWork([&] { return store ? store() : rows.storeEdits(); }, [&] { return rows.isDirty(); },
                              [&] { rows.cancelUpdate(); });
}

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectOnFocus(box)); }

void flagBox(QLineEdit* box, const QString& why)
{
    box->setToolTip(why);
    const bool flagged = !why.isEmpty();
    if (flagged == isFlagged(box)) return;
    box->setProperty("flagged", flagged);
    box->setStyleSheet(flagged ? QStringLiteral("QLineEdit { background-color: #ffc8c8; }") : QString());
}

bool isFlagged(const QLineEdit* box) { return box->property("flagged").toBool(); }

} // namespace ui

namespace ui {

namespace {
// Set while a "Go" whose load failed, and said why, unloads its screen: the
// class-section is not said to have no students on top of that.
bool g_loadFailureTold = false;
} // namespace

void showNoStudents(const QString& classSec)
{
    if (g_loadFailureTold) return;
    Messages::show("No student record found for the Class : " + classSec, "Information");
}

void showNoClassSettings(const QString& heading)
{
    showErrorBox(heading, 3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

LoadedClass::LoadedClass(std::function<bool()> storePending, std::function<bool(const QString&)> checkAccess)
    : storePending_(std::move(storePending)), checkAccess_(std::move(checkAccess))
{
}

bool LoadedClass::go(const QString& classSec, const Go& steps)
{
    // A class-section the user may not work on is refused before anything
    // else: the edits of the student shown stay as they are, and the refusal
    // is the one message.
    if (!classSec.isEmpty() && !checkAccess_(classSec)) return false;
    // Edits refused never keep the user from loading another class-section:
    // the load replaces them.
    if (!storeOrDiscardWork(storePending_, {}, {})) return false;
    if (classSec.isEmpty()) {
        if (steps.noClass) {
            steps.noClass();
        } else {
            name_.clear();
            steps.noStudents();
        }
        return false;
    }
    const quint64 shownBefore = Messages::count(), failuresBefore = failuresTold();
    if (!steps.load()) {
        name_.clear();
        const QScopedValueRollback<bool> told(g_loadFailureTold, Messages::count() != shownBefore ||
                                                                     failuresTold() != failuresBefore);
        steps.noStudents();
        return false;
    }
    name_ = classSec;
    if (steps.opened && !steps.opened()) {
        name_.clear();
        return false;
    }
    return true;
}

void LoadedClass::findByRoll(db::DataControl& rows, const QString& typed)
{
    if (!storeOrDiscard(rows, storePending_)) return;
    ui::findByRoll(rows, typed);
}

} // namespace ui
