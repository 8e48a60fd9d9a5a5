#pragma once
// A clone of the migrated company database with the data module TDM1 pointed at it, as the program
// runs the controllers of this layer.
#include "support/BancoEmpresa.h"

namespace QuorvaneTest {

class BancoConfig : public BancoEmpresa {};

} // namespace QuorvaneTest
