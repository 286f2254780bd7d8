#include "primary_entry/assessment_rows.h"

#include "db/class_rows.h"

#include <QVariantMap>

namespace primary {

AssessmentRows::AssessmentRows(QObject* owner)
{
    for (int k = 1; k <= kAssessments; ++k) {
        auto* c = new db::DataControl(owner);
        c->setObjectName("Ado" + assessmentTable(k));
        // Nothing leaves a row with edits but a screen's own store; should
        // anything try, the edits are not written behind the screen's back.
        c->setLeaveCheck([] { return false; });
        controls_[k - 1] = c;
    }
}

void AssessmentRows::open(db::Database& database, const QString& classSec)
{
    for (int k = 1; k <= kAssessments; ++k) {
        db::DataControl* c = controls_[k - 1];
        c->setDatabase(&database);
        // The order every per-student table shares, so that the six line up.
        c->setTable(assessmentTable(k), QStringLiteral("ClassSec = ?"), {classSec}, db::rollOrder());
        c->refresh();
    }
}

void AssessmentRows::checkInStep() const
{
    // The identity of every row held, in the form the shared check reads.
    std::array<db::ClassRows, kAssessments> held;
    std::vector<const db::ClassRows*> tables;
    const QStringList identity = {QStringLiteral("AdmNo"), QStringLiteral("StudentName")};
    for (int k = 1; k <= kAssessments; ++k) {
        const db::DataControl& c = *controls_[k - 1];
        db::ClassRows& t = held[k - 1];
        t.table = assessmentTable(k);
        t.columns = identity;
        t.rows.reserve(c.recordCount());
        for (int i = 0; i < c.recordCount(); ++i)
            t.rows.emplace_back(0, identity, QVector<QVariant>{c.fieldAt(i, identity[0]), c.fieldAt(i, identity[1])});
        tables.push_back(&t);
    }
    db::checkInStep(tables);
}

bool AssessmentRows::moveTo(int position)
{
    if (position < 0 || position >= count()) return false;
    for (db::DataControl* c : controls_) {
        c->cancelUpdate();
        c->moveTo(position);
    }
    return true;
}

bool AssessmentRows::isDirty() const
{
    for (const db::DataControl* c : controls_)
        if (c->isDirty()) return true;
    return false;
}

void AssessmentRows::cancelEdits()
{
    for (db::DataControl* c : controls_) c->cancelUpdate();
}

void AssessmentRows::store()
{
    std::array<QVariantMap, kAssessments> edits;
    for (int i = 0; i < kAssessments; ++i)
        for (const QString& f : controls_[i]->dirtyFields()) edits[i].insert(f, controls_[i]->field(f));
    if (!isDirty()) {
        // Nothing to write: the rows show what is stored now, what another
        // window stored in them included.
        for (db::DataControl* c : controls_) c->reloadCurrent();
        return;
    }
    db::Database* d = database();
    if (!d) throw db::Error(-1, "The data control has no database.");
    int changed = -1;   // the row found changed elsewhere, read again without its edits
    try {
        db::Transaction t(*d);
        for (int i = 0; i < kAssessments; ++i) {
            changed = i;
            controls_[i]->update();
        }
        changed = -1;
        t.commit();
    } catch (const db::RowChanged&) {
        restoreEdits(edits, changed);
        throw;
    } catch (...) {
        restoreEdits(edits, -1);
        throw;
    }
    // The rows as stored now, what another window stored in them included.
    for (db::DataControl* c : controls_) {
        try {
            c->reloadCurrent();
        } catch (const db::Error&) {
            // Stored: the row keeps what its own write read back.
        }
    }
}

void AssessmentRows::restoreEdits(const std::array<QVariantMap, kAssessments>& edits, int changed)
{
    // The rollback undid the rows stored before the failure; the held rows
    // show the table again and the edits wait as they were.
    for (int i = 0; i < kAssessments; ++i) {
        db::DataControl* c = controls_[i];
        if (i == changed || c->isDirty() || edits[i].isEmpty()) continue;
        try {
            c->reloadCurrent();
        } catch (const db::Error&) {
        }
        for (auto it = edits[i].constBegin(); it != edits[i].constEnd(); ++it) c->setField(it.key(), it.value());
    }
}

} // namespace primary
