#include "orders/DTOProdutoEntrega.h"

#include "config/ControllerConfiguracao2.h"
#include "orders/uObsItens.h"
#include "persistence/database/dmDM1.h"

using namespace zv::obs;

QString TProdutoEntrega::GetObsComAcrescimo() const
{
    QString prefixo;
    bool quebrar = false;
    if (!TDM1::BancoUnificado()) {
        prefixo = TController_Configuracao2::IdentificacaoAcrescimo();
        quebrar = TController_Configuracao2::Rest_QuebrarLinhaObsItens();
    }
    return GetObsComAcrescimo(prefixo, quebrar);
}

QString TProdutoEntrega::GetObsComAcrescimo(const QString& aIdentificacaoAcrescimo, bool aQuebrarLinha) const
{
    const QString prefixo = PrefixoAcrescimo(aIdentificacaoAcrescimo);
    QString r;
    auto linha = [&r](const QString& aTexto) { r += aTexto + QuebraLinha; };

    const QString obs = SemControles(Observacoes);
    if (!EhBranco(obs))
        linha(RotuloObs + obs);

    if (!Opcoes.empty()) {
        if (aQuebrarLinha) {
            linha(RotuloOpcoes);
            for (const auto& o : Opcoes)
                linha(Recuo + Apara(SemControles(o->Descricao)));
        } else {
            QString texto;
            for (const auto& o : Opcoes) {
                if (!texto.isEmpty())
                    texto += QStringLiteral(", ");
                texto += SemControles(o->Descricao);
            }
            linha(RotuloOpcoes + texto);
        }
    }

    if (!Acrescimos.empty()) {
        auto acrescimo = [](const TAcrescimo& a) {
            return TextoQuantidade(a.Quantidade) + QLatin1Char(' ') + MinusculasAZ(SemControles(a.Descricao));
        };
        if (aQuebrarLinha) {
            linha(prefixo);
            for (const auto& a : Acrescimos)
                linha(Recuo + acrescimo(*a));
        } else {
            QString texto;
            for (const auto& a : Acrescimos) {
                if (!texto.isEmpty())
                    texto += QStringLiteral(", ");
                texto += acrescimo(*a);
            }
            linha(prefixo + QLatin1Char(' ') + texto);
        }
    }
    return r;
}
