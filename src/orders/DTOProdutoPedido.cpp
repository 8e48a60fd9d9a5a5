#include "orders/DTOProdutoPedido.h"

#include "orders/uObsItens.h"

#include <QStringList>

using namespace zv::obs;

namespace {
QString TextoAcrescimo(const TAcrescimo& a)
{
    return TextoQuantidade(a.Quantidade) + QLatin1Char(' ') + MinusculasAZ(SemControles(a.Descricao));
}
} // namespace

QString TProdutoPedido::GetObs(const QString& _IdentificacaoAcrescimo, bool QuebrarLinha) const
{
    const QString prefixo = PrefixoAcrescimo(_IdentificacaoAcrescimo);
    return QuebrarLinha ? GetObsQuebraLinha(prefixo) : GetObsLinhaUnica(prefixo);
}

QString TProdutoPedido::GetObsLinhaUnica(const QString& aPrefixo) const
{
    QStringList linhas;
    const QString obs = SemControles(Observacoes);
    if (!EhBranco(obs))
        linhas << RotuloObs + obs;

    QString opcoes;
    for (const auto& o : Opcoes) {
        if (!opcoes.isEmpty())
            opcoes += QStringLiteral(", ");
        opcoes += SemControles(o->Descricao);
    }
    if (!opcoes.isEmpty())
        linhas << RotuloOpcoes + opcoes;

    QString acrescimos;
    for (const auto& a : Acrescimos) {
        if (!acrescimos.isEmpty())
            acrescimos += QStringLiteral(", ");
        acrescimos += TextoAcrescimo(*a);
    }
    if (!acrescimos.isEmpty())
        linhas << aPrefixo + QLatin1Char(' ') + acrescimos;
    return linhas.join(QuebraLinha);
}

QString TProdutoPedido::GetObsQuebraLinha(const QString& aPrefixo) const
{
    QString r;
    auto linha = [&r](const QString& aTexto) { r += aTexto + QuebraLinha; };
    const QString obs = SemControles(Observacoes);
    if (!EhBranco(obs))
        linha(RotuloObs + obs);
    if (!Opcoes.empty()) {
        linha(RotuloOpcoes);
        for (const auto& o : Opcoes)
            linha(Recuo + Apara(SemControles(o->Descricao)));
    }
    if (!Acrescimos.empty()) {
        linha(aPrefixo);
        for (const auto& a : Acrescimos)
            linha(Recuo + TextoAcrescimo(*a));
    }
    return r;
}
