#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/relatorios/CFuncoesModuloRelatorioComum.h"


#include "persistence/sql/zvSQLTexto.h"
#include "platform/Dialogos.h"
#include "platform/FuncoesUteis.h"
#include "platform/Log.h"
#include "platform/Processos.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBGridC.h"
#include "ui/controles/EditFiltroC.h"
#include "ui/relatorios/dbDMRelatorio.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"
#include "ui/formularios/uModuloPadrao.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using namespace CFuncoesModuloRelatorio;
using namespace CFuncoesModuloRelatorio::comum;

namespace {

// The frame around the headings and the line above the totals, once the bands have their heights.
void MolduraELinha(TRelatorioBandas& r)
{
    TMemoRelatorio& moldura = r.PageHeader1.CriaMemo(QString());
    moldura.Caixa = QRectF(0, 0, r.LarguraBanda(), r.PageHeader1.Altura - 1);
    moldura.Bordas = bmTodas;
    TMemoRelatorio& linha = r.Footer1.CriaMemo(QString());
    linha.Caixa = QRectF(0, 0, r.LarguraBanda(), r.Footer1.Altura);
    linha.Bordas = bmTopo;
}

} // namespace

namespace CFuncoesModuloRelatorio {


// --- printing ---------------------------------------------------------------------------------------------
double AlturaLinha(int TamanhoFonte)
{
    return TRelatorioBandas::AlturaLinha(TamanhoFonte);
}

TMemoRelatorio& CriaMemo(TBandaRelatorio& Banda, const QString& Texto)
{
    return Banda.CriaMemo(Texto);
}

void AplicaFormatoColuna(TMemoRelatorio& Memo, const QString& Alinhamento, const QString& Formato)
{
    if (Alinhamento == QLatin1String("Esquerda"))
        Memo.Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    else if (Alinhamento == QLatin1String("Centralizado"))
        Memo.Alinhamento = Qt::AlignHCenter | Qt::AlignVCenter;
    else if (Alinhamento == QLatin1String("Direita"))
        Memo.Alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    if (Formato == QLatin1String("2 Casas Decimais"))
        Memo.Formato = QStringLiteral("%2.2f");
    else if (Formato == QLatin1String("4 Casas Decimais"))
        Memo.Formato = QStringLiteral("%2.4f");
    else if (Formato == QLatin1String("R$ 2 Casas Decimais"))
        Memo.Formato = QStringLiteral("%2.2m");
    else if (Formato == QLatin1String("R$ 4 Casas Decimais"))
        Memo.Formato = QStringLiteral("%2.4m");
    else
        Memo.Formato.clear();
}

QString MontaExpressaoCalculada(const QString& Formula, bool Rodape)
{
    try {
        QString expressao = Rodape ? QStringLiteral("[sum(") + Formula + QStringLiteral(" ,MasterData1)]")
                                   : QStringLiteral("[") + Formula + QStringLiteral("]");
        TzvDataSet& campos = DM().QListaCampoCalcular;
        if (campos.Active())
            for (campos.First(); !campos.Eof(); campos.Next()) {
                const QString nome = QLatin1Char('"') + campos.FieldByName(QStringLiteral("caption")).AsString() + QLatin1Char('"');
                expressao.replace(nome,
                                  QStringLiteral("<DSImprimeRelatorio.\"") + campos.FieldByName(QStringLiteral("campo")).AsString()
                                      + QStringLiteral("\">"),
                                  Qt::CaseInsensitive);
            }
        return expressao;
    } catch (const std::exception&) {
        return QString();
    }
}

bool AbreConsultaRelatorio()
{
    TDMRelatorio& dm = DM();
    TzvDataSet& q = dm.QImprimeRelatorio;
    q.Close();
    TzvDataSet* lista = GradeModulo ? GradeModulo->DataSet() : nullptr;
    if (!lista)
        throw Exception(QStringLiteral("A lista do módulo não está aberta"));
    // A report is shared with the family's other programs and prints the same rows there: the list's query
    // without its own conditions, narrowed only by the report's filters. Its ORDER BY stays inside the
    // sub-select, which PostgreSQL never merges into the outer select, so the rows keep that order.
    const QString sql = zv::sql::SemWhere(lista->SQL());
    QStringList condicoes;
    std::vector<std::pair<QString, Variant>> parametros;
    TzvDataSet& filtros = dm.QFiltro;
    struct TEntrada {
        TEditFiltroC* Edit = nullptr;
        QDateEdit* Data = nullptr;
        QString Campo, Filtro;
    };
    std::vector<TEntrada> entradas;
    auto dialogo = std::make_unique<TFFiltroRelatorio>();
    int t = 4;
    for (filtros.First(); !filtros.Eof(); filtros.Next()) {
        const QString tipo = filtros.FieldByName(QStringLiteral("tipocampo")).AsString();
        const QString filtro = filtros.FieldByName(QStringLiteral("filtro")).AsString();
        const QString campo = filtros.FieldByName(QStringLiteral("campo")).AsString();
        const QString padrao = filtros.FieldByName(QStringLiteral("valorpadrao")).AsString();
        // The column name goes into the statement: a stored one that is not a plain name is left out.
        if (!zv::sql::IdentificadorSimples(campo)) {
            zv::GravaLog(NomeModulo, QStringLiteral("relatoriofiltro"), QStringLiteral("AbreConsultaRelatorio"),
                         QStringLiteral("Filtro %1 ignorado: coluna \"%2\" inválida")
                             .arg(filtros.FieldByName(QStringLiteral("codrelatoriofiltro")).AsString(), campo),
                         false, false);
            continue;
        }
        auto* rotulo = new QLabel(filtros.FieldByName(QStringLiteral("caption")).AsString() + QStringLiteral(" (") + filtro
                                      + QStringLiteral(")"),
                                  dialogo->Conteudo);
        rotulo->setGeometry(4, t, 220, 13);
        TEntrada e{nullptr, nullptr, campo, filtro};
        if (tipo == QLatin1String("TDateField")) {
            // The stored date, which the user may change; without one the filter adds no condition.
            e.Data = new QDateEdit(dialogo->Conteudo);
            DataOpcional(e.Data);
            MostraDataOpcional(e.Data, padrao);
            e.Data->setGeometry(4, t + 16, 220, 21);
        } else {
            e.Edit = new TEditFiltroC(dialogo->Conteudo);
            e.Edit->SetCampo(campo);
            e.Edit->SetFiltro(filtro);
            e.Edit->SetTipoValor(tipo == QLatin1String("TIntegerField") ? TInteiro
                                 : tipo == QLatin1String("TFloatField") ? TFloat
                                                                         : TNenhum);
            e.Edit->setText(padrao);
            e.Edit->setGeometry(4, t + 16, 220, 21);
        }
        entradas.push_back(e);
        t += 40;
    }
    if (!entradas.empty()) {
        FFiltroRelatorio = dialogo.get();
        dialogo->Conteudo->setMinimumSize(226, t);
        if (t + 85 < 650)
            dialogo->resize(dialogo->width(), t + 85);
        else
            dialogo->resize(255, dialogo->height());
        dialogo->exec();
        if (!dialogo->Confirmou)
            return false;
        for (const TEntrada& e : entradas) {
            TCondicaoSQL c;
            if (e.Edit)
                c = e.Edit->FormulaWhare();
            else if (const QString data = TextoDataOpcional(e.Data); !data.isEmpty()) {
                static const std::pair<const char*, const char*> ops[] = {
                    {"Igual", " = "}, {"Menor ou Igual", " <= "}, {"Menor", " < "}, {"Maior", " > "}, {"Maior ou Igual", " >= "}};
                for (const auto& [nome, sinal] : ops)
                    if (e.Filtro == QString::fromUtf8(nome)) {
                        c.Texto = e.Campo + QString::fromLatin1(sinal) + QStringLiteral("cast(:valor as date)");
                        c.Parametros = {{QStringLiteral("valor"), Variant(e.Data->date().toString(QStringLiteral("yyyy-MM-dd")))}};
                    }
            }
            if (c.Vazia())
                continue;
            const QString nome = QStringLiteral("relfiltro%1").arg(parametros.size() + 1);
            QString texto = c.Texto;
            texto.replace(QStringLiteral(":valor"), QLatin1Char(':') + nome);
            for (auto& [n, v] : c.Parametros)
                parametros.emplace_back(nome, v);
            condicoes << QStringLiteral("(") + texto + QStringLiteral(")");
        }
    }
    dialogo.reset();
    QString texto = QStringLiteral("select * from ( ") + sql + QStringLiteral("\n) as relatorio");
    if (!condicoes.isEmpty())
        texto += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    q.SetSQL(texto);
    // The parameters the list's WHERE alone used are gone with it.
    zvui::CopiaParametros(*lista, q);
    zvui::AplicaParametros(q, parametros);
    QStringList ordem;
    TzvDataSet& ordenacao = dm.QOrdenacao;
    for (ordenacao.First(); !ordenacao.Eof(); ordenacao.Next())
        ordem << ordenacao.FieldByName(QStringLiteral("campo")).AsString()
                     + (ordenacao.FieldByName(QStringLiteral("decrescente")).AsBoolean() ? QStringLiteral(" DESC") : QString());
    q.SetIndexFieldNames(ordem.join(u';'));
    q.Open();
    return true;
}

void ImprimeRelatorio(int CodRelatorio)
{
    try {
        CriarDMRelatorio();
        if (CodRelatorio <= 0) {
            zv::ExibeMensagem(QStringLiteral("Não Existe Relatório Para Ser Impresso!"), zv::TAPressioneESC);
            return;
        }
        TDMRelatorio& dm = DM();
        for (TzvDataSet* q : {&dm.QRelatorio, &dm.QCampos, &dm.QFiltro, &dm.QOrdenacao, &dm.QListaCampoCalcular})
            Reabre(*q, CodRelatorio);
        if (!AbreConsultaRelatorio())
            return;
        TzvDataSet& rel = dm.QRelatorio;
        TRelatorioBandas r(rel.FieldByName(QStringLiteral("orientacao")).AsString() == QLatin1String("Retrato") ? TRelatorioBandas::Retrato
                                                                                                               : TRelatorioBandas::Paisagem);
        r.Titulo = rel.FieldByName(QStringLiteral("nomerelatorio")).AsString();
        r.Zebrado = rel.FieldByName(QStringLiteral("zebrado")).AsBoolean();
        if (TzvDataSet& e = TDMConexao::Instancia().TabEmitente; e.Active() && !e.IsEmpty())
            r.RazaoSocial = e.FieldByName(QStringLiteral("razaosocial")).AsString();
        int tamanho = rel.FieldByName(QStringLiteral("tamanhofonte")).AsInteger();
        if (tamanho <= 0)
            tamanho = 10;
        const double h = AlturaLinha(tamanho);
        r.PageHeader1.Altura = h + 4;
        r.PageFooter1.Altura = h;
        r.MasterData1.Altura = h;
        r.Footer1.Altura = h;
        r.DataSet = &dm.QImprimeRelatorio;
        r.NomeDataSet = QStringLiteral("DSImprimeRelatorio");
        MolduraELinha(r);
        double x = 2;
        QFont fonte(QStringLiteral("Arial"), tamanho);
        TzvDataSet& campos = dm.QCampos;
        for (campos.First(); !campos.Eof(); campos.Next()) {
            const QString caption = campos.FieldByName(QStringLiteral("caption")).AsString();
            const QString campo = campos.FieldByName(QStringLiteral("campo")).AsString();
            const QString tipo = campos.FieldByName(QStringLiteral("tipocampo")).AsString();
            const QString alinhamento = campos.FieldByName(QStringLiteral("alinhamento")).AsString();
            const QString formato = campos.FieldByName(QStringLiteral("formato")).AsString();
            const double largura = campos.FieldByName(QStringLiteral("largura")).AsFloat();
            const bool calculado = tipo == QLatin1String("Calculado");
            TMemoRelatorio& titulo = CriaMemo(r.PageHeader1, caption);
            titulo.Fonte = fonte;
            titulo.Caixa = QRectF(x, 0, largura, r.PageHeader1.Altura);
            TMemoRelatorio& detalhe = CriaMemo(r.MasterData1, QString());
            AplicaFormatoColuna(detalhe, alinhamento, formato);
            detalhe.Fonte = fonte;
            detalhe.Caixa = QRectF(x, 0, largura, r.MasterData1.Altura);
            TMemoRelatorio& rodape = CriaMemo(r.Footer1, QString());
            AplicaFormatoColuna(rodape, alinhamento, formato);
            rodape.Fonte = fonte;
            rodape.Caixa = QRectF(x, 0, largura, r.Footer1.Altura);
            if (calculado) {
                const QString formula = campos.FieldByName(QStringLiteral("formula")).AsString();
                try {
                    detalhe.Expressao = TExpressaoCalculada::Compila(MontaExpressaoCalculada(formula, false));
                    rodape.Expressao = TExpressaoCalculada::Compila(MontaExpressaoCalculada(formula, true));
                } catch (const std::exception& e) {
                    throw Exception(QStringLiteral("Fórmula inválida na coluna \"%1\": %2").arg(caption, QString::fromUtf8(e.what())));
                }
            } else {
                detalhe.Campo = campo;
                if (campos.FieldByName(QStringLiteral("totalizar")).AsBoolean())
                    rodape.CampoSoma = campo;
            }
            x += largura + 2;
        }
        dm.QImprimeRelatorio.DisableControls();
        try {
            DestinoRelatorio(r);
        } catch (...) {
            dm.QImprimeRelatorio.EnableControls();
            throw;
        }
        dm.QImprimeRelatorio.EnableControls();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("ImprimeRelatorio"), e);
    }
}

