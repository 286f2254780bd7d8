#include "db/schema.h"

namespace db {

std::vector<TableDef> mergeTables(const std::vector<TableDef>& parts)
{
    std::vector<TableDef> out;
    for (const TableDef& t : parts) {
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const TableDef& o) { return o.name.compare(t.name, Qt::CaseInsensitive) == 0; });
        if (it == out.end()) {
            out.push_back(t);
            continue;
        }
        for (const Column& c : t.columns) {
            bool present = std::any_of(it->columns.begin(), it->columns.end(), [&](const Column& o) {
                return o.name.compare(c.name, Qt::CaseInsensitive) == 0;
            });
            if (!present) it->columns.push_back(c);
        }
        it->extraSql += t.extraSql;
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
    db.exec(QString("CREATE TABLE %1 (%2)").arg(quoteIdent(table.name), cols.join(", ")));
    for (const QString& sql : table.extraSql) db.exec(sql);
}

} // namespace db
