// The issuer look-ups (with and without an issuer, with a city missing from the join), the export profile
// of the issuer record, the issuer's document on cloud requests, and which IMEI stands for a cash register
// in each arrangement of devices and receiving terminals.
#include "BancoConfig.h"
#include "config/ControllerDispositivos.h"
#include "config/ControllerEmitente.h"
#include "fakes/FakeHttpServer.h"
#include "persistence/requests/zvRequest.h"
#include "platform/Configuracoes.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
using namespace controller::emitente;
using namespace controller::dispositivos;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

TEST(Emitente, PerfilDeExportacao)
{
    struct Caso {
        bool ecommerce, somenteBanco, online, app;
        TPerfilExportacao perfil;
        bool exporta, nuvem;
    };
    for (const Caso& c : {Caso{false, false, false, true, peNenhum, false, false}, Caso{false, true, false, false, peApp, false, true},
                          Caso{true, false, false, false, peEcommerce, true, false}, Caso{true, true, false, false, peAmbos, true, true},
                          Caso{false, false, true, false, peNenhum, false, true}}) {
        TEmitente e;
        e.Habilitar_Ecommerce = c.ecommerce;
        e.Somentebanco = c.somenteBanco;
        e.Quorvaneonline = c.online;
        e.Habilitar_App = c.app;
        EXPECT_EQ(e.PerfilExportacao(), c.perfil);
        EXPECT_EQ(e.ExportaEcommerce(), c.exporta);
        EXPECT_EQ(e.UsaIdNuvem(), c.nuvem);
    }
}

namespace {
class EmitenteBanco : public BancoConfig {
protected:
    void TearDown() override
    {
        zv::DefineObtemCnpjCpfEmitente({});
        zv::LimpaConfiguracoesTeste();
        BancoConfig::TearDown();
    }
    void Emitente(int cod, const std::string& codcidade, const std::string& cnpj)
    {
        Banco().Executa("insert into emitente (codemitente, razaosocial, codcidade, codregime, cnpjcpf) values ("
                        + std::to_string(cod) + ", 'EMPRESA " + std::to_string(cod) + "', " + codcidade + ", 1, '" + cnpj + "')");
    }
};
} // namespace

TEST_F(EmitenteBanco, SemEmitenteOuSemCidadeAsConsultasFalham)
{
    EXPECT_THROW(GetCodCidadeEmitente(0), EArgumentOutOfRangeException);
    EXPECT_THROW(GetCnpjCpfEmitente(), EArgumentOutOfRangeException);
    // The inner join with cidade drops an issuer without a known city (a family database whose issuer has
    // none yet, so the column still takes null).
    Banco().Executa("alter table emitente alter codcidade drop not null");
    Emitente(1, "null", "12.345.678/0001-99");
    EXPECT_THROW(GetCodCidadeEmitente(0), EArgumentOutOfRangeException);
    EXPECT_THROW(GetCnpjCpfEmitente(), EArgumentOutOfRangeException);
    Banco().Executa("update emitente set codcidade = 999999");
    EXPECT_THROW(GetCodCidadeEmitente(0), EArgumentOutOfRangeException);
}

TEST_F(EmitenteBanco, CidadeEDocumentoDoEmitente)
{
    Emitente(1, "2", "12.345.678/0001-99");
    EXPECT_EQ(GetCodCidadeEmitente(0), 2);
    EXPECT_EQ(GetCnpjCpfEmitente(), QStringLiteral("12.345.678/0001-99"));

    // The whole record on PostgreSQL: the city from the join, the cloud-only flags never read.
    auto dao = controller::emitente::GetDao();
    dao->Find(1);
    auto e = dao->First();
    EXPECT_EQ(e->NomeCidade, QStringLiteral("Ariquemes"));
    EXPECT_EQ(e->UF, QStringLiteral("RO"));
    EXPECT_EQ(e->PerfilExportacao(), peNenhum);
    EXPECT_FALSE(e->UsaIdNuvem());

    // Two issuers: the first row the database returns.
    Emitente(2, "1", "98765432100");
    const std::string primeiro = Valor("select e.cnpjcpf from emitente e inner join cidade cid on cid.codcidade = e.codcidade limit 1");
    EXPECT_EQ(GetCnpjCpfEmitente(), QString::fromStdString(primeiro));
}

