#include "stock/ControllerProducao.h"

#include "stock/uInsereRegistro.h"

namespace controller::producao {

std::shared_ptr<izvDAO<TProducao>> GetDao() { return zv::NovoDAO<TProducao>(); }

void Insere(TProducao& aProducao)
{
    // A new production (code 0: no row can have it) is one insert; a given code keeps insert-or-update.
    if (aProducao.Codproducao == 0)
        zv::estoque::InsereComChaveSerial(aProducao);
    else
        GetDao()->InsertOrUpdate(aProducao, 0);
}

void AtualizaStatus(int CodProducao, const QString& Status)
{
    GetDao()->Update({CampoValor(QStringLiteral("status"), Status, twIgual)},
                     {CampoValor(QStringLiteral("codproducao"), CodProducao, twIgual)});
}

void Exclui(int CodProducao) { GetDao()->Delete(QStringLiteral("codproducao"), CodProducao, 0); }

QString StatusBloqueado(int CodProducao)
{
    const QByteArray codigo = QByteArray::number(CodProducao);
    const char* valores[] = {codigo.constData()};
    const TzvResultado r = zv::ConexaoObrigatoria()->ExecutaParametros(
        "select status from producao where codproducao = $1 for update", 1, valores, nullptr, nullptr);
    return r.Linhas() > 0 ? r.Valor(0, 0) : QString();
}

} // namespace controller::producao
