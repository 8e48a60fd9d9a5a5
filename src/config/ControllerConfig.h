#pragma once
// Reading one key/value setting of the table config.
#include "config/DTOConfig.h"
#include "config/uControllerComum.h"

#include <QString>

#include <map>
#include <memory>
#include <utility>

namespace controller::config {

std::shared_ptr<izvDAO<TConfig>> GetDao();

// The conteudo of the setting named exactly (case-sensitive, empty texts included) by Chave, Nome and
// Identificador; "" when no row matches. With several matches, the first row the database returns.
// EmpresaId filters only on the multi-company MySQL side.
QString GetConteudoConfig(int EmpresaId, const QString& Chave, const QString& Nome, const QString& Identificador);
// Every setting of Chave in one statement, by (Nome, Identificador), for a caller that needs several of
// them at once. A name given to several rows keeps the first row the database returns, as
// GetConteudoConfig does; a row whose nome or identificador is null is left out, since no exact name
// finds it there either.
std::map<std::pair<QString, QString>, QString> GetConteudosConfig(int EmpresaId, const QString& Chave);

} // namespace controller::config
