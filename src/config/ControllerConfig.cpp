#include "config/ControllerConfig.h"

#include "config/uControllerComum.h"

std::shared_ptr<izvDAO<TConfig>> controller::config::GetDao() { return zv::NovoDAO<TConfig>(); }

QString GetConteudoConfig(int EmpresaId, const QString& Chave, const QString& Nome, const QString& Identificador)
{
    auto dao = controller::config::GetDao();
    dao->Campos({QStringLiteral("conteudo")})
        .AddEmpresaID(EmpresaId)
        .AddWhere(QStringLiteral("chave"), Chave, twIgual)
        .AddWhere(QStringLiteral("nome"), Nome, twIgual)
        .AddWhere(QStringLiteral("identificador"), Identificador, twIgual)
        .Find(1);
    return dao->First()->Conteudo;
}
