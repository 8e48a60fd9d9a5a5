#include "integrations/anotaai/DTOAnotaAI.h"

#include "platform/Documentos.h"
#include "platform/Regional.h"

#include <cmath>

int TAnotaAI_ConsultaPedido::GetNextPage() const
{
    const int paginas = Limit <= 0 ? 1 : static_cast<int>(std::ceil(static_cast<double>(Count) / Limit));
    return CurrentPage < paginas ? CurrentPage + 1 : -1;
}

std::unique_ptr<TCliente> TAnotaAI_Order::GetClienteLocalizar() const
{
    auto c = std::make_unique<TCliente>();
    c->AnotaAi_Id = Customer.Id;
    c->Razaosocialnome = Customer.Name;
    c->AnotaAi_Phone = Customer.Phone;
    c->Celular = zv::FormataTelefoneTexto(Customer.Phone);
    c->Cnpjcpf = zv::FormataCPFCNPJ(Customer.TaxPayerIdentificationNumber);
    c->Uf = DeliveryAddress.State;
    c->Nomecidade = DeliveryAddress.City;
    c->Bairro = DeliveryAddress.Neighborhood;
    c->Logradouro = DeliveryAddress.StreetName;
    c->Numero = DeliveryAddress.StreetNumber;
    c->Cep = zv::FormataCEP(DeliveryAddress.PostalCode);
    c->PontoReferencia = DeliveryAddress.Reference;
    c->Complemento = DeliveryAddress.Complement;
    return c;
}

QString TAnotaAI_Order::getDescricaoPagamento() const
{
    static const QString fimLinha = QStringLiteral("\r\n");
    QString r;
    for (const auto& p : Payments) {
        const QString codigo = zv::Regional::Locale().toLower(p->Code);
        if (codigo == QLatin1String("card"))
            r += QStringLiteral("Cartão: ") + p->CardSelected + fimLinha;
        else if (codigo == QLatin1String("money"))
            r += QStringLiteral("Dinheiro - Troco: ")
                + (p->ChangeFor > 0 ? QStringLiteral("R$ ") + zv::Regional::FormataNumero(p->ChangeFor, 2, true)
                                    : QStringLiteral("Não Precisa"))
                + fimLinha;
        else if (codigo == QLatin1String("pix"))
            r += QStringLiteral("PIX") + fimLinha;
    }
    return r;
}

double TAnotaAI_Order::TotalDesconto() const
{
    double total = 0;
    for (const auto& d : Discounts)
        total += d->Amount;
    return total;
}
