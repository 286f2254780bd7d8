#pragma once
#include "db/data_control.h"
#include "db/database.h"
#include "primary_entry/indicator_catalogue.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <array>

namespace primary {

// The six assessment tables of one class-section, held by six data controls
// (AdoPrimaryEva1 .. AdoPrimaryEva6) that move together: a student's six rows
// stand at the same position in the class-section's roll order, and the
// current student is the position all six stand on.
class AssessmentRows {
public:
    // The six data controls are children of `owner`.
    explicit AssessmentRows(QObject* owner);

    db::DataControl* control(int k) const { return controls_[k - 1]; }
    db::Database* database() const { return controls_[0]->database(); }

    // Opens the rows of `classSec` in all six tables, in roll order, on the
    // first student. Throws db::Error (the controls may then hold a part).
    void open(db::Database& database, const QString& classSec);
    // Students held: the FA-1 table's rows.
    int count() const { return controls_[0]->recordCount(); }
    int position() const { return controls_[0]->position(); }

    // Throws db::RowsOutOfStep, naming the student, when at some position the
    // six rows held are not one student's (a table lacks a row or holds
    // another student's there).
    void checkInStep() const;

    // Moves all six to `position` (0-based). Edits still pending are dropped:
    // a screen stores them first. False when there is no such row.
    bool moveTo(int position);

    bool isDirty() const;
    void cancelEdits();
    // Stores the pending edits of the six current rows in one transaction.
    // On failure nothing is stored, the edits stay pending as they were (but
    // on a row changed in another window meanwhile, which shows what is
    // stored), and the db::Error is thrown on.
    void store();

private:
    // After a failed store: the rows stored before the failure are read again
    // and take back their edits; the row `changed` (-1 for none), refused
    // because another window changed it, keeps showing what is stored.
    void restoreEdits(const std::array<QVariantMap, kAssessments>& edits, int changed);
    std::array<db::DataControl*, kAssessments> controls_;
};

} // namespace primary
