#include "senior_students/student_entry_screen.h"

#include "cce/numbers.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_tables.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

#include <QSignalBlocker>
#include <QSqlQuery>

namespace senior {

namespace {
const char* kStreams[] = {"Science", "Commerce", "Humanities"};

} // namespace

frmStudentEntry::frmStudentEntry(int classLevel, app::Context context, QWidget* parent)
    : QWidget(parent), classLevel_(classLevel == 12 ? 12 : 11),
      context_(context.database ? std::move(context) : classContext(classLevel_))
{
    const bool twelve = classLevel_ == 12;
    setObjectName(twelve ? "frmStudentEntry12" : "frmStudentEntry11");
    setWindowTitle(twelve ? "Student Entry Class 12" : "Student Entry 11");
    ui::sizeTw(this, 10200, twelve ? 5400 : 4440);
    QWidget* w = this;

    ui::label(w, "Label13", "Enter / Select Student Details", 240, 120, 4800, 285, {0, true});
    ui::label(w, "Label14", "Select Minimum 5 Subjects", 5400, 120, 4560, 285, {0, true});
    auto row = [](int k) { return 480.0 + 420.0 * k; };
    auto left = [&](const char* lab, const QString& caption, int k) {
        ui::label(w, lab, caption, 240, row(k) + 30, 1560, 285);
    };
    left("Label1", "Admission No:", 0);
    Text1 = ui::lineEdit(w, "Text1", 1860, row(0), 3120, 330);
    left("Label2", "Student Name:", 1);
    Text2 = ui::lineEdit(w, "Text2", 1860, row(1), 3120, 330);
    left("Label3", "Class:", 2);
    Combo1 = ui::comboBox(w, "Combo1", context_.classes(app::ClassGroup::All).names, 1860, row(2), 1560, 330);
    left("Label4", "Stream:", 3);
    Combo2 = ui::comboBox(w, "Combo2", {kStreams[0], kStreams[1], kStreams[2]}, 1860, row(3), 1560, 330);
    left("Label5", "Class Name:", 4);
    Text3 = ui::lineEdit(w, "Text3", 1860, row(4), 3120, 330);
    left("Label6", "Roll No:", 5);
    Text4 = ui::lineEdit(w, "Text4", 1860, row(5), 1560, 330);

    const char* subjectLabels[] = {"Subject 1:", "Subject 2:", "Subject 3:", "Subject 4:", "Subjec 5:",
                                   "Additional Sub:"};
    QComboBox** subjects[] = {&Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8};
    for (int s = 0; s < 6; ++s) {
        ui::label(w, qPrintable(QString("Label%1").arg(7 + s)), subjectLabels[s], 5400, row(s) + 30, 1560, 285);
        *subjects[s] = ui::comboBox(w, qPrintable(QString("Combo%1").arg(3 + s)), {}, 7020, row(s), 2940, 330);
    }

    const double buttons = row(6) + 180;
    Command1 = ui::button(w, "Command1", "First", 240, buttons, 1380, 420);
    Command2 = ui::button(w, "Command2", "Previous", 1680, buttons, 1380, 420);
    Command3 = ui::button(w, "Command3", "Next", 3120, buttons, 1380, 420);
    Command4 = ui::button(w, "Command4", "Last", 4560, buttons, 1380, 420);
    Command5 = ui::button(w, "Command5", "Add", 240, buttons + 480, 1380, 420);
    Command6 = ui::button(w, "Command6", "Delete", 1680, buttons + 480, 1380, 420);
    Command9 = ui::button(w, "Command9", twelve ? "Step-1: Delete all existing students of Class 12" : "Delete All",
                          3120, buttons + 480, 1380, 420);
    Command7 = ui::button(w, "Command7", "Save", 4560, buttons + 480, 1380, 420);
    ui::label(w, "Label15", "Admission No:", 6240, buttons + 30, 1440, 285);
    Text6 = ui::lineEdit(w, "Text6", 7740, buttons, 1200, 330);
    Command8 = ui::button(w, "Command8", "Search", 9000, buttons - 30, 960, 390);
    ui::label(w, "Label18", "Total Records:", 6240, buttons + 540, 1440, 285);
    Label16 = ui::label(w, "Label16", "0", 7740, buttons + 540, 1200, 285, {0, true});
    Label17 = nullptr;
    Command10 = nullptr;
    if (twelve) {
        // Step-1 stands under the import heading, beside Step-2.
        Label17 = ui::label(w, "Label17", "Import Records from Class 11", 240, buttons + 1080, 9720, 285, {0, true});
        Label17->setAlignment(Qt::AlignCenter);
        ui::placeTw(Command9, 240, buttons + 1440, 4800, 420);
        Command10 = ui::button(w, "Command10", "Step-2: Import student details from Class 11", 5160, buttons + 1440,
                               4800, 420);
        ui::placeTw(Command7, 3120, buttons + 480, 1380, 420);
    }

    AdoStudentProfile = new db::DataControl(this);
    AdoStudentProfile->setObjectName(twelve ? "AdoStudentProfile12" : "AdoStudentProfile11");
    AdoOriginalMarks = new db::DataControl(this);
    AdoOriginalMarks->setObjectName(twelve ? "AdoOriginalMarks12" : "AdoOriginalMarks11");
    AdoWeightageMarks = new db::DataControl(this);
    AdoWeightageMarks->setObjectName(twelve ? "AdoWeightageMarks12" : "AdoWeightageMarks11");
    AdoSubjectSettings = new db::DataControl(this);
    AdoSubjectSettings->setObjectName(twelve ? "AdoSubjectSettings12" : "AdoSubjectSettings11");

    // From a new student dropped (standing after the last student), Previous,
    // Next and Last show the last student. Standing after the last student
    // because the last one was deleted, Previous and First show a student;
    // Next and Last do nothing.
    connect(Command1, &QPushButton::clicked, this, [this] { if (leaveStudent()) AdoStudentProfile->moveFirst(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (!leaveStudent() || AdoStudentProfile->isEmpty()) return;
        if (AdoStudentProfile->eof()) AdoStudentProfile->moveLast();
        else if (AdoStudentProfile->position() > 0) AdoStudentProfile->movePrevious();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        const bool fromNew = adding_;
        if (!leaveStudent() || AdoStudentProfile->isEmpty()) return;
        if (AdoStudentProfile->eof()) {
            if (fromNew) AdoStudentProfile->moveLast();
        } else if (AdoStudentProfile->position() + 1 < AdoStudentProfile->recordCount()) {
            AdoStudentProfile->moveNext();
        }
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        const bool fromNew = adding_;
        if (!leaveStudent() || (AdoStudentProfile->eof() && !fromNew)) return;
        AdoStudentProfile->moveLast();
    });
    connect(Command5, &QPushButton::clicked, this, &frmStudentEntry::add);
    connect(Command6, &QPushButton::clicked, this, &frmStudentEntry::deleteOne);
    connect(Command7, &QPushButton::clicked, this, [this] { save(); });
    connect(Command8, &QPushButton::clicked, this, &frmStudentEntry::search);
    connect(Command9, &QPushButton::clicked, this, &frmStudentEntry::deleteAll);
    if (Command10) connect(Command10, &QPushButton::clicked, this, &frmStudentEntry::import);

    load();
}

QComboBox* frmStudentEntry::subjectBox(int s) const
{
    QComboBox* const boxes[] = {Combo3, Combo4, Combo5, Combo6, Combo7, Combo8};
    return boxes[s];
}

void frmStudentEntry::load()
{
    const StudentTables t = studentTables(classLevel_);
    const bool opened = ui::guarded(windowTitle() + " : Open", [&] {
        db::Database& d = context_.db();
        AdoStudentProfile->setDatabase(&d);
        AdoStudentProfile->setTable(t.profile, {}, {}, kStudentOrder);
        AdoStudentProfile->refresh();
        for (db::DataControl* c : {AdoOriginalMarks, AdoWeightageMarks}) {
            c->setDatabase(&d);
            c->setTable(c == AdoOriginalMarks ? t.marks : t.results, {}, {}, kStudentOrder);
            c->refresh();
        }
        AdoSubjectSettings->setDatabase(&d);
        AdoSubjectSettings->setQuery(
            QString("SELECT SubjectName FROM %1 ORDER BY SubjectName ASC, rowid ASC").arg(subjectTable(classLevel_)));
        AdoSubjectSettings->refresh();
        QStringList names;
        for (int r = 0; r < AdoSubjectSettings->recordCount(); ++r)
            names << AdoSubjectSettings->fieldAt(r, "SubjectName").toString();
        for (int s = 0; s < 6; ++s) subjectBox(s)->addItems(names);
    });
    binder_ = new ui::Binder(AdoStudentProfile, this);
    binder_->bind(Text1, "AdmNo");
    binder_->bind(Text2, "StudentName");
    binder_->bind(Combo1, "ClassNo");
    binder_->bind(Combo2, "ClassStream");
    binder_->bind(Text3, "ClassName");
    binder_->bind(Text4, "RollNo");
    for (int s = 0; s < 6; ++s) binder_->bind(subjectBox(s), QString("Subject%1").arg(s + 1));
    binder_->show();
    AdoStudentProfile->setLeaveCheck([this] { return save(false); });
    // Closing stores a student being added or edited as Save does; a new
    // student with nothing typed yet is only dropped.
    ui::setTypedWork(
        this, [this] { return !hasTypedWork() || save(false); }, [this] { discardTypedWork(); },
        [this] { return hasTypedWork(); });
    connect(AdoStudentProfile, &db::DataControl::currentChanged, this, [this] {
        if (adding_ && !AdoStudentProfile->eof()) adding_ = false;
        noteHeldStudent();
    });
    noteHeldStudent();
    showCount();
    EnableEntryBoxes();
    if (opened) {
        // A student the three tables do not share is named once; the screen
        // writes and deletes by admission number, so nobody else's rows change.
        QString unshared;
        ui::guarded(windowTitle() + " : Open", [&] { unshared = unsharedStudent(context_.db(), classLevel_); });
        if (!unshared.isEmpty())
            ui::Messages::show("The student " + unshared + " does not have a row in each of the three tables of " +
                                   "class " + QString::number(classLevel_) + ".",
                               "Sorry");
    }
}

bool frmStudentEntry::startedNewStudent() const
{
    // "***" in the class name and the sixth subject is what Save puts there
    // for no value, not something typed.
    const auto typed = [](const QString& text) { return !text.isEmpty() && text != "***"; };
    for (const QLineEdit* b : {Text1, Text2, Text4})
        if (!b->text().isEmpty()) return true;
    for (const QComboBox* b : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7})
        if (!b->currentText().isEmpty()) return true;
    return typed(Text3->text()) || typed(Combo8->currentText());
}

bool frmStudentEntry::hasTypedWork() const
{
    return adding_ ? startedNewStudent() : AdoStudentProfile->isDirty();
}

void frmStudentEntry::discardTypedWork()
{
    if (!adding_) {
        AdoStudentProfile->cancelUpdate();
        return;
    }
    // The new student was never stored: the register stands after its last
    // student, with nothing shown.
    adding_ = false;
    binder_->show();
    EnableEntryBoxes();
}

void frmStudentEntry::noteHeldStudent()
{
    const db::DataControl& c = *AdoStudentProfile;
    // The admission number the row holds, not one typed over it: the
    // student's other rows are found by it.
    heldAdmNo_ = c.bof() || c.eof() || !c.hasField("AdmNo") ? QString() : c.heldValue("AdmNo").toString();
    // The raw-marks and result rows follow the shown student, found by the
    // admission number rather than by position.
    if (heldAdmNo_.isEmpty()) return;
    for (db::DataControl* other : {AdoOriginalMarks, AdoWeightageMarks})
        if (other->hasField("AdmNo")) other->findFirst("AdmNo", heldAdmNo_);
}

void frmStudentEntry::EnableEntryBoxes()
{
    const bool any = AdoStudentProfile->recordCount() != 0 || adding_;
    for (QWidget* b : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Combo1, Combo2, Combo3, Combo4,
                                                      Combo5, Combo6, Combo7, Combo8})
        b->setEnabled(any);
}

