// The accessors of the two one-row configuration tables against the migrated schema: every entry of each
// controller's accessor list on an empty table, on one row and on several rows, then the operations
// outside the lists (by-name reader and writer, export stamp, whole row, partial records, receipt logo,
// the daily-reset writer).
#include "BancoConfig.h"
#include "config/ControllerConfiguracao.h"
#include "config/ControllerConfiguracao2.h"
#include "platform/Relogio.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
using zv::config::TAcessoConfiguracao;
using zv::config::TTipoAcesso;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
static void PrintTo(const Variant& v, std::ostream* os) { *os << v.NomeTipo().toStdString() << "(" << VarToStr(v).toStdString() << ")"; }

namespace {

struct TValorColuna {
    std::string sql;   // literal for an UPDATE
    Variant valor;     // what the reader gives, or the writer is handed
};

// A value unlike the column's initial one; n tells rows apart (Booleans alternate).
TValorColuna ValorDistinto(zv::TipoPropriedade tipo, int n)
{
    switch (tipo) {
    case zv::TipoPropriedade::Boolean: return {n % 2 ? "true" : "false", Variant(n % 2 == 1)};
    case zv::TipoPropriedade::Integer: return {std::to_string(10 + n), Variant(10 + n)};
    case zv::TipoPropriedade::Double: return {std::to_string(n) + ".5", Variant(n + 0.5)};
    case zv::TipoPropriedade::String: {
        // Short enough for the narrowest text column (varchar(10)).
        const std::string t = "v" + std::to_string(n) + " d'á";
        return {"'v" + std::to_string(n) + " d''á'", Variant(QString::fromStdString(t))};
    }
    default: ADD_FAILURE() << "kind not covered by the test"; return {"null", Variant()};
    }
}

Variant Padrao(zv::TipoPropriedade tipo)
{
    switch (tipo) {
    case zv::TipoPropriedade::Boolean: return Variant(false);
    case zv::TipoPropriedade::Integer: return Variant(0);
    case zv::TipoPropriedade::Double: return Variant(0.0);
    default: return Variant(QString());
    }
}

// The text psql gives back, as the reader's value.
Variant DoTexto(zv::TipoPropriedade tipo, const std::string& texto)
{
    if (texto == "<null>")
        return Padrao(tipo);
    switch (tipo) {
    case zv::TipoPropriedade::Boolean: return Variant(texto == "t");
    case zv::TipoPropriedade::Integer: return Variant(std::stoi(texto));
    case zv::TipoPropriedade::Double: return Variant(std::stod(texto));
    default: return Variant(QString::fromStdString(texto));
    }
}

class Configuracao : public BancoConfig {
protected:
    void TearDown() override
    {
        zv::DefineRelogio({});
        BancoConfig::TearDown();
    }

    zv::TipoPropriedade TipoDe(const zv::Metadados& md, const TAcessoConfiguracao& a)
    {
        const zv::Propriedade* p = md.FindPropertyByCampo(QString::fromLatin1(a.Coluna));
        EXPECT_NE(p, nullptr) << a.Coluna;
        return p ? p->Tipo() : zv::TipoPropriedade::Variante;
    }
    static bool Leitor(const TAcessoConfiguracao& a) { return a.Tipo != TTipoAcesso::Gravador; }

    void VerificaTabelaVazia(const std::string& tabela, const zv::Metadados& md, const std::vector<TAcessoConfiguracao>& acessos)
    {
        Banco().Executa("delete from " + tabela);
        for (const auto& a : acessos) {
            SCOPED_TRACE(a.Operacao);
            const auto tipo = TipoDe(md, a);
            switch (a.Tipo) {
            case TTipoAcesso::Obrigatorio:
                try {
                    a.Le();
                    ADD_FAILURE() << "no exception";
                } catch (const EArgumentOutOfRangeException& e) {
                    EXPECT_EQ(e.Message(), QStringLiteral("Argument out of range"));
                }
                break;
            case TTipoAcesso::ComPadrao: EXPECT_EQ(a.Le(), Padrao(tipo)); break;
            case TTipoAcesso::Protegido: EXPECT_EQ(a.Le(), Variant(false)); break;
            case TTipoAcesso::Gravador: EXPECT_NO_THROW(a.Grava(ValorDistinto(tipo, 1).valor)); break;
            }
        }
        EXPECT_EQ(Valor("select count(*) from " + tabela), "0");
    }

