#include "ui/relatorios/dbDMRelatorio.h"

#include "session/dbDMConexao.h"

std::unique_ptr<TDMRelatorio> TDMRelatorio::DMRelatorio;

namespace {

void Registro(TzvDataSet& q, const char* tabela, const char* chave)
{
    q.CachedUpdates = true;
    q.DefaultValues = true;
    q.UpdatingTable = QLatin1String(tabela);
    q.KeyFields = QLatin1String(chave);
}

void Escreve(TzvDataSet& q, const char* tabela, const char* chave)
{
    q.DefaultValues = true;
    q.UpdatingTable = QLatin1String(tabela);
    q.KeyFields = QLatin1String(chave);
}

TField& Campo(TzvDataSet& q, const char* nome, TFieldType tipo, int tamanho, const QString& rotulo, bool visivel = true)
{
    TField& f = q.AdicionaCampo(QLatin1String(nome), tipo, tamanho, rotulo.isEmpty() ? QLatin1String(nome) : rotulo);
    f.Visible = visivel;
    return f;
}

void CamposRelatorio(TzvDataSet& q, bool zebrado)
{
    Campo(q, "codrelatorio", ftInteger, 0, QStringLiteral("Código"));
    Campo(q, "nomerelatorio", ftString, 150, QStringLiteral("Nome Relatório"));
    Campo(q, "modulo", ftString, 150, QString(), false);
    Campo(q, "orientacao", ftString, 10, QStringLiteral("Orientação"));
    Campo(q, "numerorelatorio", ftInteger, 0, QString(), false);
    Campo(q, "datarelatorio", ftString, 10, QStringLiteral("Data Criação"), false);
    Campo(q, "tamanhofonte", ftInteger, 0, QString(), false);
    if (zebrado)
        Campo(q, "zebrado", ftBoolean, 0, QString(), false);
}

const char* const ColunasCampo =
    "select rc.codrelatoriocampo, rc.codrelatorio, rc.campo, rc.caption, rc.posicao, rc.visivel, rc.largura, rc.agrupar, "
    "rc.totalizar, rc.tipocampo, rc.alinhamento, rc.formula, rc.formato from relatoriocampo rc ";

void CamposCampo(TzvDataSet& q)
{
    Campo(q, "codrelatoriocampo", ftInteger, 0, QString(), false);
    Campo(q, "codrelatorio", ftInteger, 0, QString(), false);
    Campo(q, "campo", ftString, 150, QString(), false);
    Campo(q, "caption", ftString, 150, QStringLiteral("Campo"));
    Campo(q, "posicao", ftInteger, 0, QString(), false);
    Campo(q, "visivel", ftBoolean, 0, QStringLiteral("Visível"));
    Campo(q, "largura", ftFloat, 0, QStringLiteral("Largura"), false);
    Campo(q, "agrupar", ftBoolean, 0, QString(), false);
    Campo(q, "totalizar", ftBoolean, 0, QStringLiteral("Totalizar"), false);
    Campo(q, "tipocampo", ftString, 30, QString(), false);
    Campo(q, "alinhamento", ftString, 15, QString(), false);
    Campo(q, "formula", ftString, 1000, QString(), false);
    Campo(q, "formato", ftString, 25, QString(), false);
}

const char* const ColunasFiltro =
    "select rf.codrelatoriofiltro, rf.codrelatorio, rf.filtro, rf.campo, rf.caption, rf.valorpadrao, rf.posicao, rf.tipocampo "
    "from relatoriofiltro rf ";

void CamposFiltro(TzvDataSet& q)
{
    Campo(q, "codrelatoriofiltro", ftInteger, 0, QString(), false);
    Campo(q, "codrelatorio", ftInteger, 0, QString(), false);
    Campo(q, "filtro", ftString, 150, QStringLiteral("Filtro"));
    Campo(q, "campo", ftString, 150, QString(), false);
    Campo(q, "caption", ftString, 150, QStringLiteral("Campo"));
    Campo(q, "valorpadrao", ftString, 150, QStringLiteral("Valor Padrao"));
    Campo(q, "posicao", ftInteger, 0, QString(), false);
    Campo(q, "tipocampo", ftString, 30, QString(), false);
}

const char* const ColunasOrdenacao =
    "select ro.codrelatorioordenacao, ro.codrelatorio, ro.campo, ro.caption, ro.decrescente, ro.posicao from relatorioordenacao ro ";

void CamposOrdenacao(TzvDataSet& q)
{
    Campo(q, "codrelatorioordenacao", ftInteger, 0, QString(), false);
    Campo(q, "codrelatorio", ftInteger, 0, QString(), false);
    Campo(q, "campo", ftString, 150, QString(), false);
    Campo(q, "caption", ftString, 150, QStringLiteral("Campo"));
    Campo(q, "decrescente", ftBoolean, 0, QStringLiteral("Decrescente"));
    Campo(q, "posicao", ftInteger, 0, QStringLiteral("Sequência"));
}

} // namespace

