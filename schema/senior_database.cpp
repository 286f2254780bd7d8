// The areas that make up the senior-secondary database. An area that owns
// tables adds its line here; its tables stay in its own folder.
#include "schema/senior_database.h"

#include "schema/areas.h"
#include "senior_marks/marks_tables.h"
#include "senior_results/results_tables.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_tables.h"

namespace schema {

std::vector<db::TableDef> seniorSecondaryDatabase()
{
    return tablesOfAreas({
        senior::settingsTables(),
        senior::studentTablesSchema(),
        senior::marksTables(),
        senior::resultsTables(),
    });
}

} // namespace schema
