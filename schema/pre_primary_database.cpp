// The areas that make up the pre-primary database. An area that owns tables
// adds its line here; its tables stay in its own folder.
#include "schema/pre_primary_database.h"

#include "primary_entry/indicator_tables.h"
#include "schema/areas.h"
#include "students/student_tables.h"
#include "velmora_shell/velmora_schema.h"

namespace schema {

std::vector<db::TableDef> prePrimaryDatabase()
{
    return tablesOfAreas({
        students::studentTablesSchema(students::Program::PrePrimary),
        primary::indicatorTables(),
        velmora::settingsTables(),
    });
}

} // namespace schema