void frmStudentEntry::showCount() { Label16->setText(QString::number(AdoStudentProfile->recordCount())); }

bool frmStudentEntry::leaveStudent()
{
    if (adding_ && !startedNewStudent()) {
        discardTypedWork();
        return true;
    }
    return ui::storeOrDiscardWork([this] { return !hasTypedWork() || save(false); },
                                  [this] { return hasTypedWork(); }, [this] { discardTypedWork(); });
}

void frmStudentEntry::add()
{
    if (!leaveStudent()) return;
    db::DataControl& c = *AdoStudentProfile;
    if (!c.isEmpty()) {
        c.moveLast();
        c.moveNext();   // past the last student: the boxes show the new one empty
    }
    adding_ = true;
    binder_->show();
    for (QComboBox* b : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8}) ui::showInList(b, {});
    EnableEntryBoxes();
    Text1->setFocus();
}

bool frmStudentEntry::save(bool confirm)
{
    bool allowed = true;
    auto refuse = [&](const QString& text) {
        allowed = false;
        ui::Messages::show(text, "Sorry");
    };
    if (Text1->text().isEmpty()) refuse("Admission number cannot be empty.");
    if (Text2->text().isEmpty()) refuse("Please enter student name.");
    if (Combo1->currentText().isEmpty()) refuse("Please select class from the dropdown list.");
    if (Combo2->currentText().isEmpty()) refuse("Please select stream from the dropdown list.");
    if (Text3->text().isEmpty()) Text3->setText("***");
    // A roll number is a number: "1O" is 10 mistyped, not 1.
    const std::optional<double> roll = cce::strictNumber(Text4->text());
    if (!roll) refuse("Please enter roll number of the student.");
    bool fiveGiven = true;
    for (int s = 0; s < 5; ++s) fiveGiven = fiveGiven && !subjectBox(s)->currentText().isEmpty();
    if (!fiveGiven) refuse("Please select minimum 5 subjects from the dropdown lists.");
    if (Combo8->currentText().isEmpty()) {
        // Shown as Save stores it; the placeholder is the program's, not
        // typed work.
        const QSignalBlocker quiet(Combo8);
        Combo8->setEditText("***");
    }
    if (!allowed) {
        ui::Messages::show("Error found. Student details was not saved.", "Sorry");
        return false;
    }

    SeniorStudent s{Text1->text(), Text2->text(), Combo1->currentText(), Combo2->currentText(), Text3->text(),
                    *roll, {}};
    for (int i = 0; i < 6; ++i) s.subjects << subjectBox(i)->currentText();
    db::DataControl& c = *AdoStudentProfile;
    const QVariantMap profile = profileColumns(s);
    // A new student the file did not take (its commit refused) is still
    // being added: the row shown for it while it was written is gone again.
    const bool wasAdding = adding_;
    const auto stillAdding = [&] {
        if (!wasAdding || adding_) return;
        adding_ = true;
        noteHeldStudent();
    };
    try {
        db::Database& d = context_.db();
        if (adding_) {
            db::Transaction t(d);
            writeMarksAndResults(d, classLevel_, {}, s);
            c.addRow(profile);   // last, so a refusal leaves the rows held as they were
            t.commit();
        } else {
            if (c.bof() || c.eof()) throw db::Error(3021, "There is no student to save.");
            // What was typed: the boxes that show otherwise than the row did.
            // A field another window stored meanwhile that this window left
            // alone (a new name) stays as stored.
            for (auto it = profile.begin(); it != profile.end(); ++it) {
                if (it.key() == "TotalMainSubjects") continue;
                const bool placeholder = it.value().toString() == "***" && (it.key() == "ClassName" || it.key() == "Subject6");
                if (placeholder && c.text(it.key()).isEmpty()) continue;
                if (!ui::sameAsHeld(c.field(it.key()), it.value())) c.setField(it.key(), it.value());
            }
            // The student as the profile now stands goes to his other two
            // rows too, so the three tables hold one student.
            ui::writeRow(c, [&] {
                for (const char* column : {"ClassName", "Subject6"})
                    if (c.text(column).isEmpty()) c.setField(column, "***");
                SeniorStudent now{c.text("AdmNo"),    c.text("StudentName"), c.text("ClassNo"),
                                  c.text("ClassStream"), c.text("ClassName"), c.number("RollNo"), {}};
                for (int i = 1; i <= 6; ++i) now.subjects << c.text(QString("Subject%1").arg(i));
                c.setField("TotalMainSubjects", profileColumns(now).value("TotalMainSubjects"));
                writeMarksAndResults(d, classLevel_, heldAdmNo_, now);
            });
        }
    } catch (const db::RowChanged& e) {
        stillAdding();
        ui::Messages::show(e.description(), "Sorry");   // another window stored this student meanwhile
        return false;
    } catch (const db::Error& e) {
        stillAdding();
        // Any other failure says, after the screen's own sentence, which file
        // failed and why (a full disk, a read-only file, a file in use).
        ui::Messages::show(isDuplicateAdmNo(e) ? "The admission number entered already exist. Two students cannot "
                                                 "have same admission number."
                                               : "Some unexpected error found." + QString(QChar(13)) + e.description(),
                           "Sorry");
        return false;
    }
    adding_ = false;
    heldAdmNo_ = s.AdmNo;
    for (db::DataControl* other : {AdoOriginalMarks, AdoWeightageMarks})
        ui::guarded(windowTitle() + " : Save", [&] { other->refresh(); });
    noteHeldStudent();
    if (confirm) ui::Messages::show("Student details saved successfully.", "Congratulations");
    showCount();
    EnableEntryBoxes();
    return true;
}

