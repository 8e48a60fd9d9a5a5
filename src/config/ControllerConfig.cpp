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

std::map<std::pair<QString, QString>, QString> GetConteudosConfig(int EmpresaId, const QString& Chave)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("nome"), QStringLiteral("identificador"), QStringLiteral("conteudo")})
        .AddEmpresaID(EmpresaId)
        .AddWhere(QStringLiteral("chave"), Chave, twIgual)
        .AddWhereIsNotNull(QStringLiteral("nome"))
        .AddWhereIsNotNull(QStringLiteral("identificador"))
        .Find();
    std::map<std::pair<QString, QString>, QString> r;
    for (const auto& c : dao->Itens())
        r.emplace(std::make_pair(c->Nome, c->Identificador), c->Conteudo);
    return r;
}

} // namespace controller::config