TDMRelatorio::TDMRelatorio()
{
    TzvConexao* c = &TDMConexao::Instancia().DBPostgres;
    for (TzvDataSet* q : {&QListaRelatorio, &QPesquisaRelatorio, &TabRelatorio, &QRelatorio, &TabCampo, &QCampos, &TabCampoCalculado,
                          &QListaCampoCalcular, &QListaFiltro, &TabFiltro, &QFiltro, &QListaCamposFiltro, &QListaOrdenacao,
                          &TabOrdenacaoRelatorio, &QOrdenacao, &QListaCamposOrdenacao, &QImprimeRelatorio})
        q->SetConnection(c);
    const QString relatorio = QStringLiteral(
        "select r.codrelatorio, r.nomerelatorio, r.modulo, r.orientacao, r.numerorelatorio, "
        "to_char(r.datarelatorio, 'DD/MM/YYYY') as datarelatorio, r.tamanhofonte%1 from relatorio r ");
    QListaRelatorio.SetSQL(relatorio.arg(QStringLiteral(", r.zebrado")) + QStringLiteral("where r.modulo = :modulo"));
    CamposRelatorio(QListaRelatorio, true);
    Registro(QListaRelatorio, "relatorio", "codrelatorio");
    QPesquisaRelatorio.SetSQL(relatorio.arg(QString()) + QStringLiteral("where r.modulo = :modulo"));
    CamposRelatorio(QPesquisaRelatorio, false);
    Registro(QPesquisaRelatorio, "relatorio", "codrelatorio");
    QPesquisaRelatorio.FilterCaseInsensitive = true;
    const QString umRelatorio = QStringLiteral(
        "select r.codrelatorio, r.nomerelatorio, r.modulo, r.orientacao, r.numerorelatorio, r.tamanhofonte, r.zebrado "
        "from relatorio r where r.codrelatorio = :codrelatorio");
    TabRelatorio.SetSQL(umRelatorio);
    Registro(TabRelatorio, "relatorio", "codrelatorio");
    QRelatorio.SetSQL(umRelatorio);

    TabCampo.SetSQL(QLatin1String(ColunasCampo) + QStringLiteral("where rc.codrelatorio = :codrelatorio order by rc.posicao"));
    CamposCampo(TabCampo);
    Escreve(TabCampo, "relatoriocampo", "codrelatoriocampo");
    QCampos.SetSQL(QLatin1String(ColunasCampo)
                   + QStringLiteral("where rc.codrelatorio = :codrelatorio and rc.visivel is true order by rc.posicao"));
    TabCampoCalculado.SetSQL(QLatin1String(ColunasCampo)
                             + QStringLiteral("where rc.codrelatoriocampo = :codrelatoriocampo and rc.codrelatorio = :codrelatorio"));
    CamposCampo(TabCampoCalculado);
    TabCampoCalculado.FieldByName(QStringLiteral("caption")).DisplayLabel = QStringLiteral("Campo");
    Registro(TabCampoCalculado, "relatoriocampo", "codrelatoriocampo");
    QListaCampoCalcular.SetSQL(QLatin1String(ColunasCampo)
                               + QStringLiteral("where rc.codrelatorio = :codrelatorio and rc.visivel is true "
                                                "and rc.tipocampo in ('TFloatField', 'TIntegerField') order by rc.caption"));

    QListaFiltro.SetSQL(QLatin1String(ColunasFiltro) + QStringLiteral("where rf.codrelatorio = :codrelatorio"));
    CamposFiltro(QListaFiltro);
    TabFiltro.SetSQL(QLatin1String(ColunasFiltro)
                     + QStringLiteral("where rf.codrelatorio = :codrelatorio and rf.codrelatoriofiltro = :codrelatoriofiltro"));
    CamposFiltro(TabFiltro);
    Registro(TabFiltro, "relatoriofiltro", "codrelatoriofiltro");
    QFiltro.SetSQL(QLatin1String(ColunasFiltro) + QStringLiteral("where rf.codrelatorio = :codrelatorio order by rf.codrelatoriofiltro"));
    QListaCamposFiltro.SetSQL(QLatin1String(ColunasCampo)
                              + QStringLiteral("where rc.codrelatorio = :codrelatorio "
                                               "and rc.tipocampo not in ('TBooleanField', 'Calculado') order by rc.caption"));

    QListaOrdenacao.SetSQL(QLatin1String(ColunasOrdenacao) + QStringLiteral("where ro.codrelatorio = :codrelatorio order by ro.posicao"));
    CamposOrdenacao(QListaOrdenacao);
    TabOrdenacaoRelatorio.SetSQL(QLatin1String(ColunasOrdenacao)
                                 + QStringLiteral("where ro.codrelatorio = :codrelatorio "
                                                  "and ro.codrelatorioordenacao = :codrelatorioordenacao"));
    CamposOrdenacao(TabOrdenacaoRelatorio);
    Registro(TabOrdenacaoRelatorio, "relatorioordenacao", "codrelatorioordenacao");
    QOrdenacao.SetSQL(QLatin1String(ColunasOrdenacao) + QStringLiteral("where ro.codrelatorio = :codrelatorio order by ro.posicao"));
    QListaCamposOrdenacao.SetSQL(QLatin1String(ColunasCampo)
                                 + QStringLiteral("where rc.codrelatorio = :codrelatorio and rc.visivel is true "
                                                  "and rc.tipocampo not in ('TBooleanField', 'Calculado') order by rc.caption"));

    DSListaRelatorio.SetDataSet(&QListaRelatorio);
    DSTabCampo.SetDataSet(&TabCampo);
    DSListaCampoCalcular.SetDataSet(&QListaCampoCalcular);
    DSListaFiltro.SetDataSet(&QListaFiltro);
    DSListaCamposFiltro.SetDataSet(&QListaCamposFiltro);
    DSListaOrdenacao.SetDataSet(&QListaOrdenacao);
    DSListaCamposOrdenacao.SetDataSet(&QListaCamposOrdenacao);
    DSImprimeRelatorio.SetDataSet(&QImprimeRelatorio);
    DSImprimeRelatorio.setObjectName(QStringLiteral("DSImprimeRelatorio"));
}

TDMRelatorio::~TDMRelatorio()
{
    for (TDataSource* d : {&DSListaRelatorio, &DSTabCampo, &DSListaCampoCalcular, &DSListaFiltro, &DSListaCamposFiltro,
                           &DSListaOrdenacao, &DSListaCamposOrdenacao, &DSImprimeRelatorio})
        d->SetDataSet(nullptr);
}

void TDMRelatorio::Executa(const QString& sql, int codRelatorio)
{
    TzvDataSet q(&TDMConexao::Instancia().DBPostgres);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    q.ExecSQL();
}

int TDMRelatorio::ProximaPosicao(const QString& tabela, int codRelatorio)
{
    TzvDataSet q(&TDMConexao::Instancia().DBPostgres);
    q.SetSQL(QStringLiteral("select max(posicao)+1 as posicao from ") + tabela + QStringLiteral(" where codrelatorio=:codrelatorio"));
    q.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    q.Open();
    return q.FieldByName(QStringLiteral("posicao")).AsInteger();
}
