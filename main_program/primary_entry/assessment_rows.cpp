#include "primary_entry/assessment_rows.h"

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
        c->setTable(assessmentTable(k), QStringLiteral("ClassSec = ?"), {classSec},
                    QStringLiteral("Roll, AdmNo, rowid"));
        c->refresh();
    }
}

std::optional<AssessmentRows::Mismatch> AssessmentRows::mismatchAt(int position) const
{
    const db::DataControl& first = *controls_[0];
    const QVariant adm = first.fieldAt(position, "AdmNo");
    for (int k = 2; k <= kAssessments; ++k) {
        const db::DataControl& c = *controls_[k - 1];
        const bool held = position < c.recordCount();
        if (held && c.fieldAt(position, "AdmNo").toString().compare(adm.toString(), Qt::CaseInsensitive) == 0)
            continue;
        return Mismatch{position, first.fieldAt(position, "StudentName").toString(), adm.toString(),
                        assessmentTable(k)};
    }
    return std::nullopt;
}

std::optional<AssessmentRows::Mismatch> AssessmentRows::firstMismatch() const
{
    for (int p = 0; p < count(); ++p)
        if (auto m = mismatchAt(p)) return m;
    // A table holding more rows than FA-1 pairs a student FA-1 does not know.
    for (int k = 2; k <= kAssessments; ++k) {
        const db::DataControl& c = *controls_[k - 1];
        if (c.recordCount() > count())
            return Mismatch{count(), c.fieldAt(count(), "StudentName").toString(),
                            c.fieldAt(count(), "AdmNo").toString(), assessmentTable(k)};
    }
    return std::nullopt;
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
    if (!isDirty()) return;
    db::Database* d = database();
    if (!d) throw db::Error(-1, "The data control has no database.");
    try {
        db::Transaction t(*d);
        for (db::DataControl* c : controls_) c->update();
        t.commit();
    } catch (...) {
        // The rollback undid the rows stored before the failure; the held
        // rows show the table again and the edits wait as they were.
        for (int i = 0; i < kAssessments; ++i) {
            db::DataControl* c = controls_[i];
            if (c->isDirty() || edits[i].isEmpty()) continue;
            try {
                c->reloadCurrent();
            } catch (const db::Error&) {
            }
            for (auto it = edits[i].constBegin(); it != edits[i].constEnd(); ++it) c->setField(it.key(), it.value());
        }
        throw;
    }
}

} // namespace primary