    // Rows with these keys, in this physical order; every other column at its default.
    void Linhas(const std::string& tabela, const std::vector<int>& chaves)
    {
        Banco().Executa("delete from " + tabela);
        for (int c : chaves)
            Banco().Executa("insert into " + tabela + " (codconfiguracao) values (" + std::to_string(c) + ")");
    }

    void VerificaLinhas(const std::string& tabela, const zv::Metadados& md, const std::vector<TAcessoConfiguracao>& acessos,
                        const std::vector<int>& chaves)
    {
        Linhas(tabela, chaves);
        for (const auto& a : acessos) {
            if (!Leitor(a))
                continue;
            SCOPED_TRACE(a.Operacao);
            const auto tipo = TipoDe(md, a);
            std::string casos = "case codconfiguracao";
            for (size_t i = 0; i < chaves.size(); ++i)
                casos += " when " + std::to_string(chaves[i]) + " then " + ValorDistinto(tipo, static_cast<int>(i) + 1).sql;
            Banco().Executa("update " + tabela + " set " + a.Coluna + " = " + casos + " end");
            // With several rows: whichever row the database returns first for the same select.
            const Variant esperado = DoTexto(tipo, Valor(std::string("select ") + a.Coluna + " from " + tabela + " limit 1"));
            EXPECT_EQ(a.Le(), esperado);
            if (chaves.size() == 1) {
                EXPECT_EQ(esperado, ValorDistinto(tipo, 1).valor);
            }
        }
        for (const auto& a : acessos) {
            if (Leitor(a))
                continue;
            SCOPED_TRACE(a.Operacao);
            const auto tipo = TipoDe(md, a);
            const TValorColuna v = ValorDistinto(tipo, 7);
            a.Grava(v.valor);
            EXPECT_EQ(Valor("select count(*) from " + tabela + " where " + a.Coluna + " = " + v.sql),
                      std::to_string(chaves.size()));
        }
    }

    // Empty table, one row, several rows (keys out of order).
    void VerificaAcessos(const std::string& tabela, const zv::Metadados& md, const std::vector<TAcessoConfiguracao>& acessos,
                         size_t quantidade)
    {
        ASSERT_EQ(acessos.size(), quantidade);
        VerificaTabelaVazia(tabela, md, acessos);
        VerificaLinhas(tabela, md, acessos, {1});
        VerificaLinhas(tabela, md, acessos, {5, 1, 9});
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
TEST_F(Configuracao, AcessosDeConfiguracao2)
{
    VerificaAcessos("configuracao2", zv::MetadadosDe<TConfiguracao2>(), TController_Configuracao2::Acessos(), 45);
}

TEST_F(Configuracao, AcessosDeConfiguracao)
{
    VerificaAcessos("configuracao", zv::MetadadosDe<TConfiguracao>(), TController_Configuracao::Acessos(), 27);
}

TEST_F(Configuracao, LeituraPorNomeDeColuna)
{
    Linhas("configuracao2", {1});
    Banco().Executa("update configuracao2 set integracao_pix = 42, integracao_online = 3, app_ps_pix = null, "
                    "app_ps_credito = 8, pdv_email_enviarao_finalizarvenda = '77'");
    struct Caso {
        const char* nome;
        int esperado;
    };
    for (const Caso& c : {Caso{"integracao_pix", 42}, Caso{"INTEGRACAO_ONLINE", 3}, Caso{"app_ps_credito", 8},
                          Caso{"app_ps_pix", 0},                          // null: no code
                          Caso{"pdv_email_enviarao_finalizarvenda", 0},   // its property has another name
                          Caso{"coluna_que_nao_existe", 0}, Caso{"", 0}, Caso{"   ", 0}}) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TController_Configuracao2::GetIntegracaoPorCampo(QString::fromLatin1(c.nome)), c.esperado);
    }

