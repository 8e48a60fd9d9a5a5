#include "stock/ControllerProducao.h"

namespace controller::producao {

std::shared_ptr<izvDAO<TProducao>> GetDao() { return zv::NovoDAO<TProducao>(); }

void Insere(TProducao& aProducao) { GetDao()->InsertOrUpdate(aProducao, 0); }

void AtualizaStatus(int CodProducao, const QString& Status)
{
    GetDao()->Update({CampoValor(QStringLiteral("status"), Status, twIgual)},
                     {CampoValor(QStringLiteral("codproducao"), CodProducao, twIgual)});
}

void Exclui(int CodProducao) { GetDao()->Delete(QStringLiteral("codproducao"), CodProducao, 0); }

} // namespace controller::producao
