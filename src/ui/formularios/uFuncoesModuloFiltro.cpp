#include "ui/formularios/uFuncoesModuloFiltro.h"

#include "ui/formularios/uFiltroPadrao.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <memory>

namespace {

template <class TDialogo>
TCondicaoSQL ChamaFiltro(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo)
{
    auto dialogo = std::make_unique<TDialogo>(QApplication::activeWindow());
    dialogo->Coluna = Coluna;
    dialogo->Caption = Caption;
    dialogo->mFiltro = Memo;
    dialogo->exec();
    return dialogo->Retorno;
}

} // namespace

TCondicaoSQL ChamaFiltroString(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo)
{
    return ChamaFiltro<TFFiltroString>(Coluna, Caption, Memo);
}

TCondicaoSQL ChamaFiltroInteger(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo)
{
    return ChamaFiltro<TFFiltroInteger>(Coluna, Caption, Memo);
}

TCondicaoSQL ChamaFiltroDouble(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo)
{
    return ChamaFiltro<TFFiltroDouble>(Coluna, Caption, Memo);
}

TCondicaoSQL ChamaFiltroDate(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo)
{
    return ChamaFiltro<TFFiltroDate>(Coluna, Caption, Memo);
}

TCondicaoSQL ChamaFiltroBoolean(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo)
{
    return ChamaFiltro<TFFiltroBoolean>(Coluna, Caption, Memo);
}

void AcrescentaCondicao(TFiltroAcumulado& Filtro, const TCondicaoSQL& condicao)
{
    QString texto = condicao.Texto;
    std::vector<std::pair<QString, Variant>> parametros;
    for (const auto& [nome, valor] : condicao.Parametros) {
        const QString novo = QStringLiteral("filtro%1").arg(Filtro.Parametros.size() + parametros.size() + 1);
        texto.replace(QRegularExpression(QLatin1Char(':') + QRegularExpression::escape(nome) + QStringLiteral("\\b")),
                      QLatin1Char(':') + novo);
        parametros.emplace_back(novo, valor);
    }
    Filtro.Texto += Filtro.Texto.isEmpty() ? QStringLiteral(" where ") + texto : QStringLiteral(" and ") + texto;
    Filtro.Parametros.insert(Filtro.Parametros.end(), parametros.begin(), parametros.end());
}

void AdicionaFiltro(const QString& Campo, const QString& Caption, const QString& Tipo, TzvDataSet& Query,
                    const QString& SqlOriginal, QPlainTextEdit* Memo, TFiltroAcumulado& Filtro)
{
    TCondicaoSQL condicao;
    if (Tipo == QLatin1String("TStringField"))
        condicao = ChamaFiltroString(Campo, Caption, Memo);
    else if (Tipo == QLatin1String("TIntegerField"))
        condicao = ChamaFiltroInteger(Campo, Caption, Memo);
    else if (Tipo == QLatin1String("TFloatField"))
        condicao = ChamaFiltroDouble(Campo, Caption, Memo);
    else if (Tipo == QLatin1String("TDateField"))
        condicao = ChamaFiltroDate(Campo, Caption, Memo);
    else if (Tipo == QLatin1String("TBooleanField"))
        condicao = ChamaFiltroBoolean(Campo, Caption, Memo);
    if (condicao.Vazia())
        return;
    AcrescentaCondicao(Filtro, condicao);
    Query.Close();
    // The conditions select from the list's query as it stands: its own WHERE and ORDER BY stay inside,
    // and a column is named as the list names it, alias or not.
    Query.SetSQL(QStringLiteral("select * from ( ") + SqlOriginal + QStringLiteral("\n) as pesquisa") + Filtro.Texto);
    zvui::AplicaParametros(Query, Filtro.Parametros);
    Query.Open();
}

void LimpaFiltro(TzvDataSet& Query, const QString& SqlOriginal, QPlainTextEdit* Memo, TFiltroAcumulado& Filtro)
{
    Query.Close();
    Query.SetSQL(SqlOriginal);
    Query.Open();
    if (Memo)
        Memo->clear();
    Filtro = TFiltroAcumulado();
}
