#pragma once
// Data compiled into the program from db/: the migration scripts (one per schema version), the
// bootstrap of a new company database and the municipalities of the demo data. The sources are
// generated at build time (db/CMakeLists.txt), so a changed file is rebuilt into the program.
#include <string_view>

namespace zv::embutidos {

// The number of schema versions the program carries: scripts 0 … TotalScriptsMigracao - 1.
inline constexpr int TotalScriptsMigracao = 2340;

// The text of script `numero` (empty for a number without a script, or out of range).
std::string_view ScriptMigracao(int numero);

// The core tables a company database holds before the first migration script runs.
std::string_view BootstrapBanco();

// The IBGE municipalities, tab-separated: uf, codigomunicipio, nomecidade (first line is the header).
std::string_view MunicipiosIbge();

} // namespace zv::embutidos
