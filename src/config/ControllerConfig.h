#pragma once
// Reading one key/value setting of the table config.
#include "config/DTOConfig.h"
#include "config/uControllerComum.h"

#include <QString>

#include <memory>

namespace controller::config {

std::shared_ptr<izvDAO<TConfig>> GetDao();

// The conteudo of the setting named exactly (case-sensitive, empty texts included) by Chave, Nome and
// Identificador; "" when no row matches. With several matches, the first row the database returns.
// EmpresaId filters only on the multi-company MySQL side.
QString GetConteudoConfig(int EmpresaId, const QString& Chave, const QString& Nome, const QString& Identificador);

} // namespace controller::config
