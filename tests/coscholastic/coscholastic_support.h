#pragma once
#include "installation_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QVariantMap>

namespace coscholastic_testing {

// A student added by the student records: an identity row in every
// per-student table of the main database.
void addStudent(db::Database& d, const QString& classSec, int roll, const QString& admNo, const QString& name);

// Sets columns of the CoScholasticGrades row of the student `admNo`.
void setRow(db::Database& d, const QString& admNo, const QVariantMap& values);
// Every column of that row, by name.
QVariantMap rowOf(db::Database& d, const QString& admNo);

// Sets columns of a class-section's ClassDetails row.
void setClassDetails(db::Database& d, const QString& classSec, const QVariantMap& values);

// Types `text` into a box as a user does (its whole text replaced).
void type(QLineEdit* box, const QString& text);

// Picks an entry of a list as the user does with the mouse.
void pick(QComboBox* box, const QString& text);

// A child of `parent` by object name; fails the test when missing.
template <class T>
T* child(QObject* parent, const QString& name)
{
    T* w = parent->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

} // namespace coscholastic_testing
