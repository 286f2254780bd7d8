// The areas that make up the main database. An area that owns tables adds
// its line here; its tables stay in its own folder.
#include "schema/main_database.h"

#include "conversion/conversion_schema.h"
#include "coscholastic/coscholastic_schema.h"
#include "marks_entry/original_marks_schema.h"
#include "primary_entry/indicator_tables.h"
#include "schema/areas.h"
#include "shell/settings_schema.h"
#include "students/student_tables.h"
#include "upscaling/upscaling_schema.h"

namespace schema {

std::vector<db::TableDef> mainDatabase()
{
    return tablesOfAreas({
        shell::settingsTables(),
        students::studentTablesSchema(students::Program::Main),
        marks::originalMarksTables(),
        conversion::conversionTables(),
        coscholastic::coScholasticTables(),
        upscaling::upscalingTables(),
        primary::indicatorTables(),
    });
}

} // namespace schema