TEST_F(EmitenteBanco, RequisicaoDaNuvemLevaODocumentoDoEmitente)
{
    fake::FakeHttpServer srv;
    srv.Responde("POST", "/api/dashboard/Receber", {200, "ok"});
    zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"),
                                QString::fromStdString(srv.Url()) + QStringLiteral("/api"));
    RegistraEmitenteNaApiNuvem();

    try {
        TzvRequest::Create()->ConfigZvApi(QStringLiteral("dashboard/Receber"), 5000);
        FAIL() << "no issuer, no request";
    } catch (const EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Argument out of range"));
    }

    Emitente(1, "2", "12345678000199");
    EXPECT_EQ(TzvRequest::Create()->ConfigZvApi(QStringLiteral("dashboard/Receber"), 5000).Post().StatusCode, 200);
    const auto log = srv.Requisicoes();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Cabecalho("cnpj_emitente"), "12345678000199");
}

// ---------------------------------------------------------------------------------------------------------
namespace {
class Dispositivos : public BancoConfig {
protected:
    void Dispositivo(int cod, const std::string& imei, bool ativo, const std::string& modalidade, const std::string& caixa,
                     const std::string& terminal = "null")
    {
        Banco().Executa("insert into dispositivos (coddispositivos, imei, ativo, modalidadeapp, codcaixa, coddispositivotr) "
                        "values ("
                        + std::to_string(cod) + ", '" + imei + "', " + (ativo ? "true" : "false") + ", " + modalidade + ", "
                        + caixa + ", " + terminal + ")");
    }
};
const std::string tr = "'Terminal Recebimento'";
const std::string geral = "'Geral'";
} // namespace

TEST_F(Dispositivos, ImeiPorDispositivoSoDeDispositivoAtivo)
{
    Banco().Executa("insert into caixa (codcaixa) values (1)");
    Dispositivo(1, "IMEI-ATIVO", true, geral, "1");
    Dispositivo(2, "IMEI-INATIVO", false, geral, "1");
    EXPECT_EQ(ImeiPorDispositivo(1), QStringLiteral("IMEI-ATIVO"));
    EXPECT_EQ(ImeiPorDispositivo(2), QString());
    EXPECT_EQ(ImeiPorDispositivo(3), QString());
    EXPECT_EQ(ImeiPorDispositivo(0), QString());
    EXPECT_EQ(ImeiPorDispositivo(-1), QString());
}

TEST_F(Dispositivos, ImeiPorCaixaNosArranjosDeTerminais)
{
    Banco().Executa("insert into caixa (codcaixa) select generate_series(1, 9)");
    // 9: a register holding only an active terminal that serves devices of other registers.
    Dispositivo(90, "TR-9", true, tr, "9");
    // 1: the only device is an active receiving terminal (found by the second look-up).
    Dispositivo(10, "TR-1", true, tr, "1");
    // 2: a general device served by the terminal of register 9 (only the first look-up can find it).
    Dispositivo(20, "G-2", true, geral, "2", "90");
    // 3: the general device's terminal is inactive; the register's own active terminal decides.
    Dispositivo(31, "TR-OFF", false, tr, "3");
    Dispositivo(30, "G-3", true, geral, "3", "31");
    Dispositivo(32, "TR-3", true, tr, "3");
    // 4: inactive terminal and no other: nothing.
    Dispositivo(41, "TR-OFF-4", false, tr, "4");
    Dispositivo(40, "G-4", true, geral, "4", "41");
    // 5: a device without mode is not taken by the first look-up, even with a working terminal.
    Dispositivo(50, "SEM-MODO", true, "null", "5", "90");
    // 6: a general device without terminal, the register's terminal inactive.
    Dispositivo(60, "G-6", true, geral, "6");
    Dispositivo(61, "TR-OFF-6", false, tr, "6");
    // Devices without a register: register 0 binds as null and never matches them.
    Dispositivo(70, "SEM-CAIXA", true, tr, "null");

    struct Caso {
        int caixa;
        const char* imei;
    };
    for (const Caso& c : {Caso{1, "TR-1"}, Caso{2, "TR-9"}, Caso{3, "TR-3"}, Caso{4, ""}, Caso{5, ""}, Caso{6, ""},
                          Caso{7, ""}, Caso{9, "TR-9"}, Caso{0, ""}}) {
        SCOPED_TRACE(c.caixa);
        EXPECT_EQ(ImeiPorCaixa(c.caixa), QString::fromLatin1(c.imei));
    }
}