    // An empty table: a blank name runs no query; any other name meets the range check.
    Banco().Executa("delete from configuracao2");
    EXPECT_EQ(TController_Configuracao2::GetIntegracaoPorCampo(QStringLiteral("  ")), 0);
    EXPECT_THROW(TController_Configuracao2::GetIntegracaoPorCampo(QStringLiteral("integracao_pix")), EArgumentOutOfRangeException);
}

TEST_F(Configuracao, GravacaoPorNomeDeColunaAtingeTodasAsLinhas)
{
    Linhas("configuracao2", {1, 2});
    TController_Configuracao2::SetIntegracao(QStringLiteral("Integracao_Pix"), 15);
    EXPECT_EQ(Valor("select string_agg(integracao_pix::text, ',' order by codconfiguracao) from configuracao2"), "15,15");
    // A name the record does not map changes nothing and says so.
    EXPECT_ANY_THROW(TController_Configuracao2::SetIntegracao(QStringLiteral("integracao_pix; drop table caixa"), 1));
    EXPECT_EQ(Valor("select count(*) from caixa"), "0");
    EXPECT_EQ(Valor("select string_agg(integracao_pix::text, ',') from configuracao2"), "15,15");
}

TEST_F(Configuracao, CarimboDeExportacaoSoNaLinhaDoRegistro)
{
    Linhas("configuracao2", {1, 2});
    zv::DefineRelogio([] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); });
    TConfiguracao2 config;
    config.CodConfiguracao = 2;
    EXPECT_TRUE(TController_Configuracao2::AtualizaUltimaExportacaoApi(config));
    EXPECT_EQ(config.UltimaExportacaoImportacaoApi, EncodeDateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(Valor("select coalesce(ultimaexportacaoimportacaoapi::text, '-') from configuracao2 order by codconfiguracao"
                    " limit 1"),
              "-");
    EXPECT_EQ(Valor("select ultimaexportacaoimportacaoapi from configuracao2 where codconfiguracao = 2"), "2024-05-06 07:08:09");
}

TEST_F(Configuracao, LinhaInteiraDeConfiguracao2)
{
    Linhas("configuracao2", {3});
    Banco().Executa("update configuracao2 set apikeydashboard = 'chave-secreta', app_terminal_img_aguardando_pdv = 'a.png', "
                    "app_terminal_img_aguardadno_pdv = 'b.png', app_ps_debito = 4, cashbackporcentagemmaxima = 12.5, "
                    "app_logo_relatorio = '\\x89504e47'");
    auto c = TController_Configuracao2::GetConfig2();
    EXPECT_EQ(c->CodConfiguracao, 3);
    EXPECT_EQ(c->ApiKeyDashboard, QStringLiteral("chave-secreta"));
    // The two near-homonym columns are both mapped, each to its own property.
    EXPECT_EQ(c->app_terminal_img_aguardando_pdv, QStringLiteral("a.png"));
    EXPECT_EQ(c->app_terminal_img_aguardadno_pdv, QStringLiteral("b.png"));
    EXPECT_EQ(c->App_ps_Debito, Nullable<int>(4));
    EXPECT_FALSE(c->App_ps_Pix.HasValue());
    EXPECT_EQ(c->CashbackPorcentagemMaxima, 12.5);
    EXPECT_EQ(c->App_Logo_Relatorio, QStringLiteral("iVBORw=="));

    Banco().Executa("delete from configuracao2");
    auto vazio = TController_Configuracao2::GetConfig2();
    EXPECT_EQ(vazio->CodConfiguracao, 0);
    EXPECT_TRUE(vazio->ApiKeyDashboard.isEmpty());
}

