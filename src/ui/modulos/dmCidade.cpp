#include "ui/modulos/dmCidade.h"

#include "session/dbDMConexao.h"

std::unique_ptr<TDMCidade> TDMCidade::DMCidade;
std::unique_ptr<TDMRegime_Tributario> TDMRegime_Tributario::DMRegime_Tributario;

namespace {

const char* const ColunasCidade = "select codcidade, nomecidade, uf, codigomunicipio, exterior, regiao from cidade";

void CamposCidade(TzvDataSet& q)
{
    q.AdicionaCampo(QStringLiteral("codcidade"), ftInteger, 0, QStringLiteral("Código"));
    q.AdicionaCampo(QStringLiteral("nomecidade"), ftString, 41, QStringLiteral("Cidade"));
    q.AdicionaCampo(QStringLiteral("uf"), ftString, 2, QStringLiteral("UF"));
    q.AdicionaCampo(QStringLiteral("codigomunicipio"), ftInteger, 0, QStringLiteral("Código IBGE"));
    q.AdicionaCampo(QStringLiteral("exterior"), ftBoolean, 0, QStringLiteral("Exterior"));
    q.AdicionaCampo(QStringLiteral("regiao"), ftString, 50, QStringLiteral("Região"));
}

void CamposRegime(TzvDataSet& q)
{
    q.AdicionaCampo(QStringLiteral("codregime"), ftInteger, 0, QStringLiteral("Código"));
    q.AdicionaCampo(QStringLiteral("nomeregime"), ftString, 41, QStringLiteral("Regime Tributário"));
    q.AdicionaCampo(QStringLiteral("aliquota"), ftFloat, 0, QStringLiteral("Alíquota"));
}

void Registro(TzvDataSet& q, const char* tabela, const char* chave)
{
    q.CachedUpdates = true;
    q.DefaultValues = true;
    q.UpdatingTable = QLatin1String(tabela);
    q.KeyFields = QLatin1String(chave);
}

} // namespace

TDMCidade::TDMCidade()
{
    TzvConexao* c = &TDMConexao::Instancia().DBPostgres;
    for (TzvDataSet* q : {&QListaCidade, &TabCidade, &QPesquisaCidade, &QListaLoockupCidade})
        q->SetConnection(c);
    QListaCidade.SetSQL(QLatin1String(ColunasCidade));
    CamposCidade(QListaCidade);
    Registro(QListaCidade, "cidade", "codcidade");
    TabCidade.SetSQL(QLatin1String(ColunasCidade) + QStringLiteral(" where codcidade = :codcidade"));
    CamposCidade(TabCidade);
    Registro(TabCidade, "cidade", "codcidade");
    QPesquisaCidade.SetSQL(QLatin1String(ColunasCidade));
    CamposCidade(QPesquisaCidade);
    Registro(QPesquisaCidade, "cidade", "codcidade");
    QPesquisaCidade.FilterCaseInsensitive = true;
    QListaLoockupCidade.SetSQL(QStringLiteral(
        "select codcidade, cast(cidade.nomecidade || ' - ' || coalesce(cidade.uf, '') as varchar(43)) as nomecidade "
        "from cidade order by cidade.nomecidade, cidade.uf"));
    DSListaCidade.SetDataSet(&QListaCidade);
    DSListaLoockupCidade.SetDataSet(&QListaLoockupCidade);
}

TDMCidade::~TDMCidade()
{
    DSListaCidade.SetDataSet(nullptr);
    DSListaLoockupCidade.SetDataSet(nullptr);
}

TDMRegime_Tributario::TDMRegime_Tributario()
{
    TzvConexao* c = &TDMConexao::Instancia().DBPostgres;
    for (TzvDataSet* q : {&QListaRegime_Tributario, &TabRegime_Tributario, &QPesquisaRegime_Tributario, &QListaLoockupRegime_Tributario})
        q->SetConnection(c);
    const QString colunas = QStringLiteral("select codregime, nomeregime, aliquota from regimetributario");
    QListaRegime_Tributario.SetSQL(colunas);
    CamposRegime(QListaRegime_Tributario);
    Registro(QListaRegime_Tributario, "regimetributario", "codregime");
    TabRegime_Tributario.SetSQL(colunas + QStringLiteral(" where codregime = :codregime"));
    CamposRegime(TabRegime_Tributario);
    Registro(TabRegime_Tributario, "regimetributario", "codregime");
    QPesquisaRegime_Tributario.SetSQL(colunas);
    CamposRegime(QPesquisaRegime_Tributario);
    Registro(QPesquisaRegime_Tributario, "regimetributario", "codregime");
    QPesquisaRegime_Tributario.FilterCaseInsensitive = true;
    QListaLoockupRegime_Tributario.SetSQL(QStringLiteral("select codregime, nomeregime from regimetributario"));
    DSListaRegime_Tributario.SetDataSet(&QListaRegime_Tributario);
    DSListaLoockupRegime_Tributario.SetDataSet(&QListaLoockupRegime_Tributario);
}

TDMRegime_Tributario::~TDMRegime_Tributario()
{
    DSListaRegime_Tributario.SetDataSet(nullptr);
    DSListaLoockupRegime_Tributario.SetDataSet(nullptr);
}
