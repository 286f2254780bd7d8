#pragma once
#include "db/database.h"
#include "printing/school_particulars.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// What a screen or a run needs of the program that shows it. The three
// programs build the same screens over their own databases, class lists and
// logins; a screen asks its context instead of reaching any program's globals.
namespace app {

enum class Program { Vodeve, Quellan, Velmora };

// The program's name as its windows and messages carry it.
QString programName(Program program);

// Which class-sections a class list offers.
enum class ClassGroup {
    All,         // every class-section of the school
    ByCceType,   // under a UNIFORM CCE type every one, under REGULAR classes 6 and above
    Primary,     // classes 1 to 5
};

// A class list as a screen shows it: the names to offer, and whether it is
// locked to the logged-in class teacher's own class-section.
struct ClassList {
    QStringList names;     // in list order, no empty names
    bool locked = false;   // the user may not pick another
    QString current;       // shown when locked: the teacher's own, or "--" when it is not offered
    bool refused = false;  // locked with the teacher's own not offered: the refusal is shown
};

// Who may work on what. Programs without a login let everything through.
struct AccessPolicy {
    std::function<bool()> isAdministrator;
    std::function<bool(const QString& classSec)> mayWorkOn;   // without a message
    std::function<QString()> refusal;                          // the text shown when refused
};

struct Context {
    Program program = Program::Vodeve;
    // The program's own database.
    std::function<db::Database&()> database;
    // The main program's database, whose SchoolInfo every program prints
    // (the own database in Vodeve).
    std::function<db::Database&()> mainDatabase;
    // The class-sections of a group as the logged-in user may see them.
    std::function<ClassList(ClassGroup)> classList;
    AccessPolicy access;
    // "UNIFORM" or "REGULAR" (Vodeve's start-up copy); "" where no CCE type applies.
    std::function<QString()> cceType;
    // Opens another screen of the program by its name, as its menu item would
    // (the screen's class name, e.g. "Form5"); nullptr when the program shows
    // no such screen. Lets one screen drive another without linking it.
    std::function<QObject*(const QString& name)> openScreen;
    // The school's particulars; when unset, read afresh from mainDatabase's
    // SchoolInfo as the program reads it (printing::readSchoolParticulars).
    std::function<printing::SchoolParticulars()> particulars;
    // The grade codes the primary grading screens offer, best first: Velmora's
    // own five (its settings, as read at start-up); unset where the screens
    // offer the main program's codes.
    std::function<QStringList()> gradeChoices;

    db::Database& db() const { return database(); }
    db::Database& mainDb() const { return mainDatabase ? mainDatabase() : database(); }
    QString cce() const { return cceType ? cceType() : QString(); }
    ClassList classes(ClassGroup group) const;
    printing::SchoolParticulars school() const;

    bool isAdministrator() const;
    // Whether the logged-in user may work on `classSec` now, without a message.
    bool mayWorkOn(const QString& classSec) const;
    // The same, showing the refusal ("Information") when not.
    bool checkClassAccess(const QString& classSec) const;
    // Whether the administrator is logged in now; shows the refusal when not.
    // Administrator actions check again when they act: a class teacher may
    // have logged in since the screen was opened.
    bool checkAdminAccess() const;
    // Shows the refusal of the access checks.
    void refuse() const;
};

// A context without a login (every user counts as the administrator) that
// offers `classSections` in every list. For Velmora, Quellan and tests.
Context withoutLogin(Program program, std::function<db::Database&()> database,
                     std::function<db::Database&()> mainDatabase, QStringList classSections);

} // namespace app