TEST_F(Configuracao, LeitoresProtegidosSemModuloDeDados)
{
    Banco().Executa("update configuracao2 set pdv_alerta_tela_cheia = true, tefsmartpos = true");
    EXPECT_TRUE(TController_Configuracao2::Pdv_Alerta_Tela_Cheia());
    FDM1.reset();
    EXPECT_FALSE(TController_Configuracao2::Pdv_Alerta_Tela_Cheia());
    EXPECT_FALSE(TController_Configuracao2::TefSmartpos());
    EXPECT_THROW(TController_Configuracao2::AppCodCaixa(), Exception);
}

TEST_F(Configuracao, RegistrosParciais)
{
    Linhas("configuracao", {4, 2});
    Banco().Executa("update configuracao set rel_largura = codconfiguracao * 10, rel_algutalogo = 30, "
                    "pdvimprimiemumalinha = true, estoquenegativo = true, exibircodalternativob = (codconfiguracao = 4), "
                    "perquisarporreferencia = (codconfiguracao = 2)");
    const std::string primeira = Valor("select codconfiguracao from configuracao limit 1");

    auto danfe = TController_Configuracao::GetConfigDanfeNfce();
    EXPECT_EQ(danfe->Rel_largura, std::stoi(primeira) * 10);
    EXPECT_EQ(danfe->Rel_AlgutaLogo, 30);
    EXPECT_TRUE(danfe->PdvImprimiEmUmaLinha);
    EXPECT_FALSE(danfe->EstoqueNegativo);   // not one of its columns
    EXPECT_EQ(danfe->CodConfiguracao, 0);

    auto localiza = TController_Configuracao::getConfigLocalizaProduto();
    EXPECT_EQ(localiza->ExibirCodAlternativoB, primeira == "4");
    EXPECT_EQ(localiza->PerquisarPorReferencia, primeira == "2");
    EXPECT_EQ(localiza->Rel_largura, 0);

    Banco().Executa("delete from configuracao");
    EXPECT_EQ(TController_Configuracao::GetConfigDanfeNfce()->Rel_AlgutaLogo, 0);
    EXPECT_FALSE(TController_Configuracao::getConfigLocalizaProduto()->ExibirCodAlternativoB);
}

TEST_F(Configuracao, LogoDoCupom)
{
    Linhas("configuracao", {1});
    EXPECT_EQ(TController_Configuracao::GetLogoDataString(), QString());   // null
    Banco().Executa("update configuracao set pdvlogodanfe = ''::bytea");
    EXPECT_EQ(TController_Configuracao::GetLogoDataString(), QString());
    // The bytes read as the shop's 8-bit code page.
    Banco().Executa("update configuracao set pdvlogodanfe = '\\x4c6f676fe9'");
    EXPECT_EQ(TController_Configuracao::GetLogoDataString(), QStringLiteral("Logo\u00e9"));
    Banco().Executa("delete from configuracao");
    EXPECT_EQ(TController_Configuracao::GetLogoDataString(), QString());
}

TEST_F(Configuracao, ZerarSequenciaDiariaGravaEntregaEBalcaoEmTodasAsLinhas)
{
    Linhas("configuracao", {1, 2});
    for (bool zerar : {true, false}) {
        TController_Configuracao::setZerarSequenciaDiaria(zerar);
        EXPECT_EQ(Valor("select string_agg(zerarsequenciadiaria::text || '/' || zerarsequenciadiariabalcao::text, ',') "
                        "from configuracao"),
                  zerar ? "true/true,true/true" : "false/false,false/false");
        EXPECT_EQ(TController_Configuracao::ZerarSequenciaDiaria(), zerar);
    }
}
