#include "registers/ControllerCidade.h"

#include "config/ControllerEmitente.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/compression/zvUtils.h"

namespace controller::cidade {

namespace {
constexpr int TamanhoNome = 41;
constexpr int TamanhoUf = 2;
} // namespace

std::shared_ptr<izvDAO<TCidade>> GetDao() { return zv::NovoDAO<TCidade>(); }

QString EscapaPadraoLike(const QString& aTexto)
{
    QString r;
    r.reserve(aTexto.size() + 4);
    for (const QChar c : aTexto) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

namespace {
QString NomeBusca(const QString& NomeCidade) { return CopiaInicio(NomeCidade.trimmed(), TamanhoNome); }
QString UfBusca(const QString& Uf) { return CopiaInicio(Uf.trimmed(), TamanhoUf); }
} // namespace

QString SqlBuscaCidade(const QString& Uf, const QString& NomeCidade)
{
    // A blank name would be the pattern "%%", which every city matches.
    if (NomeBusca(NomeCidade).isEmpty())
        return QString();
    // The pattern is bound whole, after the cut, so the generic filter (which cuts the value again and
    // takes "%" and "_" as wildcards) is not used here.
    QString sql = QStringLiteral("select codcidade from cidade cid"
                                 " where remove_acento(nomecidade) ilike remove_acento(:nome)");
    if (!UfBusca(Uf).isEmpty())
        sql += QStringLiteral(" and remove_acento(uf) ilike remove_acento(:uf)");
    sql += QStringLiteral(" order by (lower(remove_acento(nomecidade)) = lower(remove_acento(:exato))) desc, codcidade"
                          " limit 1");
    return sql;
}

void VinculaBuscaCidade(TzvDataSet& q, const QString& Uf, const QString& NomeCidade)
{
    const QString nome = NomeBusca(NomeCidade);
    if (nome.isEmpty())
        return;
    const QString uf = UfBusca(Uf);
    q.ParamByName(QStringLiteral("nome")).SetAsString(QLatin1Char('%') + EscapaPadraoLike(nome) + QLatin1Char('%'));
    if (!uf.isEmpty())
        q.ParamByName(QStringLiteral("uf")).SetAsString(QLatin1Char('%') + EscapaPadraoLike(uf) + QLatin1Char('%'));
    q.ParamByName(QStringLiteral("exato")).SetAsString(nome);
}

int CodCidadeOuEmitente(int CodCidade) { return CodCidade > 0 ? CodCidade : controller::emitente::GetCodCidadeEmitente(0); }

int GetCodCidade(const QString& Uf, const QString& NomeCidade)
{
    const QString sql = SqlBuscaCidade(Uf, NomeCidade);
    if (sql.isEmpty())
        return CodCidadeOuEmitente(0);
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(sql);
    VinculaBuscaCidade(q, Uf, NomeCidade);
    q.Open();
    const int codigo = q.Eof() ? 0 : q.FieldByName(QStringLiteral("codcidade")).AsInteger();
    q.Close();
    return CodCidadeOuEmitente(codigo);
}

} // namespace controller::cidade