void ImprimeLista(TDBGridC* Grid, const QString& Modulo, const QString& TextoPesquisa, const QString& TextoFiltro)
{
    try {
        CriarDMRelatorio();
        auto orientacao = std::make_unique<TFSelecionaOrientacao>();
        FSelecionaOrientacao = orientacao.get();
        orientacao->exec();
        TRelatorioBandas r(orientacao->orientacao == 1 ? TRelatorioBandas::Paisagem : TRelatorioBandas::Retrato);
        orientacao.reset();
        r.Titulo = QStringLiteral("Relatório de ") + Modulo;
        if (TzvDataSet& e = TDMConexao::Instancia().TabEmitente; e.Active() && !e.IsEmpty())
            r.RazaoSocial = e.FieldByName(QStringLiteral("razaosocial")).AsString();
        TzvDataSet* ds = Grid ? Grid->DataSet() : nullptr;
        r.DataSet = ds;
        r.NomeDataSet = Grid && Grid->DataSource() ? Grid->DataSource()->objectName() : QString();
        const int tamanho = Grid ? std::max(1, Grid->font().pointSize()) : 10;
        const double h = AlturaLinha(tamanho);
        r.MasterData1.Altura = h;
        r.PageHeader1.Altura = h + 4;
        MolduraELinha(r);
        double x = 2;
        if (Grid)
            for (size_t i = 0; i < Grid->Columns().size(); ++i) {
                const TColumn& c = Grid->Columns()[i];
                if (!c.Visivel)
                    continue;
                const int largura = Grid->columnWidth(static_cast<int>(i)) > 0 ? Grid->columnWidth(static_cast<int>(i)) : c.Largura;
                // What the grid shows: the title without its sort arrow, "Sim"/"Não" for a Boolean field.
                TMemoRelatorio& titulo = CriaMemo(r.PageHeader1, TDBGridC::TituloSemSetas(c.Titulo));
                titulo.Fonte = Grid->font();
                titulo.Caixa = QRectF(x, 0, largura, r.PageHeader1.Altura);
                TMemoRelatorio& detalhe = CriaMemo(r.MasterData1, QString());
                detalhe.Fonte = Grid->font();
                detalhe.Campo = c.FieldName;
                if (const TField* f = ds ? ds->FindField(c.FieldName) : nullptr; f && f->DataType() == ftCurrency)
                    detalhe.Formato = QStringLiteral("%2.2m");
                else
                    detalhe.TextoLinha = [Grid, i](int linha) { return Grid->TextoCelula(linha, static_cast<int>(i)); };
                detalhe.Caixa = QRectF(x, 0, largura, h);
                x += largura + 2;
            }
        if (!TextoPesquisa.isEmpty() || !TextoFiltro.isEmpty()) {
            TMemoRelatorio& filtro = CriaMemo(r.Footer1, QStringLiteral("Filtro Aplicado: ") + TextoPesquisa + QLatin1Char(' ') + TextoFiltro);
            filtro.Caixa = QRectF(0, 0, r.LarguraBanda(), 19);
            filtro.Bordas = bmTodas;
        }
        if (ds)
            ds->DisableControls();
        try {
            DestinoRelatorio(r);
        } catch (...) {
            if (ds)
                ds->EnableControls();
            throw;
        }
        if (ds)
            ds->EnableControls();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("ImprimeLista"), e);
    }
}

} // namespace CFuncoesModuloRelatorio

