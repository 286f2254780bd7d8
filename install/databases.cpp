// The areas that make up each installed database. An area that owns tables
// adds its line here; its tables and shipped rows stay in its own folder.
#include "install/installer.h"

#include "conversion/conversion_schema.h"
#include "coscholastic/coscholastic_schema.h"
#include "marks_entry/original_marks_schema.h"
#include "primary_entry/indicator_tables.h"
#include "senior_marks/marks_tables.h"
#include "senior_results/results_tables.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_tables.h"
#include "shell/settings_schema.h"
#include "students/student_tables.h"
#include "upscaling/upscaling_schema.h"
#include "velmora_shell/velmora_schema.h"

namespace install {

std::vector<Contribution> mainDatabase()
{
    return {
        {shell::settingsTables,
         [](db::Database& d, const Options& o) {
             shell::seedSettings(d, o.adminPassword, makeLogoJpeg("Vodeve", 302, 159, 0x6a3d9a));
         }},
        {[] { return students::studentTablesSchema(students::Program::Main); }, {}},
        {marks::originalMarksTables, {}},
        {conversion::conversionTables, {}},
        {coscholastic::coScholasticTables, {}},
        {upscaling::upscalingTables, [](db::Database& d, const Options&) { upscaling::seedWorkTable(d); }},
        {primary::indicatorTables, {}},
    };
}

std::vector<Contribution> seniorSecondaryDatabase()
{
    return {
        {senior::settingsTables, [](db::Database& d, const Options&) { senior::seedSettings(d); }},
        {senior::studentTablesSchema, {}},
        {senior::marksTables, {}},
        {senior::resultsTables, {}},
    };
}

std::vector<Contribution> prePrimaryDatabase()
{
    return {
        {[] { return students::studentTablesSchema(students::Program::PrePrimary); }, {}},
        {primary::indicatorTables, {}},
        {velmora::settingsTables, [](db::Database& d, const Options&) { velmora::seedSettings(d); }},
    };
}

} // namespace install
