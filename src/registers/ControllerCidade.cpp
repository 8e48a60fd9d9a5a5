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

int GetCodCidade(const QString& Uf, const QString& NomeCidade)
{
    // A blank name would be the pattern "%%", which every city matches.
    const QString nome = CopiaInicio(NomeCidade.trimmed(), TamanhoNome);
    if (nome.isEmpty())
        return controller::emitente::GetCodCidadeEmitente(0);
    const QString uf = CopiaInicio(Uf.trimmed(), TamanhoUf);

    // The pattern is bound whole, after the cut, so the generic filter (which cuts the value again and
    // takes "%" and "_" as wildcards) is not used here.
    QString sql = QStringLiteral("select codcidade from cidade cid"
                                 " where remove_acento(nomecidade) ilike remove_acento(:nome)");
    if (!uf.isEmpty())
        sql += QStringLiteral(" and remove_acento(uf) ilike remove_acento(:uf)");
    sql += QStringLiteral(" order by (lower(remove_acento(nomecidade)) = lower(remove_acento(:exato))) desc, codcidade"
                          " limit 1");
    TzvDataSet q(zv::ConexaoObrigatoria());
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("nome")).SetAsString(QLatin1Char('%') + EscapaPadraoLike(nome) + QLatin1Char('%'));
    if (!uf.isEmpty())
        q.ParamByName(QStringLiteral("uf")).SetAsString(QLatin1Char('%') + EscapaPadraoLike(uf) + QLatin1Char('%'));
    q.ParamByName(QStringLiteral("exato")).SetAsString(nome);
    q.Open();
    const int codigo = q.Eof() ? 0 : q.FieldByName(QStringLiteral("codcidade")).AsInteger();
    q.Close();
    if (codigo > 0)
        return codigo;
    return controller::emitente::GetCodCidadeEmitente(0);
}

} // namespace controller::cidade
