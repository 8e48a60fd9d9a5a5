#pragma once
// Which device IMEI stands for a cash register (the dashboard synchronisation sends it).
#include "config/DTODispositivos.h"
#include "config/uControllerComum.h"

#include <QString>

#include <memory>

namespace controller::dispositivos {

std::shared_ptr<izvDAO<TDispositivos>> GetDao();

// The IMEI of the device when it is active; "" for a code of 0 or less (no query), an inactive or
// unknown device.
QString ImeiPorDispositivo(int CodDispositivos);
// The IMEI that stands for a cash register: the active receiving terminal that serves the register's
// first device that is not itself a receiving terminal; failing that, an active receiving terminal of
// the register; "" when neither exists (and for register 0, which the filter binds as null).
QString ImeiPorCaixa(int CodCaixa);

} // namespace controller::dispositivos
