#include "sales/DTOVenda.h"

double TVenda::AcrescimoTotal() const
{
    const double d = DescontoAcrescimoProduto;
    return d > 0 ? d + AcrescimoItens : AcrescimoItens;
}

double TVenda::DescontoTotal() const
{
    const double d = DescontoAcrescimoProduto;
    return d < 0 ? d * -1 + DescontoItens : DescontoItens;
}

void TVenda::AjustaValorTotal()
{
    Valortotalnf = Valortotalproduto + Valorst + Valoripi + Valorfrete + Valorseguro + DescontoAcrescimoProduto;
}