void frmStudentEntry::deleteOne()
{
    db::DataControl& c = *AdoStudentProfile;
    if (adding_) {
        // A new student is not stored: Delete drops it, after its question
        // when something was typed for it.
        if (startedNewStudent() && !ui::Messages::ask("Delete current record. Are you sure....?", "Attention")) return;
        discardTypedWork();
        if (!c.isEmpty()) c.moveLast();
        return;
    }
    if (c.bof() || c.eof()) return;
    if (!ui::Messages::ask("Delete current record. Are you sure....?", "Attention")) {
        EnableEntryBoxes();
        showCount();
        return;
    }
    const bool wasLast = c.position() + 1 == c.recordCount();
    // What was typed for the student, given back if the file refuses the
    // delete: the student stays shown as he was before the click.
    QVariantMap typed;
    for (const QString& f : c.dirtyFields()) typed.insert(f, c.field(f));
    const bool deleted = ui::guarded(windowTitle() + " : Delete", [&] {
        db::Database& d = context_.db();
        db::Transaction t(d);
        deleteMarksAndResults(d, classLevel_, heldAdmNo_);
        c.cancelUpdate();
        c.deleteCurrent();
        t.commit();
    });
    if (deleted) {
        for (db::DataControl* other : {AdoOriginalMarks, AdoWeightageMarks})
            ui::guarded(windowTitle() + " : Delete", [&] { other->refresh(); });
        // The next student in roll order is shown; after the last one, the
        // three stand after their last rows and no student is shown.
        if (wasLast) {
            for (db::DataControl* d : {AdoStudentProfile, AdoOriginalMarks, AdoWeightageMarks})
                if (!d->isEmpty() && d->moveLast()) d->moveNext();
        }
        noteHeldStudent();
        ui::Messages::show("Current record deleted successfully.", "Congratulations");
    } else {
        // Rolled back, the three rows stand on the student again; the
        // register is not read afresh, which would show the first student.
        for (auto it = typed.constBegin(); it != typed.constEnd(); ++it) c.setField(it.key(), it.value());
        noteHeldStudent();
        binder_->show();
    }
    EnableEntryBoxes();
    showCount();
}

