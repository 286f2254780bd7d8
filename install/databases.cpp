// The areas that make up each installed database. An area that owns tables
// adds its line here; its tables and shipped rows stay in its own folder.
#include "install/installer.h"

#include "shell/settings_schema.h"

namespace install {

std::vector<Contribution> mainDatabase()
{
    return {
        {shell::settingsTables, [](db::Database& d, const Options& o) { shell::seedSettings(d, o.adminPassword, makeLogoJpeg("Vodeve", 302, 159, 0x6a3d9a)); }},
    };
}

std::vector<Contribution> seniorSecondaryDatabase() { return {}; }

std::vector<Contribution> prePrimaryDatabase() { return {}; }

} // namespace install
