#include "sales/ControllerFormaPagamento.h"

#include "config/uControllerComum.h"
#include "stock/ControllerProduto.h"

namespace controller::formapagamento {

std::shared_ptr<izvDAO<TFormaPagamento>> GetDao() { return zv::NovoDAO<TFormaPagamento>(); }

bool ExisteFormaPagamento(const QString& Codigo)
{
    // Read as product codes are, so "0X1A" and "0x1A" are both 26.
    const int codigo = controller::produto::LeInteiro(Codigo, 0);
    if (codigo == 0)
        return false;
    auto dao = GetDao();
    dao->Campos({QStringLiteral("codformapagamento")})
        .AddWhere(QStringLiteral("codformapagamento"), codigo, twIgual)
        .Find(1);
    return !dao->Itens().empty();
}

QString GetDescricaoFormaPagamento(int CodFormaPagamento)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("descricao")})
        .AddWhere(QStringLiteral("codformapagamento"), CodFormaPagamento, twIgual)
        .Find(1);
    if (dao->Itens().empty())
        return QStringLiteral("Forma de Pagamento Não Localizada");
    return dao->Itens().front()->Descricao;
}

} // namespace controller::formapagamento
