/*
 * Turns table definitions into SQL and checks existing files against them. Definitions from
 * several areas are first merged into one per table, from which createTable() builds the table;
 * checkTables() compares names only, ignoring column kinds and defaults.
 */
#include "db/schema.h"

#include <QHash>
#include <QSet>

namespace db {

std::vector<TableDef> mergeTables(const std::vector<TableDef>& parts)
{
    // Each program's start merges its tables again: names are looked up by
    // their lower-case form rather than compared one by one.
    std::vector<TableDef> out;
    QHash<QString, qsizetype> tableAt;
    std::vector<QSet<QString>> columnsOf;
    for (const TableDef& t : parts) {
        const auto found = tableAt.constFind(t.name.toLower());
        if (found == tableAt.constEnd()) {
            // The index is taken before push_back, so it is the new table's place; `out` and
            // `columnsOf` must grow together, as one index serves both.
            tableAt.insert(t.name.toLower(), qsizetype(out.size()));
            out.push_back(t);
            QSet<QString>& names = columnsOf.emplace_back();
            for (const Column& c : t.columns) names.insert(c.name.toLower());
            continue;
        }
        TableDef& into = out[*found];
        QSet<QString>& names = columnsOf[*found];
        // The first definition of a column wins: if a later part repeats "Name" as "NAME" with
        // another kind or default, the repeat is dropped. Extra statements are all kept, repeated
        // ones too.
        for (const Column& c : t.columns)
            if (!names.contains(c.name.toLower())) {
                names.insert(c.name.toLower());
                into.columns.push_back(c);
            }
        into.extraSql += t.extraSql;
    }
    return out;
}

static QString literal(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toString();
    default: {
        QString s = v.toString();
        // Doubling the quote keeps it inside the SQL literal: O'Neil becomes 'O''Neil'.
        s.replace('\'', "''");
        return '\'' + s + '\'';
    }
    }
}

void createTable(Database& db, const TableDef& table)
{
    QStringList cols;
    for (const Column& c : table.columns) {
        QString def = quoteIdent(c.name);
        switch (c.kind) {
        case Kind::Text: def += " TEXT COLLATE NOCASE"; break;
        case Kind::Number: def += " NUMERIC"; break;
        case Kind::Integer: def += " INTEGER"; break;
        case Kind::Blob: def += " BLOB"; break;
        }
        if (!c.defaultValue.isNull()) def += " DEFAULT " + literal(c.defaultValue);
        cols << def;
    }
    // Without IF NOT EXISTS the statement fails on a table already there. Both arguments go in at
    // one pass, so a "%1" inside a name stays as it is.
    db.exec(QString("CREATE TABLE %1 (%2)").arg(quoteIdent(table.name), cols.join(", ")));
    for (const QString& sql : table.extraSql) db.exec(sql);
}

TableDef columnsOf(const QString& table, const QStringList& names)
{
    TableDef t{table, {}, {}};
    // Text is only a filler kind here, so the result suits checkTables() rather than
    // createTable().
    for (const QString& n : names) t.columns.push_back(text(n));
    return t;
}

void checkTables(const QString& path, const std::vector<TableDef>& tables)
{
    const Database file(path, Database::ReadOnly{});
    // Every table's columns in one read, by lower-case names (names ignore
    // letter case).
    QHash<QString, QSet<QString>> present;
    file.readRows("SELECT lower(t.name), lower(c.name) FROM sqlite_master AS t, pragma_table_info(t.name) AS c "
                  "WHERE t.type = 'table'",
                  {}, [&](QVector<QVariant>&& row) { present[row[0].toString()].insert(row[1].toString()); });
    for (const TableDef& t : tables) {
        const auto columns = present.constFind(t.name.toLower());
        // The -1 marks a failure found by this check, not an engine error number.
        if (columns == present.constEnd()) throw missingTable(path, t.name, -1);
        for (const Column& c : t.columns)
            if (!columns->contains(c.name.toLower())) throw missingColumn(path, t.name, c.name, -1);
    }
}

} // namespace db
