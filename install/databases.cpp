// What each installed database is made of: the tables of its schema library
// and the rows its areas ship with it. An area that ships rows adds its line
// here; its rows stay in its own folder.
#include "install/installer.h"

#include "schema/main_database.h"
#include "schema/pre_primary_database.h"
#include "schema/senior_database.h"
#include "senior_shell/senior_schema.h"
#include "shell/settings_schema.h"
#include "upscaling/upscaling_schema.h"
#include "velmora_shell/velmora_schema.h"

namespace install {

DatabaseContent mainDatabase()
{
    return {schema::mainDatabase(),
            {[](db::Database& d, const Options& o) {
                 shell::seedSettings(d, o.adminPassword, makeLogoJpeg("Vodeve", 302, 159, 0x6a3d9a));
             },
             [](db::Database& d, const Options&) { upscaling::seedWorkTable(d); }}};
}

DatabaseContent seniorSecondaryDatabase()
{
    return {schema::seniorSecondaryDatabase(), {[](db::Database& d, const Options&) { senior::seedSettings(d); }}};
}

DatabaseContent prePrimaryDatabase()
{
    return {schema::prePrimaryDatabase(), {[](db::Database& d, const Options&) { velmora::seedSettings(d); }}};
}

} // namespace install
