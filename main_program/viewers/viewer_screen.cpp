/*
 * Carries a viewer from the choice of a class-section to browsing, finding and printing its
 * students. The derived screen creates the controls and then calls finishOpening, which binds them
 * to the row source and hides the marks panel. A successful go fills the rows, the settings row
 * and the loaded class name. That name is set only after both reads succeed, and find and
 * checkPrint do nothing while it is empty.
 */
#include "viewers/viewer_screen.h"

#include "app/class_combo.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/navigator.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QRegularExpression>
#include <cmath>

namespace viewers {

namespace {

const QString kInformation = QStringLiteral("Information");
const QString kNoStudents = QStringLiteral("No student record found for the Class : ");
constexpr int kNoCurrentRecord = 3021;
const QString kNoCurrentRecordText =
    QStringLiteral("Either BOF or EOF is True, or the current record has been deleted.");

} // namespace

// Reads only the leading number, so "12abc" gives 12 and "12e" also gives 12, since an incomplete
// exponent is left out. Text without a leading number gives 0, not nothing; the empty result is
// kept for numbers that overflow a double.
std::optional<double> typedRoll(const QString& text)
{
    static const QRegularExpression re("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)");
    const auto m = re.match(text);
    if (!m.hasMatch()) return 0.0;
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The control pointers are still null or their maps empty here, so binding has to wait for
// finishOpening. The row source must exist before the binder that is built on it.
ViewerBase::ViewerBase(const app::Context& context, ViewerDefinition definition, QWidget* parent)
    : QWidget(parent), context_(context), definition_(std::move(definition))
{
    setObjectName(definition_.objectName);
    setWindowTitle(definition_.caption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    rows = new db::DataControl(this);
    rows->setObjectName(QStringLiteral("Ado") + definition_.table);
    binder_ = new ui::Binder(rows, this);
}

// Needs every label and box index named in the definition to be present in Label1 and Text1, as
// at() throws otherwise. It must run from the derived screen and not from the base constructor,
// where hidePanel would reach the base versions of panel and panelShown.
void ViewerBase::finishOpening()
{
    for (const auto& [index, field] : definition_.labelFields) binder_->bind(Label1.at(index), field);
    for (const auto& [index, field] : definition_.boxFields) {
        QLineEdit* box = Text1.at(index);
        box->setReadOnly(true);
        binder_->bind(box, field);
    }
    connect(Command9, &QPushButton::clicked, this, &ViewerBase::go);
    connect(Command2, &QPushButton::clicked, this, &ViewerBase::find);
    // Typing a roll number makes Find the default button in place of Go.
    connect(Text3, &QLineEdit::textChanged, this, [this] { ui::setDefaultButton(this, Command2); });

    // Opening: the class list, then only the class choice shows.
    const auto fill = [this] { app::fillClassCombo(Combo1, context_, app::ClassGroup::ByCceType); };
    if (!definition_.loadHeading.isEmpty()) {
        ui::guarded(definition_.loadHeading, fill);
    } else {
        // Without a heading a failure to fill the list is dropped, and the screen still opens.
        try {
            fill();
        } catch (...) {
        }
    }
    hidePanel();
    ui::setDefaultButton(this, Command9);
}

// Label1 with index 0 is left out, so hiding and showing the panel never touches it. Pointers may
// be null, since both loops that use the list test for that.
QList<QWidget*> ViewerBase::panel() const
{
    QList<QWidget*> out;
    for (const auto& [index, label] : Label1)
        if (index != 0) out << label;
    out << Label2 << Label5;
    for (const auto& [index, box] : Text1) out << box;
    out << Text3 << navigator << Command2 << Shape1;
    return out;
}

void ViewerBase::hidePanel()
{
    for (QWidget* w : panel())
        if (w) w->setVisible(false);
    panelShown(false);
}

void ViewerBase::showPanel()
{
    for (QWidget* w : panel())
        if (w) w->setVisible(true);
    panelShown(true);
}

void ViewerBase::unload()
{
    hidePanel();
    loadedClass_.clear();
    details_ = {};
}

// A refused access check returns before unload, so the class-section shown earlier stays in place.
// Every later failure leaves the panel hidden and no class loaded.
void ViewerBase::go()
{
    const QString cls = Combo1->currentText();
    if (!cls.isEmpty() && !context_.checkClassAccess(cls)) return;
    unload();
    db::Database& d = context_.db();
    if (!ui::loadClassRows(*rows, d, definition_.table, cls, definition_.goHeading)) {
        ui::Messages::show(kNoStudents + cls, kInformation);
        return;
    }
    // Without its settings row the class-section cannot be shown: its subjects
    // and maxima would be another's.
    db::ClassDetailsRow details;
    // The rows may already hold the new class-section when this fails, but the loaded name is
    // still empty, which keeps find and checkPrint from using them.
    if (!ui::guarded(definition_.goHeading, [&] { details = db::readClassDetails(d, cls); })) return;
    if (!details.found) {
        ui::showErrorBox(definition_.goHeading, kNoCurrentRecord, kNoCurrentRecordText);
        return;
    }
    // Set before loaded() runs, so an override can already rely on loadedClass() and
    // classDetails().
    loadedClass_ = cls;
    details_ = details;
    loaded(details_);
    showPanel();
    binder_->show();
}

void ViewerBase::find()
{
    if (loadedClass_.isEmpty() || rows->isEmpty()) return;
    const QString typed = Text3->text();
    // The parsed value serves only as an overflow test; the search itself receives the text as
    // typed.
    if (!typedRoll(typed)) {
        // A number too large to hold matches no roll number.
        ui::Messages::show(QStringLiteral("Record not found."), kInformation);
        rows->moveFirst();
        return;
    }
    ui::guarded(definition_.findHeading, [&] { ui::findByRoll(*rows, typed); });
}

// Checks access for the class-section that was loaded, not for the one now chosen in the list,
// which may have changed since Go. A count of 0 is a valid result, so callers must test whether a
// value is present and not whether it is non-zero.
std::optional<int> ViewerBase::checkPrint()
{
    if (loadedClass_.isEmpty() || rows->isEmpty()) return std::nullopt;
    if (!context_.checkClassAccess(loadedClass_)) return std::nullopt;
    const QVariant total = details_.value(QStringLiteral("TotalSubjects"));
    const std::optional<int> t = subjectCount(total);
    if (!t) ui::Messages::show(badSubjectCountMessage(loadedClass_, total), kInformation);
    return t;
}

// Gives an empty text when there is no current record or the column does not exist.
QString ViewerBase::shown(const QString& column) const
{
    if (rows->bof() || rows->eof() || !rows->hasField(column)) return {};
    return ui::displayText(rows->field(column));
}

// Reads through the database and not through the bound row source, so the student on screen stays
// current.
db::ClassRows ViewerBase::readLoadedRows(const QStringList& columns) const
{
    return db::readClassRows(context_.db(), definition_.table, loadedClass_, columns);
}

// Takes a column lookup instead of a record, so one function can serve the current row as well as
// rows read for a whole class.
StudentSheet ViewerBase::identitySheet(const std::function<QVariant(const QString&)>& value)
{
    StudentSheet s;
    s.name = ui::displayText(value(QStringLiteral("StudentName")));
    s.classSec = ui::displayText(value(QStringLiteral("ClassSec")));
    s.roll = ui::displayText(value(QStringLiteral("Roll")));
    s.admNo = ui::displayText(value(QStringLiteral("AdmNo")));
    return s;
}

void ViewerBase::printEveryStudent(const std::function<void()>& print)
{
    ui::guarded(printHeading(), print);
    rows->moveFirst();
}

printing::SchoolParticulars ViewerBase::school() const { return context_.school(); }

} // namespace viewers