void frmStudentEntry::deleteAll()
{
    const QString c = QString::number(classLevel_);
    if (ui::Messages::ask("Delete all records from Class " + c + ". Are you sure....?", "Attention")) {
        adding_ = false;
        AdoStudentProfile->cancelUpdate();
        if (ui::guarded(windowTitle() + " : Delete All", [&] { deleteAllStudents(context_.db(), classLevel_); }))
            ui::Messages::show("All records from Class " + c + " deleted successfully.", "Congratulations");
        reload({});
    }
    EnableEntryBoxes();
    showCount();
}

void frmStudentEntry::search()
{
    if (!leaveStudent()) return;
    const QString wanted = Text6->text().toUpper();
    db::DataControl& c = *AdoStudentProfile;
    bool found = false;
    for (int r = 0; r < c.recordCount() && !found; ++r)
        if (c.fieldAt(r, "AdmNo").toString().toUpper() == wanted) found = c.moveTo(r);
    if (!found) {
        ui::Messages::show("No record found related to given admission number.", "Sorry");
        c.moveFirst();
    }
}

void frmStudentEntry::import()
{
    if (!ui::Messages::ask("Import all student records from Class 11 to Class 12. Are you sure....?", "Attention"))
        return;
    if (!leaveStudent()) return;
    // A new student dropped leaves no student shown: the last one is, until
    // the import shows the students it brought.
    if (AdoStudentProfile->eof() && !AdoStudentProfile->isEmpty()) AdoStudentProfile->moveLast();
    int imported = -1;
    try {
        imported = importClassEleven(context_.db());
    } catch (const ImportRefused& e) {
        ui::Messages::show("No student was imported. These students of class 11 are already in class 12 or have no "
                           "class:" + QString(QChar(13)) + e.students().join(QChar(13)),
                           "Sorry");
        return;
    } catch (const db::Error& e) {
        ui::showErrorBox(windowTitle() + " : Import", e.code(), e.description());
        return;
    }
    if (imported == 0) {
        ui::Messages::show("There is no record in class 11 to import. Class 11 database is empty.", "Sorry");
        return;
    }
    reload({});
    AdoStudentProfile->moveLast();
    EnableEntryBoxes();
    showCount();
    ui::Messages::show("Student records from class 11 imported to class 12 successfully.", "Congratulations");
}

void frmStudentEntry::reload(const QString& showAdmNo)
{
    ui::guarded(windowTitle() + " : Open", [&] {
        for (db::DataControl* c : {AdoStudentProfile, AdoOriginalMarks, AdoWeightageMarks}) {
            c->cancelUpdate();
            c->refresh();
        }
    });
    if (!showAdmNo.isEmpty()) AdoStudentProfile->findFirst("AdmNo", showAdmNo);
    noteHeldStudent();
    binder_->show();
}

} // namespace senior
