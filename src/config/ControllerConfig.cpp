#include "config/ControllerConfig.h"

#include "config/uControllerComum.h"

namespace controller::config {

std::shared_ptr<izvDAO<TConfig>> GetDao() { return zv::NovoDAO<TConfig>(); }

QString GetConteudoConfig(int EmpresaId, const QString& Chave, const QString& Nome, const QString& Identificador)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("conteudo")})
        .AddEmpresaID(EmpresaId)
        .AddWhere(QStringLiteral("chave"), Chave, twIgual)
        .AddWhere(QStringLiteral("nome"), Nome, twIgual)
        .AddWhere(QStringLiteral("identificador"), Identificador, twIgual)
        .Find(1);
    return dao->First()->Conteudo;
}

} // namespace controller::config
