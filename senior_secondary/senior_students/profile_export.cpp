/*
 * Builds the SQL that selects the profile rows of a class list, and the spreadsheet made from
 * them. profileWhere supplies the condition and its bound values, profileQuery wraps it into a
 * full statement, and profileWorkbook runs that statement and writes a row per student. Condition
 * and parameters travel separately and must keep the same order.
 */
#include "senior_students/profile_export.h"

#include "senior_students/senior_tables.h"

#include <QSqlQuery>

namespace senior {

QString profileWhere(const ProfileFilter& filter, QVariantList& params)
{
    // Each value is added right after its placeholder. With class "11A" and an empty stream the
    // result is "ClassNo = ?" and one value; with both empty it is an empty text, and profileQuery
    // then leaves out WHERE.
    QStringList where;
    if (!filter.classNo.isEmpty()) {
        where << "ClassNo = ?";
        params << filter.classNo;
    }
    if (!filter.stream.isEmpty()) {
        where << "ClassStream = ?";
        params << filter.stream;
    }
    return where.join(" AND ");
}

QString profileQuery(int classLevel, const ProfileFilter& filter, const QString& select, QVariantList& params)
{
    const QString where = profileWhere(filter, params);
    return QString("SELECT %1 FROM %2%3 ORDER BY %4")
        .arg(select, db::quoteIdent(studentTables(classLevel).profile), where.isEmpty() ? QString() : " WHERE " + where,
             kStudentOrder);
}

QString schoolName(const app::Context& context)
{
    // Only database errors become an empty name; other exceptions pass through to the caller.
    try {
        return context.school().SchoolName;
    } catch (const db::Error&) {
        return {};
    }
}

void startClassSheet(sheets::Workbook& book, const QString& title)
{
    book.range("A1:N1")
        .merge()
        .setHorizontalAlignment(sheets::HAlign::Center)
        .setValue(title)
        .setBold(true)
        .setFontSize(14);
    book.columns("A:A").setColumnWidth(8);
    book.columns("B:B").setColumnWidth(10);
    book.columns("C:C").setColumnWidth(25);
    book.columns("D:G").setColumnWidth(10);
    book.columns("H:AK").setColumnWidth(10);
}

sheets::Workbook profileWorkbook(db::Database& db, int classLevel, const ProfileFilter& filter,
                                 const QString& schoolName)
{
    struct Column {
        const char* heading;
        const char* field;
    };
    // The order here is the order of the sheet's columns, and the loops below count on exactly 25
    // entries. SNo has no field because it is numbered while writing.
    static const Column columns[] = {
        {"SNo", nullptr},           {"Adm No", "AdmNo"},          {"Student Name", "StudentName"},
        {"Roll No", "RollNo"},      {"Class", "ClassNo"},         {"Stream", "ClassStream"},
        {"Class Name", "ClassName"}, {"Mother's Name", "MotherName"}, {"Father's Name", "FatherName"},
        {"Gender", "Gender"},       {"Date of Birth", "DOB"},     {"House", "House"},
        {"Community", "Community"}, {"Religion", "Religion"},     {"AADHAR", "AADHAR"},
        {"CBSE Reg. No.", "CBSERegNo"}, {"Email ID", "Email"},    {"Mobile", "Mobile"},
        {"Address", "Address"},     {"Subject-1", "Subject1"},    {"Subject-2", "Subject2"},
        {"Subject-3", "Subject3"},  {"Subject-4", "Subject4"},    {"Subject-5", "Subject5"},
        {"Addl Subject", "Subject6"},
    };
    QStringList fields;
    for (const Column& c : columns)
        if (c.field) fields << db::quoteIdent(c.field);
    QVariantList params;
    QSqlQuery q = db.exec(profileQuery(classLevel, filter, fields.join(", "), params), params);

    sheets::Workbook book;
    startClassSheet(book,
                    "School Name: " + schoolName + "        Class: " + QString::number(classLevel == 12 ? 12 : 11));
    for (int c = 0; c < 25; ++c) book.cell(3, c + 1).setValue(QString(columns[c].heading));
    int row = 3, number = 0;
    while (q.next()) {
        // Counting starts from the heading row 3, so the first student lands on row 4 with number
        // 1.
        ++row;
        book.cell(row, 1).setValue(double(++number));
        // The query does not select SNo, so its values lie one place lower than the entries here:
        // StudentName is entry 2, query value 1 and sheet column 3.
        for (int c = 1; c < 25; ++c) book.cell(row, c + 1).setValue(q.value(c - 1));
    }
    return book;
}

} // namespace senior
